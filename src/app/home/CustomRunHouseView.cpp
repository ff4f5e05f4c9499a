/*
 * One marquee item: a single label in a 20-point system font, resized to fill the view each time
 * the view resizes.
 */
#include "app/home/CustomRunHouseView.h"

#include "ui/Label.h"
#include "ui/Style.h"

CustomRunHouseView::CustomRunHouseView(QWidget* parent) : QWidget(parent), label_(new ui::Label(this)) {
    label_->setFont(ui::Style::systemFont(20));
}

void CustomRunHouseView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}
