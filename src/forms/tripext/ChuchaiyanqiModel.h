/*
 * Declares the trip-extension records read from the server, the values of the create request, the
 * endpoint paths, and the decode and request functions. Each record lists its members in fields(),
 * a tuple of jsonField entries that pair a JSON key with a member pointer, and a key may differ
 * from the member's name. The lists decode ChuchaiyanqiData, the earlier-trips reply decodes
 * costcenterccyqData, and the day count decodes JisuandaysData2. Filing a form sends
 * ChuchaiyanqiCreateValues and gets back a CreateReply.
 */
#pragma once

// The trip-extension workflow's records and requests ("/notesccyq/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "forms/common/FormSubmission.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One trip-extension form as the lists deliver it; six fields come under the server's own keys.
struct ChuchaiyanqiData {
    // Every member is an optional QString; the card reads them with value_or, so an absent one
    // shows as empty text.
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    // ChuchaiyanqiCell passes whether this is present, not its value, to showTrip.
    std::optional<QString> applyno;
    // Filled from the "costcenter" key, not from "applytitle".
    std::optional<QString> applytitle;
    std::optional<QString> applyunit;
    // Filled from "date_1"; the card shows it as the start day of the extension's period.
    std::optional<QString> startdate;
    // Filled from "date_2"; the card's end day.
    std::optional<QString> enddate;
    // This member and the other suffixed members keep the server's key unchanged.
    std::optional<QString> date_3;
    std::optional<QString> date_4;
    // Shown on the card after the extension-days caption.
    std::optional<QString> days;
    std::optional<QString> days_1;
    // Shown as the card's reason line.
    std::optional<QString> delaydesc;
    std::optional<QString> delydays_1;
    std::optional<QString> delydays_2;
    std::optional<QString> delydays_3;
    std::optional<QString> delyedate_1;
    std::optional<QString> delyedate_2;
    std::optional<QString> delyedate_3;
    std::optional<QString> delysdate_1;
    std::optional<QString> delysdate_2;
    std::optional<QString> delysdate_3;
    // Filled from "endtime_1"; paired with enddate in the card's period text.
    std::optional<QString> endTime;
    std::optional<QString> form;
    // Shown as the card's form number.
    std::optional<QString> frmno;
    // Shown as the card's state.
    std::optional<QString> frmstate;
    // Filled from "fromtime_1"; paired with startdate in the card's period text.
    std::optional<QString> startTime;
    std::optional<QString> inumber;
    std::optional<QString> inumber_1;
    std::optional<QString> inumber_2;
    std::optional<QString> inumber_3;
    // Passed to the card as its next-signer text, still optional.
    std::optional<QString> nextsigner;
    // Shown on the card after the place caption.
    std::optional<QString> place;
    std::optional<QString> plant;
    std::optional<QString> position;
    std::optional<QString> totaldays;
    // Filled from "agentname_1", not from "agentman".
    std::optional<QString> agentman;
    std::optional<QString> chucrq;
    std::optional<QString> chucts;
    std::optional<QString> qcnumber;

    // Each entry pairs a reply key with a member pointer. The key string, not the member name, is
    // what the JSON has to carry, so renaming a member needs only its pointer updated here.
    static auto fields() {
        using M = ChuchaiyanqiData;
        return std::tuple{jsonField("applyman", &M::applyman),
                          jsonField("applyname", &M::applyname),
                          jsonField("applyno", &M::applyno),
                          jsonField("costcenter", &M::applytitle),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("date_1", &M::startdate),
                          jsonField("date_2", &M::enddate),
                          jsonField("date_3", &M::date_3),
                          jsonField("date_4", &M::date_4),
                          jsonField("days", &M::days),
                          jsonField("days_1", &M::days_1),
                          jsonField("delaydesc", &M::delaydesc),
                          jsonField("delydays_1", &M::delydays_1),
                          jsonField("delydays_2", &M::delydays_2),
                          jsonField("delydays_3", &M::delydays_3),
                          jsonField("delyedate_1", &M::delyedate_1),
                          jsonField("delyedate_2", &M::delyedate_2),
                          jsonField("delyedate_3", &M::delyedate_3),
                          jsonField("delysdate_1", &M::delysdate_1),
                          jsonField("delysdate_2", &M::delysdate_2),
                          jsonField("delysdate_3", &M::delysdate_3),
                          jsonField("endtime_1", &M::endTime),
                          jsonField("form", &M::form),
                          jsonField("frmno", &M::frmno),
                          jsonField("frmstate", &M::frmstate),
                          jsonField("fromtime_1", &M::startTime),
                          jsonField("inumber", &M::inumber),
                          jsonField("inumber_1", &M::inumber_1),
                          jsonField("inumber_2", &M::inumber_2),
                          jsonField("inumber_3", &M::inumber_3),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("place", &M::place),
                          jsonField("plant", &M::plant),
                          jsonField("position", &M::position),
                          jsonField("totaldays", &M::totaldays),
                          jsonField("agentname_1", &M::agentman),
                          jsonField("chucrq", &M::chucrq),
                          jsonField("chucts", &M::chucts),
                          jsonField("qcnumber", &M::qcnumber)};
    }
};

// An earlier business trip that the applicant may extend.
struct costcenterccyqData {
    // Every key here is spelled exactly like its member, all with the "ccyq" prefix, unlike
    // ChuchaiyanqiData's remapped keys.
    std::optional<QString> ccyqapplyman;
    std::optional<QString> ccyqapplyname;
    std::optional<QString> ccyqapplyno;
    std::optional<QString> ccyqapplytitle;
    std::optional<QString> ccyqapplyunit;
    std::optional<QString> ccyqdate_1;
    std::optional<QString> ccyqdate_2;
    std::optional<QString> ccyqdate_3;
    std::optional<QString> ccyqdate_4;
    std::optional<QString> ccyqdays;
    std::optional<QString> ccyqdays_1;
    std::optional<QString> ccyqdelaydesc;
    std::optional<QString> ccyqdelydays_1;
    std::optional<QString> ccyqdelydays_2;
    std::optional<QString> ccyqdelydays_3;
    std::optional<QString> ccyqdelyedate_1;
    std::optional<QString> ccyqdelyedate_2;
    std::optional<QString> ccyqdelyedate_3;
    std::optional<QString> ccyqdelysdate_1;
    std::optional<QString> ccyqdelysdate_2;
    std::optional<QString> ccyqdelysdate_3;
    // ccyqfromtime_1 and ccyqendtime_1 keep the raw "fromtime_1"/"endtime_1" style names that
    // ChuchaiyanqiData maps to startTime and endTime.
    std::optional<QString> ccyqendtime_1;
    std::optional<QString> ccyqform;
    std::optional<QString> ccyqformname;
    std::optional<QString> ccyqfrmno;
    std::optional<QString> ccyqfrmstate;
    std::optional<QString> ccyqfromtime_1;
    std::optional<QString> ccyqinumber;
    std::optional<QString> ccyqinumber_1;
    std::optional<QString> ccyqinumber_2;
    std::optional<QString> ccyqinumber_3;
    std::optional<QString> ccyqnextsigner;
    std::optional<QString> ccyqplace;
    std::optional<QString> ccyqplant;
    std::optional<QString> ccyqposition;
    std::optional<QString> ccyqtotaldays;
    std::optional<QString> ccyqzdate;
    std::optional<QString> ccyqzdhlb;

    // decodeCostcenterccyqListReply fills a list of these from the reply's "details".
    static auto fields() {
        using M = costcenterccyqData;
        return std::tuple{jsonField("ccyqapplyman", &M::ccyqapplyman),
                          jsonField("ccyqapplyname", &M::ccyqapplyname),
                          jsonField("ccyqapplyno", &M::ccyqapplyno),
                          jsonField("ccyqapplytitle", &M::ccyqapplytitle),
                          jsonField("ccyqapplyunit", &M::ccyqapplyunit),
                          jsonField("ccyqdate_1", &M::ccyqdate_1),
                          jsonField("ccyqdate_2", &M::ccyqdate_2),
                          jsonField("ccyqdate_3", &M::ccyqdate_3),
                          jsonField("ccyqdate_4", &M::ccyqdate_4),
                          jsonField("ccyqdays", &M::ccyqdays),
                          jsonField("ccyqdays_1", &M::ccyqdays_1),
                          jsonField("ccyqdelaydesc", &M::ccyqdelaydesc),
                          jsonField("ccyqdelydays_1", &M::ccyqdelydays_1),
                          jsonField("ccyqdelydays_2", &M::ccyqdelydays_2),
                          jsonField("ccyqdelydays_3", &M::ccyqdelydays_3),
                          jsonField("ccyqdelyedate_1", &M::ccyqdelyedate_1),
                          jsonField("ccyqdelyedate_2", &M::ccyqdelyedate_2),
                          jsonField("ccyqdelyedate_3", &M::ccyqdelyedate_3),
                          jsonField("ccyqdelysdate_1", &M::ccyqdelysdate_1),
                          jsonField("ccyqdelysdate_2", &M::ccyqdelysdate_2),
                          jsonField("ccyqdelysdate_3", &M::ccyqdelysdate_3),
                          jsonField("ccyqendtime_1", &M::ccyqendtime_1),
                          jsonField("ccyqform", &M::ccyqform),
                          jsonField("ccyqformname", &M::ccyqformname),
                          jsonField("ccyqfrmno", &M::ccyqfrmno),
                          jsonField("ccyqfrmstate", &M::ccyqfrmstate),
                          jsonField("ccyqfromtime_1", &M::ccyqfromtime_1),
                          jsonField("ccyqinumber", &M::ccyqinumber),
                          jsonField("ccyqinumber_1", &M::ccyqinumber_1),
                          jsonField("ccyqinumber_2", &M::ccyqinumber_2),
                          jsonField("ccyqinumber_3", &M::ccyqinumber_3),
                          jsonField("ccyqnextsigner", &M::ccyqnextsigner),
                          jsonField("ccyqplace", &M::ccyqplace),
                          jsonField("ccyqplant", &M::ccyqplant),
                          jsonField("ccyqposition", &M::ccyqposition),
                          jsonField("ccyqtotaldays", &M::ccyqtotaldays),
                          jsonField("ccyqzdate", &M::ccyqzdate),
                          jsonField("ccyqzdhlb", &M::ccyqzdhlb)};
    }
};

// The server's count of an extension: its days and the trip's new total; `msg` is the reply's own.
struct JisuandaysData2 {
    // Every key matches its member name; each member is optional, so callers check a value before
    // using it.
    std::optional<QString> days;
    std::optional<QString> empno;
    std::optional<QString> name;
    // The reply's own message text, kept apart from the counted values.
    std::optional<QString> msg;
    // The trip's new total as the server counts it, next to days for the extension alone.
    std::optional<QString> totaldays;

    static auto fields() {
        using M = JisuandaysData2;
        return std::tuple{jsonField("days", &M::days), jsonField("empno", &M::empno),
                          jsonField("name", &M::name), jsonField("msg", &M::msg),
                          jsonField("totaldays", &M::totaldays)};
    }
};

// The reply to a filed trip-extension form.
using ChuchaiyanqiReturnDataModel = formsubmission::CreateReply;

// The seventeen values of the create request, under their keys.
struct ChuchaiyanqiCreateValues {
    // Each member goes into the create body under a key spelled exactly like it, so a member's
    // name is part of the request format. These are plain QStrings, so an unset value is sent as
    // an empty string.
    QString username, costCenter, empno, ou1, ou2, Position, PositionGrade, QCNumber, Place, summary,
        startdate, startTime, enddate, endTime, days, TotalDays, deptflow;
};

// inline gives one QString object per program, shared by every file that includes this header;
// chuchaiyanqilists::config loads each trip-extension list from this path.
inline const QString kChuchaiyanqiListPath = QStringLiteral("/notesccyq/checkCCYQForApplyMan");
// Both create paths take the same body; the caller chooses which one to pass to
// requestNotescreateCCYQ.
inline const QString kChuchaiyanqiCreatePath = QStringLiteral("/notesccyq/notescreateCCYQ");
inline const QString kChuchaiyanqiOwnSupervisorCreatePath = QStringLiteral("/notesccyq/notescreatedwzgCCYQ");
// Path for the earlier business trips, whose records take the costcenterccyqData form.
inline const QString kEarlierTripsPath = QStringLiteral("/notesccyq/getCCDNo");

// The list reply's records under "checkitems" (-1 "数据错误!!!" when missing or not convertible).
void decodeChuchaiyanqiListReply(const AppResponse& reply,
                                 const std::function<void(const QList<ChuchaiyanqiData>&)>& success,
                                 const ApiFailure& failure);
// The earlier trips under "details".
void decodeCostcenterccyqListReply(const AppResponse& reply,
                                   const std::function<void(const QList<costcenterccyqData>&)>& success,
                                   const ApiFailure& failure);

// Files the form (JSON body) at `path`; a code-1 reply is read leniently.
void requestNotescreateCCYQ(const ChuchaiyanqiCreateValues& values, const QString& path,
                            std::function<void(const ChuchaiyanqiReturnDataModel&)> success,
                            ApiFailure failure, QObject* context = nullptr);

// The server's count of the extension's days; `CCTS` is the earlier trip's days.
void requestSetCCYQdays(const QString& empno, const QString& costCenter, const QString& OU1,
                        const QString& FDate, const QString& TDate, const QString& FTime,
                        const QString& TTime, const QString& CCTS,
                        std::function<void(const JisuandaysData2&)> success, ApiFailure failure,
                        QObject* context = nullptr);
