/*
 * Serves the vehicle dispatch workflow ("GWPC"): a list of its forms by state key and two create
 * paths that file a "GW"-numbered record. Every route uses the shared workflows::signedInOnly
 * wrapper, so a request without a session this server issued is answered before the handler runs.
 */
#include "DemoServer.h"
#include "WorkflowForms.h"

namespace devserver {
namespace {

// The vehicle dispatch forms: the four lists and the two create paths. Every path needs a session
// this server issued.

DemoReply createVehicleDispatch(DemoServer& server, const ApiRequest& request) {
    // Request fields keep their names, except "where", which is stored as where1.
    const QJsonObject record{{"reasons", request.param("reasons")},
                             {"jieren", request.param("jieren")},
                             {"lyr", request.param("lyr")},
                             {"s", request.param("s")},
                             {"f", request.param("f")},
                             {"lyr2", request.param("lyr2")},
                             {"s2", request.param("s2")},
                             {"f2", request.param("f2")},
                             {"where1", request.param("where")},
                             {"where2", request.param("where2")},
                             {"name2", request.param("name2")},
                             {"others", request.param("others")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"applyman", request.param("username")}};
    QJsonObject reply = workflows::file(server, "GWPC", "GW", record);
    // checkdept is echoed in the create reply only; it is not part of the stored record.
    reply.insert("checkdept", request.param("checkdept"));
    return reply;
}

void registerVehicleRoutes(DemoServer& server) {
    server.api("/notes/checkGWPCForApplyMan",
               workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                   // The wrapper takes a DemoServer::Handler, whose result is a DemoReply, so the
                   // list reply is wrapped here.
                   return DemoReply(workflows::listReply(server, "GWPC", request.param("key")));
               }));
    // One wrapped handler is built once and registered at both create paths.
    const auto create = workflows::signedInOnly(
        server, [&server](const ApiRequest& request) { return createVehicleDispatch(server, request); });
    server.api("/notes/notescreateGWPC", create);
    server.api("/notes/notescreatedwzg", create);
}

const RegisterRoutes registeredVehicleRoutes(&registerVehicleRoutes);

} // namespace
} // namespace devserver
