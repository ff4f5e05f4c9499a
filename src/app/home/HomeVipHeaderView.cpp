/*
 * Lays out a list section's header: an icon, a title, and a refresh button with a spinner sharing
 * the button's frame. A tap on the button reaches headerMoreBtnClick through moreBtnWithButton.
 * setRefreshing swaps the button for the running spinner and back again.
 */
#include "app/home/HomeVipHeaderView.h"

#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

HomeVipHeaderView::HomeVipHeaderView(QWidget* parent)
    : QWidget(parent), imageView_(new ui::ImageView(this)), titleLabel_(new ui::Label(this)),
      indicator_(new ui::ActivityIndicator(ui::ActivityIndicator::Size::Small, this)),
      moreBtn_(new ui::Button(this)) {
    setAutoFillBackground(true);
    setup();
}

void HomeVipHeaderView::setup() {
    imageView_->setContentMode(ui::ImageView::ContentMode::AspectFit);
    titleLabel_->setFont(ui::Style::systemFont(16));
    titleLabel_->setText(QString());
    indicator_->setColor(Qt::black);
    // The spinner's visibility is controlled only by setRefreshing, not by whether it is
    // animating.
    indicator_->setHidesWhenStopped(false);
    indicator_->hide();
    moreBtn_->setObjectName(QStringLiteral("headerRefreshButton"));
    // A 22-point icon in the middle of a 30-point square a finger can hit.
    moreBtn_->setImage(ui::ImageView::imageNamed(QStringLiteral("gengxin.png"))
                           .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Routes the tap through moreBtnWithButton, which checks that the callback is set.
    moreBtn_->addTarget(this, &HomeVipHeaderView::moreBtnWithButton);
}

void HomeVipHeaderView::setTitle(const QString& title) {
    titStr = title;
    titleLabel_->setText(title);
}

void HomeVipHeaderView::setImage(const QString& name) {
    imgStr = name;
    imageView_->setImageNamed(name);
}

void HomeVipHeaderView::setRefreshing(bool refreshing) {
    if (refreshing) {
        indicator_->show();
        moreBtn_->hide();
        indicator_->startAnimating();
    } else {
        indicator_->stopAnimating();
        indicator_->hide();
        moreBtn_->show();
    }
}

void HomeVipHeaderView::moreBtnWithButton() {
    if (headerMoreBtnClick)
        headerMoreBtnClick();
}

void HomeVipHeaderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = height();
    imageView_->setGeometry(8, (h - 16) / 2, 16, 16);
    titleLabel_->setGeometry(8 + 16 + 5, (h - 22) / 2, 150, 22);
    // Example: in a 375-wide, 30-high header the button sits at x = 334, y = 0, leaving 11 points
    // between its right side and the edge.
    moreBtn_->setGeometry(width() - 15 - 11 - 15, (h - 30) / 2, 30, 30);
    // The spinner takes the button's exact frame, so swapping the two doesn't shift anything in
    // the header.
    indicator_->setGeometry(moreBtn_->geometry());
}
