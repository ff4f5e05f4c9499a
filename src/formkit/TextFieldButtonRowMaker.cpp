/*
 * Extends the text field row with two buttons whose taps run optional closures. cellCreated first
 * does the text field wiring, then targets each button the cell provides. update enables both
 * buttons exactly when the row is enabled, and wraps that step in the shared text field update.
 */
#include "formkit/TextFieldButtonRowMaker.h"

#include "ui/Button.h"

namespace formkit {

// Returns the maker so the setters can be chained.
TextFieldButtonRowMaker& TextFieldButtonRowMaker::setOnLeftButtonClick(std::function<void()> closure) {
    onLeftButtonClick = std::move(closure);
    return *this;
}

TextFieldButtonRowMaker& TextFieldButtonRowMaker::setOnRightButtonClick(std::function<void()> closure) {
    onRightButtonClick = std::move(closure);
    return *this;
}

void TextFieldButtonRowMaker::cellCreated(BaseCell* cell) {
    TextFieldRowMaker::cellCreated(cell);
    auto* buttons = dynamic_cast<TextFieldButtonFormableRow*>(cell);
    if (ui::Button* left = buttons->rowLeftButton())
        left->addTarget(this, &TextFieldButtonRowMaker::leftButtonAction);
    if (ui::Button* right = buttons->rowRightButton())
        right->addTarget(this, &TextFieldButtonRowMaker::rightButtonAction);
}

void TextFieldButtonRowMaker::update() {
    // RowMaker::update is called directly, so the selection style and updateTextField below repeat
    // what TextFieldRowMaker::update does.
    RowMaker::update();
    cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    auto* buttons = dynamic_cast<TextFieldButtonFormableRow*>(cellInstance());
    if (ui::Button* left = buttons->rowLeftButton())
        left->setEnabled(enabled());
    if (ui::Button* right = buttons->rowRightButton())
        right->setEnabled(enabled());
    updateTextField();
}

// With no closure set, a tap does nothing.
void TextFieldButtonRowMaker::leftButtonAction() {
    if (onLeftButtonClick)
        onLeftButtonClick();
}

void TextFieldButtonRowMaker::rightButtonAction() {
    if (onRightButtonClick)
        onRightButtonClick();
}

} // namespace formkit
