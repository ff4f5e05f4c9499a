/*
 * Sends the attendance workflow's requests and decodes their replies into records. Each function
 * builds a keyed body and hands it to sendApiRequest or to the shared create submission. The
 * decoding happens in deliverList or deliverRecord. In the two schedule requests the same failure
 * callback is given to the transport and to the decoder, so a failed call and an undecodable reply
 * both reach it. The context object is passed through unchanged.
 */
#include "forms/attendance/ChuqingModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

void decodeChuqingDataList(const AppResponse& reply,
                           const std::function<void(const QList<ChuqingData>&)>& success,
                           const ApiFailure& failure) {
    // Uses deliverList's default key; the shift request below names "details" instead.
    deliverList<ChuqingData>(reply, success, failure);
}

void requestCreateCQD(const ChuqingCreateValues& v, const QString& path,
                      std::function<void(const ChuqingReturnDataModel&)> success, ApiFailure failure,
                      QObject* context) {
    // The keys keep the server's spelling: "ou1" and "ou2" are lower case here, while the schedule
    // requests send "OU1", and the shift fields go as "D" and "DC".
    const QJsonObject body{{QStringLiteral("username"), v.username},
                           {QStringLiteral("costCenter"), v.costCenter},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("overTimeDate"), v.overTimeDate},
                           {QStringLiteral("reason"), v.reason},
                           {QStringLiteral("selrang"), v.selrang},
                           {QStringLiteral("D"), v.D},
                           {QStringLiteral("DC"), v.DC},
                           {QStringLiteral("startTime"), v.startTime},
                           {QStringLiteral("endTime"), v.endTime},
                           {QStringLiteral("hours"), v.hours},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("flag"), v.flag}};
    // The reply is decoded as the limited create reply, whose sign tells whether the limit
    // question must be asked.
    formsubmission::sendCreate<ChuqingReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                       context);
}

void requestScheduleDefineDWSA01(const QString& costCenter, const QString& OU1, const QString& empno,
                                 std::function<void(const QList<ChuqingbanbieData>&)> success,
                                 ApiFailure failure, QObject* context) {
    sendApiRequest(
        QStringLiteral("/notescq/getScheduleDefineDWSA01"),
        {{QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("empno"), empno}},
        [success, failure](const AppResponse& reply) {
            // The callbacks are captured by copy, because this reply handler runs after the
            // function has returned.
            deliverList<ChuqingbanbieData>(reply, success, failure, "details");
        },
        failure, context);
}

void requestScheduleDefineDWSAHours(const QString& costCenter, const QString& OU1, const QString& empno,
                                    const QString& hourRang, const QString& DWSText,
                                    std::function<void(const ChuqingtimeData&)> success, ApiFailure failure,
                                    QObject* context) {
    sendApiRequest(
        QStringLiteral("/notescq/setScheduleDefineDWSAHours"),
        {{QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("empno"), empno},
         {QStringLiteral("hourRang"), hourRang},
         {QStringLiteral("DWSText"), DWSText}},
        [success, failure](const AppResponse& reply) {
            // The reply is a single record, not a list.
            deliverRecord<ChuqingtimeData>(reply, success, failure);
        },
        failure, context);
}
