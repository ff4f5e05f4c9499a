/*
 * Builds one home tile, a centred square icon with its title on a centred line below, and fills
 * both from a category record.
 */
#include "app/home/VipCategoryCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

VipCategoryCell::VipCategoryCell(QWidget* parent)
    : ui::CollectionViewCell(parent), imageView_(new ui::ImageView(this)), titleLabel_(new ui::Label(this)) {
    imageView_->setContentMode(ui::ImageView::ContentMode::AspectFit);
    titleLabel_->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 14));
    titleLabel_->setTextColor(ui::Style::darkGray());
    titleLabel_->setAlignment(Qt::AlignCenter);
}

void VipCategoryCell::setCategoryBtnModel(const std::optional<Categorycy>& model) {
    if (!model)
        return;
    model_ = model;
    // Missing icon or label fields show as empty.
    imageView_->setImageNamed(model->imageicon.value_or(QString()));
    titleLabel_->setText(model->labeltext.value_or(QString()));
}

void VipCategoryCell::resizeEvent(QResizeEvent* event) {
    ui::CollectionViewCell::resizeEvent(event);
    // Example: a 100-wide cell gets a 30 x 30 icon at (35, 15) and the title at y 60, 20 high,
    // across the full width.
    const double side = std::max(0.0, width() - 70.0);
    const double left = (width() - side) / 2;
    imageView_->setGeometry(QRectF(left, 15, side, side).toRect());
    titleLabel_->setGeometry(QRectF(0, 15 + side + 15, width(), 20).toRect());
}
