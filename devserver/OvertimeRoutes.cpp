#include "DemoServer.h"
#include "WorkflowForms.h"

namespace devserver {
namespace {

// The overtime forms: the four lists and the create path. A first submission of more than 240
// minutes answers that the overtime limit is reached ("sign" "0"); sent again with "flag" "1" it
// is filed.

constexpr int kLimitMinutes = 240;

DemoReply createOvertime(DemoServer& server, const ApiRequest& request) {
    if (request.param("flag") != "1" && request.param("totalTime").toInt() > kLimitMinutes)
        return QJsonObject{{"code", 1}, {"msg", QStringLiteral("本月加班已达上限")}, {"sign", "0"}};
    const QJsonObject record{
        {"reason", request.param("reason")},
        {"allwork", request.param("allWork")},
        {"overtimedate", request.param("overTimeDate")},
        {"starttime", request.param("startTime")},
        {"endtime", request.param("endTime")},
        {"totaltime", request.param("totalTime")},
        {"nextsigner", request.param("deptflow").split(',').value(0)},
        {"applyman", request.param("username")},
        {"applyname", request.param("username")},
        {"applyunit", request.param("applyUnit")},
        {"form", request.param("frm") == "1" ? "frmOverTimeApply" : "frmOverTimeReport"}};
    QJsonObject reply = workflows::file(server, "JBSQ", "JB", record);
    reply.insert("sign", "1");
    return reply;
}

void registerOvertimeRoutes(DemoServer& server) {
    server.api("/notesjbsq/checkJBSQForApplyMan",
               workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                   return DemoReply(workflows::listReply(server, "JBSQ", request.param("key")));
               }));
    server.api("/notesjbsq/notescreateJBSQD",
               workflows::signedInOnly(
                   server, [&server](const ApiRequest& request) { return createOvertime(server, request); }));
}

const RegisterRoutes registeredOvertimeRoutes(&registerOvertimeRoutes);

} // namespace
} // namespace devserver
