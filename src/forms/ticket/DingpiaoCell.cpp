/*
 * Fills a ticket-booking card from one record. The Lines chosen at construction decide whether the
 * card has a next-signer line and a void button.
 */
#include "forms/ticket/DingpiaoCell.h"

#include "ui/Label.h"

DingpiaoCell::DingpiaoCell(QWidget* parent)
    : DingpiaoCell({.nextSigner = true, .voidButton = false, .extraLine = true},
                   QStringLiteral("DingpiaoCell"), parent) {}

DingpiaoCell::DingpiaoCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines, {}, reuseIdentifier, parent) {}

void DingpiaoCell::setModel(const std::optional<DingpiaoData>& record) {
    if (!record)
        return;
    model_ = record;
    // A record without a form number blanks every label and lays out an empty card instead of
    // partial data.
    if (!record->frmno) {
        blankAll();
        layoutViews();
        return;
    }
    // Each missing field shows as empty text after its caption.
    auto text = [](const std::optional<QString>& value) { return value.value_or(QString()); };
    name->setText(QStringLiteral("购票事由:") + text(record->reason));
    states->setText(text(record->frmstate));
    reasons->setText(QStringLiteral("行程说明:") + text(record->routing));
    address->setText(QStringLiteral("购票类型:") + text(record->tpye));
    formno->setText(*record->frmno);
    // Begin and end are joined by a hyphen, so a missing end leaves the hyphen trailing.
    qingjiatime->setText(QStringLiteral("行程日期:") + text(record->begin) + QLatin1Char('-') +
                         text(record->end));
    // Guarded because cards built without the next-signer line may not have this label.
    if (nextsigner)
        nextsigner->setText(QStringLiteral("下一签办:") + text(record->nextsigner));
    // Lays out once, after every text has been set.
    layoutViews();
}
