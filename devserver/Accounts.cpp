/*
 * Reads and edits the demo accounts in the server's "accounts" data, where each look-up scans the
 * "accounts" array in order and returns a copy of the first match. `update` copies the cached
 * object, edits one array entry and stores the whole object back with `replaceData`, so later
 * `data("accounts")` calls see the change. `signedIn` turns a request's token into a mobile
 * through the session store and then finds the account by that mobile. `signInReply` issues its
 * token for that same mobile, so the two lookups pair up.
 */
#include "Accounts.h"

#include <QJsonArray>

namespace devserver::accounts {

namespace {

// Scans in array order and stops at the first match, so an account listed twice is only ever found
// by its first entry.
template <typename Match> std::optional<QJsonObject> find(DemoServer& server, Match matches) {
    for (const auto& entry : server.data("accounts").value("accounts").toArray()) {
        const auto account = entry.toObject();
        if (matches(account))
            return account;
    }
    return std::nullopt;
}

} // namespace

QString mobileOf(const QJsonObject& account) {
    return account.value("userinfo").toObject().value("mobile").toString();
}

int refusalOf(const QJsonObject& account) {
    return account.value("refusal").toObject().value("code").toInt();
}

bool update(DemoServer& server, const std::function<bool(const QJsonObject&)>& matches,
            const std::function<void(QJsonObject&)>& change) {
    // `data` and `list` are copies, so nothing reaches the cache until `replaceData` stores the
    // edited object.
    QJsonObject data = server.data("accounts");
    QJsonArray list = data.value("accounts").toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject account = list.at(i).toObject();
        if (!matches(account))
            continue;
        change(account);
        list.replace(i, account);
        // The list is a copy too, so it has to be put back into `data` before `data` is stored.
        data.insert("accounts", list);
        server.replaceData("accounts", data);
        return true;
    }
    return false;
}

std::optional<QJsonObject> byNotesName(DemoServer& server, const QString& name) {
    // An empty name finds nothing, rather than matching an account without "notes", whose
    // `toString()` is also empty.
    if (name.isEmpty())
        return std::nullopt;
    return find(server, [&](const QJsonObject& a) { return a.value("notes").toString() == name; });
}

std::optional<QJsonObject> byMobile(DemoServer& server, const QString& mobile) {
    // Same reason: an account without a "mobile" must not answer an empty mobile.
    if (mobile.isEmpty())
        return std::nullopt;
    return find(server, [&](const QJsonObject& a) { return mobileOf(a) == mobile; });
}

std::optional<QJsonObject> signedIn(DemoServer& server, const ApiRequest& request) {
    const auto mobile = server.sessions().accountFor(request.param("token"));
    return mobile ? byMobile(server, *mobile) : std::nullopt;
}

QJsonObject signInReply(DemoServer& server, const QJsonObject& account) {
    auto userinfo = account.value("userinfo").toObject();
    // These are added to a copy of the profile; the stored account is not changed.
    userinfo.insert("password", account.value("password"));
    userinfo.insert("token", server.sessions().issue(mobileOf(account)));
    return {{"code", 1}, {"msg", QStringLiteral("登录成功")}, {"userinfo", userinfo}};
}

} // namespace devserver::accounts
