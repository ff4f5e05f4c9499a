/*
 * Fills a leave-list card from one leave record. The constructor passes the base workflow card its
 * four caption texts along with the line flags that each subclass chooses. The next-signer label
 * is checked before it is written, because it may be absent.
 */
#include "forms/leave/QingjiaListCell.h"

#include "forms/common/FieldPieces.h"
#include "ui/Label.h"

QingjiaListCell::QingjiaListCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines,
                       {QStringLiteral("代理人:"), QStringLiteral("请假事由:"), QStringLiteral("请假时间:"),
                        QStringLiteral("单号:")},
                       reuseIdentifier, parent) {}

void QingjiaListCell::setQingjiaModel(const std::optional<QingjiaData>& record) {
    if (!record)
        return;
    // The record is stored before the agent check, so qingjiaModel() also returns a record that
    // has no agent.
    qingjiaModel_ = record;
    if (!record->agentman) {
        // A record without an agent blanks every label but still lays the card out again.
        blankAll();
        layoutViews();
        return;
    }
    name->setText(QStringLiteral("代理人:") + *record->agentman);
    states->setText(record->frmstate.value_or(QString()));
    reasons->setText(QStringLiteral("请假事由: ") + record->daysdescription.value_or(QString()));
    // Only the first piece of each comma-joined per-line field is used. For example, an fdate of
    // "A,B" shows "A", placed before the first time piece, a dash, the first end date and the
    // first end time.
    qingjiatime->setText(QStringLiteral("请假时间: ") + fieldpieces::first(record->fdate) + QLatin1Char(' ') +
                         fieldpieces::first(record->ftime) + QStringLiteral(" - ") +
                         fieldpieces::first(record->tdate) + QLatin1Char(' ') +
                         fieldpieces::first(record->ttime));
    formno->setText(record->frmno.value_or(QString()));
    if (nextsigner)
        nextsigner->setText(QStringLiteral("下一签办: ") + record->nextsigner.value_or(QString()));
    layoutViews();
}
