/*
 * Fills the applicant fields from the signed-in user's profile and turns them into the JSON object
 * that workflow create requests carry, with missing profile values written as empty strings.
 */
#include "forms/common/Applicant.h"

#include "core/User.h"

Applicant Applicant::fromSignedInUser() {
    const User& user = User::shared();
    Applicant applicant;
    // applyUnit and ou2 both come from the user's ou2, so the JSON carries that value twice.
    applicant.applyUnit = user.ou2().value_or(QString());
    applicant.username = user.username().value_or(QString());
    applicant.costCenter = user.dept().value_or(QString());
    applicant.empno = user.jobnumber().value_or(QString());
    applicant.ou1 = user.ou1().value_or(QString());
    applicant.ou2 = user.ou2().value_or(QString());
    return applicant;
}

QJsonObject Applicant::json() const {
    return {{QStringLiteral("applyUnit"), applyUnit},
            {QStringLiteral("username"), username},
            {QStringLiteral("costCenter"), costCenter},
            {QStringLiteral("empno"), empno},
            {QStringLiteral("ou1"), ou1},
            {QStringLiteral("ou2"), ou2}};
}
