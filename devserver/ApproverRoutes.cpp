#include "Accounts.h"
#include "DemoServer.h"
#include "StaffDirectory.h"
#include "Voiding.h"

#include <QJsonArray>
#include <QMap>

namespace devserver {
namespace {

const QStringList kSettingKeys = {"agentname",  "agentstart", "magent",       "magtswitch",
                                  "medate",     "msdate",     "pubedate",     "pubsdate",
                                  "subagedate", "subagsdate", "subagtswitch", "submitagent"};

QJsonObject signedOut() {
    return failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！"));
}

// The delegate settings saved during this run, by user and company.
QMap<QString, QJsonObject>& savedSettings() {
    static QMap<QString, QJsonObject> settings;
    return settings;
}

QString settingsKey(const QString& user, const QString& company) {
    return user + u'|' + company;
}

// What a user has before saving anything: a general delegate for the own company, nothing elsewhere.
std::optional<QJsonObject> initialSettings(const QJsonObject& account, const QString& company) {
    const QJsonObject userinfo = account.value("userinfo").toObject();
    if (company != userinfo.value("ou1").toString())
        return std::nullopt;
    QJsonObject item;
    for (const QString& key : kSettingKeys)
        item.insert(key, QString());
    item.insert("magent", QStringLiteral("刘洋"));
    item.insert("msdate", QStringLiteral("2026/03/20"));
    item.insert("medate", QStringLiteral("2026/03/27"));
    item.insert("magtswitch", QStringLiteral("1"));
    return item;
}

DemoServer::Handler staffList(DemoServer& server) {
    return [&server](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(signedOut());
        static const QJsonArray staff = staffDirectory();
        return DemoReply(
            QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", staff}});
    };
}

DemoReply companies(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return signedOut();
    return QJsonObject{
        {"code", 1}, {"msg", QString()}, {"companies", QJsonArray::fromStringList(demoCompanies())}};
}

DemoReply currentSettings(DemoServer& server, const ApiRequest& request) {
    const auto account = accounts::signedIn(server, request);
    if (!account)
        return signedOut();
    const QString user = request.param("username");
    const QString company = request.param("company");
    QJsonArray items;
    const auto saved = savedSettings().constFind(settingsKey(user, company));
    if (saved != savedSettings().constEnd())
        items.append(*saved);
    else if (const auto initial = initialSettings(*account, company))
        items.append(*initial);
    return QJsonObject{{"code", 1},
                       {"msg", QString()},
                       {"server", QStringLiteral("demo-notes")},
                       {"db", QStringLiteral("demo/dlr.nsf")},
                       {"checkitems", items}};
}

DemoReply saveSettings(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return signedOut();
    const QString user = request.param("username");
    const QString company = request.param("company");
    if (user.isEmpty() || company.isEmpty())
        return failureReply(0, QStringLiteral("缺少用户或公司"));
    QJsonObject item;
    for (const QString& key : kSettingKeys) {
        if (!request.has(key))
            return failureReply(0, QStringLiteral("缺少参数") + key);
        item.insert(key, request.param(key));
    }
    const QStringList targets = company == QStringLiteral("all") ? demoCompanies() : QStringList{company};
    for (const QString& target : targets)
        savedSettings().insert(settingsKey(user, target), item);
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("代理人设定成功")}};
}

DemoReply voidForm(DemoServer& server, const ApiRequest& request) {
    if (!accounts::signedIn(server, request))
        return signedOut();
    const QString db = request.param("db");
    const QString fromno = request.param("fromno");
    if (request.param("server").isEmpty() || db.isEmpty() || fromno.isEmpty())
        return failureReply(0, QStringLiteral("作废资料不全"));
    if (!voidReturnedForm(server, db, fromno))
        return failureReply(0, QStringLiteral("未找到单号") + fromno);
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("作废成功")}};
}

void registerApproverRoutes(DemoServer& server) {
    server.api("/main/allHREmployee", staffList(server));
    server.api("/main/allHRnEmployee", staffList(server));
    server.api("/notesdlr/checkDLRCompany", [&server](const ApiRequest& r) { return companies(server, r); });
    server.api("/notesdlr/checkDLRForApplyMan",
               [&server](const ApiRequest& r) { return currentSettings(server, r); });
    server.api("/notesdlr/notessetDLR", [&server](const ApiRequest& r) { return saveSettings(server, r); });
    server.api("/notesccd/notessetzuofei", [&server](const ApiRequest& r) { return voidForm(server, r); });
}

const RegisterRoutes registered(&registerApproverRoutes);

} // namespace
} // namespace devserver
