/*
 * Decodes the leave workflow's replies and sends its three requests. The agent and hour requests
 * send their named fields through sendApiRequest, and their reply handlers pass both callbacks to
 * deliverRecord for one typed record. The create request builds a JSON body from the applicant's
 * fields plus the form values and passes it to formsubmission::sendCreate. readTextList is the
 * field reader for the hour record's two off-day lists.
 */
#include "forms/leave/QingjiaModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

// A strict string list is stored. Any other value clears out instead of failing. The constant true
// return lets the rest of the record decode even when offdays or offdayssingle is malformed.
bool JisuanshishuData::readTextList(const QJsonValue& value, std::optional<QStringList>& out) {
    QStringList list;
    if (jsonmodel::decode(value, list, JsonMode::Strict))
        out = std::move(list);
    else
        out.reset();
    return true;
}

void decodeQingjiaList(const AppResponse& reply, const ApiFailure& failure,
                       const std::function<void(const QList<QingjiaData>&)>& success) {
    // The argument order differs from this function's own signature: deliverList takes success
    // before failure.
    deliverList<QingjiaData>(reply, success, failure);
}

void requestDlrjiandang(const QString& applyName, const QString& AgentName, const QString& applyNo,
                        const QString& applyTitle, const QString& OU1,
                        std::function<void(const QingjiaData&)> success, ApiFailure failure,
                        QObject* context) {
    // failure is passed both to sendApiRequest and into the reply handler, which hands it to the
    // decoder. The success and failure callbacks are captured by value so they outlive this call.
    sendApiRequest(
        QStringLiteral("/notes2/Dlrjiandang"),
        {{QStringLiteral("applyName"), applyName},
         {QStringLiteral("AgentName"), AgentName},
         {QStringLiteral("applyNo"), applyNo},
         {QStringLiteral("applyTitle"), applyTitle},
         {QStringLiteral("OU1"), OU1}},
        [success, failure](const AppResponse& reply) { deliverRecord<QingjiaData>(reply, success, failure); },
        failure, context);
}

void requestCalculateHrScheduleHours(const QString& empno, const QString& costCenter, const QString& OU1,
                                     const QString& cancelAbsence, const QString& startTimeymd,
                                     const QString& endTimeymd, const QString& startTime,
                                     const QString& endTime, const QString& type,
                                     std::function<void(const JisuanshishuData&)> success, ApiFailure failure,
                                     QObject* context) {
    // The date, time and type values go out as the caller gives them. The form sends them
    // comma-joined, one piece per leave line, as built by its line check.
    sendApiRequest(
        QStringLiteral("/notes2/calculateHrScheduleHours"),
        {{QStringLiteral("empno"), empno},
         {QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("cancelAbsence"), cancelAbsence},
         {QStringLiteral("startTimeymd"), startTimeymd},
         {QStringLiteral("endTimeymd"), endTimeymd},
         {QStringLiteral("startTime"), startTime},
         {QStringLiteral("endTime"), endTime},
         {QStringLiteral("type"), type}},
        [success, failure](const AppResponse& reply) {
            deliverRecord<JisuanshishuData>(reply, success, failure);
        },
        failure, context);
}

void requestNotescreateQJ(const QingjiaCreateValues& v, const QString& path,
                          std::function<void(const QingjiaReturnDataModel&)> success, ApiFailure failure,
                          QObject* context) {
    // The body starts from the applicant's JSON fields, and the form values are added after them.
    QJsonObject body = v.applicant.json();
    const QJsonObject rest{{QStringLiteral("agentMan"), v.agentMan},
                           {QStringLiteral("daysDescription"), v.daysDescription},
                           {QStringLiteral("CancelAbsence"), v.CancelAbsence},
                           {QStringLiteral("TotalRestHours"), v.TotalRestHours},
                           {QStringLiteral("type"), v.type},
                           {QStringLiteral("fDate"), v.fDate},
                           {QStringLiteral("fTime"), v.fTime},
                           {QStringLiteral("tDate"), v.tDate},
                           {QStringLiteral("tTime"), v.tTime},
                           {QStringLiteral("hours"), v.hours},
                           {QStringLiteral("PositionGrade"), v.PositionGrade},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("Decision"), v.Decision},
                           {QStringLiteral("frm"), v.frm},
                           {QStringLiteral("AgentManCompany"), v.AgentManCompany}};
    // QJsonObject::insert replaces an existing key. So if the applicant JSON has a key that also
    // appears among the form values, the form value wins.
    for (auto it = rest.begin(); it != rest.end(); ++it)
        body.insert(it.key(), it.value());
    // The caller chooses the path, either the usual create endpoint or the own-supervisor one.
    formsubmission::sendCreate<QingjiaReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                       context);
}
