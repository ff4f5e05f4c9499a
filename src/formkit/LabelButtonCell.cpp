/*
 * Builds the title, value and right-button cell and lays it out on one line.
 */
#include "formkit/LabelButtonCell.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelButtonCell::LabelButtonCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void LabelButtonCell::setup() {
    BaseCell::setup();
    rightButton = new ui::Button(contentView());
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(Qt::black);
    subTitleLabel->setAlignment(Qt::AlignLeft);
    subTitleLabel->setFont(ui::Style::systemFont16());
}

void LabelButtonCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    // In a 375 x 40 view the button lands at (329, 5).
    rightButton->setGeometry(bounds.width() - 16 - 30, (bounds.height() - 30) / 2, 30, 30);
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int left = 16 + titleWidth + 16;
    // The 54 points are the 16-point margin, the 30-point button and an 8-point gap. For example,
    // a 100-point title starts the value at 132 with width 375 - 54 - 132 = 189; a very wide title
    // clamps the width to 0.
    subTitleLabel->setGeometry(left, 0, std::max(0, bounds.width() - 54 - left), bounds.height());
}

} // namespace formkit
