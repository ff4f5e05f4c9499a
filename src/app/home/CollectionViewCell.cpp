/*
 * Draws one grid item: a white cell with a full-size background view, a centred square icon, and a
 * centred light 14-point label beneath it, placed again on every resize.
 */
#include "app/home/CollectionViewCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : ui::CollectionViewCell(parent), bgView_(new QWidget(this)), titleLabel_(new ui::Label(this)),
      imageicon_(new ui::ImageView(this)) {
    setBackgroundColor(Qt::white);
    // Taps go to the cell itself.
    bgView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    titleLabel_->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 14));
    titleLabel_->setTextColor(ui::Style::darkGray());
    titleLabel_->setAlignment(Qt::AlignCenter);
    imageicon_->setContentMode(ui::ImageView::ContentMode::AspectFit);
}

void CollectionViewCell::resizeEvent(QResizeEvent* event) {
    ui::CollectionViewCell::resizeEvent(event);
    bgView_->setGeometry(rect());
    // The icon side is two fifths of the shorter cell side. In a 100 by 100 cell it is 40, and top
    // is (100 - 40 - 26) / 2 = 17, which centres the icon together with the 6 gap and the 20-high
    // label.
    const int side = std::max(0, std::min(width(), height()) * 2 / 5);
    const int top = std::max(0, (height() - side - 26) / 2);
    imageicon_->setGeometry((width() - side) / 2, top, side, side);
    titleLabel_->setGeometry(0, top + side + 6, width(), 20);
}
