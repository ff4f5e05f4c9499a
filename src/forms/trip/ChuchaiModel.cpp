/*
 * Decodes business-trip replies and sends the trip's create and day-count requests. The list
 * decoder only fixes the record type for the generic list delivery. The create request packs
 * ChuchaiCreateValues into a JSON body for the shared form submission. The day-count request sends
 * seven values to a fixed path and decodes a single JisuandaysData.
 */
#include "forms/trip/ChuchaiModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

// The decoding rules live in deliverList; this wrapper only pins the record type to ChuchaiData.
void decodeChuchaiDataList(const AppResponse& reply,
                           const std::function<void(const QList<ChuchaiData>&)>& success,
                           const ApiFailure& failure) {
    deliverList<ChuchaiData>(reply, success, failure);
}

void requestCreateCCD(const ChuchaiCreateValues& v, const QString& path,
                      std::function<void(const ChuchaiReturnDataModel&)> success, ApiFailure failure,
                      QObject* context) {
    // The keys are exactly the server's, including mixed-case ones such as "PositionGrade" and
    // "AgentManCompany". Renaming a key changes what the server receives, even if the struct field
    // keeps its name.
    const QJsonObject body{{QStringLiteral("position"), v.position},
                           {QStringLiteral("PositionGrade"), v.PositionGrade},
                           {QStringLiteral("username"), v.username},
                           {QStringLiteral("costCenter"), v.costCenter},
                           {QStringLiteral("agentName"), v.agentName},
                           {QStringLiteral("AgentManCompany"), v.AgentManCompany},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("startdate"), v.startdate},
                           {QStringLiteral("enddate"), v.enddate},
                           {QStringLiteral("startTime"), v.startTime},
                           {QStringLiteral("endTime"), v.endTime},
                           {QStringLiteral("days"), v.days},
                           {QStringLiteral("place"), v.place},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("summary"), v.summary}};
    // The caller chooses the path, so the same body goes either to the normal create endpoint or
    // to the own-supervisor one.
    formsubmission::sendCreate<ChuchaiReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                       context);
}

void requestSetCCdays(const QString& empno, const QString& costCenter, const QString& OU1,
                      const QString& FDate, const QString& TDate, const QString& FTime, const QString& TTime,
                      std::function<void(const JisuandaysData&)> success, ApiFailure failure,
                      QObject* context) {
    // Unlike create, the path is fixed here. The parameters use the day-count endpoint's own keys
    // ("OU1", "FDate", "TDate", "FTime", "TTime"), which differ in case from the create body's
    // keys.
    sendApiRequest(
        QStringLiteral("/notesccd/setCCdays"),
        {{QStringLiteral("empno"), empno},
         {QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("FDate"), FDate},
         {QStringLiteral("TDate"), TDate},
         {QStringLiteral("FTime"), FTime},
         {QStringLiteral("TTime"), TTime}},
        [success, failure](const AppResponse& reply) {
            // The captured failure handler serves twice: deliverRecord calls it when the reply
            // cannot be read as a JisuandaysData, and sendApiRequest also receives it as its own
            // failure handler.
            deliverRecord<JisuandaysData>(reply, success, failure);
        },
        failure, context);
}
