/*
 * Records the reviewer picks and checks that the chain ends with the expected supervisor.
 */
#include "forms/common/ReviewerChain.h"

#include "forms/common/FormLookups.h"

QString ReviewerChain::pick(const QStringList& names) {
    // Replaces the pre-selection even when the pick is empty.
    selectednumbers = names;
    if (!names.isEmpty())
        lastfuhe = names.last();
    return names.join(QLatin1Char(','));
}

QString ReviewerChain::checkFailure(const QString& chain, const QString& zhuguan) const {
    // With no reviewers, only an own-supervisor applicant passes.
    if (chain.isEmpty())
        return formlookups::isOwnSupervisor(zhuguan) ? QString() : QStringLiteral("请挑选复核人员");
    if (lastfuhe != zhuguan)
        return QStringLiteral("最后一位复核人员不是单位主管 ") + zhuguan + QStringLiteral("，请重新挑选");
    return {};
}

// For example, an own-supervisor applicant whose `bmzszg` is "A" fails with an empty chain and
// passes once the last reviewer is "A".
QString ReviewerChain::checkFailure(const QString& chain, const QString& zhuguan,
                                    const QString& bmzszg) const {
    if (!formlookups::isOwnSupervisor(zhuguan))
        return checkFailure(chain, zhuguan);
    if (chain.isEmpty())
        return bmzszg.isEmpty() ? QString() : QStringLiteral("请挑选复核人员");
    if (lastfuhe != bmzszg)
        return QStringLiteral("最后一位复核人员不是直属主管 ") + bmzszg + QStringLiteral("，请重新挑选");
    return {};
}
