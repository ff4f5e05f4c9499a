#pragma once

// Notice entries (rules, announcements, questionnaires) and the requests that fetch them. Every
// request posts a JSON body of exactly its own keys; the signed-in user's "mobile" and "token" and
// the device fields are added by the shared request operation. Success hands over the "checkitems"
// list; a reply without a convertible "checkitems" fails with -1 "数据错误!!!".

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

struct GzZhidu {
    std::optional<QString> id;
    std::optional<QString> subject;
    std::optional<QString> composedateforapp;
    std::optional<QString> url;
    static auto fields() {
        return std::tuple{jsonField("id", &GzZhidu::id), jsonField("subject", &GzZhidu::subject),
                          jsonField("composedateforapp", &GzZhidu::composedateforapp),
                          jsonField("url", &GzZhidu::url)};
    }
};

struct Gongao {
    std::optional<QString> id;
    std::optional<QString> subject;
    std::optional<QString> composedateforapp;
    std::optional<QString> url;
    static auto fields() {
        return std::tuple{jsonField("id", &Gongao::id), jsonField("subject", &Gongao::subject),
                          jsonField("composedateforapp", &Gongao::composedateforapp),
                          jsonField("url", &Gongao::url)};
    }
};

struct GsGongao {
    std::optional<QString> id;
    std::optional<QString> subject;
    std::optional<QString> composedateforapp;
    std::optional<QString> url;
    static auto fields() {
        return std::tuple{jsonField("id", &GsGongao::id), jsonField("subject", &GsGongao::subject),
                          jsonField("composedateforapp", &GsGongao::composedateforapp),
                          jsonField("url", &GsGongao::url)};
    }
};

struct Question {
    QString applydate;
    QString id;
    QString key;
    QString project;
    QString url1;
    static auto fields() {
        return std::tuple{jsonField("applydate", &Question::applydate), jsonField("id", &Question::id),
                          jsonField("key", &Question::key), jsonField("project", &Question::project),
                          jsonField("url1", &Question::url1)};
    }
};

template <class R> using NoticeSuccess = std::function<void(const QList<R>&)>;

// "/main/notesreceiveGzzd"
ui::HttpHandle fetchGzZhiduList(const QString& db, const QString& OU1, const QString& costCenter,
                                const QString& empno, const QString& key, const QString& server,
                                NoticeSuccess<GzZhidu> success, ApiFailure failure,
                                QObject* context = nullptr);
// "/main/notesreceiveZbgg"
ui::HttpHandle fetchGongaoList(const QString& db, const QString& db_vw, const QString& server,
                               NoticeSuccess<Gongao> success, ApiFailure failure, QObject* context = nullptr);
// "/main/notesreceiveGsgg"
ui::HttpHandle fetchGsGongaoList(const QString& empno, const QString& db_vw, const QString& costCenter,
                                 const QString& companyString, NoticeSuccess<GsGongao> success,
                                 ApiFailure failure, QObject* context = nullptr);
// "/main/notesreceiveQuestion"
ui::HttpHandle fetchQuestionList(const QString& db, const QString& db_vw, const QString& server,
                                 NoticeSuccess<Question> success, ApiFailure failure,
                                 QObject* context = nullptr);

// The values every caller passes.
namespace notices {
inline const QString rulesDatabase = QStringLiteral("APDB/report/Xzkrools.NSF");
inline const QString announcementDatabase = QStringLiteral("APDB01/zbbbs/xZkxzb-ZkBBS.NSF");
inline const QString announcementView = QStringLiteral("vw-ByZBComposeDateALLForAPP");
inline const QString questionnaireDatabase = QStringLiteral("APDB/report/Questionnaire.nsf");
inline const QString questionnaireView = QStringLiteral("vw-ProjectByName1");

// Host names of the document servers, from the settings ("documents/...").
QString documentServer();
QString questionnaireServer();
} // namespace notices
