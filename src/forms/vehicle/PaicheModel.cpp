/*
 * Turns the twenty create values into a flat JSON object and hands it to the shared create sender.
 * The sender posts the object to the given path and decodes the reply as a PaicheReturnDataModel
 * for the success callback. The caller picks the path, so the same body can go to either create
 * endpoint.
 */
#include "forms/vehicle/PaicheModel.h"

#include "forms/common/FormSubmission.h"

void requestNotescreateGWPC(const PaicheCreateValues& v, const QString& path,
                            std::function<void(const PaicheReturnDataModel&)> success, ApiFailure failure,
                            QObject* context) {
    // Each key maps to one PaicheCreateValues field. The pick-up address goes out as "where",
    // although list records return it as "where1". The user's password travels in the body along
    // with the form fields.
    const QJsonObject body{{QStringLiteral("checkdept"), v.checkdept},
                           {QStringLiteral("username"), v.username},
                           {QStringLiteral("costCenter"), v.costCenter},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("reasons"), v.reasons},
                           {QStringLiteral("jieren"), v.jieren},
                           {QStringLiteral("lyr"), v.lyr},
                           {QStringLiteral("s"), v.s},
                           {QStringLiteral("f"), v.f},
                           {QStringLiteral("lyr2"), v.lyr2},
                           {QStringLiteral("s2"), v.s2},
                           {QStringLiteral("f2"), v.f2},
                           {QStringLiteral("where"), v.where},
                           {QStringLiteral("where2"), v.where2},
                           {QStringLiteral("name2"), v.name2},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("password"), v.password},
                           {QStringLiteral("others"), v.others}};
    // Success, failure and context are moved into sendCreate, so this function keeps nothing of
    // them after it returns.
    formsubmission::sendCreate<PaicheReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                      context);
}
