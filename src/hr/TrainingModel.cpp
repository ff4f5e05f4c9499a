/*
 * Sends the training query with the employee number and the period, logs the reply's total, and
 * then lets deliverRecord turn the reply into a TrainingRecordsDataModel for success or route it
 * to failure.
 */
#include "hr/TrainingModel.h"

#include "core/ModelReply.h"

ui::HttpHandle fetchTrainingRecords(const QString& empno, const QString& year,
                                    std::function<void(const TrainingRecordsDataModel&)> success,
                                    ApiFailure failure, QObject* context) {
    return sendApiRequest(
        QStringLiteral("/sappxjl/ZHR_APP_TRAINING"), {{"empno", empno}, {"year", year}},
        [success, failure](const AppResponse& reply) {
            // If "alltimetotal" is missing or is not a string, toString() yields an empty string,
            // so logging never stops delivery.
            qCDebug(lcApiData) << "training reply, total" << reply.json.value("alltimetotal").toString();
            deliverRecord<TrainingRecordsDataModel>(reply, success, failure);
        },
        failure, context);
}
