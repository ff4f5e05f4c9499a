/*
 * Turns the four fetch calls into API requests. Each call builds its JSON parameters from its
 * arguments and sends them through sendApiRequest. The reply is handed to deliverRecord, which
 * decodes it into a SalaryDetail or QuerySalary for the success callback. The three bonus calls
 * share fetchBonus and differ only in path and parameters.
 */
#include "hr/SalaryModel.h"

#include "core/ModelReply.h"

namespace {

ui::HttpHandle fetchBonus(const QString& path, const QJsonObject& parameters, BonusSuccess success,
                          ApiFailure failure, QObject* context) {
    // The failure callback is given both to sendApiRequest and to deliverRecord, so either can
    // report through it.
    return sendApiRequest(
        path, parameters,
        [success, failure](const AppResponse& reply) { deliverRecord<QuerySalary>(reply, success, failure); },
        failure, context);
}

} // namespace

ui::HttpHandle fetchSalaryDetail(const QString& empno, const QString& year, SalarySuccess success,
                                 ApiFailure failure, QObject* context) {
    return sendApiRequest(
        QStringLiteral("/sap/ZPERSONAL_XZCX"), {{"empno", empno}, {"year", year}},
        [success, failure](const AppResponse& reply) {
            deliverRecord<SalaryDetail>(reply, success, failure);
        },
        failure, context);
}

ui::HttpHandle fetchQuarterlyBonus(const QString& empno, const QString& year, const QString& BType,
                                   const QString& month, BonusSuccess success, ApiFailure failure,
                                   QObject* context) {
    // The quarterly call adds "month" to the usual three parameters.
    return fetchBonus(QStringLiteral("/sap/ZPERSONAL_BONUSQPB"),
                      {{"empno", empno}, {"year", year}, {"BType", BType}, {"month", month}},
                      std::move(success), std::move(failure), context);
}

ui::HttpHandle fetchBonusByType(const QString& empno, const QString& year, const QString& BType,
                                BonusSuccess success, ApiFailure failure, QObject* context) {
    return fetchBonus(QStringLiteral("/sap/ZPERSONAL_BONUSNEW"),
                      {{"empno", empno}, {"year", year}, {"BType", BType}}, std::move(success),
                      std::move(failure), context);
}

ui::HttpHandle fetchBonusNew(const QString& empno, const QString& year, BonusSuccess success,
                             ApiFailure failure, QObject* context) {
    // Uses the same path as fetchBonusByType, but sends no "BType".
    return fetchBonus(QStringLiteral("/sap/ZPERSONAL_BONUSNEW"), {{"empno", empno}, {"year", year}},
                      std::move(success), std::move(failure), context);
}
