/*
 * Serves the lock-server paths, registered through server.lock. Each handler is wrapped by
 * withClientToken, which answers 401 unless the "uuid" header equals "lockServerToken" of the
 * "power" data. Lock lookup finds a padlock by "lockId". A record report stores the sent "state"
 * and "electricity" and writes the data back with replaceData, so later lookups see them. A work
 * report only checks that a work order is present.
 */
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace devserver {
namespace {

// The stand-in lock server: the padlocks of data/power.json, looked up by "lockId"; reports change
// a padlock's state. Every request must carry the client token as "uuid"; replies succeed with 200.

const QString lockData = QStringLiteral("power");

QJsonObject lockReply(int code, const QString& message) {
    return QJsonObject{{"code", code}, {"msg", message}};
}

// An empty or missing token in the data refuses every request, whatever header is sent.
bool tokenAccepted(DemoServer& server, const ApiRequest& request) {
    const QString token = server.data(lockData).value(QStringLiteral("lockServerToken")).toString();
    return !token.isEmpty() && request.header(QStringLiteral("uuid")) == token;
}

// Returns the first padlock whose "lockId" matches, or 404 when none does.
DemoReply lockInfo(DemoServer& server, const ApiRequest& request) {
    for (const QJsonValue& value : server.data(lockData).value(QStringLiteral("locks")).toArray())
        if (value.toObject().value(QStringLiteral("lockId")).toString() ==
            request.param(QStringLiteral("lockId"))) {
            QJsonObject reply = lockReply(200, QStringLiteral("查询成功"));
            reply.insert(QStringLiteral("data"), value);
            return reply;
        }
    return lockReply(404, QStringLiteral("锁不存在"));
}

DemoReply recordReport(DemoServer& server, const ApiRequest& request) {
    // Edits a copy of the data and hands it back through replaceData; only the first matching
    // padlock changes.
    QJsonObject data = server.data(lockData);
    QJsonArray locks = data.value(QStringLiteral("locks")).toArray();
    for (qsizetype i = 0; i < locks.size(); ++i) {
        QJsonObject lock = locks.at(i).toObject();
        if (lock.value(QStringLiteral("lockId")).toString() != request.param(QStringLiteral("lockId")))
            continue;
        // Both values are stored as the request's strings, with no checking.
        lock.insert(QStringLiteral("state"), request.param(QStringLiteral("state")));
        lock.insert(QStringLiteral("electricity"), request.param(QStringLiteral("electricity")));
        locks.replace(i, lock);
        data.insert(QStringLiteral("locks"), locks);
        server.replaceData(lockData, data);
        return lockReply(200, QStringLiteral("上报成功"));
    }
    return lockReply(404, QStringLiteral("锁不存在"));
}

// Answers 400 without "workOrder" and 200 otherwise; nothing is stored.
DemoReply workReport(DemoServer&, const ApiRequest& request) {
    if (request.param(QStringLiteral("workOrder")).isEmpty())
        return lockReply(400, QStringLiteral("缺少工单号"));
    return lockReply(200, QStringLiteral("上报成功"));
}

// A template, so a function pointer or a lambda can be wrapped. The token check runs before the
// handler, which never sees a refused request.
template <class F> DemoServer::Handler withClientToken(DemoServer& server, F handler) {
    return [&server, handler](const ApiRequest& request) {
        if (!tokenAccepted(server, request))
            return DemoReply(lockReply(401, QStringLiteral("客户端令牌无效")));
        return handler(server, request);
    };
}

void registerLockServerRoutes(DemoServer& server) {
    server.lock("/getLockInfo", withClientToken(server, &lockInfo));
    server.lock("/lockRecordReport", withClientToken(server, &recordReport));
    server.lock("/workReport", withClientToken(server, &workReport));
}

const RegisterRoutes registeredLockServerRoutes(&registerLockServerRoutes);

} // namespace
} // namespace devserver
