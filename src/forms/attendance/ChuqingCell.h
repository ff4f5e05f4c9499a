#pragma once

#include "forms/attendance/ChuqingModel.h"
#include "forms/common/WorkflowListCell.h"

// The attendance card of the in-signing list: reason and state, shift with hours and form number,
// date and times, next signer. A record without an applicant shows an empty card.
class ChuqingCell : public WorkflowListCell {
    Q_OBJECT
public:
    explicit ChuqingCell(QWidget* parent = nullptr);

    std::optional<ChuqingData> model() const { return model_; }
    // None changes nothing; a record rewrites every label.
    void setModel(const std::optional<ChuqingData>& record);

protected:
    ChuqingCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent);

private:
    std::optional<ChuqingData> model_;
};
