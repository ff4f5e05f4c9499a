/*
 * Implements the four notice requests: each builds a JSON body of its own keys and posts it to its
 * path through fetchList, which passes the reply to deliverList to convert the checkitems list
 * into rows of the given type for success. The two server functions read host names from the
 * shared settings.
 */
#include "info/NoticeModel.h"

#include "core/ModelReply.h"
#include "ui/Config.h"

#include <QJsonObject>

namespace {

template <class R>
ui::HttpHandle fetchList(const QString& path, const QJsonObject& body, NoticeSuccess<R> success,
                         ApiFailure failure, QObject* context) {
    return sendApiRequestJSON(
        path, body, [success, failure](const AppResponse& reply) { deliverList<R>(reply, success, failure); },
        failure, context);
}

} // namespace

ui::HttpHandle fetchGzZhiduList(const QString& db, const QString& OU1, const QString& costCenter,
                                const QString& empno, const QString& key, const QString& server,
                                NoticeSuccess<GzZhidu> success, ApiFailure failure, QObject* context) {
    // The keys are sent exactly as spelled here, including the upper-case OU1.
    const QJsonObject body{{"db", db},       {"OU1", OU1}, {"costCenter", costCenter},
                           {"empno", empno}, {"key", key}, {"server", server}};
    return fetchList<GzZhidu>(QStringLiteral("/main/notesreceiveGzzd"), body, std::move(success),
                              std::move(failure), context);
}

ui::HttpHandle fetchGongaoList(const QString& db, const QString& db_vw, const QString& server,
                               NoticeSuccess<Gongao> success, ApiFailure failure, QObject* context) {
    // The headquarters announcements and the questionnaires send the same three keys and differ
    // only in path and row type.
    const QJsonObject body{{"db", db}, {"db_vw", db_vw}, {"server", server}};
    return fetchList<Gongao>(QStringLiteral("/main/notesreceiveZbgg"), body, std::move(success),
                             std::move(failure), context);
}

ui::HttpHandle fetchGsGongaoList(const QString& empno, const QString& db_vw, const QString& costCenter,
                                 const QString& companyString, NoticeSuccess<GsGongao> success,
                                 ApiFailure failure, QObject* context) {
    // The company announcements carry no db or server; they are chosen by employee, cost centre
    // and company string.
    const QJsonObject body{
        {"empno", empno}, {"db_vw", db_vw}, {"costCenter", costCenter}, {"companyString", companyString}};
    return fetchList<GsGongao>(QStringLiteral("/main/notesreceiveGsgg"), body, std::move(success),
                               std::move(failure), context);
}

ui::HttpHandle fetchQuestionList(const QString& db, const QString& db_vw, const QString& server,
                                 NoticeSuccess<Question> success, ApiFailure failure, QObject* context) {
    const QJsonObject body{{"db", db}, {"db_vw", db_vw}, {"server", server}};
    return fetchList<Question>(QStringLiteral("/main/notesreceiveQuestion"), body, std::move(success),
                               std::move(failure), context);
}

namespace notices {

QString documentServer() {
    return ui::Config::shared().value(QStringLiteral("documents/announcement_server"),
                                      QStringLiteral("127.0.0.1"));
}

QString questionnaireServer() {
    return ui::Config::shared().value(QStringLiteral("documents/questionnaire_server"),
                                      QStringLiteral("127.0.0.1"));
}

} // namespace notices
