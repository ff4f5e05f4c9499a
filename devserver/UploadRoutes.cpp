/*
 * Accepts photo uploads and serves them back. upload writes the "file" part under a generated name
 * into the server's upload folder and answers with its path and full address under imagePath.
 * uploadedImage reads a file back by name only when the name has the form upload writes. Neither
 * route checks for a session.
 */
#include "DemoServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace devserver {
namespace {

const QString imagePath = QStringLiteral("/main/uploadedImage");

// Names this server gives out, and nothing else (no folders, no dots at the start).
bool isUploadName(const QString& name) {
    // Matches names such as "upload-1700000000000-3.jpg"; anything with another extension, a slash
    // or extra text fails.
    static const QRegularExpression pattern(QStringLiteral("^upload-[0-9]+-[0-9]+\\.jpg$"));
    return pattern.match(name).hasMatch();
}

// "/main/upload": keeps the part "file" and answers with the address it is served at.
DemoReply upload(DemoServer& server, const ApiRequest& request) {
    // Counts uploads for the whole run; with the millisecond time it keeps two uploads in the same
    // millisecond apart.
    static int counter = 0;
    const Upload* file = nullptr;
    // When several parts are named "file", the last one is kept.
    for (const Upload& part : request.files)
        if (part.name == QStringLiteral("file"))
            file = &part;
    if (!file || file->content.isEmpty())
        return DemoReply({{"code", "0"}, {"msg", QStringLiteral("没有收到照片")}, {"success", false}});
    const QString name =
        QStringLiteral("upload-%1-%2.jpg").arg(QDateTime::currentMSecsSinceEpoch()).arg(++counter);
    const QString folder = server.uploadFolder();
    // mkpath's result is not checked; a folder that cannot be made shows up as a failed open
    // below.
    QDir().mkpath(folder);
    // QSaveFile writes to a temporary file and puts it under the final name only on commit, so a
    // failed or short write leaves no partial image.
    QSaveFile saved(folder + QLatin1Char('/') + name);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(file->content) != file->content.size() ||
        !saved.commit())
        return DemoReply({{"code", "0"}, {"msg", QStringLiteral("照片保存失败")}, {"success", false}});
    // The server's own address: a request's Host header is the client's to choose.
    const QString address = server.apiBase() + imagePath + QStringLiteral("?name=") + name;
    return DemoReply({{"code", "1"},
                      {"msg", QStringLiteral("上传成功")},
                      {"success", true},
                      {"fileName", name},
                      {"fileType", file->contentType},
                      {"filePath", imagePath + QStringLiteral("?name=") + name},
                      {"httpurl", address}});
}

DemoReply uploadedImage(DemoServer& server, const ApiRequest& request) {
    const QString name = request.param("name");
    QFile file(server.uploadFolder() + QLatin1Char('/') + name);
    // A bad name or an unreadable file both give 404; the name check runs first, so open is never
    // tried for a name that fails it.
    if (!isUploadName(name) || !file.open(QIODevice::ReadOnly))
        return DemoReply::bytes("not found", "text/plain", 404);
    return DemoReply::bytes(file.readAll(), "image/jpeg");
}

void registerUploadRoutes(DemoServer& server) {
    server.api(QStringLiteral("/main/upload"),
               [&server](const ApiRequest& request) { return upload(server, request); });
    server.api(imagePath, [&server](const ApiRequest& request) { return uploadedImage(server, request); });
}

const RegisterRoutes registeredUploadRoutes(&registerUploadRoutes);

} // namespace
} // namespace devserver
