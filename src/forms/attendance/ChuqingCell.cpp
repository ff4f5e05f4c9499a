/*
 * Fills the attendance list card from one record, on top of the shared workflow list card. The
 * line set is fixed by the constructor, so subclasses choose it through the protected one.
 */
#include "forms/attendance/ChuqingCell.h"

#include "forms/common/FieldPieces.h"
#include "ui/Label.h"

// The public card shows the next-signer line and no void button; the returned and archived cards
// pass other line sets.
ChuqingCell::ChuqingCell(QWidget* parent)
    : ChuqingCell({.nextSigner = true, .voidButton = false}, QStringLiteral("ChuqingCell"), parent) {}

ChuqingCell::ChuqingCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines, {}, reuseIdentifier, parent) {}

void ChuqingCell::setModel(const std::optional<ChuqingData>& record) {
    if (!record)
        return;
    model_ = record;
    // A record without an applicant is still stored as the model, so model() returns it while
    // every label is blank.
    if (!record->applyman) {
        blankAll();
        layoutViews();
        return;
    }
    formno->setText(record->frmno.value_or(QString()));
    states->setText(record->frmstate.value_or(QString()));
    name->setText(QStringLiteral("出勤事由: ") + record->reason.value_or(QString()));
    qingjiatime->setText(QStringLiteral("出勤时间: ") + fieldpieces::first(record->overtimedate) +
                         QLatin1Char(' ') + fieldpieces::first(record->starttime) + QStringLiteral(" - ") +
                         fieldpieces::first(record->endtime));
    reasons->setText(QStringLiteral("时数:") + record->d.value_or(QString()) + QStringLiteral(" - ") +
                     record->hours.value_or(QString()));
    showNextSigner(record->nextsigner);
    // Layout runs after the labels change so that it measures the new texts.
    layoutViews();
}
