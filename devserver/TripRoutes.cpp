/*
 * Serves the business-trip workflow ("CCD"). Its routes list the family's forms by state key and
 * give a day count for a start and end that also returns the signed-in account's username. Two
 * create paths file a "CC"-numbered record. Each route sits behind a local session check that
 * answers signedInElsewhere before the handler runs. The CCD forms filed here sit in the same
 * in-memory store that the trip-extension routes read for archived trips.
 */
#include "Accounts.h"
#include "DemoServer.h"
#include "WorkflowForms.h"

namespace devserver {
namespace {

// The business-trip forms: the four lists, the day count and the create paths.

QJsonObject tripDayCount(DemoServer& server, const ApiRequest& request) {
    const std::optional<QString> days = workflows::tripDays(request.param("FDate"), request.param("TDate"),
                                                            request.param("FTime"), request.param("TTime"));
    if (!days)
        return failureReply(0, QStringLiteral("起讫时间有误"));
    // The session was already checked by the wrapper; this second look-up reads the account's
    // userinfo, and a missing account leaves "name" null.
    const auto account = accounts::signedIn(server, request);
    return {{"code", 1},
            {"msg", QStringLiteral("计算成功")},
            {"days", *days},
            {"empno", request.param("empno")},
            {"name", account ? account->value("userinfo").toObject().value("username") : QJsonValue()}};
}

DemoReply createTrip(DemoServer& server, const ApiRequest& request) {
    // startdate and enddate are stored as pdate and pdate2, the keys earlierTrips in the
    // trip-extension routes reads back; the field names differ from the extension record.
    const QJsonObject record{{"summary_1", request.param("summary")},
                             {"place", request.param("place")},
                             {"pdate", request.param("startdate")},
                             {"pdate2", request.param("enddate")},
                             {"fromtime_1", request.param("startTime")},
                             {"endtime_1", request.param("endTime")},
                             {"days", request.param("days")},
                             {"agentname_1", request.param("agentName")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"applyman", request.param("username")},
                             {"applyname", request.param("username")},
                             {"applyunit", request.param("ou2")},
                             {"costcenter", request.param("costCenter")},
                             {"position", request.param("position")},
                             {"applyno", request.param("empno")},
                             {"form", "frmCCD"}};
    // New trips start in state "1", so they reach the extension's earlier-trip list only after
    // their state becomes "2" in the data.
    return workflows::file(server, "CCD", "CC", record);
}

void registerTripRoutes(DemoServer& server) {
    const auto signedInOnly = [&server](auto handler) {
        return [&server, handler](const ApiRequest& request) {
            if (!accounts::signedIn(server, request))
                return DemoReply(signedInElsewhere());
            return DemoReply(handler(request));
        };
    };
    server.api("/notesccd/checkCCQForApplyMan", signedInOnly([&server](const ApiRequest& request) {
                   return workflows::listReply(server, "CCD", request.param("key"));
               }));
    server.api("/notesccd/setCCdays",
               signedInOnly([&server](const ApiRequest& request) { return tripDayCount(server, request); }));
    // Both create paths share one handler and file the same record.
    for (const char* path : {"/notesccd/notescreateCCD", "/notesccd/notescreatedwzgCCD"})
        server.api(
            path, signedInOnly([&server](const ApiRequest& request) { return createTrip(server, request); }));
}

const RegisterRoutes registeredTripRoutes(&registerTripRoutes);

} // namespace
} // namespace devserver
