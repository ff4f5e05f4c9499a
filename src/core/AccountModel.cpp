/*
 * Sends the account requests: sign-in, unlock, phone-number and password changes, and the
 * form-name lookup, each to a fixed path with the caller's callbacks. Sign-in picks its path from
 * the account's shape, checks that the reply has a userinfo token, copies userinfo into the shared
 * User and only then calls success with it. The decode helpers feed an already parsed reply object
 * to deliverRecord as a code-1 response.
 */
#include "core/AccountModel.h"

#include "core/ModelReply.h"
#include "core/User.h"
#include "ui/Device.h"

namespace {

QString loginFailedMessage() {
    return QStringLiteral("登录失败");
}

std::optional<QString> textOf(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // Only JSON strings count; a number or null is passed on as nullopt.
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<qint64> integerOf(const QJsonObject& object, const char* key) {
    qint64 value = 0;
    // decodeInteger decides which JSON values count as an integer; anything it rejects becomes
    // nullopt.
    if (!jsonmodel::decodeInteger(object.value(QLatin1String(key)), value))
        return std::nullopt;
    return value;
}

// Writes the signed-in user from the sign-in reply's "userinfo", in the fixed order.
void storeSignIn(const QJsonObject& userinfo) {
    // Every field is set on each sign-in, the absent ones as nullopt.
    User& user = User::shared();
    user.setMobile(textOf(userinfo, "mobile"));
    user.setUsername(textOf(userinfo, "username"));
    user.setJobnumber(textOf(userinfo, "jobnumber"));
    user.setLevel(integerOf(userinfo, "level"));
    user.setOu1(textOf(userinfo, "ou1"));
    user.setOu2(textOf(userinfo, "ou2"));
    // islogin and loginout are stored as the texts 'true' and 'false'.
    user.setIslogin(QStringLiteral("true"));
    user.setToken(textOf(userinfo, "token"));
    user.setDept(textOf(userinfo, "dept"));
    user.setPassword(textOf(userinfo, "password"));
    user.setPositiongrade(textOf(userinfo, "positiongrade"));
    user.setPosition(textOf(userinfo, "position"));
    user.setLoginout(QStringLiteral("false"));
    const QString version = ui::Device::appVersion();
    // An empty app version is stored as nullopt rather than as empty text.
    user.setVerson(version.isEmpty() ? std::nullopt : std::optional<QString>(version));
}

// The stored token goes with a sign-in only when it belongs to the account signing in.
bool storedTokenBelongsTo(const QString& account) {
    const User& user = User::shared();
    // An empty account never matches, even when the stored mobile or username is empty too.
    return !account.isEmpty() && (user.mobile() == account || user.username() == account);
}

ui::HttpHandle sendAccountRequest(const QString& path, const QJsonObject& parameters, ApiSuccess success,
                                  ApiFailure failure, QObject* context) {
    // Every account request except sign-in goes through here and carries the stored token.
    return sendApiRequest(path, parameters, std::move(success), std::move(failure), context);
}

} // namespace

bool isMobileAccount(const QString& account) {
    // The whole text, as "^1[0-9]{10}$" is meant (PCRE's "$" would also accept a final line break).
    static const QRegularExpression mobile(QRegularExpression::anchoredPattern(QStringLiteral("1[0-9]{10}")));
    // Example: '13800138000' matches; '1380013800' (ten digits) and '23800138000' do not.
    return mobile.match(account).hasMatch();
}

ui::HttpHandle requestLogin(const QString& account, const QString& password,
                            std::function<void(User&)> success, ApiFailure failure, QObject* context) {
    // Example: '13800138000' goes to /main/MobileLogin and 'zhangsan' to /main/NotesLogin; both
    // send the account under the key 'mobile'.
    const QString path =
        isMobileAccount(account) ? QStringLiteral("/main/MobileLogin") : QStringLiteral("/main/NotesLogin");
    const QJsonObject parameters{{"mobile", account}, {"password", password}};
    auto onReply = [success = std::move(success), failure](const AppResponse& reply) {
        const QJsonValue userinfo = reply.json.value(QLatin1String("userinfo"));
        const QJsonValue token = userinfo.toObject().value(QLatin1String("token"));
        // A reply without a userinfo object, or whose token is null or absent, fails with
        // kDataErrorCode and leaves the User untouched; an empty token text still passes.
        if (!userinfo.isObject() || token.isNull() || token.isUndefined()) {
            if (failure)
                failure(kDataErrorCode, loginFailedMessage());
            return;
        }
        const QJsonObject profile = userinfo.toObject();
        // Only level and mobile are logged; level goes through QVariant so a number and a string
        // both print.
        qCDebug(lcApiData).noquote() << "userinfo";
        qCDebug(lcApiData).noquote() << "level"
                                     << profile.value(QLatin1String("level")).toVariant().toString();
        qCDebug(lcApiData).noquote() << "mobile" << profile.value(QLatin1String("mobile")).toString();
        // The User is filled before success runs, so the callback sees the new account.
        storeSignIn(profile);
        if (success)
            success(User::shared());
    };
    // Another account signs in without the stored token, so the previous account's token is not
    // sent with it.
    if (storedTokenBelongsTo(account))
        return sendApiRequest(path, parameters, std::move(onReply), std::move(failure), context);
    return sendApiRequestWithoutStoredToken(path, parameters, std::move(onReply), std::move(failure),
                                            context);
}

void requestNotesUnlock(const QString& code, const QString& username, const QString& mobile,
                        ApiSuccess success, ApiFailure failure, QObject* context) {
    // The request's handle is not returned to the caller.
    sendAccountRequest("/main/NotesUnlock", {{"code", code}, {"username", username}, {"mobile", mobile}},
                       std::move(success), std::move(failure), context);
}

void requestNotesAppUnlock(const QString& mobile, const QString& code, ApiSuccess success, ApiFailure failure,
                           QObject* context) {
    sendAccountRequest("/main/NotesAppUnlock", {{"mobile", mobile}, {"code", code}}, std::move(success),
                       std::move(failure), context);
}

ui::HttpHandle requestNotesTellNo(const QString& code, const QString& username, const QString& password,
                                  const QString& mobile, ApiSuccess success, ApiFailure failure,
                                  QObject* context) {
    // Unlike the unlock and password-change requests, this one returns its handle.
    return sendAccountRequest(
        "/main/NotesTellNo",
        {{"code", code}, {"password", password}, {"username", username}, {"mobile", mobile}},
        std::move(success), std::move(failure), context);
}

void requestNotesChangePassword(const QString& code, const QString& mobile, const QString& name,
                                const QString& repassword, ApiSuccess success, ApiFailure failure,
                                QObject* context) {
    sendAccountRequest("/main/NotesChangePassword",
                       {{"code", code}, {"mobile", mobile}, {"repassword", repassword}, {"name", name}},
                       std::move(success), std::move(failure), context);
}

void requestGetfromName(const QString& empno, const QString& costCenter, const QString& OU1,
                        const QString& tableName, std::function<void(const CompanyFormNameModel&)> success,
                        ApiFailure failure, QObject* context) {
    // The keys are sent exactly as named, including the mixed-case costCenter and OU1.
    const QJsonObject parameters{
        {"empno", empno}, {"costCenter", costCenter}, {"OU1", OU1}, {"tableName", tableName}};
    sendApiRequest(
        "/common/getfromName", parameters,
        [success = std::move(success), failure](const AppResponse& reply) {
            // A reply that fails to decode is reported through the same failure callback as a
            // request error.
            decodeCompanyFormNameModel(reply.json, success, failure);
        },
        failure, context);
}

void decodeZhuguanReturnDataModel(const QJsonObject& reply,
                                  const std::function<void(const ZhuguanReturnDataModel&)>& success,
                                  const ApiFailure& failure) {
    // The object is wrapped as a code-1 response, so deliverRecord goes straight to decoding it.
    deliverRecord<ZhuguanReturnDataModel>(AppResponse{std::nullopt, 1, reply}, success, failure);
}

void decodeCompanyFormNameModel(const QJsonObject& reply,
                                const std::function<void(const CompanyFormNameModel&)>& success,
                                const ApiFailure& failure) {
    // Same wrapping as above, for the form-name record.
    deliverRecord<CompanyFormNameModel>(AppResponse{std::nullopt, 1, reply}, success, failure);
}
