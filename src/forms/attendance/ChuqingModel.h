#pragma once

// The attendance workflow's records and requests ("/notescq/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One attendance form (a scheduled rest day or public holiday) as the lists deliver it.
struct ChuqingData {
    std::optional<QString> frmstate;
    std::optional<QString> step;
    std::optional<QString> frmno;
    std::optional<QString> reason;
    std::optional<QString> selrang; // "2" whole day, "0" first half, "1" second half
    std::optional<QString> d;       // the shift
    std::optional<QString> dc;      // its description
    std::optional<QString> overtimedate;
    std::optional<QString> starttime;
    std::optional<QString> endtime;
    std::optional<QString> hours;
    std::optional<QString> nextsigner;
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    std::optional<QString> applyunit;
    std::optional<QString> applytitle;
    std::optional<QString> form;
    std::optional<QString> flag;

    static auto fields() {
        using M = ChuqingData;
        return std::tuple{jsonField("frmstate", &M::frmstate),
                          jsonField("step", &M::step),
                          jsonField("frmno", &M::frmno),
                          jsonField("reason", &M::reason),
                          jsonField("selrang", &M::selrang),
                          jsonField("d", &M::d),
                          jsonField("dc", &M::dc),
                          jsonField("overtimedate", &M::overtimedate),
                          jsonField("starttime", &M::starttime),
                          jsonField("endtime", &M::endtime),
                          jsonField("hours", &M::hours),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("applyman", &M::applyman),
                          jsonField("applyname", &M::applyname),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("applytitle", &M::applytitle),
                          jsonField("form", &M::form),
                          jsonField("flag", &M::flag)};
    }
};

// A shift the applicant may choose.
struct ChuqingbanbieData {
    std::optional<QString> d;
    std::optional<QString> dc;

    static auto fields() {
        using M = ChuqingbanbieData;
        return std::tuple{jsonField("d", &M::d), jsonField("dc", &M::dc)};
    }
};

// The times and hours of a shift and part of the day.
struct ChuqingtimeData {
    std::optional<QString> d;
    std::optional<QString> dc;
    std::optional<QString> starttime;
    std::optional<QString> endtime;
    std::optional<QString> hours;
    std::optional<QString> hourrang;

    static auto fields() {
        using M = ChuqingtimeData;
        return std::tuple{jsonField("d", &M::d),
                          jsonField("dc", &M::dc),
                          jsonField("starttime", &M::starttime),
                          jsonField("endtime", &M::endtime),
                          jsonField("hours", &M::hours),
                          jsonField("hourrang", &M::hourrang)};
    }
};

// The create reply; `sign` "0" is the server's question whether to go beyond the attendance limit.
using ChuqingReturnDataModel = formsubmission::LimitedCreateReply;

// The fifteen values of the create request, under their keys.
struct ChuqingCreateValues {
    QString username, costCenter, empno, ou1, ou2, overTimeDate, reason, selrang, D, DC, startTime, endTime,
        hours, deptflow, flag;
};

inline const QString kChuqingListPath = QStringLiteral("/notescq/checkCQForApplyMan");
inline const QString kChuqingCreatePath = QStringLiteral("/notescq/notescreateCQD");
inline const QString kChuqingOwnSupervisorCreatePath = QStringLiteral("/notescq/notescreatedwzgCQD");

// The list reply's records under "checkitems" (-1 "数据错误!!!" when missing or not convertible).
void decodeChuqingDataList(const AppResponse& reply,
                           const std::function<void(const QList<ChuqingData>&)>& success,
                           const ApiFailure& failure);

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestCreateCQD(const ChuqingCreateValues& values, const QString& path,
                      std::function<void(const ChuqingReturnDataModel&)> success, ApiFailure failure,
                      QObject* context = nullptr);

// The shifts of the applicant, under "details".
void requestScheduleDefineDWSA01(const QString& costCenter, const QString& OU1, const QString& empno,
                                 std::function<void(const QList<ChuqingbanbieData>&)> success,
                                 ApiFailure failure, QObject* context = nullptr);

// The times and hours of the shift `DWSText` for the part of the day `hourRang`.
void requestScheduleDefineDWSAHours(const QString& costCenter, const QString& OU1, const QString& empno,
                                    const QString& hourRang, const QString& DWSText,
                                    std::function<void(const ChuqingtimeData&)> success, ApiFailure failure,
                                    QObject* context = nullptr);
