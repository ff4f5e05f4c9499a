/*
 * Builds the cell with two styled middle buttons, a right button, a title and a value. On each
 * layout it places the middle buttons by fractions of the width, centres every button vertically
 * and keeps the value clear of the right button.
 */
#include "formkit/LabelButtonMoreCell.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

namespace {

// Shared look of both middle buttons: a white 17-point title that turns light grey while
// highlighted, and 5-point corners.
ui::Button* makeMiddleButton(QWidget* parent) {
    auto* button = new ui::Button(parent);
    button->setFont(ui::Style::systemFont(17));
    button->setTitleColor(Qt::white);
    button->setTitleColor(ui::Style::lightGray(), ui::Button::State::Highlighted);
    button->setCornerRadius(5);
    return button;
}

} // namespace

LabelButtonMoreCell::LabelButtonMoreCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void LabelButtonMoreCell::setup() {
    BaseCell::setup();
    midnoeButton = makeMiddleButton(contentView());
    midtwoButton = makeMiddleButton(contentView());
    rightButton = new ui::Button(contentView());
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(Qt::black);
    subTitleLabel->setAlignment(Qt::AlignLeft);
    subTitleLabel->setFont(ui::Style::systemFont16());
}

void LabelButtonMoreCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    // For a 375-point width, each middle button is 75 wide (integer division). Their centres are
    // int(165.0) = 165 and int(249.375) = 249, so they start at 165 - 37 = 128 and 249 - 37 = 212.
    const int middleWidth = bounds.width() / 5;
    const int middleTop = (bounds.height() - 30) / 2;
    midnoeButton->setGeometry(int(bounds.width() * 0.44) - middleWidth / 2, middleTop, middleWidth, 30);
    midtwoButton->setGeometry(int(bounds.width() * 0.665) - middleWidth / 2, middleTop, middleWidth, 30);
    // Uses the same top as the middle buttons, so all three buttons line up.
    rightButton->setGeometry(bounds.width() - 16 - 30, middleTop, 30, 30);
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int left = 16 + titleWidth + 16;
    subTitleLabel->setGeometry(left, 0, std::max(0, bounds.width() - 54 - left), bounds.height());
}

} // namespace formkit
