/*
 * Fills a trip-extension list card. The constructors choose the card's optional lines and set its
 * three captions. setModel keeps the record and writes its texts through ChuchaiCell's helpers.
 */
#include "forms/tripext/ChuchaiyanqiCell.h"

#include "forms/trip/ChuchaiCell.h"

// The plain card has the next-signer line and no void button.
ChuchaiyanqiCell::ChuchaiyanqiCell(QWidget* parent)
    : ChuchaiyanqiCell({.nextSigner = true, .voidButton = false, .extraLine = true},
                       QStringLiteral("ChuchaiyanqiCell"), parent) {}

ChuchaiyanqiCell::ChuchaiyanqiCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent)
    : WorkflowListCell(lines, {}, reuseIdentifier, parent) {
    ChuchaiCell::showCaptions(this, QStringLiteral("出差地点:"), QStringLiteral("延期天数:"),
                              QStringLiteral("延期时间:"));
}

void ChuchaiyanqiCell::setModel(const std::optional<ChuchaiyanqiData>& record) {
    // An empty optional leaves both the stored model and the labels unchanged.
    if (!record)
        return;
    model_ = record;
    // showTrip receives whether applyno is present, not its value; an absent text field shows its
    // caption followed by nothing.
    ChuchaiCell::showTrip(
        this, record->applyno.has_value(),
        {.name = QStringLiteral("延期事由: ") + record->delaydesc.value_or(QString()),
         .reasons = QStringLiteral("出差地点: ") + record->place.value_or(QString()),
         .address = QStringLiteral("延期天数: ") + record->days.value_or(QString()),
         .datetime = TripCardTexts::period(QStringLiteral("延期时间: "), record->startdate, record->startTime,
                                           record->enddate, record->endTime),
         .formno = record->frmno.value_or(QString()),
         .states = record->frmstate.value_or(QString()),
         .nextsigner = record->nextsigner});
}
