/*
 * Sends the padlock look-up and the two lock reports to the lock server as compact JSON POSTs
 * carrying the configured token as a "uuid" header. A shared helper checks the address, adds the
 * headers and sends each reply to dispatchLockServerReply along with the caller's success and
 * failure. The look-up turns the reply into a LockResutdata and reports a data error when that
 * fails. Both reports pass their reply through deliverReport, which hands only the code and
 * message to the caller. The app-wide current lock record also lives here, as a function-local
 * static.
 */
#include "power/LockServer.h"

#include "core/ModelReply.h"
#include "ui/Config.h"
#include "ui/Http.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcLockServer, "brisvane.lockserver")

namespace {

// The address is the plain concatenation of base and path, parsed strictly. Any of these cases
// gives an empty QUrl: an invalid result, a missing host, or a scheme other than http or https
// (compared case-insensitively, so "HTTPS" passes).
QUrl lockServerUrl(const QString& baseUrl, const QString& path) {
    const QUrl url(baseUrl + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return {};
    return url;
}

// An address that is not http or https is not posted: it fails in transport like an unreachable one.
void postToLockServer(const QString& baseUrl, const QString& path, const QJsonObject& body,
                      ApiSuccess success, ApiFailure failure, QObject* context) {
    ui::HttpOptions options;
    // The token is read from the settings on every request, so a changed setting applies to the
    // next POST.
    options.headers = {{"uuid", lockServerToken().toUtf8()}, {"Content-Type", "application/json"}};
    ui::Http::postJson(
        lockServerUrl(baseUrl, path), QJsonDocument(body).toJson(QJsonDocument::Compact),
        [success, failure](const ui::HttpReply& reply) { dispatchLockServerReply(reply, success, failure); },
        options, context);
}

void deliverReport(const AppResponse& reply, const LockReportSuccess& success, const ApiFailure& failure) {
    // The reply is converted as a LocknoneReturnDataModel, whose code goes through readReplyCode.
    // Only its code and message reach the caller, and an empty success callback is skipped.
    deliverRecord<LocknoneReturnDataModel>(
        reply,
        std::function<void(const LocknoneReturnDataModel&)>([success](const LocknoneReturnDataModel& record) {
            if (success)
                success(record.code, record.msg);
        }),
        failure);
}

} // namespace

// The code must get past readReplyCode, or the whole reply is rejected.
std::optional<LockResutdata> convertJSONToLockResutdata(const QJsonObject& reply) {
    LockResutdata result;
    if (!readReplyCode(reply.value(QStringLiteral("code")), result.code))
        return std::nullopt;
    const QJsonValue msg = reply.value(QStringLiteral("msg"));
    // A string msg is kept, and a null or missing msg leaves it absent. Any other type, such as
    // {"code":200,"msg":5}, rejects the reply.
    if (msg.isString())
        result.msg = msg.toString();
    else if (!msg.isNull() && !msg.isUndefined())
        return std::nullopt;
    // A data value that does not convert only leaves `data` absent and does not reject the reply.
    result.data = convertJSONToModel<Lockdata>(reply.value(QStringLiteral("data")));
    return result;
}

// The record is created empty on first use and shared by every caller. It is returned by reference
// so a scan can set or clear it in place.
std::optional<Lockdata>& currentLockdata() {
    static std::optional<Lockdata> record;
    return record;
}

QString currentLockId() {
    const auto& record = currentLockdata();
    // Both a missing record and a record without lockId give the empty text.
    return record ? record->lockId.value_or(QString()) : QString();
}

QString lockServerToken() {
    return ui::Config::shared().value(QStringLiteral("lockserver/client_token"));
}

void requestLockInfo(const QString& baseUrl, const QString& lockId,
                     std::function<void(const LockResutdata&)> success, ApiFailure failure,
                     QObject* context) {
    qCDebug(lcLockServer) << "url==" << baseUrl;
    postToLockServer(
        baseUrl, QStringLiteral("/lock/getLockInfo"), {{QStringLiteral("lockId"), lockId}},
        [success, failure](const AppResponse& reply) {
            // The JSON is converted here rather than in the dispatcher. A reply that passed
            // transport but does not read as LockResutdata goes to failure with kDataErrorCode and
            // dataErrorMessage().
            const auto record = convertJSONToLockResutdata(reply.json);
            if (!record) {
                if (failure)
                    failure(kDataErrorCode, dataErrorMessage());
                return;
            }
            // Either callback may be empty. Each one is checked before it is called.
            if (success)
                success(*record);
        },
        failure, context);
}

void requestLockRecordReport(const QString& baseUrl, const LockRecordReport& report,
                             LockReportSuccess success, ApiFailure failure, QObject* context) {
    // Every value is sent as JSON text, including state and electricity.
    const QJsonObject body{{QStringLiteral("type"), report.type},
                           {QStringLiteral("state"), report.state},
                           {QStringLiteral("lockId"), report.lockId},
                           {QStringLiteral("electricity"), report.electricity},
                           {QStringLiteral("createUser"), report.createUser},
                           {QStringLiteral("equipmentName"), report.equipmentName},
                           {QStringLiteral("equipmentNo"), report.equipmentNo},
                           {QStringLiteral("workOrder"), report.workOrder}};
    postToLockServer(
        baseUrl, QStringLiteral("/lock/lockRecordReport"), body,
        [success, failure](const AppResponse& reply) { deliverReport(reply, success, failure); }, failure,
        context);
}

void requestLockWorkReport(const QString& baseUrl, const LockWorkReport& report, LockReportSuccess success,
                           ApiFailure failure, QObject* context) {
    // The report field operatorName goes out under the key "operator".
    const QJsonObject body{{QStringLiteral("type"), report.type},
                           {QStringLiteral("state"), report.state},
                           {QStringLiteral("lockId"), report.lockId},
                           {QStringLiteral("systemName"), report.systemName},
                           {QStringLiteral("equipmentName"), report.equipmentName},
                           {QStringLiteral("equipmentNo"), report.equipmentNo},
                           {QStringLiteral("workOrder"), report.workOrder},
                           {QStringLiteral("phoneModel"), report.phoneModel},
                           {QStringLiteral("address"), report.address},
                           {QStringLiteral("remarks"), report.remarks},
                           {QStringLiteral("operator"), report.operatorName},
                           {QStringLiteral("keyNumber"), report.keyNumber}};
    postToLockServer(
        baseUrl, QStringLiteral("/lock/workReport"), body,
        [success, failure](const AppResponse& reply) { deliverReport(reply, success, failure); }, failure,
        context);
}
