/*
 * Once a view is made, connects its button, if the view offers one, to buttonAction. A tap then
 * runs the stored closure; while no closure is set, a tap does nothing.
 */
#include "formkit/ButtonHeaderFooterMaker.h"

#include "ui/Button.h"

namespace formkit {

ButtonHeaderFooterMaker& ButtonHeaderFooterMaker::onButtonClick(std::function<void()> closure) {
    buttonClick = std::move(closure);
    return *this;
}

void ButtonHeaderFooterMaker::viewCreated(QWidget* view) {
    if (auto* formable = dynamic_cast<ButtonFormableView*>(view))
        if (ui::Button* button = formable->viewButton())
            button->addTarget(this, &ButtonHeaderFooterMaker::buttonAction);
}

void ButtonHeaderFooterMaker::buttonAction() {
    if (buttonClick)
        buttonClick();
}

} // namespace formkit
