/*
 * Creates the label cell's blue title and black value, and lays them out side by side.
 */
#include "formkit/LabelCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelCell::LabelCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void LabelCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(Qt::black);
    subTitleLabel->setAlignment(Qt::AlignLeft);
    subTitleLabel->setFont(ui::Style::systemFont16());
}

void LabelCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    // For example, a 90-point title starts the value at 122, and in a 375-wide view it spans 375 -
    // 16 - 122 = 237 points; the width clamps to 0 when the title is too wide.
    const int left = 16 + titleWidth + 16;
    subTitleLabel->setGeometry(left, 0, std::max(0, bounds.width() - 16 - left), bounds.height());
}

} // namespace formkit
