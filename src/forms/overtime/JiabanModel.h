#pragma once

// The overtime workflow's records and requests ("/notesjbsq/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/Applicant.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One overtime application or daily report as the lists deliver it.
struct JiabanData {
    std::optional<QString> frmstate;
    std::optional<QString> step;
    std::optional<QString> frmno;
    std::optional<QString> reason;
    std::optional<QString> allwork;
    std::optional<QString> overtimedate;
    std::optional<QString> starttime;
    std::optional<QString> endtime;
    std::optional<QString> totaltime;
    std::optional<QString> nextsigner;
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    std::optional<QString> applyunit;
    std::optional<QString> applytitle;
    std::optional<QString> form;

    static auto fields() {
        using M = JiabanData;
        return std::tuple{jsonField("frmstate", &M::frmstate),
                          jsonField("step", &M::step),
                          jsonField("frmno", &M::frmno),
                          jsonField("reason", &M::reason),
                          jsonField("allwork", &M::allwork),
                          jsonField("overtimedate", &M::overtimedate),
                          jsonField("starttime", &M::starttime),
                          jsonField("endtime", &M::endtime),
                          jsonField("totaltime", &M::totaltime),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("applyman", &M::applyman),
                          jsonField("applyname", &M::applyname),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("applytitle", &M::applytitle),
                          jsonField("form", &M::form)};
    }
};

// The create reply; `sign` "0" is the server's over-limit question.
using JiabanReturnDataModel = formsubmission::LimitedCreateReply;

// The fifteen values of the create request.
struct JiabanCreateValues {
    Applicant applicant;
    QString overTimeDate, reason, startTime, endTime, totalTime, allWork, deptflow, frm, flag;
};

inline const QString kJiabanListPath = QStringLiteral("/notesjbsq/checkJBSQForApplyMan");
inline const QString kJiabanCreatePath = QStringLiteral("/notesjbsq/notescreateJBSQD");

// The list reply's records under "checkitems" (-1 "数据错误!!!" when missing or not convertible).
void decodeJiabanDataList(const AppResponse& reply,
                          const std::function<void(const QList<JiabanData>&)>& success,
                          const ApiFailure& failure);

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestNotescreateJBSQD(const JiabanCreateValues& values, const QString& path,
                             std::function<void(const JiabanReturnDataModel&)> success, ApiFailure failure,
                             QObject* context = nullptr);
