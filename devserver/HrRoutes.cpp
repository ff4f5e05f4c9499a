/*
 * Serves the HR paths, and every one of them passes through signedInRoute, so an unsigned session
 * only ever gets the code 9 reply. Personal records come from recordOf. The first access for an
 * employee number copies the "employee" array of the "hr" data into a process-wide map. The save
 * handlers edit that copy through changeItem and write it back, so later reads of the same number
 * show the edits until the process ends. Salary, bonus, attendance, training and schedule replies
 * are built from the "hr" data, shaped by request parameters, and change nothing.
 */
#include "Accounts.h"
#include "DemoServer.h"

#include <QDate>
#include <QJsonArray>
#include <QMap>

namespace devserver {
// Named, so the routes files share one unity build without clashing.
namespace hrroutes {

// Success reply with code 1; the message defaults to the generic query-success text.
QJsonObject ok(const QString& message = QStringLiteral("查询成功")) {
    return {{"code", 1}, {"msg", message}};
}

QJsonObject signedOut() {
    return failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！"));
}

// Each employee's record as changed during the run (the demo file holds the starting record).
QMap<QString, QJsonArray>& records() {
    // A function-local static: it is created on first use and shared by all handlers for the
    // process lifetime. Nothing in this file removes an entry from it.
    static QMap<QString, QJsonArray> changed;
    return changed;
}

// Every employee number starts from the same "employee" array. For example, the first request for
// "1001" copies it, and later calls return the stored, possibly edited, copy.
QJsonArray recordOf(DemoServer& server, const QString& empno) {
    if (!records().contains(empno))
        records().insert(empno, server.data("hr").value("employee").toArray());
    return records().value(empno);
}

// Returns the index of the first section whose "title" matches, or -1 when no section does.
int sectionIndex(const QJsonArray& record, const QString& title) {
    for (int i = 0; i < record.size(); ++i)
        if (record.at(i).toObject().value("title").toString() == title)
            return i;
    return -1;
}

// Applies `change` to item `item` of the section titled `title` (appending when item is -1).
void changeItem(QJsonArray& record, const QString& title, int item, const QJsonObject& change) {
    // An unknown section title makes the call a silent no-op.
    const int at = sectionIndex(record, title);
    if (at < 0)
        return;
    QJsonObject section = record.at(at).toObject();
    QJsonArray items = section.value("subproject").toArray();
    // An index in range merges the change's keys over the existing entry and keeps its other keys.
    // Any other index, -1 included, starts from an empty entry that is appended.
    QJsonObject entry = item >= 0 && item < items.size() ? items.at(item).toObject() : QJsonObject{};
    for (auto it = change.begin(); it != change.end(); ++it)
        entry.insert(it.key(), it.value());
    if (item >= 0 && item < items.size())
        items.replace(item, entry);
    else
        items.append(entry);
    // Qt JSON containers are values, so the edited items and section must be put back at each
    // level or the record stays unchanged.
    section.insert("subproject", items);
    record.replace(at, section);
}

// Every listed key is inserted with whatever request.param gives for it, so a save also overwrites
// the fields the request left out.
QJsonObject picked(const ApiRequest& request, const QStringList& keys) {
    QJsonObject values;
    for (const QString& key : keys)
        values.insert(key, request.param(key));
    return values;
}

DemoReply employeeRecord(DemoServer& server, const ApiRequest& request) {
    QJsonObject reply = ok();
    reply.insert("details", recordOf(server, request.param("empno")));
    return DemoReply(reply);
}

// Both of these fields are required. The record is keyed by "pernr" here, while employeeRecord
// looks it up by "empno".
DemoReply saveContact(DemoServer& server, const ApiRequest& request) {
    if (request.param("telephone").isEmpty() || request.param("zfamst").isEmpty())
        return DemoReply(failureReply(0, QStringLiteral("婚姻状况和手机号码不能为空")));
    QJsonArray record = recordOf(server, request.param("pernr"));
    // The single field and the contact fields go to item 0 of their two sections.
    changeItem(record, QStringLiteral("个人基本信息"), 0, picked(request, {"zfamst"}));
    changeItem(record, QStringLiteral("通讯信息"), 0,
               picked(request, {"city", "locat", "telephone", "email", "zecontact"}));
    // Stores the edited copy back so the next recordOf for this number returns it.
    records().insert(request.param("pernr"), record);
    return DemoReply(ok(QStringLiteral("个人信息修改成功")));
}

DemoReply saveRelation(DemoServer& server, const ApiRequest& request) {
    const QStringList keys{"famsa",  "fanam",   "favor",  "gender", "fgbdt",
                           "ztitle", "zsevorg", "zalive", "znotes"};
    // These four fields are required for both adding and editing; "fgbdt" and the later keys may
    // be empty.
    for (const char* key : {"famsa", "fanam", "favor", "gender"})
        if (request.param(QLatin1String(key)).isEmpty())
            return DemoReply(failureReply(0, QStringLiteral("家庭成员信息不完整")));
    QJsonArray record = recordOf(server, request.param("pernr"));
    const int at = sectionIndex(record, QStringLiteral("家庭成员/社会关系"));
    int item = -1;
    // A non-empty "oldfamsa" means edit mode: the member must match all four old values. The loop
    // does not stop early, so the last matching member is the one that gets edited.
    if (!request.param("oldfamsa").isEmpty()) {
        const QJsonArray items = record.at(at).toObject().value("subproject").toArray();
        for (int i = 0; i < items.size(); ++i) {
            const QJsonObject member = items.at(i).toObject();
            if (member.value("famsa").toString() == request.param("oldfamsa") &&
                member.value("fanam").toString() == request.param("oldfanam") &&
                member.value("favor").toString() == request.param("oldfavor") &&
                member.value("gender").toString() == request.param("oldgender"))
                item = i;
        }
        // In edit mode an unmatched member fails with nothing stored.
        if (item < 0)
            return DemoReply(failureReply(0, QStringLiteral("未找到要修改的家庭成员")));
    }
    // When item is still -1, changeItem appends the new member.
    changeItem(record, QStringLiteral("家庭成员/社会关系"), item, picked(request, keys));
    records().insert(request.param("pernr"), record);
    // The reply echoes the saved fields next to code 1, and its message tells an add (item -1)
    // from an edit.
    QJsonObject reply = picked(request, keys);
    reply.insert("code", 1);
    reply.insert("msg", item < 0 ? QStringLiteral("家庭成员新增成功") : QStringLiteral("家庭成员修改成功"));
    return DemoReply(reply);
}

bool isYearMonth(const QString& text) {
    // Exactly six characters that parse as a date with day 01 appended: "202402" passes, while
    // "202413" (month 13) and "2024-2" fail.
    return text.size() == 6 && QDate::fromString(text + "01", "yyyyMMdd").isValid();
}

// Only the period is validated. The name, title and account fields are fixed literals, and the
// details are the same "salaryGroups" for any period.
DemoReply salary(DemoServer& server, const ApiRequest& request) {
    if (!isYearMonth(request.param("year")))
        return DemoReply(failureReply(0, QStringLiteral("请选择正确的年月")));
    QJsonObject reply = ok();
    reply.insert("ename", QStringLiteral("张伟"));
    reply.insert("pernr", request.param("empno"));
    reply.insert("stext", QStringLiteral("工艺工程师"));
    reply.insert("bankn", QStringLiteral("6222****0001"));
    reply.insert("details", server.data("hr").value("salaryGroups").toArray());
    return DemoReply(reply);
}

// An empty type falls back to "salaryGroups"; any other type reads that key of "bonuses". An
// unknown type yields an empty list and a code 0 failure.
DemoReply bonus(DemoServer& server, const ApiRequest& request, const QString& type) {
    QJsonObject reply = ok();
    reply.insert("empno", request.param("empno"));
    const QJsonArray groups = type.isEmpty()
                                  ? server.data("hr").value("salaryGroups").toArray()
                                  : server.data("hr").value("bonuses").toObject().value(type).toArray();
    if (groups.isEmpty())
        return DemoReply(failureReply(0, QStringLiteral("无该类奖金数据")));
    reply.insert("details", groups);
    return DemoReply(reply);
}

DemoReply attendance(DemoServer& server, const QString& list) {
    QJsonObject reply = ok();
    reply.insert("ename", QStringLiteral("张伟"));
    reply.insert("details", server.data("hr").value(list).toArray());
    return DemoReply(reply);
}

DemoReply training(DemoServer& server, const ApiRequest& request) {
    const QString period = request.param("year");
    // A six-character period becomes a slash prefix: "202403" gives "2024/03" and matches end
    // dates such as "2024/03/15". Any other period is used as is, so "2024" matches the whole year
    // and an empty one matches every entry.
    const QString prefix = period.size() == 6 ? period.left(4) + "/" + period.mid(4, 2) : period;
    QJsonArray entries;
    double total = 0;
    for (const QJsonValue& value : server.data("hr").value("training").toArray()) {
        const QJsonObject entry = value.toObject();
        if (!entry.value("enddate").toString().startsWith(prefix))
            continue;
        entries.append(entry);
        // "real_time" is stored as text; text that does not parse adds 0. The total is formatted
        // with QString::number defaults, six significant digits.
        total += entry.value("real_time").toString().toDouble();
    }
    QJsonObject reply = ok();
    reply.insert("pernr", request.param("empno"));
    reply.insert("alltimetotal", QString::number(total));
    reply.insert("details", entries);
    return DemoReply(reply);
}

DemoReply schedule(DemoServer& server, const ApiRequest& request) {
    // Non-numeric parameters turn into 0, so a missing month, month 13 or year 0 gives an invalid
    // date and a code 0 failure.
    const QDate first(request.param("year").toInt(), request.param("month").toInt(), 1);
    if (!first.isValid())
        return DemoReply(failureReply(0, QStringLiteral("年月不正确")));
    const QJsonArray shifts = server.data("hr").value("shifts").toArray();
    QJsonArray days;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDate date(first.year(), first.month(), day);
        // The shift is chosen by weekday: Monday (1) takes shifts[0] and Sunday (7) takes index 6
        // modulo the count. With two shifts, Monday, Wednesday, Friday and Sunday get shifts[0].
        days.append(QJsonObject{{"day", date.toString("yyyy-MM-dd")},
                                {"schedule", shifts.at((date.dayOfWeek() - 1) % shifts.size())}});
    }
    QJsonObject reply = ok();
    reply.insert("details", days);
    return DemoReply(reply);
}

// Routes that answer only a signed-in session.
void signedInRoute(DemoServer& server, const QString& path,
                   std::function<DemoReply(DemoServer&, const ApiRequest&)> handler) {
    // The server is held by reference and the handler is copied; the sign-in check runs before the
    // wrapped handler on every request.
    server.api(path, [&server, handler](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(signedOut());
        return handler(server, request);
    });
}

void registerHrRoutes(DemoServer& server) {
    signedInRoute(server, "/noteszzygzl/GET_PERSONAL_BASIC", employeeRecord);
    signedInRoute(server, "/noteszzygzl/FAMST_COMMUNICATION_OPERATION", saveContact);
    signedInRoute(server, "/noteszzygzl/RELATIONS_OPERATION", saveRelation);
    signedInRoute(server, "/sap/ZPERSONAL_XZCX", salary);
    // The first bonus path takes its type from "BType"; the second always asks for "7007".
    signedInRoute(server, "/sap/ZPERSONAL_BONUSNEW",
                  [](DemoServer& s, const ApiRequest& r) { return bonus(s, r, r.param("BType")); });
    signedInRoute(server, "/sap/ZPERSONAL_BONUSQPB",
                  [](DemoServer& s, const ApiRequest& r) { return bonus(s, r, QStringLiteral("7007")); });
    // "btype" "1" selects the yearly attendance list; any other value, including none, selects the
    // monthly one.
    signedInRoute(server, "/sapKQCX/ZPERSONAL_KQCX", [](DemoServer& s, const ApiRequest& r) {
        return attendance(s, r.param("btype") == "1" ? "attendanceYear" : "attendanceMonth");
    });
    signedInRoute(server, "/sapCI/ZHR_TEVEN",
                  [](DemoServer& s, const ApiRequest&) { return attendance(s, "clockIn"); });
    signedInRoute(server, "/sappxjl/ZHR_APP_TRAINING", training);
    signedInRoute(server, "/main/noteshrSchedule", schedule);
}

const RegisterRoutes registeredHrRoutes(&registerHrRoutes);

} // namespace hrroutes
} // namespace devserver
