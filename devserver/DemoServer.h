#pragma once

#include "Sessions.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTemporaryDir;

namespace httplib {
class Server;
}

namespace devserver {

struct Upload {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray content;
};

// One request as a route sees it: form fields, JSON members and text parts all land in `params`.
struct ApiRequest {
    QString method;
    QString path; // below the prefix, e.g. "/main/NotesLogin"
    QJsonObject params;
    QList<Upload> files;
    QList<QPair<QString, QString>> headers;

    // A parameter as text (numbers and booleans written out); empty when missing.
    QString param(const QString& key) const;
    bool has(const QString& key) const { return params.contains(key); }
    QString header(const QString& name) const;
};

struct DemoReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";

    DemoReply(const QJsonObject& object, int status = 200);
    static DemoReply bytes(const QByteArray& body, const QByteArray& contentType, int status = 200);

private:
    DemoReply() = default;
};

// Replies every route shares.
QJsonObject unknownPathReply(); // {"code":0,"msg":"接口不存在"}
QJsonObject failureReply(int code, const QString& message);
// Code 9: the session was replaced by a sign-in elsewhere.
QJsonObject signedInElsewhere();

// The stand-in API and lock server. Routes are grouped per area; each group is a function that a
// routes file registers with `RegisterRoutes`, so adding a file is enough to add its paths.
// Handlers run one at a time, so demo data and sessions need no locking of their own.
class DemoServer {
public:
    using Handler = std::function<DemoReply(const ApiRequest&)>;

    static constexpr const char* apiPrefix = "/NotesAPI";
    static constexpr const char* boundHost = "127.0.0.1";
    // Larger request bodies are refused (413) before a route sees them; a photo upload is far less.
    static constexpr size_t maxBodyBytes = 16 * 1024 * 1024;
    static constexpr const char* lockPrefix = "/lockserver/lock";

    explicit DemoServer(const QString& dataDir);
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    void api(const QString& path, Handler handler);  // e.g. "/main/QueryVersion" under apiPrefix
    void lock(const QString& path, Handler handler); // under lockPrefix

    // The folder of the demo data files.
    const QString& dataDirectory() const { return dataDir_; }
    // The demo data file data/<name>.json; an empty object (and one log line) when missing or broken.
    QJsonObject data(const QString& name);
    // Serves `object` as data/<name>.json for the rest of the run; the file stays as it is.
    void replaceData(const QString& name, const QJsonObject& object);
    Sessions& sessions() { return sessions_; }
    // Uploaded photos are kept in `folder` (made when the first one comes). Without one, the server
    // keeps them in a temporary folder of its own, removed with it.
    void keepUploadsIn(const QString& folder) { uploadFolder_ = folder; }
    QString uploadFolder();

    // Binds to 127.0.0.1 only; port 0 picks a free one. Returns the bound port, or -1.
    int bind(int port);
    // "http://127.0.0.1:<bound port>/NotesAPI": where this server's own addresses point, whatever
    // host a request named.
    QString apiBase() const;
    void run(); // blocks until stop()
    bool isRunning() const;
    void stop();

    // Answers one request without the network (used by the routes' tests).
    DemoReply handle(const QString& fullPath, const ApiRequest& request);

private:
    void installHttpHandlers();

    QString dataDir_;
    QMap<QString, Handler> apiRoutes_;
    QMap<QString, Handler> lockRoutes_;
    QMap<QString, QJsonObject> dataCache_;
    Sessions sessions_;
    QString uploadFolder_;
    std::unique_ptr<QTemporaryDir> ownUploads_;
    int boundPort_ = -1;
    std::mutex handling_;
    std::unique_ptr<httplib::Server> http_;
};

using RouteGroup = void (*)(DemoServer&);

// Every registered group, in no particular order.
const std::vector<RouteGroup>& routeGroups();

// In a routes file (a name of its own: the files are compiled together):
//   namespace { const devserver::RegisterRoutes registeredVersionRoutes(&registerVersionRoutes); }
struct RegisterRoutes {
    explicit RegisterRoutes(RouteGroup group);
};

} // namespace devserver
