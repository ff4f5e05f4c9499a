/*
 * Serves the attendance screens: the request list, the shift catalogue, a shift's times and hours,
 * and creating a request. Shifts come from a fixed table. `attendanceHours` takes its start and
 * end from the table according to which part of the day was asked for. `createAttendance` first
 * applies the hour limit unless "flag" is "1", then builds a record and files it through
 * `workflows::file` under "CQ". Every route is wrapped in `workflows::signedInOnly`.
 */
#include "DemoServer.h"
#include "WorkflowForms.h"

#include <QJsonArray>

namespace devserver {
namespace {

// The attendance forms: the four lists, the applicant's shifts, the times and hours of a shift
// for the whole day or one half, and the create paths. A first submission of more than ten hours
// answers that the attendance limit is reached ("sign" "0"); sent again with "flag" "1" it is
// filed. The shift "X1" has no times yet.

struct AttendanceShift {
    const char* d;
    const char* dc;
    const char* start;  // whole day
    const char* middle; // end of the first half, start of the second
    const char* end;
    // Hours for the whole day; each half is credited half of this.
    double hours;
};

// "X1" has empty times and 0 hours, and `attendanceHours` answers it with empty times and hours.
constexpr AttendanceShift kAttendanceShifts[] = {
    {"D1", "常日班", "08:00", "12:00", "17:00", 8},
    {"D2", "早班", "06:00", "10:00", "14:00", 8},
    {"N1", "夜班", "20:00", "02:00", "08:00", 11},
    {"X1", "待排班", "", "", "", 0},
};

// The comparison is strict, so exactly 10 hours is filed at once, while 11 (a whole "N1" day) hits
// the limit.
constexpr double kAttendanceLimitHours = 10;

// A linear scan; an unknown shift gives nullptr.
const AttendanceShift* attendanceShift(const QString& d) {
    for (const AttendanceShift& shift : kAttendanceShifts)
        if (d == QLatin1String(shift.d))
            return &shift;
    return nullptr;
}

QJsonObject attendanceShifts() {
    QJsonArray details;
    for (const AttendanceShift& shift : kAttendanceShifts)
        details.append(QJsonObject{{"d", shift.d}, {"dc", shift.dc}});
    return {{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"details", details}};
}

// "2" the whole day, "0" the first half, "1" the second half.
QJsonObject attendanceHours(const ApiRequest& request) {
    const AttendanceShift* shift = attendanceShift(request.param("DWSText"));
    const QString range = request.param("hourRang");
    // An unknown shift or any range other than "0", "1" or "2" gives code 0.
    if (!shift || (range != "0" && range != "1" && range != "2"))
        return failureReply(0, QStringLiteral("无此班别"));
    const bool whole = range == "2";
    // For "D1", "0" gives 08:00–12:00 and 4 hours, "1" gives 12:00–17:00 and 4 hours, and "2"
    // gives 08:00–17:00 and 8 hours. Each half is credited half the hours whatever its clock span;
    // an "N1" half is 5.5.
    const QString start = range == "1" ? shift->middle : shift->start;
    const QString end = range == "0" ? shift->middle : shift->end;
    const double hours = whole ? shift->hours : shift->hours / 2;
    // A shift without a start time still answers code 1, but with empty times and hours.
    return {{"code", 1},
            {"msg", QStringLiteral("查询成功")},
            {"d", shift->d},
            {"dc", shift->dc},
            {"starttime", QString(shift->start).isEmpty() ? QString() : start},
            {"endtime", QString(shift->start).isEmpty() ? QString() : end},
            {"hours", QString(shift->start).isEmpty() ? QString() : QString::number(hours)},
            {"hourrang", range}};
}

DemoReply createAttendance(DemoServer& server, const ApiRequest& request) {
    // A missing or non-numeric "hours" reads as 0 and passes. A refusal still carries code 1 and
    // files nothing; only "sign" "0" marks it.
    if (request.param("flag") != "1" && request.param("hours").toDouble() > kAttendanceLimitHours)
        return QJsonObject{{"code", 1}, {"msg", QStringLiteral("本月出勤已达上限")}, {"sign", "0"}};
    // "nextsigner" is the first entry of the comma-separated "deptflow", and empty when "deptflow"
    // is empty.
    const QJsonObject record{{"reason", request.param("reason")},
                             {"selrang", request.param("selrang")},
                             {"d", request.param("D")},
                             {"dc", request.param("DC")},
                             {"overtimedate", request.param("overTimeDate")},
                             {"starttime", request.param("startTime")},
                             {"endtime", request.param("endTime")},
                             {"hours", request.param("hours")},
                             {"nextsigner", request.param("deptflow").split(',').value(0)},
                             {"applyman", request.param("username")},
                             {"applyname", request.param("username")},
                             {"applyunit", request.param("ou2")},
                             {"applytitle", request.param("costCenter")},
                             {"form", "frmCQ"},
                             {"flag", request.param("flag")}};
    // Whatever `workflows::file` answers is marked "sign" "1".
    QJsonObject reply = workflows::file(server, "CQ", "CQ", record);
    reply.insert("sign", "1");
    return reply;
}

void registerAttendanceRoutes(DemoServer& server) {
    server.api("/notescq/checkCQForApplyMan",
               workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                   return workflows::listReply(server, "CQ", request.param("key"));
               }));
    server.api("/notescq/getScheduleDefineDWSA01",
               workflows::signedInOnly(server, [](const ApiRequest&) { return attendanceShifts(); }));
    server.api(
        "/notescq/setScheduleDefineDWSAHours",
        workflows::signedInOnly(server, [](const ApiRequest& request) { return attendanceHours(request); }));
    // Both create paths share one handler.
    for (const char* path : {"/notescq/notescreateCQD", "/notescq/notescreatedwzgCQD"})
        server.api(path, workflows::signedInOnly(server, [&server](const ApiRequest& request) {
                       return createAttendance(server, request);
                   }));
}

const RegisterRoutes registeredAttendanceRoutes(&registerAttendanceRoutes);

} // namespace
} // namespace devserver
