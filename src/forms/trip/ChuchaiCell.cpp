/*
 * Fills business-trip list cards. TripCardTexts::period formats the date-time line, the
 * constructor writes the captions, and showTrip writes a card's labels from prepared texts or
 * blanks the card. setModel stores a record, turns its optional fields into texts (missing ones
 * become empty) and passes them to showTrip. The static helpers take any WorkflowListCell, so
 * other card types can use them.
 */
#include "forms/trip/ChuchaiCell.h"

#include "ui/Label.h"

// Missing parts become empty text, but the separators always stay. With every part missing, the
// result is the caption followed by two spaces, " - " and one space.
QString TripCardTexts::period(const QString& caption, const std::optional<QString>& startdate,
                              const std::optional<QString>& starttime, const std::optional<QString>& enddate,
                              const std::optional<QString>& endtime) {
    return caption + startdate.value_or(QString()) + QStringLiteral("  ") + starttime.value_or(QString()) +
           QStringLiteral(" - ") + enddate.value_or(QString()) + QLatin1Char(' ') +
           endtime.value_or(QString());
}

ChuchaiCell::ChuchaiCell(QWidget* parent)
    : ChuchaiCell({.nextSigner = true, .voidButton = false, .extraLine = true}, QStringLiteral("ChuchaiCell"),
                  parent) {}

ChuchaiCell::ChuchaiCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines, {}, reuseIdentifier, parent) {
    // The captions are set as soon as the card is built, so a card that never gets a record still
    // shows caption words.
    showCaptions(this, QStringLiteral("出差事由:"), QStringLiteral("出差地点:"), QStringLiteral("出差时间:"));
}

void ChuchaiCell::showCaptions(WorkflowListCell* cell, const QString& reason, const QString& place,
                               const QString& period) {
    cell->name->setText(QStringLiteral("单号:"));
    cell->reasons->setText(reason);
    cell->address->setText(place);
    cell->qingjiatime->setText(period);
    cell->formno->setText(QStringLiteral("天数:"));
    cell->layoutViews();
}

void ChuchaiCell::showTrip(WorkflowListCell* cell, bool shown, const TripCardTexts& texts) {
    // A record without a deputy arrives here with shown false. Every label is blanked and laid out
    // again, and none of the texts are used.
    if (!shown) {
        cell->blankAll();
        cell->layoutViews();
        return;
    }
    cell->formno->setText(texts.formno);
    cell->states->setText(texts.states);
    cell->name->setText(texts.name);
    cell->address->setText(texts.address);
    cell->qingjiatime->setText(texts.datetime);
    cell->reasons->setText(texts.reasons);
    cell->showNextSigner(texts.nextsigner);
    cell->layoutViews();
}

void ChuchaiCell::setModel(const std::optional<ChuchaiData>& record) {
    // A null record returns before model_ is touched, so the card keeps its previous record and
    // labels.
    if (!record)
        return;
    // The record is stored even when the card is then blanked for lacking a deputy, so model()
    // still returns it.
    model_ = record;
    // The labels do not carry what their member names say: name gets the reason, reasons gets the
    // place and address gets the days.
    showTrip(this, record->agentman.has_value(),
             {.name = QStringLiteral("出差事由: ") + record->reason.value_or(QString()),
              .reasons = QStringLiteral("出差地点:") + record->address.value_or(QString()),
              .address = QStringLiteral("出差天数: ") + record->days.value_or(QString()),
              .datetime = TripCardTexts::period(QStringLiteral("出差时间: "), record->startdate,
                                                record->starttime, record->enddate, record->endtime),
              .formno = record->frmno.value_or(QString()),
              .states = record->frmstate.value_or(QString()),
              .nextsigner = record->nextsigner});
}
