/*
 * Builds text view rows whose cell has a right-edge button. The setters store closures and return
 * the maker for chaining. After the base sets up a new cell, the button's taps are routed to
 * rightButtonAction, which runs the stored closure.
 */
#include "formkit/TextViewScanRowMaker.h"

#include "ui/Button.h"

namespace formkit {

TextViewScanRowMaker& TextViewScanRowMaker::setOnRightButtonClick(std::function<void()> closure) {
    onRightButtonClick = std::move(closure);
    return *this;
}

TextViewScanRowMaker& TextViewScanRowMaker::setOnLimitAlert(std::function<void(int)> closure) {
    onLimitAlert = std::move(closure);
    return *this;
}

TextViewScanRowMaker& TextViewScanRowMaker::setOnTextChanged(std::function<void(const QString&)> closure) {
    onTextChanged = std::move(closure);
    return *this;
}

void TextViewScanRowMaker::cellCreated(BaseCell* cell) {
    TextViewRowMaker::cellCreated(cell);
    // A cell whose row has no right button gets no tap target.
    if (ui::Button* button = dynamic_cast<TextViewScanFormableRow*>(cell)->rowRightButton())
        button->addTarget(this, &TextViewScanRowMaker::rightButtonAction);
}

void TextViewScanRowMaker::rightButtonAction() {
    if (onRightButtonClick)
        onRightButtonClick();
}

} // namespace formkit
