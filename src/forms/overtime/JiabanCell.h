#pragma once

#include "forms/common/WorkflowListCell.h"
#include "forms/overtime/JiabanModel.h"

// The overtime list card of the in-signing list: reason and state, continuous shift and form
// number, date and times, next signer. A record without an applicant shows an empty card.
class JiabanCell : public WorkflowListCell {
    Q_OBJECT
public:
    explicit JiabanCell(QWidget* parent = nullptr);

    std::optional<JiabanData> model() const { return model_; }
    // None changes nothing; a record rewrites every label.
    void setModel(const std::optional<JiabanData>& record);

protected:
    JiabanCell(const Lines& lines, const QString& reuseIdentifier, QWidget* parent);

private:
    std::optional<JiabanData> model_;
};
