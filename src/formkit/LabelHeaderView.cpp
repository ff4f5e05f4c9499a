/*
 * Builds the header's clipped image and its multiline grey text. It lays them out on each layout
 * and places the text by the image after the first refresh.
 */
#include "formkit/LabelHeaderView.h"

#include "ui/Style.h"

namespace formkit {

LabelHeaderView::LabelHeaderView(QWidget* parent) : BaseHeaderFooterView(parent) {
    setup();
}

void LabelHeaderView::setup() {
    titleImageView = new ui::ImageView(contentView());
    titleImageView->setClipsToBounds(true);
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(ui::Style::lightGray());
    titleLabel->setFont(ui::Style::systemFont(14));
    titleLabel->setNumberOfLines(0);
    // Puts the text below the image in stacking order, so the image shows wherever the two
    // overlap.
    titleLabel->lower();
}

void LabelHeaderView::refresh(ViewMaker&) {
    refreshed_ = true;
    // Lays out again at once, so the text moves to its place for after a refresh.
    layoutContent();
}

int LabelHeaderView::textLeft() const {
    // geometry().right() is the last pixel column, hence the +1. For example, a 24-wide image at x
    // 20 gives 43 + 1 + 5 = 49.
    if (!titleImageView->image().isNull())
        return titleImageView->geometry().right() + 1 + 5;
    return 20;
}

void LabelHeaderView::layoutContent() {
    const QRect bounds = contentView()->rect();
    const QSize imageSize = titleImageView->image().isNull() ? QSize() : titleImageView->image().size();
    // The image is placed before the text because textLeft reads this new geometry.
    titleImageView->setGeometry(20, (bounds.height() - imageSize.height()) / 2, imageSize.width(),
                                imageSize.height());
    // Before the first refresh the text keeps 20 points from both edges; after it, only the left.
    const int left = refreshed_ ? textLeft() : 20;
    const int right = refreshed_ ? bounds.width() : bounds.width() - 20;
    titleLabel->setGeometry(left, 0, std::max(0, right - left), bounds.height());
}

} // namespace formkit
