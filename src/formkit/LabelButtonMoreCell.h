#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelButtonMoreRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// Title and value, two 30-point-high buttons centred at 44 % and 66.5 % of the width (each a fifth
// of the width wide), and a 30 x 30 button 16 points from the right edge. The value ends 54 points
// from the right edge, so it never runs under the right button.
class LabelButtonMoreCell : public BaseCell, public LabelButtonMoreFormableRow {
    Q_OBJECT
public:
    explicit LabelButtonMoreCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }
    ui::Button* rowRightButton() override { return rightButton; }
    ui::Button* rowMidnoeButton() override { return midnoeButton; }
    ui::Button* rowMidtwoButton() override { return midtwoButton; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
    QPointer<ui::Button> midnoeButton;
    QPointer<ui::Button> midtwoButton;
    QPointer<ui::Button> rightButton;
};

} // namespace formkit
