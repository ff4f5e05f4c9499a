/*
 * Serves the ticket-booking routes, each wrapped by workflows::signedInOnly. Lists come from
 * workflows::listReply for form "DP", filtered by the request's "key". The cost-centre picker gets
 * a generated list, and the supervisor look-up reads "directSupervisors" from the "lookups" data
 * set. Both create paths build one record and hand it to workflows::file.
 */
#include "DemoServer.h"
#include "WorkflowForms.h"

#include <QJsonArray>
#include <QStringList>

namespace devserver {
namespace {

// The ticket-booking forms: the four lists, the cost centres of the picker, the applicant's direct
// supervisor and the two create paths. Every path needs a session this server issued.

// A few hundred cost centres: every plant and department of the demo company, numbered by
// section, so the picker has a long list to search.
QJsonArray costCentres() {
    const QStringList units{
        QStringLiteral("总装一厂"),   QStringLiteral("总装二厂"), QStringLiteral("冲压厂"),
        QStringLiteral("焊装厂"),     QStringLiteral("涂装厂"),   QStringLiteral("质量管理部"),
        QStringLiteral("设备动力部"), QStringLiteral("物流部"),   QStringLiteral("人力资源部"),
        QStringLiteral("财务部"),     QStringLiteral("采购部"),   QStringLiteral("研发中心")};
    const QStringList sections{
        QStringLiteral("管理课"), QStringLiteral("生产一课"), QStringLiteral("生产二课"),
        QStringLiteral("技术课"), QStringLiteral("品保课"),   QStringLiteral("设备课"),
        QStringLiteral("计划课"), QStringLiteral("安环课"),   QStringLiteral("仓储课"),
        QStringLiteral("培训课"), QStringLiteral("综合课"),   QStringLiteral("项目课"),
        QStringLiteral("改善课"), QStringLiteral("工程课"),   QStringLiteral("维修课"),
        QStringLiteral("物料课"), QStringLiteral("检验课"),   QStringLiteral("行政课"),
        QStringLiteral("成本课"), QStringLiteral("信息课")};
    QJsonArray items;
    // The list has 12 units × 20 sections = 240 entries, in unit-major order.
    for (int u = 0; u < units.size(); ++u)
        for (int s = 0; s < sections.size(); ++s) {
            // The code is "C", the unit number, then the section number padded to three digits.
            // Unit 1, section 1 gives "C1001"; unit 12, section 20 gives "C12020".
            const QString code = QStringLiteral("C%1%2").arg(u + 1).arg(s + 1, 3, 10, QLatin1Char('0'));
            items.append(QJsonObject{{"cbzx", code + QLatin1Char(' ') + units.at(u) + sections.at(s)}});
        }
    return items;
}

DemoReply createTicket(DemoServer& server, const ApiRequest& request) {
    // The request's "type" is stored under the key "tpye"; readers of the record must use that
    // key.
    const QJsonObject record{{"costcenter", request.param("cbzx")},
                             {"tpye", request.param("type")},
                             {"reason", request.param("reason")},
                             {"routing", request.param("routing")},
                             {"begin", request.param("begin")},
                             {"end", request.param("end")},
                             {"condition", request.param("condition")},
                             {"desc", QStringLiteral("待订票")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"form", "frmDP"}};
    return workflows::file(server, "DP", "DP", record);
}

void registerTicketRoutes(DemoServer& server) {
    server.api("/notesdp/checkDPForApplyMan",
               workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                   return DemoReply(workflows::listReply(server, "DP", request.param("key")));
               }));
    server.api("/notesdp/getCostcenter", workflows::signedInOnly(server, [](const ApiRequest&) {
                   return DemoReply(QJsonObject{
                       {"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", costCentres()}});
               }));
    server.api(
        "/notesdp/getdeptapprove", workflows::signedInOnly(server, [&server](const ApiRequest& request) {
            // Supervisors are keyed by employee number. An unknown "empno", or a value that is not
            // a string, leaves out "bmzszg" but still answers success.
            const QJsonObject ticketDirect = server.data("lookups").value("directSupervisors").toObject();
            QJsonObject reply{{"code", 1}, {"msg", QStringLiteral("查询成功")}};
            const QJsonValue name = ticketDirect.value(request.param("empno"));
            if (name.isString())
                reply.insert("bmzszg", name);
            return DemoReply(reply);
        }));
    // Both create paths share this one wrapped handler, so they file identical records.
    const auto create = workflows::signedInOnly(
        server, [&server](const ApiRequest& request) { return createTicket(server, request); });
    server.api("/notesdp/notescreateDP", create);
    server.api("/notesdp/notescreatedwzgDP", create);
}

const RegisterRoutes registeredTicketRoutes(&registerTicketRoutes);

} // namespace
} // namespace devserver
