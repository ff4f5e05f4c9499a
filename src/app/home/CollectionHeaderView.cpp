#include "app/home/CollectionHeaderView.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

// Lays out the grid header: a background view filling it, a 16-point icon near the left edge, and
// a label as tall as the header.
CollectionHeaderView::CollectionHeaderView(QWidget* parent)
    : QWidget(parent), view_(new QWidget(this)), label_(new ui::Label(this)),
      image_(new ui::ImageView(this)) {
    view_->setAutoFillBackground(true);
    // The icon starts as notice_a; the home screen replaces it with changyong2 each time a header
    // is dequeued.
    image_->setImageNamed(QStringLiteral("notice_a"));
    image_->setContentMode(ui::ImageView::ContentMode::AspectFit);
}

void CollectionHeaderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
    image_->setGeometry(10, 12, 16, 16);
    // The label starts at 31, just right of the icon, which spans 10 to 26, and is a fixed 200
    // wide.
    label_->setGeometry(31, 0, 200, height());
}
