#pragma once

#include <QString>
#include <QStringList>

// The reviewers a workflow form passes through, as the reviewer picker hands them back, and the
// rule that the last of them is the applicant's unit supervisor.
class ReviewerChain {
public:
    // The names picked last (the picker's pre-selection).
    QStringList selectednumbers;
    // The last name of the latest non-empty pick; clearing keeps it.
    QString lastfuhe;

    // Takes a pick; answers the field text (the names joined by ","). An empty pick keeps
    // `lastfuhe`.
    QString pick(const QStringList& names);
    void clear() { selectednumbers.clear(); }

    // The toast of the reviewer check for the field text `chain`, or empty text when it passes:
    // an empty chain passes only for an applicant who is their own supervisor; otherwise the last
    // reviewer must be the supervisor.
    QString checkFailure(const QString& chain, const QString& zhuguan) const;
    // The same where an applicant who is their own unit supervisor ends the chain with their direct
    // supervisor `bmzszg` instead; such an applicant goes without reviewers only while `bmzszg` is
    // empty.
    QString checkFailure(const QString& chain, const QString& zhuguan, const QString& bmzszg) const;
};
