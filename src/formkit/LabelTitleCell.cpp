/*
 * Builds a cell with one blue 17-point label, centred in the content view at its fitted size and
 * never wider than the view.
 */
#include "formkit/LabelTitleCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

#include <cmath>

namespace formkit {

LabelTitleCell::LabelTitleCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void LabelTitleCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
}

void LabelTitleCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const QSizeF size = titleLabel->sizeThatFits(bounds.width());
    const int width = std::min(int(std::ceil(size.width())), bounds.width());
    const int height = int(std::ceil(size.height()));
    // A 300×40 view and a text fitting 120.3×20.5 round up to 121×21, so the label lands at (89,
    // 9).
    titleLabel->setGeometry((bounds.width() - width) / 2, (bounds.height() - height) / 2, width, height);
}

} // namespace formkit
