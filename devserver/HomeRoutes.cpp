#include "Accounts.h"
#include "DemoServer.h"

#include <QJsonArray>
#include <QUrl>

namespace devserver {
namespace {

// A success reply, code 1, that carries the entries under "checkitems".
QJsonObject listReply(const QJsonArray& items) {
    return {{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", items}};
}

// The notice lists of data/notices.json, for a signed-in session only. The entries' pages are
// served here too: their addresses get this server's own host and port.
DemoServer::Handler noticeList(DemoServer& server, const QString& fixedList) {
    // The server is captured by reference, so it must outlive the handler; fixedList is copied
    // into it.
    return [&server, fixedList](const ApiRequest& request) {
        // The rules come in two lists: "key" 1 the headquarters', 2 the company's.
        const QString list =
            fixedList == "gzzd" && request.param("key") == "2" ? QStringLiteral("gzzdgs") : fixedList;
        // The sign-in is checked before any data is read; a session that fails gets code 9 and no
        // entries.
        if (!accounts::signedIn(server, request))
            return DemoReply(failureReply(9, QStringLiteral("账号在其他设备登录，请重新登录！")));
        const QString origin = QStringLiteral("http://") + request.header("Host");
        QJsonArray items;
        for (const QJsonValue& value : server.data("notices").value(list).toArray()) {
            QJsonObject entry = value.toObject();
            // Only string values are rewritten; an entry without "url" or "url1", or with a
            // non-string value there, passes through unchanged.
            for (const QString& key : {QStringLiteral("url"), QStringLiteral("url1")}) {
                if (entry.value(key).isString())
                    entry.insert(key, origin + entry.value(key).toString());
            }
            items.append(entry);
        }
        return DemoReply(listReply(items));
    };
}

// Title, date and request parameters pass through this before they go into page markup, so their
// text shows as text.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A small web page for one notice entry, so that the web page screen has something to show.
DemoReply noticePage(const QString& title, const QString& date, const QString& body) {
    // The title fills both %1 places. The body goes in unescaped so callers can pass markup, such
    // as the question form; callers must escape any request text inside it themselves.
    const QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'>"
                       "<meta name='viewport' content='width=device-width'>"
                       "<title>%1</title></head><body style='font-family:sans-serif;padding:12px'>"
                       "<h3>%1</h3><p style='color:#888'>%2</p><p>%3</p></body></html>")
            .arg(escaped(title), escaped(date), body);
    return DemoReply::bytes(html.toUtf8(), "text/html; charset=utf-8");
}

void registerNoticePages(DemoServer& server) {
    const QJsonObject notices = server.data("notices");
    for (const QString& list :
         {QStringLiteral("zbgg"), QStringLiteral("gsgg"), QStringLiteral("gzzd"), QStringLiteral("gzzdgs")}) {
        for (const QJsonValue& value : notices.value(list).toArray()) {
            const QJsonObject entry = value.toObject();
            // The route path is the URL's path with as many leading characters dropped as
            // apiPrefix has; those characters are not checked against the prefix.
            const QString path =
                QUrl(entry.value("url").toString()).path().mid(QString(DemoServer::apiPrefix).size());
            const QString subject = entry.value("subject").toString();
            const QString date = entry.value("composedateforapp").toString();
            // Subject and date are copied into the handler, so the page keeps the text read at
            // registration.
            server.api(path, [subject, date](const ApiRequest&) {
                return noticePage(subject, date, QStringLiteral("这是演示服务器上的公告正文。"));
            });
        }
    }
    // Question entries are served from "url1", and their page content comes from the request
    // rather than from the entry.
    for (const QJsonValue& value : notices.value("question").toArray()) {
        const QJsonObject entry = value.toObject();
        const QString path =
            QUrl(entry.value("url1").toString()).path().mid(QString(DemoServer::apiPrefix).size());
        const QString project = entry.value("project").toString();
        // The answerer line echoes the "username", "ou1" and "ou2" query parameters, all escaped;
        // "id" takes the date slot and is escaped by noticePage.
        server.api(path, [project](const ApiRequest& request) {
            const QString form =
                QStringLiteral("<p>答卷人：%1（%2 %3）</p>"
                               "<button onclick=\"alert(confirm('确定提交问卷吗？') ? '已提交' : '已取消')\">"
                               "提交</button>")
                    .arg(escaped(request.param("username")), escaped(request.param("ou1")),
                         escaped(request.param("ou2")));
            return noticePage(project, request.param("id"), form);
        });
    }
}

void registerHomeRoutes(DemoServer& server) {
    server.api("/main/notesreceiveZbgg", noticeList(server, "zbgg"));
    server.api("/main/notesreceiveGsgg", noticeList(server, "gsgg"));
    server.api("/main/notesreceiveQuestion", noticeList(server, "question"));
    server.api("/main/notesreceiveGzzd", noticeList(server, "gzzd"));
    registerNoticePages(server);
}

const RegisterRoutes registeredHomeRoutes(&registerHomeRoutes);

} // namespace
} // namespace devserver
