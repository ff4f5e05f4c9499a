/*
 * Keeps the background and content views at the view's full size on every resize, then lets the
 * subclass place its content. The background is filled only while a colour is set.
 */
#include "formkit/BaseHeaderFooterView.h"

namespace formkit {

BaseHeaderFooterView::BaseHeaderFooterView(QWidget* parent)
    : QWidget(parent), background_(new QWidget(this)), content_(new QWidget(this)) {
    background_->setAutoFillBackground(false);
    background_->setGeometry(rect());
    content_->setGeometry(rect());
    // At this point the virtual call reaches only the base's empty setup, so subclasses call their
    // own setup from their constructors.
    setup();
}

void BaseHeaderFooterView::setBackColor(std::optional<QColor> color) {
    backColor_ = color;
    QPalette palette = background_->palette();
    palette.setColor(QPalette::Window, color.value_or(Qt::transparent));
    background_->setPalette(palette);
    // With no colour, auto-fill is turned off and whatever lies behind the view shows through.
    background_->setAutoFillBackground(color.has_value());
}

void BaseHeaderFooterView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    background_->setGeometry(rect());
    content_->setGeometry(rect());
    layoutContent();
}

} // namespace formkit
