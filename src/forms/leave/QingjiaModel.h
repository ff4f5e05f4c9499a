#pragma once

// The leave workflow's records and requests ("/notes2/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/Applicant.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <tuple>

// One leave or official-outing form as the lists deliver it. The per-line fields (`type`,
// `fdate`, `ftime`, `tdate`, `ttime`, `hours`) hold one value per leave line joined by ",".
struct QingjiaData {
    std::optional<QString> frmstate;
    std::optional<QString> step;
    std::optional<QString> frmno;
    std::optional<QString> agentman;
    std::optional<QString> daysdescription;
    std::optional<QString> cancelabsence;
    std::optional<QString> type;
    std::optional<QString> fdate;
    std::optional<QString> ftime;
    std::optional<QString> tdate;
    std::optional<QString> ttime;
    std::optional<QString> hours;
    std::optional<QString> totalresthours;
    std::optional<QString> nextsigner;
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    std::optional<QString> applyunit;
    std::optional<QString> applytitle;
    std::optional<QString> form;

    static auto fields() {
        using M = QingjiaData;
        return std::tuple{jsonField("frmstate", &M::frmstate),
                          jsonField("step", &M::step),
                          jsonField("frmno", &M::frmno),
                          jsonField("agentman", &M::agentman),
                          jsonField("daysdescription", &M::daysdescription),
                          jsonField("cancelabsence", &M::cancelabsence),
                          jsonField("type", &M::type),
                          jsonField("fdate", &M::fdate),
                          jsonField("ftime", &M::ftime),
                          jsonField("tdate", &M::tdate),
                          jsonField("ttime", &M::ttime),
                          jsonField("hours", &M::hours),
                          jsonField("totalresthours", &M::totalresthours),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("applyman", &M::applyman),
                          jsonField("applyname", &M::applyname),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("applytitle", &M::applytitle),
                          jsonField("form", &M::form)};
    }
};

// The create reply.
using QingjiaReturnDataModel = formsubmission::CreateReply;

// One leave line of the hour calculation's reply.
struct jsListDetails {
    std::optional<QString> hours;
    std::optional<QString> item;

    static auto fields() {
        return std::tuple{jsonField("hours", &jsListDetails::hours), jsonField("item", &jsListDetails::item)};
    }
};

// The hour calculation's reply. `details` is required; the two off-day lists never fail the record.
struct JisuanshishuData {
    QList<jsListDetails> details;
    std::optional<QString> empno;
    std::optional<QString> name;
    std::optional<QStringList> offdays;
    std::optional<QString> offdaysmsg;
    std::optional<QStringList> offdayssingle;
    std::optional<QString> totalhours;
    std::optional<QString> msg;

    static bool readTextList(const QJsonValue& value, std::optional<QStringList>& out);

    static auto fields() {
        using M = JisuanshishuData;
        return std::tuple{jsonField("details", &M::details),
                          jsonField("empno", &M::empno),
                          jsonField("name", &M::name),
                          jsonField("offdays", &M::offdays, &M::readTextList),
                          jsonField("offdaysmsg", &M::offdaysmsg),
                          jsonField("offdayssingle", &M::offdayssingle, &M::readTextList),
                          jsonField("totalhours", &M::totalhours),
                          jsonField("msg", &M::msg)};
    }
};

// The values of a new leave form, in the order the create request lists them.
struct QingjiaCreateValues {
    Applicant applicant;
    QString agentMan, daysDescription, CancelAbsence, TotalRestHours, type, fDate, fTime, tDate, tTime, hours,
        PositionGrade, deptflow, Decision, frm, AgentManCompany;
};

inline const QString kQingjiaListPath = QStringLiteral("/notes2/checkQJForApplyMan");
inline const QString kQingjiaCreatePath = QStringLiteral("/notes2/notescreateQJ");
inline const QString kQingjiaOwnSupervisorCreatePath = QStringLiteral("/notes2/notescreatedwzgQJ");

// The list reply's records under "checkitems" (-1 "数据错误!!!" when missing or not convertible).
void decodeQingjiaList(const AppResponse& reply, const ApiFailure& failure,
                       const std::function<void(const QList<QingjiaData>&)>& success);

// "/notes2/Dlrjiandang": registers the agent just picked.
void requestDlrjiandang(const QString& applyName, const QString& AgentName, const QString& applyNo,
                        const QString& applyTitle, const QString& OU1,
                        std::function<void(const QingjiaData&)> success, ApiFailure failure,
                        QObject* context = nullptr);

// "/notes2/calculateHrScheduleHours": the hours of the leave lines.
void requestCalculateHrScheduleHours(const QString& empno, const QString& costCenter, const QString& OU1,
                                     const QString& cancelAbsence, const QString& startTimeymd,
                                     const QString& endTimeymd, const QString& startTime,
                                     const QString& endTime, const QString& type,
                                     std::function<void(const JisuanshishuData&)> success, ApiFailure failure,
                                     QObject* context = nullptr);

// Files a new form (JSON body) at `path`.
void requestNotescreateQJ(const QingjiaCreateValues& values, const QString& path,
                          std::function<void(const QingjiaReturnDataModel&)> success, ApiFailure failure,
                          QObject* context = nullptr);
