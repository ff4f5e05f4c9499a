/*
 * Implements the trip-extension requests and reply decoders. The two list decoders pass replies to
 * deliverList. The create request builds a JSON body from ChuchaiyanqiCreateValues and sends it
 * through sendCreate. The day-count request posts the period and the earlier trip's days and
 * decodes one JisuandaysData2 record.
 */
#include "forms/tripext/ChuchaiyanqiModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

void decodeChuchaiyanqiListReply(const AppResponse& reply,
                                 const std::function<void(const QList<ChuchaiyanqiData>&)>& success,
                                 const ApiFailure& failure) {
    // No key is passed, so the records come from deliverList's default key.
    deliverList<ChuchaiyanqiData>(reply, success, failure);
}

void decodeCostcenterccyqListReply(const AppResponse& reply,
                                   const std::function<void(const QList<costcenterccyqData>&)>& success,
                                   const ApiFailure& failure) {
    // The earlier trips are read from "details" instead.
    deliverList<costcenterccyqData>(reply, success, failure, "details");
}

void requestNotescreateCCYQ(const ChuchaiyanqiCreateValues& v, const QString& path,
                            std::function<void(const ChuchaiyanqiReturnDataModel&)> success,
                            ApiFailure failure, QObject* context) {
    // Body keys keep the server's spelling and case, which vary from key to key ("Position",
    // "QCNumber", "costCenter"), so a renamed key changes the request.
    const QJsonObject body{{QStringLiteral("username"), v.username},
                           {QStringLiteral("costCenter"), v.costCenter},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("Position"), v.Position},
                           {QStringLiteral("PositionGrade"), v.PositionGrade},
                           {QStringLiteral("QCNumber"), v.QCNumber},
                           {QStringLiteral("Place"), v.Place},
                           {QStringLiteral("summary"), v.summary},
                           {QStringLiteral("startdate"), v.startdate},
                           {QStringLiteral("startTime"), v.startTime},
                           {QStringLiteral("enddate"), v.enddate},
                           {QStringLiteral("endTime"), v.endTime},
                           {QStringLiteral("days"), v.days},
                           {QStringLiteral("TotalDays"), v.TotalDays},
                           {QStringLiteral("deptflow"), v.deptflow}};
    // path chooses the endpoint, such as kChuchaiyanqiCreatePath or
    // kChuchaiyanqiOwnSupervisorCreatePath; the body is the same for both.
    formsubmission::sendCreate<ChuchaiyanqiReturnDataModel>(path, body, std::move(success),
                                                            std::move(failure), context);
}

void requestSetCCYQdays(const QString& empno, const QString& costCenter, const QString& OU1,
                        const QString& FDate, const QString& TDate, const QString& FTime,
                        const QString& TTime, const QString& CCTS,
                        std::function<void(const JisuandaysData2&)> success, ApiFailure failure,
                        QObject* context) {
    // The day-count body uses the parameters' own names as keys, in the server's upper-case
    // spelling.
    sendApiRequest(
        QStringLiteral("/notesccyq/setCCYQdays"),
        {{QStringLiteral("empno"), empno},
         {QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("FDate"), FDate},
         {QStringLiteral("TDate"), TDate},
         {QStringLiteral("FTime"), FTime},
         {QStringLiteral("TTime"), TTime},
         {QStringLiteral("CCTS"), CCTS}},
        [success, failure](const AppResponse& reply) {
            // The reply is decoded as a single record; the same failure callback serves both the
            // transport error and a failed decode.
            deliverRecord<JisuandaysData2>(reply, success, failure);
        },
        failure, context);
}
