#pragma once

// The one way to the main API server.
//
//   sendApiRequest("/main/QueryVersion", {{"edition", "ios"}},
//       [](const AppResponse& reply) { ... reply.json ... },
//       [](qint64 code, const QString& message) { showToast(this, message); }, this);
//
// Both variants POST to baseURL() + path, add the device fields ("PhoneAppType" "ios",
// "PhoneDeviceBrand" "Apple", "PhoneSystemModel", "PhoneSystemDevice", "PhoneSystemVersion",
// "verson" "ios", replacing the caller's) and the signed-in user's "mobile" and "token" when the
// caller gave none. Exactly one callback runs, once, on the main thread, never inside the call;
// nothing runs when `context` is destroyed first. Requests are never retried.
//
// Failures: -2 "网络错误!" (no reply, time-out, body not JSON), -1 "返回数据错误" (not an object or no
// usable "code"), 9 signed in elsewhere (`islogin` already "false"), other codes with the "msg"
// (empty text when absent).

#include "core/AppResponse.h"
#include "ui/Http.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

#include <functional>

// The diagnostic category of the "data=" reply line and other reply prints (debug level).
Q_DECLARE_LOGGING_CATEGORY(lcApiData)

using ApiSuccess = std::function<void(const AppResponse&)>;
using ApiFailure = std::function<void(qint64 code, const QString& message)>;

inline constexpr qint64 kNetworkErrorCode = -2;
inline constexpr qint64 kReplyErrorCode = -1;
inline constexpr qint64 kSignedInElsewhereCode = 9;
QString networkErrorMessage(); // "网络错误!"
QString replyErrorMessage();   // "返回数据错误"

// Form-encoded body (strings as they are, numbers as decimal text, true/false as 1/0).
ui::HttpHandle sendApiRequest(const QString& path, const QJsonObject& parameters, ApiSuccess success,
                              ApiFailure failure, QObject* context = nullptr);
// Compact UTF-8 JSON body.
ui::HttpHandle sendApiRequestJSON(const QString& path, const QJsonObject& parameters, ApiSuccess success,
                                  ApiFailure failure, QObject* context = nullptr);

// As sendApiRequest, but the stored token is not added (a sign-in with another user's account).
ui::HttpHandle sendApiRequestWithoutStoredToken(const QString& path, const QJsonObject& parameters,
                                                ApiSuccess success, ApiFailure failure,
                                                QObject* context = nullptr);

// The caller's parameters with the device fields and "mobile"/"token" added as above; for screens
// that post through ui::Http themselves (own time-outs, uploads).
enum class StoredToken { Add, Omit };
QJsonObject withCommonParameters(const QJsonObject& parameters, StoredToken storedToken = StoredToken::Add);
QList<QPair<QString, QString>> formFields(const QJsonObject& parameters);

// Turns a reply into one success (code 1) or failure call, as described above.
void dispatchApiReply(const ui::HttpReply& reply, const ApiSuccess& success, const ApiFailure& failure);
// The lock server's variant: success is 200, and 9 is an ordinary failure.
void dispatchLockServerReply(const ui::HttpReply& reply, const ApiSuccess& success,
                             const ApiFailure& failure);

// As dispatchApiReply, but code 9 is an ordinary failure that leaves the stored session alone
// (checking a token that is not the signed-in user's).
void dispatchReplyKeepingSession(const ui::HttpReply& reply, const ApiSuccess& success,
                                 const ApiFailure& failure);

// The body as a JSON value (bare scalars too; a UTF-8 byte-order mark is skipped); nothing when it
// is not JSON.
std::optional<QJsonValue> parseJsonBody(const QByteArray& body);

// The main server's base address ("…/NotesAPI"). At start the test endpoint, with the test flag
// off; only the server picker changes them, for the rest of the run.
QString baseURL();
void setBaseURL(const QString& url);
bool isTestServer();
void setIsTestServer(bool test);
QString productionEndpoint(); // from the settings
QString testEndpoint();       // from the settings; the local stand-in server by default
