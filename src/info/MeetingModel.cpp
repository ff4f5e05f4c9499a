/*
 * Posts the booking query and turns the reply into Meeting values: the five arguments become the
 * JSON body, and the reply handler logs how many checkitems entries came back before deliverList
 * converts them and calls success, or failure.
 */
#include "info/MeetingModel.h"

#include "core/ModelReply.h"

ui::HttpHandle fetchMeetingList(const QString& empno, const QString& db_vw, const QString& costCenter,
                                const QString& tableName, const QString& companyString,
                                std::function<void(const QList<Meeting>&)> success, ApiFailure failure,
                                QObject* context) {
    const QJsonObject body{{"empno", empno},
                           {"db_vw", db_vw},
                           {"costCenter", costCenter},
                           {"tableName", tableName},
                           {"companyString", companyString}};
    return sendApiRequestJSON(
        QStringLiteral("/noteshygl/managemeet"), body,
        [success, failure](const AppResponse& reply) {
            qCDebug(lcApiData) << "managemeet reply with" << reply.json.value("checkitems").toArray().size()
                               << "bookings";
            // failure is reached both from deliverList and from the request itself.
            deliverList<Meeting>(reply, success, failure);
        },
        failure, context);
}
