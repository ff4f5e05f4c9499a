/*
 * Turns the HR endpoints' JSON replies into the record types and sends the three requests. Each
 * send function builds its body and posts it through sendApiRequest or sendApiRequestJSON. It then
 * hands the reply's json to the matching parse function, which calls failure with kDataErrorCode
 * when the reply does not convert and success otherwise. The same failure callback also receives
 * the request's own failures.
 */
#include "hr/EmployeeModel.h"

#include "core/ModelReply.h"

#include <QRegularExpression>

bool isEmailAddress(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}")));
    return pattern.match(text).hasMatch();
}

void parseEmployeeData(const QJsonObject& reply, const ApiFailure& failure, const EmployeeSuccess& success) {
    const auto record = convertJSONToModel<EmployeeData>(reply);
    if (!record) {
        failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    // code, details and msg are passed as read, so a reply that converts but carries an error code
    // still reaches success, and the caller must check code.
    success(record->code, record->details, record->msg);
}

void parseEmployeeModifyData(
    const QJsonObject& reply, const ApiFailure& failure,
    const std::function<void(std::optional<qint64>, std::optional<QString>)>& success) {
    // Both members are optional, so a reply that lacks them still succeeds, with nullopt values.
    const auto record = convertJSONToModel<EmployeeModifyData>(reply, JsonMode::Lenient);
    if (!record) {
        failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    success(record->code, record->msg);
}

void parseFamilyinfoModify(const QJsonObject& reply, const ApiFailure& failure,
                           const std::function<void(const FamilyinfoModify&)>& success) {
    // Every member is optional, so any object that converts reaches success whole.
    const auto record = convertJSONToModel<FamilyinfoModify>(reply, JsonMode::Lenient);
    if (!record) {
        failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    success(*record);
}

ui::HttpHandle fetchEmployeeData(const QString& empno, EmployeeSuccess success, ApiFailure failure,
                                 QObject* context) {
    // Only empno is sent. A transport failure and a reply that does not convert reach the same
    // failure callback.
    return sendApiRequest(
        QStringLiteral("/noteszzygzl/GET_PERSONAL_BASIC"), {{"empno", empno}},
        [success, failure](const AppResponse& reply) { parseEmployeeData(reply.json, failure, success); },
        failure, context);
}

ui::HttpHandle saveContactInfo(const QString& pernr, const QString& zfamst, const QString& city,
                               const QString& locat, const QString& telephone, const QString& email,
                               const QString& zecontact,
                               std::function<void(std::optional<qint64>, std::optional<QString>)> success,
                               ApiFailure failure, QObject* context) {
    // All seven values are sent as strings, empty ones included, so every save carries the marital
    // status together with all the contact values.
    const QJsonObject body{{"pernr", pernr},        {"zfamst", zfamst},       {"city", city},
                           {"locat", locat},        {"telephone", telephone}, {"email", email},
                           {"zecontact", zecontact}};
    return sendApiRequestJSON(
        QStringLiteral("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"), body,
        [success, failure](const AppResponse& reply) {
            parseEmployeeModifyData(reply.json, failure, success);
        },
        failure, context);
}

ui::HttpHandle saveFamilyMember(const FamilyMemberChange& change,
                                std::function<void(const FamilyinfoModify&)> success, ApiFailure failure,
                                QObject* context) {
    // The four old values go in the same body as the new ones.
    const QJsonObject body{
        {"pernr", change.pernr},       {"famsa", change.famsa},        {"fanam", change.fanam},
        {"favor", change.favor},       {"gender", change.gender},      {"fgbdt", change.fgbdt},
        {"ztitle", change.ztitle},     {"zsevorg", change.zsevorg},    {"zalive", change.zalive},
        {"znotes", change.znotes},     {"oldfamsa", change.oldfamsa},  {"oldfanam", change.oldfanam},
        {"oldfavor", change.oldfavor}, {"oldgender", change.oldgender}};
    return sendApiRequestJSON(
        QStringLiteral("/noteszzygzl/RELATIONS_OPERATION"), body,
        [success, failure](const AppResponse& reply) { parseFamilyinfoModify(reply.json, failure, success); },
        failure, context);
}
