/*
 * Builds one styled button in the content view and centres it vertically on each layout; enabling
 * it switches its background between blue and light grey. With content bounds of 375 by 60, the
 * button lands at (16, 5) and measures 343 by 50.
 */
#include "formkit/ButtonFooterView.h"

#include "ui/Style.h"

namespace formkit {

ButtonFooterView::ButtonFooterView(QWidget* parent) : BaseHeaderFooterView(parent) {
    setup();
}

void ButtonFooterView::setup() {
    button = new ui::Button(contentView());
    button->setFont(ui::Style::systemFont(17));
    button->setTitleColor(Qt::white);
    button->setTitleColor(ui::Style::lightGray(), ui::Button::State::Highlighted);
    button->setCornerRadius(5);
}

void ButtonFooterView::setButtonEnabled(bool enabled) {
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
}

void ButtonFooterView::layoutContent() {
    const QRect bounds = contentView()->rect();
    // std::max keeps the width at zero when the view is narrower than the 32 points of side
    // margins.
    button->setGeometry(16, (bounds.height() - 50) / 2, std::max(0, bounds.width() - 32), 50);
}

} // namespace formkit
