#pragma once

// The business-trip workflow's records and requests ("/notesccd/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One business-trip form as the lists deliver it; eight fields come under the server's own keys.
struct ChuchaiData {
    std::optional<QString> frmstate;
    std::optional<QString> frmno;
    std::optional<QString> reason;
    std::optional<QString> address;
    std::optional<QString> startdate;
    std::optional<QString> enddate;
    std::optional<QString> starttime;
    std::optional<QString> endtime;
    std::optional<QString> days;
    std::optional<QString> agentman;
    std::optional<QString> nextsigner;
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    std::optional<QString> applyunit;
    std::optional<QString> applytitle;
    std::optional<QString> form;
    std::optional<QString> plant;
    std::optional<QString> position;
    std::optional<QString> applyno;

    static auto fields() {
        using M = ChuchaiData;
        return std::tuple{jsonField("frmstate", &M::frmstate),
                          jsonField("frmno", &M::frmno),
                          jsonField("summary_1", &M::reason),
                          jsonField("place", &M::address),
                          jsonField("pdate", &M::startdate),
                          jsonField("pdate2", &M::enddate),
                          jsonField("fromtime_1", &M::starttime),
                          jsonField("endtime_1", &M::endtime),
                          jsonField("days", &M::days),
                          jsonField("agentname_1", &M::agentman),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("applyman", &M::applyman),
                          jsonField("applyname", &M::applyname),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("costcenter", &M::applytitle),
                          jsonField("form", &M::form),
                          jsonField("plant", &M::plant),
                          jsonField("position", &M::position),
                          jsonField("applyno", &M::applyno)};
    }
};

// The reply to a filed trip form.
using ChuchaiReturnDataModel = formsubmission::CreateReply;

// The server's day count of a trip; `msg` is the reply's own message.
struct JisuandaysData {
    std::optional<QString> days;
    std::optional<QString> empno;
    std::optional<QString> name;
    std::optional<QString> msg;

    static auto fields() {
        using M = JisuandaysData;
        return std::tuple{jsonField("days", &M::days), jsonField("empno", &M::empno),
                          jsonField("name", &M::name), jsonField("msg", &M::msg)};
    }
};

// The seventeen values of the create request, under their keys.
struct ChuchaiCreateValues {
    QString position, PositionGrade, username, costCenter, agentName, AgentManCompany, empno, ou1, ou2,
        startdate, enddate, startTime, endTime, days, place, deptflow, summary;
};

inline const QString kChuchaiListPath = QStringLiteral("/notesccd/checkCCQForApplyMan");
inline const QString kChuchaiCreatePath = QStringLiteral("/notesccd/notescreateCCD");
inline const QString kChuchaiOwnSupervisorCreatePath = QStringLiteral("/notesccd/notescreatedwzgCCD");

// The list reply's records under "checkitems" (-1 "数据错误!!!" when missing or not convertible).
void decodeChuchaiDataList(const AppResponse& reply,
                           const std::function<void(const QList<ChuchaiData>&)>& success,
                           const ApiFailure& failure);

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestCreateCCD(const ChuchaiCreateValues& values, const QString& path,
                      std::function<void(const ChuchaiReturnDataModel&)> success, ApiFailure failure,
                      QObject* context = nullptr);

// The server's count of the trip's days.
void requestSetCCdays(const QString& empno, const QString& costCenter, const QString& OU1,
                      const QString& FDate, const QString& TDate, const QString& FTime, const QString& TTime,
                      std::function<void(const JisuandaysData&)> success, ApiFailure failure,
                      QObject* context = nullptr);
