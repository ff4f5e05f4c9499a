/*
 * Places the title at its one-line width, 16 points from the left. The check group starts 8 points
 * after the title and the subtitle 16 points after it, and both stretch to 16 points from the
 * right edge. With a 60-point title in a 375-point cell, the group spans x 84 to 359 and the
 * subtitle spans x 92 to 359.
 */
#include "formkit/CheckButtonCell.h"

#include "ui/Style.h"

namespace formkit {

CheckButtonCell::CheckButtonCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void CheckButtonCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    checkGroupView = new CheckGroupView(contentView());
    // Created after the group, so the subtitle lies above it; turning its interaction off leaves
    // taps on that span to the group.
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(Qt::black);
    subTitleLabel->setAlignment(Qt::AlignLeft);
    subTitleLabel->setFont(ui::Style::systemFont16());
    subTitleLabel->setUserInteractionEnabled(false);
}

void CheckButtonCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int groupLeft = 16 + titleWidth + 8;
    // std::max keeps the width at zero when a long title pushes the group's left edge past the
    // right margin.
    checkGroupView->setGeometry(groupLeft, 0, std::max(0, bounds.width() - 16 - groupLeft), bounds.height());
    const int subTitleLeft = 16 + titleWidth + 16;
    subTitleLabel->setGeometry(subTitleLeft, 0, std::max(0, bounds.width() - 16 - subTitleLeft),
                               bounds.height());
}

} // namespace formkit
