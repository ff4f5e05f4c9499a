/*
 * Serves the approver screens: staff lists, delegate companies, reading and saving delegate
 * settings, and voiding a form. Each handler first resolves the request's token with
 * `accounts::signedIn` and answers code 9 when that fails. Saved delegate settings are kept only
 * in a process-wide map keyed by user and company, so they last until the process ends and are
 * shared by every `DemoServer` in it. Reading prefers a saved entry and otherwise falls back to a
 * built-in default, but only for the account's own company. Voiding hands the form number to
 * `voidReturnedForm`.
 */
#include "Accounts.h"
#include "DemoServer.h"
#include "StaffDirectory.h"
#include "Voiding.h"

#include <QJsonArray>
#include <QMap>

namespace devserver {
namespace {

// A save must carry every one of these keys, and the built-in default starts with every one of
// them set to empty text.
const QStringList kDelegateSettingKeys = {"agentname",  "agentstart", "magent",       "magtswitch",
                                          "medate",     "msdate",     "pubedate",     "pubsdate",
                                          "subagedate", "subagsdate", "subagtswitch", "submitagent"};

QJsonObject approverSignedOut() {
    return failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！"));
}

// The delegate settings saved during this run, by user and company.
QMap<QString, QJsonObject>& savedDelegateSettings() {
    // A function-local static, so it outlives any one server and is shared by all of them.
    static QMap<QString, QJsonObject> settings;
    return settings;
}

QString delegateSettingsKey(const QString& user, const QString& company) {
    // User "a" and company "X" give the key "a|X".
    return user + u'|' + company;
}

// What a user has before saving anything: a general delegate for the own company, nothing elsewhere.
std::optional<QJsonObject> initialDelegateSettings(const QJsonObject& account, const QString& company) {
    const QJsonObject userinfo = account.value("userinfo").toObject();
    // Only the account's own "ou1" company gets a default, so for any other company the reply's
    // list stays empty.
    if (company != userinfo.value("ou1").toString())
        return std::nullopt;
    QJsonObject item;
    // Every key is present, even when empty, so the default has the same fields as a saved entry.
    for (const QString& key : kDelegateSettingKeys)
        item.insert(key, QString());
    item.insert("magent", QStringLiteral("刘洋"));
    item.insert("msdate", QStringLiteral("2026/03/20"));
    item.insert("medate", QStringLiteral("2026/03/27"));
    item.insert("magtswitch", QStringLiteral("1"));
    return item;
}

DemoServer::Handler staffList(DemoServer& server) {
    // Returns a handler rather than being one, so the same lookup can be registered under both
    // staff-list paths.
    return [&server](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(approverSignedOut());
        // Built on the first call and then reused for the whole process.
        static const QJsonArray staff = staffDirectory();
        return DemoReply(
            QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", staff}});
    };
}

DemoReply delegateCompanies(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return approverSignedOut();
    return QJsonObject{
        {"code", 1}, {"msg", QString()}, {"companies", QJsonArray::fromStringList(demoCompanies())}};
}

DemoReply currentDelegateSettings(DemoServer& server, const ApiRequest& request) {
    const auto account = accounts::signedIn(server, request);
    if (!account)
        return approverSignedOut();
    // The user and company come from the request's parameters, not from the account the token
    // belongs to.
    const QString user = request.param("username");
    const QString company = request.param("company");
    QJsonArray items;
    // A saved entry takes precedence over the default.
    const auto saved = savedDelegateSettings().constFind(delegateSettingsKey(user, company));
    if (saved != savedDelegateSettings().constEnd())
        items.append(*saved);
    else if (const auto initial = initialDelegateSettings(*account, company))
        items.append(*initial);
    return QJsonObject{{"code", 1},
                       {"msg", QString()},
                       {"server", QStringLiteral("demo-notes")},
                       {"db", QStringLiteral("demo/dlr.nsf")},
                       {"checkitems", items}};
}

DemoReply saveDelegateSettings(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return approverSignedOut();
    const QString user = request.param("username");
    const QString company = request.param("company");
    // Either one missing is refused with code 0, and nothing is stored.
    if (user.isEmpty() || company.isEmpty())
        return failureReply(0, QStringLiteral("缺少用户或公司"));
    QJsonObject item;
    // The first missing key is named in the reply, and nothing is stored unless all of them are
    // present. Values are kept as text.
    for (const QString& key : kDelegateSettingKeys) {
        if (!request.has(key))
            return failureReply(0, QStringLiteral("缺少参数") + key);
        item.insert(key, request.param(key));
    }
    // "all" writes the same item under each company from `demoCompanies()`. With companies A and
    // B, the keys "user|A" and "user|B" are both set.
    const QStringList targets = company == QStringLiteral("all") ? demoCompanies() : QStringList{company};
    for (const QString& target : targets)
        savedDelegateSettings().insert(delegateSettingsKey(user, target), item);
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("代理人设定成功")}};
}

DemoReply voidForm(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return approverSignedOut();
    const QString db = request.param("db");
    const QString fromno = request.param("fromno");
    // "server" is only required to be non-empty; it plays no other part.
    if (request.param("server").isEmpty() || db.isEmpty() || fromno.isEmpty())
        return failureReply(0, QStringLiteral("作废资料不全"));
    // Any false answer from `voidReturnedForm` is reported as an unknown form number.
    if (!voidReturnedForm(server, db, fromno))
        return failureReply(0, QStringLiteral("未找到单号") + fromno);
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("作废成功")}};
}

void registerApproverRoutes(DemoServer& server) {
    server.api("/main/allHREmployee", staffList(server));
    server.api("/main/allHRnEmployee", staffList(server));
    server.api("/notesdlr/checkDLRCompany",
               [&server](const ApiRequest& r) { return delegateCompanies(server, r); });
    server.api("/notesdlr/checkDLRForApplyMan",
               [&server](const ApiRequest& r) { return currentDelegateSettings(server, r); });
    server.api("/notesdlr/notessetDLR",
               [&server](const ApiRequest& r) { return saveDelegateSettings(server, r); });
    server.api("/notesccd/notessetzuofei", [&server](const ApiRequest& r) { return voidForm(server, r); });
}

const RegisterRoutes registeredApproverRoutes(&registerApproverRoutes);

} // namespace
} // namespace devserver
