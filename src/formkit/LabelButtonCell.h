#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelButtonRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// Title, value and a 30 x 30 button 16 points from the right edge. The value always ends 54 points
// from the right edge, so it never runs under the button.
class LabelButtonCell : public BaseCell, public LabelButtonFormableRow {
    Q_OBJECT
public:
    explicit LabelButtonCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }
    ui::Button* rowRightButton() override { return rightButton; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
    QPointer<ui::Button> rightButton;
};

} // namespace formkit
