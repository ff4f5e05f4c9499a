#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/ticket/DingpiaoModel.h"

// The ticket-booking card of the in-signing list: purchase reason and state, itinerary, ticket
// type and form number, travel dates, next signer. A record without a form number shows an empty
// card.
class DingpiaoCell : public WorkflowListCell {
    Q_OBJECT
public:
    explicit DingpiaoCell(QWidget* parent = nullptr);

    std::optional<DingpiaoData> model() const { return model_; }
    // None changes nothing; a record rewrites every label.
    void setModel(const std::optional<DingpiaoData>& record);

protected:
    DingpiaoCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent);

private:
    std::optional<DingpiaoData> model_;
};
