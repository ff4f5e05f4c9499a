/*
 * fetchScheduleList sends seven string parameters to "/main/noteshrSchedule". It hands the reply
 * to deliverList with both callbacks, reading a list of Schedule from the reply's "details" key.
 */
#include "hr/ScheduleModel.h"

#include "core/ModelReply.h"

ui::HttpHandle fetchScheduleList(const QString& year, const QString& empno, const QString& month,
                                 const QString& mobile, const QString& token, const QString& OU1,
                                 const QString& costCenter,
                                 std::function<void(const QList<Schedule>&)> success, ApiFailure failure,
                                 QObject* context) {
    // year comes before empno in the arguments, but each goes out under its own key.
    const QJsonObject parameters{{"empno", empno},          {"year", year},   {"month", month},
                                 {"mobile", mobile},        {"token", token}, {"OU1", OU1},
                                 {"costCenter", costCenter}};
    return sendApiRequest(
        QStringLiteral("/main/noteshrSchedule"), parameters,
        [success, failure](const AppResponse& reply) {
            deliverList<Schedule>(reply, success, failure, "details");
        },
        failure, context);
}
