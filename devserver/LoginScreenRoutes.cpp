/*
 * Every code-checked path compares "code" with the one value in the "sms" data. The paths that
 * change an account check the code first, then find the account by mobile number or sign-in name
 * and apply the change through accounts::update. The change can call lift, which removes the
 * account's "refusal" key when accounts::refusalOf matches one of the given codes. The
 * code-sending paths only validate the number and send nothing.
 */
#include "Accounts.h"
#include "DemoServer.h"

#include <algorithm>

namespace devserver {
namespace {

// The account screens' paths: SMS codes (always the one in data/sms.json), the account name of a
// mobile number, unlocking, phone binding and password changes. A binding, an app unlock or a
// password change lets the account in that the sign-in refused for that reason, for the rest of the
// run; the data file is never written.

QJsonObject ok(const QString& message) {
    return {{"code", 1}, {"msg", message}};
}

// Counts code points, not UTF-16 units, and checks no digits: any eleven characters pass.
bool isElevenLong(const QString& mobile) {
    return mobile.toUcs4().size() == 11;
}

// An empty code fails even if the expected code is also empty.
QJsonObject checkCode(DemoServer& server, const ApiRequest& request, const QString& success) {
    const QString expected = server.data("sms").value("code").toString();
    if (request.param("code").isEmpty() || request.param("code") != expected)
        return failureReply(0, QStringLiteral("验证码错误"));
    return ok(success);
}

// Uses "notes" when it is non-empty, otherwise the userinfo "username".
QString accountName(const QJsonObject& account) {
    const QString notes = account.value("notes").toString();
    return notes.isEmpty() ? account.value("userinfo").toObject().value("username").toString() : notes;
}

bool isOk(const QJsonObject& reply) {
    return reply.value("code").toInt() == 1;
}

// The account stops answering its refusal when it is one of `codes`.
void lift(QJsonObject& account, std::initializer_list<int> codes) {
    if (std::find(codes.begin(), codes.end(), accounts::refusalOf(account)) != codes.end())
        account.remove("refusal");
}

bool updateByMobile(DemoServer& server, const QString& mobile,
                    const std::function<void(QJsonObject&)>& change) {
    // An empty mobile returns false without searching; the callers treat false as an unregistered
    // number.
    return !mobile.isEmpty() &&
           accounts::update(
               server, [&](const QJsonObject& a) { return accounts::mobileOf(a) == mobile; }, change);
}

// Checks run in this order: number format, code, credentials, then whether the number is already
// bound. The account changes only after all of them pass.
DemoReply bindPhone(DemoServer& server, const ApiRequest& request) {
    const QString mobile = request.param("mobile");
    if (!isElevenLong(mobile))
        return failureReply(0, QStringLiteral("手机号码格式错误"));
    const QJsonObject reply = checkCode(server, request, QStringLiteral("绑定成功"));
    if (!isOk(reply))
        return reply;
    const QString name = request.param("username");
    auto account = accounts::byNotesName(server, name);
    // The sign-in field may hold either the name or a bound mobile number, so both lookups are
    // tried.
    if (!account)
        account = accounts::byMobile(server, name);
    if (!account || account->value("password").toString() != request.param("password"))
        return failureReply(0, QStringLiteral("账号或密码错误"));
    const auto holder = accounts::byMobile(server, mobile);
    // Rebinding the number already bound to this same account is allowed.
    if (holder && *holder != *account)
        return failureReply(0, QStringLiteral("该手机号已绑定其他账号"));
    accounts::update(
        server, [&](const QJsonObject& a) { return a == *account; },
        [&](QJsonObject& a) {
            QJsonObject userinfo = a.value("userinfo").toObject();
            userinfo.insert("mobile", mobile);
            a.insert("userinfo", userinfo);
            lift(a, {2});
        });
    return reply;
}

DemoReply unlockApp(DemoServer& server, const ApiRequest& request) {
    const QJsonObject reply = checkCode(server, request, QStringLiteral("App账号已解锁"));
    // A wrong code returns the code failure unchanged. A right code with no account for the number
    // is answered as unregistered.
    if (isOk(reply) && !updateByMobile(server, request.param("mobile"), [](QJsonObject& a) {
            lift(a, {3, 5});
        }))
        return failureReply(0, QStringLiteral("该手机号未注册"));
    return reply;
}

DemoReply changePassword(DemoServer& server, const ApiRequest& request) {
    const QString password = request.param("repassword");
    if (password.isEmpty())
        return failureReply(0, QStringLiteral("请输入新密码"));
    const QJsonObject reply = checkCode(server, request, QStringLiteral("密码修改成功"));
    // The new password is stored exactly as sent, replacing the old one.
    if (isOk(reply) && !updateByMobile(server, request.param("mobile"), [&](QJsonObject& a) {
            a.insert("password", password);
            lift(a, {4});
        }))
        return failureReply(0, QStringLiteral("该手机号未注册"));
    return reply;
}

void registerLoginScreenRoutes(DemoServer& server) {
    server.api("/main/appusername", [&server](const ApiRequest& request) {
        const auto account = accounts::byMobile(server, request.param("mobile"));
        if (!account)
            return DemoReply(failureReply(0, QStringLiteral("该手机号未注册")));
        return DemoReply(QJsonObject{
            {"code", 1}, {"msg", QStringLiteral("查询成功")}, {"username", accountName(*account)}});
    });
    // Only the length of the number is checked; no code is generated, so the expected code is
    // always the one in the data.
    server.api("/main/verifyRegistCode", [](const ApiRequest& request) {
        if (!isElevenLong(request.param("mobile")))
            return DemoReply(failureReply(0, QStringLiteral("手机号码格式错误")));
        return DemoReply(ok(QStringLiteral("验证码已发送")));
    });
    // Unlike the registration path, this one requires a number that is already registered.
    server.api("/main/verifyRegistReCode", [&server](const ApiRequest& request) {
        if (!accounts::byMobile(server, request.param("mobile")))
            return DemoReply(failureReply(0, QStringLiteral("该手机号未注册")));
        return DemoReply(ok(QStringLiteral("验证码已发送")));
    });
    server.api("/main/NotesAppUnlock",
               [&server](const ApiRequest& request) { return unlockApp(server, request); });
    // Only the code is checked; no account is changed.
    server.api("/main/NotesUnlock", [&server](const ApiRequest& request) {
        return DemoReply(checkCode(server, request, QStringLiteral("解锁请求已发送")));
    });
    server.api("/main/NotesTellNo",
               [&server](const ApiRequest& request) { return bindPhone(server, request); });
    server.api("/main/NotesChangePassword",
               [&server](const ApiRequest& request) { return changePassword(server, request); });
}

const RegisterRoutes registeredLoginScreenRoutes(&registerLoginScreenRoutes);

} // namespace
} // namespace devserver
