#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/vehicle/PaicheModel.h"

// The vehicle dispatch card: passengers and state, reason and form number, the travel times (and
// the next signer in the in-signing list). A record without passengers shows the sample card.
class PaicheListCell : public WorkflowListCell {
    Q_OBJECT
public:
    PaicheListCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent = nullptr);

    std::optional<PaicheData> paicheModel() const { return paicheModel_; }
    // None changes nothing; a record rewrites every label.
    void setPaicheModel(const std::optional<PaicheData>& record);

    // "乘车日期: " with the start and/or the end, each shown when its hour is present.
    static QString dateLine(const PaicheData& record);

private:
    void showSample();

    std::optional<PaicheData> paicheModel_;
};
