#pragma once

#include "formkit/TextViewCell.h"
#include "formkit/TextViewScanRowMaker.h"
#include "ui/Button.h"

namespace formkit {

// The text view cell with a 30 x 30 button 16 points from the right edge; the text view ends 16
// points before the button.
class TextViewScanCell : public TextViewCell, public TextViewScanFormableRow {
    Q_OBJECT
public:
    explicit TextViewScanCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::TextView* rowTextView() override { return textView; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }
    ui::Button* rowRightButton() override { return rightButton; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Button> rightButton;

protected:
    int rightReserve() const override { return 16 + 30; }
};

} // namespace formkit
