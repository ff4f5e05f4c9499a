#pragma once

// The ticket-booking workflow's records and requests ("/notesdp/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One ticket-booking form as the lists deliver it. `condition` holds the payment-method options
// joined by "&#".
struct DingpiaoData {
    std::optional<QString> frmstate;
    std::optional<QString> step;
    std::optional<QString> frmno;
    std::optional<QString> costcenter;
    std::optional<QString> tpye; // the server's spelling
    std::optional<QString> reason;
    std::optional<QString> routing;
    std::optional<QString> begin;
    std::optional<QString> end;
    std::optional<QString> condition;
    std::optional<QString> desc;
    std::optional<QString> nextsigner;
    std::optional<QString> form;

    static auto fields() {
        using M = DingpiaoData;
        return std::tuple{jsonField("frmstate", &M::frmstate), jsonField("step", &M::step),
                          jsonField("frmno", &M::frmno),       jsonField("costcenter", &M::costcenter),
                          jsonField("tpye", &M::tpye),         jsonField("reason", &M::reason),
                          jsonField("routing", &M::routing),   jsonField("begin", &M::begin),
                          jsonField("end", &M::end),           jsonField("condition", &M::condition),
                          jsonField("desc", &M::desc),         jsonField("nextsigner", &M::nextsigner),
                          jsonField("form", &M::form)};
    }
};

// One cost centre of the picker, read from "cbzx".
struct costcenterData {
    std::optional<QString> costcenter;

    static auto fields() { return std::tuple{jsonField("cbzx", &costcenterData::costcenter)}; }
};

// The applicant's direct supervisor.
struct dpapproveData {
    std::optional<QString> bmzszg;

    static auto fields() { return std::tuple{jsonField("bmzszg", &dpapproveData::bmzszg)}; }
};

// The create reply.
using DingpiaoReturnDataModel = formsubmission::CreateReply;

// The fifteen values of the create request, sent under these keys.
struct DingpiaoCreateValues {
    QString username, costcenter, cbzx, empno, ou1, ou2, applytitle, reason, position, type, begin, end,
        condition, routing, deptflow;
};

// The four state lists post "mobile" and "key" here (StateListViewController).
inline const QString kDingpiaoListPath = QStringLiteral("/notesdp/checkDPForApplyMan");
inline const QString kDingpiaoCreatePath = QStringLiteral("/notesdp/notescreateDP");
inline const QString kDingpiaoOwnSupervisorCreatePath = QStringLiteral("/notesdp/notescreatedwzgDP");

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestNotescreateDP(const DingpiaoCreateValues& values, const QString& path,
                          std::function<void(const DingpiaoReturnDataModel&)> success, ApiFailure failure,
                          QObject* context = nullptr);

// The cost centres of the user's department, company and employee number.
void fetchCostcenterList(const QString& costCenter, const QString& OU1, const QString& empno,
                         std::function<void(const QList<costcenterData>&)> success, ApiFailure failure,
                         QObject* context = nullptr);

// The applicant's direct supervisor (absent when the reply has none).
void requestGetdeptapprove(const QString& OU1, const QString& OU2, const QString& CostCenter,
                           const QString& empno, std::function<void(const std::optional<QString>&)> success,
                           ApiFailure failure, QObject* context = nullptr);
