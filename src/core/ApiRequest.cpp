/*
 * Builds, sends and interprets requests to the main API server. Each public sender goes through
 * send, which merges the device fields and the stored mobile and token into the parameters
 * (withCommonParameters) and replaces the retry hook. It then posts either form pairs flattened by
 * appendField or compact JSON to baseURL() plus the path. Every reply goes through
 * dispatchApiReply, where dispatch chooses between the success and failure callbacks. The chosen
 * server address lives in a process-wide Server record that baseURL fills on first use.
 */
#include "core/ApiRequest.h"

#include "core/DeviceModelName.h"
#include "core/MyRetrier.h"
#include "core/User.h"
#include "ui/Config.h"
#include "ui/Device.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

Q_LOGGING_CATEGORY(lcApiData, "brisvane.api.data", QtInfoMsg)

namespace {

struct Server {
    std::optional<QString> baseURL; // the test endpoint until the picker chooses
    bool isTestServer = false;
};

Server& server() {
    static Server s;
    return s;
}

enum class Encoding { Form, Json };

// The retry hook of the shared client: replaced before every request; it never retries.
std::unique_ptr<MyRetrier>& retrier() {
    static std::unique_ptr<MyRetrier> current;
    return current;
}

// Flattens one JSON value into form pairs in bracket style: array items repeat the key with []
// appended, object members become key[member], recursively. Example: ids [3,4] and o {x: true}
// give ids[]=3, ids[]=4, o[x]=1.
void appendField(QList<QPair<QString, QString>>& out, const QString& key, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        out.append({key, value.toString()});
        break;
    case QJsonValue::Bool:
        out.append({key, value.toBool() ? QStringLiteral("1") : QStringLiteral("0")});
        break;
    // A whole number prints without a fraction, so 7.0 becomes 7. A value such as 2.5 fails the
    // integer round trip and prints with up to 17 significant digits, as 2.5.
    case QJsonValue::Double: {
        const QJsonValue integral = QJsonValue(value.toInteger());
        out.append({key, integral.toDouble() == value.toDouble()
                             ? QString::number(value.toInteger())
                             : QString::number(value.toDouble(), 'g', 17)});
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& item : array)
            appendField(out, key + QStringLiteral("[]"), item);
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            appendField(out, key + u'[' + it.key() + u']', it.value());
        break;
    }
    // The key is kept with an empty value instead of being dropped.
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.append({key, QString()});
        break;
    }
}

enum class OnCode9 { SignOut, Refuse };

// Checks run in order. A body that does not parse is a network error, and a non-object or an
// unreadable code is a reply error. The expected success code logs a masked copy and then calls
// success. Any other code becomes a failure carrying the msg. A null callback simply means nothing
// runs.
void dispatch(const ui::HttpReply& reply, qint64 successCode, OnCode9 onCode9, const ApiSuccess& success,
              const ApiFailure& failure) {
    const auto fail = [&](qint64 code, const QString& message) {
        if (failure)
            failure(code, message);
    };
    const std::optional<QJsonValue> body = reply.transportError ? std::nullopt : parseJsonBody(reply.body);
    if (!body) {
        fail(kNetworkErrorCode, networkErrorMessage());
        return;
    }
    if (!body->isObject()) {
        fail(kReplyErrorCode, replyErrorMessage());
        return;
    }
    const auto response = AppResponse::parse(body->toObject());
    if (!response) {
        fail(kReplyErrorCode, replyErrorMessage());
        return;
    }
    if (response->code == successCode) {
        if (lcApiData().isDebugEnabled())
            qCDebug(lcApiData).noquote() << "data=" + response->maskedDescription();
        if (success)
            success(*response);
        return;
    }
    // Sign-out is written before the failure callback runs, so that callback already sees islogin
    // false.
    if (response->code == kSignedInElsewhereCode && onCode9 == OnCode9::SignOut)
        User::shared().setIslogin(QStringLiteral("false"));
    fail(response->code, response->msg.value_or(QString()));
}

ui::HttpHandle send(const QString& path, const QJsonObject& parameters, Encoding encoding,
                    StoredToken storedToken, ApiSuccess success, ApiFailure failure, QObject* context) {
    const QJsonObject body = withCommonParameters(parameters, storedToken);
    // Assigning the unique_ptr destroys the previous request's hook.
    retrier() = std::make_unique<MyRetrier>();
    const QUrl url(baseURL() + path);
    // The callbacks are moved into the reply handler. All three public senders dispatch with code
    // 1 as success and with code 9 signing out.
    auto done = [success = std::move(success), failure = std::move(failure)](const ui::HttpReply& reply) {
        dispatchApiReply(reply, success, failure);
    };
    if (encoding == Encoding::Json)
        return ui::Http::postJson(url, QJsonDocument(body).toJson(QJsonDocument::Compact), std::move(done),
                                  {}, context);
    return ui::Http::postForm(url, formFields(body), std::move(done), {}, context);
}

} // namespace

QString networkErrorMessage() {
    return QStringLiteral("网络错误!");
}
QString replyErrorMessage() {
    return QStringLiteral("返回数据错误");
}

// insert replaces existing keys, so the device fields always override the caller's. mobile and
// token are added only when the parameters lack them and User::shared() has them, and token never
// with Omit.
QJsonObject withCommonParameters(const QJsonObject& parameters, StoredToken storedToken) {
    QJsonObject out = parameters;
    out.insert("PhoneAppType", "ios");
    out.insert("PhoneDeviceBrand", "Apple");
    out.insert("PhoneSystemModel", deviceModelName());
    out.insert("PhoneSystemDevice", ui::Device::name());
    out.insert("PhoneSystemVersion", ui::Device::systemVersion());
    out.insert("verson", "ios");
    const User& user = User::shared();
    if (!out.contains("mobile") && user.mobile())
        out.insert("mobile", *user.mobile());
    if (!out.contains("token") && user.token() && storedToken == StoredToken::Add)
        out.insert("token", *user.token());
    return out;
}

QList<QPair<QString, QString>> formFields(const QJsonObject& parameters) {
    QList<QPair<QString, QString>> out;
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        appendField(out, it.key(), it.value());
    return out;
}

ui::HttpHandle sendApiRequest(const QString& path, const QJsonObject& parameters, ApiSuccess success,
                              ApiFailure failure, QObject* context) {
    return send(path, parameters, Encoding::Form, StoredToken::Add, std::move(success), std::move(failure),
                context);
}

ui::HttpHandle sendApiRequestWithoutStoredToken(const QString& path, const QJsonObject& parameters,
                                                ApiSuccess success, ApiFailure failure, QObject* context) {
    return send(path, parameters, Encoding::Form, StoredToken::Omit, std::move(success), std::move(failure),
                context);
}

ui::HttpHandle sendApiRequestJSON(const QString& path, const QJsonObject& parameters, ApiSuccess success,
                                  ApiFailure failure, QObject* context) {
    return send(path, parameters, Encoding::Json, StoredToken::Add, std::move(success), std::move(failure),
                context);
}

std::optional<QJsonValue> parseJsonBody(const QByteArray& body) {
    QByteArrayView text(body);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // Wrapped in an array so that a bare number, text or truth value parses too.
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('[').append(text).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    // An empty body wraps to [] and the text 1,2 wraps to [1,2]; neither has exactly one element,
    // so both give nothing.
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

void dispatchApiReply(const ui::HttpReply& reply, const ApiSuccess& success, const ApiFailure& failure) {
    dispatch(reply, 1, OnCode9::SignOut, success, failure);
}

void dispatchLockServerReply(const ui::HttpReply& reply, const ApiSuccess& success,
                             const ApiFailure& failure) {
    dispatch(reply, 200, OnCode9::Refuse, success, failure);
}

void dispatchReplyKeepingSession(const ui::HttpReply& reply, const ApiSuccess& success,
                                 const ApiFailure& failure) {
    dispatch(reply, 1, OnCode9::Refuse, success, failure);
}

// Both default to the local stand-in server.
QString productionEndpoint() {
    return ui::Config::shared().value("server/production", QStringLiteral("http://127.0.0.1:8471/NotesAPI"));
}

QString testEndpoint() {
    return ui::Config::shared().value("server/test", QStringLiteral("http://127.0.0.1:8471/NotesAPI"));
}

// Filled from the test endpoint setting on first use and then cached, so a later change to that
// setting does not affect the run; only setBaseURL moves it.
QString baseURL() {
    auto& s = server();
    if (!s.baseURL)
        s.baseURL = testEndpoint();
    return *s.baseURL;
}

void setBaseURL(const QString& url) {
    server().baseURL = url;
}
bool isTestServer() {
    return server().isTestServer;
}
void setIsTestServer(bool test) {
    server().isTestServer = test;
}
