/*
 * Sends the ticket-booking requests. A create posts the fifteen form values as a JSON body through
 * formsubmission. The two look-ups send their parameters and turn the reply into a cost-centre
 * list or the direct supervisor's name. Each call takes success and failure callbacks plus a
 * context object for the request layer. Replies are decoded by deliverList and deliverRecord,
 * which read the jsonField tables in the structs' fields().
 */
#include "forms/ticket/DingpiaoModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

void requestNotescreateDP(const DingpiaoCreateValues& v, const QString& path,
                          std::function<void(const DingpiaoReturnDataModel&)> success, ApiFailure failure,
                          QObject* context) {
    // The keys use the server's names. costcenter carries the user's department and cbzx the
    // picked cost centre, as currentValues fills them.
    const QJsonObject body{{QStringLiteral("username"), v.username},
                           {QStringLiteral("costcenter"), v.costcenter},
                           {QStringLiteral("cbzx"), v.cbzx},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("applytitle"), v.applytitle},
                           {QStringLiteral("reason"), v.reason},
                           {QStringLiteral("position"), v.position},
                           {QStringLiteral("type"), v.type},
                           {QStringLiteral("begin"), v.begin},
                           {QStringLiteral("end"), v.end},
                           {QStringLiteral("condition"), v.condition},
                           {QStringLiteral("routing"), v.routing},
                           {QStringLiteral("deptflow"), v.deptflow}};
    // The caller chooses the path, so this body goes unchanged to either the normal create path or
    // the own-supervisor one.
    formsubmission::sendCreate<DingpiaoReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                        context);
}

void fetchCostcenterList(const QString& costCenter, const QString& OU1, const QString& empno,
                         std::function<void(const QList<costcenterData>&)> success, ApiFailure failure,
                         QObject* context) {
    // The parameter names keep the server's casing: costCenter, OU1, empno.
    sendApiRequest(
        QStringLiteral("/notesdp/getCostcenter"),
        {{QStringLiteral("costCenter"), costCenter},
         {QStringLiteral("OU1"), OU1},
         {QStringLiteral("empno"), empno}},
        [success, failure](const AppResponse& reply) {
            // The reply's entries become costcenterData records through the "cbzx" field, and the
            // result goes to either success or failure.
            deliverList<costcenterData>(reply, success, failure);
        },
        failure, context);
}

void requestGetdeptapprove(const QString& OU1, const QString& OU2, const QString& CostCenter,
                           const QString& empno, std::function<void(const std::optional<QString>&)> success,
                           ApiFailure failure, QObject* context) {
    sendApiRequest(
        QStringLiteral("/notesdp/getdeptapprove"),
        {{QStringLiteral("OU1"), OU1},
         {QStringLiteral("OU2"), OU2},
         {QStringLiteral("CostCenter"), CostCenter},
         {QStringLiteral("empno"), empno}},
        [success, failure](const AppResponse& reply) {
            // Only bmzszg is passed on. When the reply lacks it, success receives nullopt, which
            // the form treats as having no supervisor.
            deliverRecord<dpapproveData>(
                reply, [success](const dpapproveData& record) { success(record.bmzszg); }, failure);
        },
        failure, context);
}
