/*
 * Serves the trip-extension workflow ("CCYQ") of the demo server. Its routes list the family's
 * forms by state key and list the archived business trips ("CCD", key "2") recast with
 * ccyq-prefixed fields as the trips an extension may follow. A day count adds the earlier trip's
 * days to the new span, and two create paths file an extension record. Each route is wrapped so
 * that a request without a session this server issued gets the signedInElsewhere reply before its
 * handler runs. The routes reach the server through the RegisterRoutes object at the end.
 */
#include "Accounts.h"
#include "DemoServer.h"
#include "WorkflowForms.h"

#include <QJsonArray>

namespace devserver {
namespace {

// The trip-extension forms: the four lists, the earlier trips that may be extended (the user's
// archived business trips), the day count with the new total and the create paths.

QJsonObject earlierTrips(DemoServer& server) {
    // Key "2" takes only the archived CCD forms, and listReply has already dropped voided ones, so
    // a trip filed through TripRoutes appears here only once its state is "2".
    const QJsonObject trips = workflows::listReply(server, "CCD", "2");
    QJsonArray details;
    for (const QJsonValue& value : trips.value("checkitems").toArray()) {
        const QJsonObject trip = value.toObject();
        const QString frmno = trip.value("frmno").toString();
        const QString place = trip.value("place").toString();
        // The fields are renamed for the extension form, and ccyqzdhlb is one label of number,
        // place, start date, a dash and end date, such as "<frmno> <place> <pdate>-<pdate2>".
        details.append(QJsonObject{{"ccyqfrmno", frmno},
                                   {"ccyqtotaldays", trip.value("days")},
                                   {"ccyqplace", place},
                                   {"ccyqdate_3", trip.value("pdate")},
                                   {"ccyqzdate", trip.value("pdate2")},
                                   {"ccyqfrmstate", trip.value("frmstate")},
                                   {"ccyqzdhlb", frmno + ' ' + place + ' ' + trip.value("pdate").toString() +
                                                     '-' + trip.value("pdate2").toString()}});
    }
    return {{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"details", details}};
}

QJsonObject extensionDayCount(const ApiRequest& request) {
    const std::optional<QString> days = workflows::tripDays(request.param("FDate"), request.param("TDate"),
                                                            request.param("FTime"), request.param("TTime"));
    // tripDays is empty when a date or time does not parse as "yyyy/MM/dd HH:mm" or the end is not
    // after the start; the reply then carries code 0.
    if (!days)
        return failureReply(0, QStringLiteral("起讫时间有误"));
    // CCTS carries the earlier trip's days; a missing or non-numeric CCTS reads as 0, so "2.5"
    // days with CCTS "3" gives totaldays "5.5", and with no CCTS gives "2.5".
    const double total = days->toDouble() + request.param("CCTS").toDouble();
    return {{"code", 1},
            {"msg", QStringLiteral("计算成功")},
            {"days", *days},
            {"totaldays", QString::number(total)},
            {"empno", request.param("empno")}};
}

DemoReply createExtension(DemoServer& server, const ApiRequest& request) {
    // nextsigner is the first comma-separated entry of deptflow: "a,b" gives "a", and an empty
    // deptflow gives an empty signer.
    const QJsonObject record{{"delaydesc", request.param("summary")},
                             {"place", request.param("Place")},
                             {"date_1", request.param("startdate")},
                             {"fromtime_1", request.param("startTime")},
                             {"date_2", request.param("enddate")},
                             {"endtime_1", request.param("endTime")},
                             {"days", request.param("days")},
                             {"totaldays", request.param("TotalDays")},
                             {"qcnumber", request.param("QCNumber")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"applyman", request.param("username")},
                             {"applyname", request.param("username")},
                             {"applyno", request.param("empno")},
                             {"applyunit", request.param("ou2")},
                             {"costcenter", request.param("costCenter")},
                             {"position", request.param("Position")},
                             {"form", "frmCCYQ"}};
    // file numbers the form "YQ" plus today's date plus a three-digit count and stores it in state
    // "1" (in signing).
    return workflows::file(server, "CCYQ", "YQ", record);
}

void registerTripExtensionRoutes(DemoServer& server) {
    // A local generic wrapper: the handlers here return QJsonObject, and both branches return
    // DemoReply so the lambda's deduced return type stays one type.
    const auto signedInOnly = [&server](auto handler) {
        return [&server, handler](const ApiRequest& request) {
            if (!accounts::signedIn(server, request))
                return DemoReply(signedInElsewhere());
            return DemoReply(handler(request));
        };
    };
    server.api("/notesccyq/checkCCYQForApplyMan", signedInOnly([&server](const ApiRequest& request) {
                   return workflows::listReply(server, "CCYQ", request.param("key"));
               }));
    server.api("/notesccyq/getCCDNo",
               signedInOnly([&server](const ApiRequest&) { return earlierTrips(server); }));
    server.api("/notesccyq/setCCYQdays",
               signedInOnly([](const ApiRequest& request) { return extensionDayCount(request); }));
    // Both create paths get the same handler, so either one files an identical record.
    for (const char* path : {"/notesccyq/notescreateCCYQ", "/notesccyq/notescreatedwzgCCYQ"})
        server.api(path, signedInOnly([&server](const ApiRequest& request) {
                       return createExtension(server, request);
                   }));
}

const RegisterRoutes registeredTripExtensionRoutes(&registerTripExtensionRoutes);

} // namespace
} // namespace devserver
