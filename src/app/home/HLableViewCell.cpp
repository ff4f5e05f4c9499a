/*
 * Builds a list row inside the cell's content view: a background that lets taps through, a
 * 16-point icon and a title, laid out again on each resize.
 */
#include "app/home/HLableViewCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

HLableViewCell::HLableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent), bgVIew_(new QWidget(contentView())),
      titleLabel_(new ui::Label(contentView())), imageicon_(new ui::ImageView(contentView())) {
    bgVIew_->setAutoFillBackground(true);
    bgVIew_->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageicon_->setContentMode(ui::ImageView::ContentMode::AspectFit);
}

void HLableViewCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    bgVIew_->setGeometry(contentView()->rect());
    // The icon is centred vertically; in a 30-high row it sits at (30 - 16) / 2 = 7. The title
    // starts at 31, and its width of content width minus 41 leaves 10 free on the right.
    imageicon_->setGeometry(10, (h - 16) / 2, 16, 16);
    titleLabel_->setGeometry(31, 0, contentView()->width() - 41, h);
}
