/*
 * Finds the documents folder, either a test override or the app data location, and creates it on
 * every lookup. Files are saved through QSaveFile, so new content replaces the target only when
 * the write is committed. Each failing step returns a message naming the path in native
 * separators.
 */
#include "ui/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {
namespace {

// A function-local static, created on first use; an empty value means no override is set.
QString& documentsOverride() {
    static QString path;
    return path;
}

} // namespace

QString Files::documentsPath() {
    QString path = documentsOverride();
    if (path.isEmpty())
        path =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
    makePath(path);
    return path;
}

void Files::setDocumentsPath(const QString& path) {
    documentsOverride() = path;
}

QString Files::documentPath(const QString& fileName) {
    return documentsPath() + QLatin1Char('/') + fileName;
}

bool Files::makePath(const QString& folder, QString* error) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    // A file already at that name counts as a failure, because mkpath cannot turn it into a
    // folder.
    if (info.exists() || !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return true;
}

Files::WriteResult Files::write(const QString& path, const QByteArray& data) {
    QString error;
    if (!makePath(QFileInfo(path).absolutePath(), &error))
        return {false, error};
    // Checked before opening, so the message says that a folder holds the name.
    if (QFileInfo(path).isDir())
        return {
            false,
            QStringLiteral("Cannot write %1: a folder has that name").arg(QDir::toNativeSeparators(path))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {
            false,
            QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    if (file.write(data) != data.size()) {
        // Read before cancelling, so the message gives the write's own failure.
        const QString reason = file.errorString();
        // Discards the partial temporary content, so the target keeps its old bytes.
        file.cancelWriting();
        return {false, QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason)};
    }
    // Only commit moves the new content into place; until then the old file is untouched.
    if (!file.commit())
        return {false,
                QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    return {true, QString()};
}

std::optional<QByteArray> Files::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty array, which differs from nullopt for a file that cannot be
    // opened.
    return file.readAll();
}

} // namespace ui
