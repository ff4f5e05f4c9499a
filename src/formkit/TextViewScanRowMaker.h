#pragma once

#include "formkit/TextViewRowMaker.h"

namespace ui {
class Button;
}

namespace formkit {

class TextViewScanFormableRow : public virtual TextViewFormableRow {
public:
    virtual ui::Button* rowRightButton() = 0;
};

// The text view row with a scan button at its right edge, whose taps it reports.
class TextViewScanRowMaker : public TextViewRowMaker {
    Q_OBJECT
public:
    using CellProtocol = TextViewScanFormableRow;
    using TextViewRowMaker::TextViewRowMaker;

    std::function<void()> onRightButtonClick;

    TextViewScanRowMaker& setOnRightButtonClick(std::function<void()> closure);
    TextViewScanRowMaker& setOnLimitAlert(std::function<void(int)> closure);
    TextViewScanRowMaker& setOnTextChanged(std::function<void(const QString&)> closure);

    void cellCreated(BaseCell* cell) override;
    void rightButtonAction();
};

} // namespace formkit
