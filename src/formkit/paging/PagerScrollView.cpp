/*
 * Implements a horizontal strip by moving one content child to minus the offset. Every offset
 * change, by drag or from code, goes through applyOffset, which emits didScroll only when the
 * offset really changes. Press, move and release track a mouse drag, and a release may animate to
 * a clamped or paged target.
 */
#include "formkit/paging/PagerScrollView.h"

#include <QMouseEvent>

#include <cmath>

namespace formkit {

namespace {
constexpr double scrollAnimationSeconds = 0.3;
constexpr double dragThreshold = 8;
} // namespace

PagerScrollView::PagerScrollView(QWidget* parent) : QWidget(parent), content_(new QWidget(this)) {}

void PagerScrollView::setContentSize(const QSizeF& size) {
    contentSize_ = size;
    // The content is never smaller than the strip itself, whatever size was asked for.
    content_->resize(int(std::max(size.width(), double(width()))),
                     int(std::max(size.height(), double(height()))));
}

void PagerScrollView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setContentSize(contentSize_);
}

double PagerScrollView::maxOffsetX() const {
    // Example: content 1200 wide in a 400 wide strip allows offsets from 0 to 800.
    return std::max(0.0, contentSize_.width() - width());
}

void PagerScrollView::applyOffset(const QPointF& offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    content_->move(int(std::lround(-offset.x())), int(std::lround(-offset.y())));
    emit didScroll();
}

void PagerScrollView::setContentOffset(const QPointF& offset, bool animated) {
    // A running animation is cancelled first so it cannot keep moving the offset afterwards.
    if (animation_) {
        ui::RunLoop::cancel(animation_);
        animation_ = 0;
    }
    if (!animated) {
        applyOffset(offset);
        return;
    }
    const QPointF from = offset_;
    animation_ = ui::animate(
        scrollAnimationSeconds, [this, from, offset](double p) { applyOffset(from + (offset - from) * p); },
        [this] {
            animation_ = 0;
            emit didEndScrollingAnimation();
        },
        this);
}

void PagerScrollView::mousePressEvent(QMouseEvent* event) {
    if (!scrollEnabled_)
        return QWidget::mousePressEvent(event);
    pressing_ = true;
    pressPos_ = event->position();
    pressOffset_ = offset_;
}

void PagerScrollView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressing_)
        return;
    const double dx = event->position().x() - pressPos_.x();
    // Horizontal movement under 8 pixels is not yet a drag, so plain clicks do not scroll;
    // vertical movement is ignored.
    if (!dragging_ && std::abs(dx) < dragThreshold)
        return;
    if (!dragging_) {
        dragging_ = true;
        emit willBeginDragging();
    }
    double x = pressOffset_.x() - dx;
    // Without bounces the drag stops at either end of the content.
    if (!bounces_)
        x = std::clamp(x, 0.0, maxOffsetX());
    applyOffset(QPointF(x, offset_.y()));
}

void PagerScrollView::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressing_)
        return QWidget::mouseReleaseEvent(event);
    pressing_ = false;
    if (!dragging_)
        return;
    dragging_ = false;
    double target = std::clamp(offset_.x(), 0.0, maxOffsetX());
    // Paging rounds to the nearest whole width: offset 530 in a 400 wide strip goes to 400, and
    // 610 goes to 800.
    if (paging_ && width() > 0)
        target = std::round(target / width()) * width();
    // The strip animates and reports deceleration only when the target differs from the current
    // offset.
    const bool decelerate = target != offset_.x();
    emit didEndDragging(decelerate);
    if (!decelerate)
        return;
    decelerating_ = true;
    emit willBeginDecelerating();
    const QPointF from = offset_;
    const QPointF to(target, offset_.y());
    animation_ = ui::animate(
        scrollAnimationSeconds, [this, from, to](double p) { applyOffset(from + (to - from) * p); },
        [this] {
            animation_ = 0;
            decelerating_ = false;
            emit didEndDecelerating();
        },
        this);
}

} // namespace formkit
