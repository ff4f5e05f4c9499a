/*
 * Keeps the demo workflow forms in the server's "workflows" data, one entry per family holding db,
 * server, frmname and a forms array of {state, record} objects. listReply reads a family, file
 * appends a new form, and voidReturned marks a returned form voided. Each change copies the whole
 * object, edits it and stores it back with replaceData. The file also holds the trip day count and
 * the session wrapper, and registers voidReturned as a void target.
 */
#include "WorkflowForms.h"

#include "Accounts.h"
#include "Voiding.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>

namespace devserver::workflows {

namespace {

// The families as loaded, then changed by files and voids for the rest of the run. Handlers run
// one at a time.
QJsonObject families(DemoServer& server) {
    return server.data("workflows");
}

QJsonArray formsOf(DemoServer& server, const QString& family) {
    return families(server).value(family).toObject().value("forms").toArray();
}

// The QJsonObject copies are values, so the edit lasts only once replaceData stores the rebuilt
// whole.
void storeForms(DemoServer& server, const QString& family, const QJsonArray& forms) {
    QJsonObject all = families(server);
    QJsonObject entry = all.value(family).toObject();
    entry.insert("forms", forms);
    all.insert(family, entry);
    server.replaceData("workflows", all);
}

} // namespace

QJsonObject listReply(DemoServer& server, const QString& family, const QString& key) {
    const QJsonObject entry = families(server).value(family).toObject();
    QJsonArray items;
    for (const QJsonValue& value : formsOf(server, family)) {
        const QJsonObject form = value.toObject();
        const QString state = form.value("state").toString();
        // Key "4" lists every form that is not voided, and any other key lists the forms whose
        // state equals it exactly; an unknown key gives an empty list.
        if (state != "voided" && (key == "4" || state == key))
            items.append(form.value("record"));
    }
    return {{"code", 1},
            {"msg", QStringLiteral("查询成功")},
            {"db", entry.value("db")},
            {"server", entry.value("server")},
            {"checkitems", items}};
}

QJsonObject file(DemoServer& server, const QString& family, const QString& prefix, QJsonObject record) {
    QJsonArray forms = formsOf(server, family);
    // Voided forms stay in the array and still count, so the fourth form of "CC" today is "CC"
    // plus the date plus "004"; past 999 the count shows four digits.
    const QString frmno = prefix + QDate::currentDate().toString("yyyyMMdd") +
                          QString::number(forms.size() + 1).rightJustified(3, '0');
    record.insert("frmno", frmno);
    record.insert("frmstate", QStringLiteral("签核中"));
    forms.append(QJsonObject{{"state", "1"}, {"record", record}});
    storeForms(server, family, forms);
    const QJsonObject entry = families(server).value(family).toObject();
    return {{"code", 1},
            {"msg", QStringLiteral("提交成功")},
            {"frmname", entry.value("frmname")},
            {"frmno", frmno},
            {"db", entry.value("db")},
            {"server", entry.value("server")},
            {"docid", "DOC-" + frmno}};
}

bool voidReturned(DemoServer& server, const QString& db, const QString& fromno) {
    // Only families whose db matches are searched, and only forms in state "3"; the first match is
    // voided and stored, and the search stops.
    for (const QString& family : families(server).keys()) {
        const QJsonObject entry = families(server).value(family).toObject();
        if (entry.value("db").toString() != db)
            continue;
        QJsonArray forms = formsOf(server, family);
        for (int i = 0; i < forms.size(); ++i) {
            QJsonObject form = forms.at(i).toObject();
            if (form.value("state") == "3" && form.value("record").toObject().value("frmno") == fromno) {
                form.insert("state", "voided");
                forms.replace(i, form);
                storeForms(server, family, forms);
                return true;
            }
        }
    }
    return false;
}

std::optional<QString> tripDays(const QString& fdate, const QString& tdate, const QString& ftime,
                                const QString& ttime) {
    const QDateTime from = QDateTime::fromString(fdate + ' ' + ftime, "yyyy/MM/dd HH:mm");
    const QDateTime to = QDateTime::fromString(tdate + ' ' + ttime, "yyyy/MM/dd HH:mm");
    if (!from.isValid() || !to.isValid() || to <= from)
        return std::nullopt;
    // The count is calendar days inclusive, less half a day at each end: 09:00 on one day to 18:00
    // two days later gives 3, starting at 13:00 gives 2.5, and also ending at 12:00 gives 2.
    double days = from.date().daysTo(to.date()) + 1;
    if (from.time() >= QTime(12, 0))
        days -= 0.5;
    if (to.time() <= QTime(12, 0))
        days -= 0.5;
    // QString::number prints 3 as "3" and 2.5 as "2.5".
    return QString::number(std::max(days, 0.5));
}

DemoServer::Handler signedInOnly(DemoServer& server, DemoServer::Handler handler) {
    // The server is captured by reference, so the returned handler must not outlive it; the
    // handler is moved into the capture.
    return [&server, handler = std::move(handler)](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(signedInElsewhere());
        return handler(request);
    };
}

namespace {

// Registers voidReturned with the shared void path at load time.
const RegisterVoidTarget registered(&voidReturned);

} // namespace

} // namespace devserver::workflows
