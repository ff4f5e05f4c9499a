/*
 * Builds and sends the three delegate requests and turns each reply into its record. The company
 * list sends an empty body, and the settings query sends who is asking and for which company. A
 * save sends all fifteen settings texts through the JSON request. deliverRecord decides whether
 * the success or the failure callback runs for each reply.
 */
#include "approvers/NotesagentModel.h"

#include "core/ModelReply.h"

void readQueryCompanyReply(const AppResponse& reply, const std::function<void(const QueryCompany&)>& success,
                           const DelegateFailure& failure) {
    deliverRecord<QueryCompany>(reply, success, failure);
}

ui::HttpHandle requestCheckDLRCompany(std::function<void(const QueryCompany&)> success,
                                      DelegateFailure failure, QObject* context) {
    // The company list takes no parameters, so an empty object is sent as the body.
    return sendApiRequest(
        QStringLiteral("/notesdlr/checkDLRCompany"), {},
        [success, failure](const AppResponse& reply) { readQueryCompanyReply(reply, success, failure); },
        failure, context);
}

ui::HttpHandle requestCheckDLRForApplyMan(const CheckDLRParameters& parameters,
                                          std::function<void(const CheckDLRForApplyManResponse&)> success,
                                          DelegateFailure failure, QObject* context) {
    // The user's own company goes as usercompany, while the company whose settings are wanted goes
    // as company.
    const QJsonObject body{{"username", parameters.username},
                           {"company", parameters.company},
                           {"usercompany", parameters.usercompany}};
    return sendApiRequest(
        QStringLiteral("/notesdlr/checkDLRForApplyMan"), body,
        [success, failure](const AppResponse& reply) {
            deliverRecord<CheckDLRForApplyManResponse>(reply, success, failure);
        },
        failure, context);
}

// Each key repeats its field name, so a field added to SetAgentParameters is not sent until it is
// also added here.
QJsonObject setAgentBody(const SetAgentParameters& p) {
    return {{"username", p.username},     {"usercompany", p.usercompany}, {"company", p.company},
            {"magent", p.magent},         {"msdate", p.msdate},           {"medate", p.medate},
            {"magtswitch", p.magtswitch}, {"agentname", p.agentname},     {"pubsdate", p.pubsdate},
            {"pubedate", p.pubedate},     {"agentstart", p.agentstart},   {"submitagent", p.submitagent},
            {"subagsdate", p.subagsdate}, {"subagedate", p.subagedate},   {"subagtswitch", p.subagtswitch}};
}

ui::HttpHandle requestNotessetDLR(const SetAgentParameters& parameters,
                                  std::function<void(qint64 code, const QString& msg)> success,
                                  DelegateFailure failure, QObject* context) {
    return sendApiRequestJSON(
        QStringLiteral("/notesdlr/notessetDLR"), setAgentBody(parameters),
        [success, failure](const AppResponse& reply) {
            // The save reply is unwrapped so callers get only its code and msg, not the whole
            // record.
            deliverRecord<SetAgentResponse>(
                reply, [success](const SetAgentResponse& r) { success(r.code, r.msg); }, failure);
        },
        failure, context);
}
