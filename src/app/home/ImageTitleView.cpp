/*
 * Builds a marquee item with a square picture at the left and a title beside it, and places both
 * again on every resize from the view's current size.
 */
#include "app/home/ImageTitleView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

ImageTitleView::ImageTitleView(QWidget* parent)
    : QWidget(parent), imageView_(new ui::ImageView(this)), label_(new ui::Label(this)) {
    imageView_->setImageNamed(QStringLiteral("Image"));
    imageView_->setContentMode(ui::ImageView::ContentMode::AspectFit);
    label_->setFont(ui::Style::systemFont(20));
}

void ImageTitleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The picture: 5 below the top, 10 shorter than the view, square, vertically centred.
    const int side = std::max(0, height() - 10);
    imageView_->setGeometry(0, 5, side, side);
    const int labelHeight = label_->sizeHint().height();
    // Example: a 120 x 40 view gets a 30 x 30 picture at (0, 5) and a label from x 35, 85 wide.
    label_->setGeometry(side + 5, (height() - labelHeight) / 2, std::max(0, width() - side - 5), labelHeight);
}
