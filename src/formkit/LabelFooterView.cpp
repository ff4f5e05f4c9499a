/*
 * Centres the footer's text and lays out the image and text for the footer.
 */
#include "formkit/LabelFooterView.h"

namespace formkit {

LabelFooterView::LabelFooterView(QWidget* parent) : LabelHeaderView(parent) {
    titleLabel->setAlignment(Qt::AlignHCenter);
}

void LabelFooterView::layoutContent() {
    const QRect bounds = contentView()->rect();
    const QSize imageSize = titleImageView->image().isNull() ? QSize() : titleImageView->image().size();
    titleImageView->setGeometry(20, (bounds.height() - imageSize.height()) / 2, imageSize.width(),
                                imageSize.height());
    // The text moves to 50 only after a refresh with an image present; otherwise it starts at 20.
    const int left = refreshed_ && !titleImageView->image().isNull() ? 50 : 20;
    titleLabel->setGeometry(left, 0, std::max(0, bounds.width() - 20 - left), bounds.height());
}

} // namespace formkit
