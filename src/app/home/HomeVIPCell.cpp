/*
 * Builds one row of a home list: a small bullet image and a title label inside the cell's content
 * view. Each of the three model setters stores its record and writes that record's title into the
 * label, and setImgStr sets or clears the bullet. resizeEvent places both children from the
 * current content size, so nothing is positioned before the first resize.
 */
#include "app/home/HomeVIPCell.h"

#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

HomeVIPCell::HomeVIPCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent), subimage_(new ui::ImageView(contentView())),
      subLabel_(new ui::Label(contentView())) {
    setup();
}

void HomeVIPCell::setup() {
    subimage_->setContentMode(ui::ImageView::ContentMode::AspectFit);
    subLabel_->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 14));
    subLabel_->setText(QString());
}

void HomeVIPCell::setCategoryContentsModel(const std::optional<Gongao>& model) {
    categoryContentsModel_ = model;
    // A missing model and a model without a subject both clear the label, so an earlier row's
    // title is not left behind.
    subLabel_->setText(model ? model->subject.value_or(QString()) : QString());
}

void HomeVIPCell::setGsgonggaoContentsModel(const std::optional<GsGongao>& model) {
    gsgonggaoContentsModel_ = model;
    subLabel_->setText(model ? model->subject.value_or(QString()) : QString());
}

void HomeVIPCell::setQuestionContentsModel(const std::optional<Question>& model) {
    questionContentsModel_ = model;
    subLabel_->setText(model ? model->project : QString());
}

void HomeVIPCell::setImgStr(const std::optional<QString>& name) {
    imgStr_ = name;
    subimage_->setImage(name ? ui::ImageView::imageNamed(*name) : QPixmap());
}

void HomeVIPCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    const int h = contentView()->height();
    // Example: a 30-high row puts the 8-point bullet at y = 11, centred; the label starts 5 points
    // after it, at x = 42, and fills the row's height.
    subimage_->setGeometry(29, (h - 8) / 2, 8, 8);
    // The row ends 15 inside the cell's right edge, under the header's refresh button: a long
    // subject stays on the screen.
    const int left = 29 + 8 + 5;
    subLabel_->setGeometry(left, (h - 30) / 2, contentView()->width() - left - 15, 30);
}
