/*
 * Fills an overtime list card from one `JiabanData` record. The default constructor shows the
 * next-signer line and hides the void button. The other constructor lets cards such as
 * `JiabanCellBH` choose their own lines and reuse identifier.
 */
#include "forms/overtime/JiabanCell.h"

#include "forms/common/FieldPieces.h"
#include "ui/Label.h"

JiabanCell::JiabanCell(QWidget* parent)
    : JiabanCell({.nextSigner = true, .voidButton = false}, QStringLiteral("JiabanCell"), parent) {}

JiabanCell::JiabanCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines,
                       {QStringLiteral("单号:"), QStringLiteral("加班事由:"), QStringLiteral("加班时间:"),
                        QStringLiteral("连班:")},
                       reuseIdentifier, parent) {}

void JiabanCell::setModel(const std::optional<JiabanData>& record) {
    // A null record leaves both the card and the stored model unchanged.
    if (!record)
        return;
    model_ = record;
    // A record without `applyman` is still stored, but every field is blanked.
    if (!record->applyman) {
        blankAll();
        layoutViews();
        return;
    }
    formno->setText(record->frmno.value_or(QString()));
    states->setText(record->frmstate.value_or(QString()));
    name->setText(QStringLiteral("加班事由: ") + record->reason.value_or(QString()));
    qingjiatime->setText(QStringLiteral("加班时间: ") + fieldpieces::first(record->overtimedate) +
                         QLatin1Char(' ') + fieldpieces::first(record->starttime) + QStringLiteral(" - ") +
                         fieldpieces::first(record->endtime));
    // Only `allwork` exactly "1" shows "是"; an empty or any other value shows "否".
    reasons->setText(record->allwork == QStringLiteral("1") ? QStringLiteral("连班: 是")
                                                            : QStringLiteral("连班: 否"));
    showNextSigner(record->nextsigner);
    layoutViews();
}
