#pragma once

#include "formkit/LabelCell.h"
#include "formkit/LabelFormablePer.h"

namespace formkit {

// Looks exactly like `LabelCell`, for the label rows whose value the screen fills itself.
class LabelPerCell : public LabelCell, public LabelFormablePerRow {
    Q_OBJECT
public:
    explicit LabelPerCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }
};

} // namespace formkit
