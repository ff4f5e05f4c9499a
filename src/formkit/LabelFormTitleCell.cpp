/*
 * Creates the single centred blue value label and sizes it to its text, centred in the row.
 */
#include "formkit/LabelFormTitleCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

#include <cmath>

namespace formkit {

LabelFormTitleCell::LabelFormTitleCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

// Only the value label is created; titleLabel stays null, so rowTitleLabel returns a null pointer.
void LabelFormTitleCell::setup() {
    BaseCell::setup();
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(QColor(0, 0, 255));
    subTitleLabel->setAlignment(Qt::AlignHCenter);
    subTitleLabel->setFont(ui::Style::systemFont(16));
}

void LabelFormTitleCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const QSizeF size = subTitleLabel->sizeThatFits(bounds.width());
    // The fitted size is rounded up and the width is capped to the row. For example, text fitting
    // 120.3 x 19.1 in a 375 x 40 view becomes 121 x 20 at (127, 10).
    const int width = std::min(int(std::ceil(size.width())), bounds.width());
    const int height = int(std::ceil(size.height()));
    subTitleLabel->setGeometry((bounds.width() - width) / 2, (bounds.height() - height) / 2, width, height);
}

} // namespace formkit
