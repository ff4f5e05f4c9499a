/*
 * Serves the leave paths, each wrapped by workflows::signedInOnly. The list path passes "key" to
 * workflows::listReply for the "QJ" forms. The hours path splits four comma-separated parameters
 * into parallel lines and totals the hours that lineHours gives each one. Both create paths share
 * one handler: it maps request parameters into a record and files it through workflows::file.
 */
#include "DemoServer.h"
#include "WorkflowForms.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

namespace devserver {
namespace {

// The leave and outing forms: the four lists, agent registration, the hour calculation and the
// two create paths. Every path needs a session this server issued.

QString hoursText(double hours) {
    // At most four significant digits, so 7.5 gives "7.5" and 1/3 gives "0.3333".
    return QString::number(hours, 'g', 4);
}

// A worked answer: a line within one day counts its clock hours less the lunch hour when it spans
// 12:00 to 13:00, capped at 8; a line over several days counts 8 hours per day.
double lineHours(const QString& fdate, const QString& ftime, const QString& tdate, const QString& ttime) {
    // Only the "yyyy/MM/dd HH:mm" form parses. Any other form, a missing part, or an end not after
    // the start counts 0 hours.
    const QDateTime start = QDateTime::fromString(fdate + " " + ftime, "yyyy/MM/dd HH:mm");
    const QDateTime end = QDateTime::fromString(tdate + " " + ttime, "yyyy/MM/dd HH:mm");
    if (!start.isValid() || !end.isValid() || end <= start)
        return 0;
    const qint64 days = start.date().daysTo(end.date());
    // Several days ignore the clock times entirely: 2024/03/01 17:00 to 2024/03/03 09:00 has days
    // 2 and gives 8 × 3 = 24.
    if (days > 0)
        return 8.0 * double(days + 1);
    double hours = double(start.secsTo(end)) / 3600.0;
    // The lunch hour is taken off only when the span covers all of 12:00 to 13:00. 08:30 to 17:30
    // is 9 − 1 = 8, 11:00 to 12:30 stays 1.5, and 13:30 to 17:00 stays 3.5.
    if (start.time() <= QTime(12, 0) && end.time() >= QTime(13, 0))
        hours -= 1;
    return std::min(8.0, std::max(0.0, hours));
}

DemoReply calculateHours(const ApiRequest& request) {
    // The line count follows "startTimeymd". A shorter list yields empty strings through value(i),
    // so that line counts 0 hours.
    const QStringList fdates = request.param("startTimeymd").split(',');
    const QStringList ftimes = request.param("startTime").split(',');
    const QStringList tdates = request.param("endTimeymd").split(',');
    const QStringList ttimes = request.param("endTime").split(',');
    QJsonArray details;
    double total = 0;
    for (int i = 0; i < fdates.size(); ++i) {
        const double hours = lineHours(fdates.value(i), ftimes.value(i), tdates.value(i), ttimes.value(i));
        total += hours;
        // Lines are numbered from 1, in the order of the parameters.
        details.append(QJsonObject{{"hours", hoursText(hours)}, {"item", QString::number(i + 1)}});
    }
    // The two off-day lists are always empty.
    return QJsonObject{{"code", 1},
                       {"msg", QStringLiteral("时数计算完成")},
                       {"empno", request.param("empno")},
                       {"details", details},
                       {"totalhours", hoursText(total)},
                       {"offdays", QJsonArray()},
                       {"offdayssingle", QJsonArray()}};
}

DemoReply createLeave(DemoServer& server, const ApiRequest& request) {
    // "nextsigner" is the first name in "deptflow", and the applicant name and the applicant both
    // take "username".
    const QJsonObject record{{"agentman", request.param("agentMan")},
                             {"daysdescription", request.param("daysDescription")},
                             {"cancelabsence", request.param("CancelAbsence")},
                             {"type", request.param("type")},
                             {"fdate", request.param("fDate")},
                             {"ftime", request.param("fTime")},
                             {"tdate", request.param("tDate")},
                             {"ttime", request.param("tTime")},
                             {"hours", request.param("hours")},
                             {"totalresthours", request.param("TotalRestHours")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"applyman", request.param("username")},
                             {"applyname", request.param("username")},
                             {"applyunit", request.param("applyUnit")},
                             {"applytitle", request.param("costCenter")},
                             {"form", request.param("frm") == "1" ? "frmMain" : "frmGC"}};
    // "frm" "1" selects "QJ" and "frmMain"; any other value selects "GC" and "frmGC".
    return workflows::file(server, "QJ", request.param("frm") == "1" ? "QJ" : "GC", record);
}

void registerLeaveRoutes(DemoServer& server) {
    server.api("/notes2/checkQJForApplyMan",
               workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                   return DemoReply(workflows::listReply(server, "QJ", request.param("key")));
               }));
    // Agent registration stores nothing; it only echoes "AgentName" back.
    server.api("/notes2/Dlrjiandang", workflows::signedInOnly(server, [](const ApiRequest& request) {
                   return DemoReply(QJsonObject{{"code", 1},
                                                {"msg", QStringLiteral("代理人登记成功")},
                                                {"agentman", request.param("AgentName")}});
               }));
    server.api("/notes2/calculateHrScheduleHours", workflows::signedInOnly(server, &calculateHours));
    // One signed-in create handler is built once and registered under both create paths.
    const auto create = workflows::signedInOnly(
        server, [&server](const ApiRequest& request) { return createLeave(server, request); });
    server.api("/notes2/notescreateQJ", create);
    server.api("/notes2/notescreatedwzgQJ", create);
}

const RegisterRoutes registeredLeaveRoutes(&registerLeaveRoutes);

} // namespace
} // namespace devserver
