#include "Accounts.h"
#include "DemoServer.h"

namespace devserver {
namespace {

// The look-ups every fill-in form makes when it opens: its company and form name, and the
// applicant's unit supervisor. Both need a session this server issued (code 9 otherwise); the
// supervisor look-up also checks that the token belongs to the "mobile" sent with it, which is what
// the app's sign-in hand-over relies on.

bool tokenMatchesMobile(DemoServer& server, const ApiRequest& request) {
    const auto mobile = server.sessions().accountFor(request.param("token"));
    return mobile && (!request.has("mobile") || *mobile == request.param("mobile"));
}

DemoReply formName(DemoServer& server, const ApiRequest& request) {
    const auto account = accounts::signedIn(server, request);
    if (!account)
        return signedInElsewhere();
    const QJsonObject forms = server.data("lookups").value("forms").toObject();
    const QString table = request.param("tableName");
    // A form type the demo data does not list still gets a name, so every fill-in screen opens.
    QJsonObject reply = forms.contains(table) ? forms.value(table).toObject()
                                              : QJsonObject{{"frmname", table}, {"sever", "demo-notes"}};
    reply.insert("code", 1);
    reply.insert("msg", QStringLiteral("查询成功"));
    reply.insert("tablename", table);
    reply.insert("empno", request.param("empno"));
    reply.insert("costcenter", request.param("costCenter"));
    reply.insert("company", request.param("OU1"));
    reply.insert("companyname", account->value("userinfo").toObject().value("ou1"));
    return reply;
}

DemoReply deptManager(DemoServer& server, const ApiRequest& request) {
    if (!tokenMatchesMobile(server, request))
        return signedInElsewhere();
    const QJsonObject supervisors = server.data("lookups").value("supervisors").toObject();
    QJsonObject reply = supervisors.value(request.param("username")).toObject();
    reply.insert("code", 1);
    reply.insert("msg", QStringLiteral("查询成功"));
    return reply;
}

void registerAccountRoutes(DemoServer& server) {
    server.api("/common/getfromName",
               [&server](const ApiRequest& request) { return formName(server, request); });
    server.api("/common/getDeptManager",
               [&server](const ApiRequest& request) { return deptManager(server, request); });
}

const RegisterRoutes registeredAccountRoutes(&registerAccountRoutes);

} // namespace
} // namespace devserver
