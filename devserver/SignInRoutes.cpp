#include "Accounts.h"

namespace devserver {
namespace {

// Right credentials first; then an account with a "refusal" (no phone bound, locked, passwords out
// of step, long unused) answers with its code and message instead of signing in.
DemoReply signIn(DemoServer& server, const ApiRequest& request, std::optional<QJsonObject> account) {
    const auto password = request.param("password");
    if (!account || password.isEmpty() || account->value("password").toString() != password)
        return failureReply(0, QStringLiteral("账号或密码错误"));
    const QJsonObject refusal = account->value("refusal").toObject();
    if (!refusal.isEmpty())
        return failureReply(refusal.value("code").toInt(), refusal.value("msg").toString());
    return accounts::signInReply(server, *account);
}

void registerSignInRoutes(DemoServer& server) {
    server.api("/main/NotesLogin", [&server](const ApiRequest& request) {
        return signIn(server, request, accounts::byNotesName(server, request.param("mobile")));
    });
    server.api("/main/MobileLogin", [&server](const ApiRequest& request) {
        return signIn(server, request, accounts::byMobile(server, request.param("mobile")));
    });
}

const RegisterRoutes registeredSignInRoutes(&registerSignInRoutes);

} // namespace
} // namespace devserver
