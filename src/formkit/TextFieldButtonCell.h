#pragma once

#include "formkit/BaseCell.h"
#include "formkit/TextFieldButtonRowMaker.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"

#include <QPointer>

namespace formkit {

// From the right edge: 16, a 30 x 30 right button, 10, a 20 x 20 left icon over the last 10
// points of the field, the field, 16, the title, 16. The left button takes taps on 30 x 30 points
// centred on its icon.
class TextFieldButtonCell : public BaseCell, public virtual TextFieldButtonFormableRow {
    Q_OBJECT
public:
    explicit TextFieldButtonCell(QWidget* parent = nullptr);

    ui::TextField* rowTextField() override { return textField; }
    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Button* rowLeftButton() override { return leftButton; }
    ui::Button* rowRightButton() override { return rightButton; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::TextField> textField;
    QPointer<ui::Label> titleLabel;
    QPointer<ui::Button> leftButton;
    QPointer<ui::Button> rightButton;
};

} // namespace formkit
