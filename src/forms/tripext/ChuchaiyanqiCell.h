#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/tripext/ChuchaiyanqiModel.h"

// The trip-extension card of the in-signing list: reason and state, place, extension days and
// form number, the extension's period, next signer. A record without an applicant number shows an
// empty card.
class ChuchaiyanqiCell : public WorkflowListCell {
    Q_OBJECT
public:
    explicit ChuchaiyanqiCell(QWidget* parent = nullptr);

    std::optional<ChuchaiyanqiData> model() const { return model_; }
    // None changes nothing; a record rewrites every label.
    void setModel(const std::optional<ChuchaiyanqiData>& record);

protected:
    ChuchaiyanqiCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent);

private:
    std::optional<ChuchaiyanqiData> model_;
};
