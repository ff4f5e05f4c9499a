/*
 * Turns attendance replies into KaoqingDetail values. Both request functions post to their
 * endpoint through sendApiRequest and route a successful reply's JSON through parseKaoqingDetail.
 * Transport failures go straight to the caller's failure callback.
 */
#include "hr/KaoqingModel.h"

#include "core/ModelReply.h"

void parseKaoqingDetail(const QJsonObject& reply, const KaoqingSuccess& success, const ApiFailure& failure) {
    // Logs the size of the raw "details" array before conversion.
    qCDebug(lcApiData) << "attendance reply with" << reply.value("details").toArray().size() << "lines";
    // A null result means the JSON did not convert, and only then is failure called; success never
    // runs in that case.
    const auto record = convertJSONToModel<KaoqingDetail>(reply);
    if (!record) {
        failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    success(*record);
}

ui::HttpHandle fetchKaoqingDetail(const QString& empno, const QString& year, const QString& btype,
                                  KaoqingSuccess success, ApiFailure failure, QObject* context) {
    return sendApiRequest(
        QStringLiteral("/sapKQCX/ZPERSONAL_KQCX"), {{"empno", empno}, {"year", year}, {"btype", btype}},
        [success, failure](const AppResponse& reply) { parseKaoqingDetail(reply.json, success, failure); },
        failure, context);
}

ui::HttpHandle fetchClockInRecords(const QString& empno, KaoqingSuccess success, ApiFailure failure,
                                   QObject* context) {
    return sendApiRequest(
        QStringLiteral("/sapCI/ZHR_TEVEN"), {{"empno", empno}},
        [success, failure](const AppResponse& reply) { parseKaoqingDetail(reply.json, success, failure); },
        failure, context);
}
