/*
 * A cell with a blue 17-point title on the left and a switch on the right.
 */
#include "formkit/SwitchCell.h"

#include "ui/Style.h"

namespace formkit {

SwitchCell::SwitchCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void SwitchCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    switchButton = new ui::Switch(contentView());
}

void SwitchCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    titleLabel->setGeometry(16, 0, int(fittingWidth(titleLabel)), bounds.height());
    const QSize size = switchButton->sizeHint();
    // The switch keeps its size hint, sits 16 points from the right and is centred vertically: in
    // 320×44 a 51×31 hint lands at (253, 6).
    switchButton->setGeometry(bounds.width() - 16 - size.width(), (bounds.height() - size.height()) / 2,
                              size.width(), size.height());
}

} // namespace formkit
