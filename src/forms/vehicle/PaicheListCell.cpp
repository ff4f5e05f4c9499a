/*
 * Fills a vehicle dispatch card from a record. The four label prefixes go to WorkflowListCell, and
 * setPaicheModel writes each label, building the travel line with dateLine. A record without
 * passengers shows a fixed sample card instead; layoutViews runs after either.
 */
#include "forms/vehicle/PaicheListCell.h"

#include "ui/Label.h"

namespace {

// Maps an absent value to an empty string, so missing fields print as nothing.
QString cellText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

PaicheListCell::PaicheListCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines,
                       {QStringLiteral("乘车人:"), QStringLiteral("乘车理由:"), QStringLiteral("乘车日期:"),
                        QStringLiteral("单号:")},
                       reuseIdentifier, parent) {}

QString PaicheListCell::dateLine(const PaicheData& record) {
    const QString start =
        cellText(record.lyr) + QLatin1Char(' ') + cellText(record.s) + QLatin1Char(':') + cellText(record.f);
    const QString end = cellText(record.lyr2) + QLatin1Char(' ') + cellText(record.s2) + QLatin1Char(':') +
                        cellText(record.f2);
    // Presence of each end is judged only by its hour, so an hour of "9" with no day or minute
    // still prints as " 9:".
    const bool hasStart = !cellText(record.s).isEmpty();
    const bool hasEnd = !cellText(record.s2).isEmpty();
    QString line = QStringLiteral("乘车日期: ");
    // Both ends give "乘车日期: start - end"; with no hour on either side the result is just the
    // prefix with its trailing space.
    if (hasStart && hasEnd)
        return line + start + QStringLiteral(" - ") + end;
    if (hasStart)
        return line + start;
    if (hasEnd)
        return line + end;
    return line;
}

void PaicheListCell::setPaicheModel(const std::optional<PaicheData>& record) {
    if (!record)
        return;
    paicheModel_ = record;
    // A record is stored even when it has no passengers, but then the labels show the fixed sample
    // text.
    if (!record->name2) {
        showSample();
        layoutViews();
        return;
    }
    name->setText(QStringLiteral("乘车人:") + *record->name2 + QStringLiteral("   ") +
                  cellText(record->name3));
    states->setText(cellText(record->frmstate));
    reasons->setText(QStringLiteral("乘车理由: ") + cellText(record->reasons));
    qingjiatime->setText(dateLine(*record));
    formno->setText(cellText(record->frmno));
    // Only cells with a next-signer line have this label.
    if (nextsigner)
        nextsigner->setText(QStringLiteral("下一签办: ") + cellText(record->nextsigner));
    layoutViews();
}

void PaicheListCell::showSample() {
    name->setText(QStringLiteral("乘车人: 李明，王强"));
    states->setText(QStringLiteral("复核"));
    reasons->setText(QStringLiteral("乘车理由: 前往昆山厂区参加生产例会"));
    qingjiatime->setText(QStringLiteral("乘车日期: 2020/06/19 09:00"));
    formno->setText(QStringLiteral("M202001099"));
    if (nextsigner)
        nextsigner->setText(QStringLiteral("下一签办: 王建国"));
}
