#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/trip/ChuchaiModel.h"

// What a trip card shows, shared with the extension cards: the reason, the place, the days with
// the form number, the period and the state; `nextsigner` in the in-signing list.
struct TripCardTexts {
    QString name;     // "出差事由: …"
    QString reasons;  // "出差地点:…"
    QString address;  // "出差天数: …"
    QString datetime; // "出差时间: …"
    QString formno;
    QString states;
    std::optional<QString> nextsigner;

    // "<caption>" + start date, two spaces, start time, " - ", end date, one space, end time.
    static QString period(const QString& caption, const std::optional<QString>& startdate,
                          const std::optional<QString>& starttime, const std::optional<QString>& enddate,
                          const std::optional<QString>& endtime);
};

// The business-trip card of the in-signing list: reason and state, place, days and form number,
// dates and times, next signer. A record without a deputy shows an empty card.
class ChuchaiCell : public WorkflowListCell {
    Q_OBJECT
public:
    explicit ChuchaiCell(QWidget* parent = nullptr);

    std::optional<ChuchaiData> model() const { return model_; }
    // None changes nothing; a record rewrites every label.
    void setModel(const std::optional<ChuchaiData>& record);

    // The five lines of a trip card, as in the trip and extension lists; without `shown` a blank card.
    static void showTrip(WorkflowListCell* cell, bool shown, const TripCardTexts& texts);
    // The cards' starting captions.
    static void showCaptions(WorkflowListCell* cell, const QString& reason, const QString& place,
                             const QString& period);

protected:
    ChuchaiCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent);

private:
    std::optional<ChuchaiData> model_;
};
