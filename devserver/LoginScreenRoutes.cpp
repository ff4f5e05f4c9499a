#include "Accounts.h"
#include "DemoServer.h"

namespace devserver {
namespace {

// The account screens' paths: SMS codes (always the one in data/sms.json), the account name of a
// mobile number, unlocking, phone binding and password changes. Nothing is changed for real.

QJsonObject ok(const QString& message) {
    return {{"code", 1}, {"msg", message}};
}

bool isElevenLong(const QString& mobile) {
    return mobile.toUcs4().size() == 11;
}

QJsonObject checkCode(DemoServer& server, const ApiRequest& request, const QString& success) {
    const QString expected = server.data("sms").value("code").toString();
    if (request.param("code").isEmpty() || request.param("code") != expected)
        return failureReply(0, QStringLiteral("验证码错误"));
    return ok(success);
}

QString accountName(const QJsonObject& account) {
    const QString notes = account.value("notes").toString();
    return notes.isEmpty() ? account.value("userinfo").toObject().value("username").toString() : notes;
}

void registerLoginScreenRoutes(DemoServer& server) {
    server.api("/main/appusername", [&server](const ApiRequest& request) {
        const auto account = accounts::byMobile(server, request.param("mobile"));
        if (!account)
            return DemoReply(failureReply(0, QStringLiteral("该手机号未注册")));
        return DemoReply(QJsonObject{
            {"code", 1}, {"msg", QStringLiteral("查询成功")}, {"username", accountName(*account)}});
    });
    server.api("/main/verifyRegistCode", [](const ApiRequest& request) {
        if (!isElevenLong(request.param("mobile")))
            return DemoReply(failureReply(0, QStringLiteral("手机号码格式错误")));
        return DemoReply(ok(QStringLiteral("验证码已发送")));
    });
    server.api("/main/verifyRegistReCode", [&server](const ApiRequest& request) {
        if (!accounts::byMobile(server, request.param("mobile")))
            return DemoReply(failureReply(0, QStringLiteral("该手机号未注册")));
        return DemoReply(ok(QStringLiteral("验证码已发送")));
    });
    server.api("/main/NotesAppUnlock", [&server](const ApiRequest& request) {
        return DemoReply(checkCode(server, request, QStringLiteral("App账号已解锁")));
    });
    server.api("/main/NotesUnlock", [&server](const ApiRequest& request) {
        return DemoReply(checkCode(server, request, QStringLiteral("解锁请求已发送")));
    });
    server.api("/main/NotesTellNo", [&server](const ApiRequest& request) {
        if (!isElevenLong(request.param("mobile")))
            return DemoReply(failureReply(0, QStringLiteral("手机号码格式错误")));
        return DemoReply(checkCode(server, request, QStringLiteral("绑定成功")));
    });
    server.api("/main/NotesChangePassword", [&server](const ApiRequest& request) {
        if (request.param("repassword").isEmpty())
            return DemoReply(failureReply(0, QStringLiteral("请输入新密码")));
        return DemoReply(checkCode(server, request, QStringLiteral("密码修改成功")));
    });
}

const RegisterRoutes registered(&registerLoginScreenRoutes);

} // namespace
} // namespace devserver
