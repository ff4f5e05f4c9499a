/*
 * Hosts one child widget in the scroll view's viewport. The child is as wide as the viewport, at
 * least as tall as both its own needed height and the set minimum, and moved up by the scroll
 * offset. setWidget, resizes, the child's layout requests and setContentHeight all go through
 * placeContent. placeContent first runs clampToContent, calls reportScroll when that returns true,
 * and then repositions the child. A press records its point and offset; a move past the slop along
 * the scroll direction starts a drag from that offset, and a release ends it.
 */
#include "ui/ContentScrollView.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>

namespace ui {

ContentScrollView::ContentScrollView(QWidget* parent) : ScrollView(parent) {}

void ContentScrollView::setWidget(QWidget* content) {
    // The earlier content is deleted before the new pointer is stored; with no earlier content
    // nothing is deleted.
    delete content_.data();
    content_ = content;
    if (!content)
        return;
    content->setParent(viewport());
    content->installEventFilter(this);
    content->show();
    placeContent();
}

double ContentScrollView::neededHeight() const {
    if (!content_)
        return 0;
    // Layouts whose height depends on width are asked at the current viewport width; others give
    // their size hint's height.
    return content_->hasHeightForWidth() ? content_->heightForWidth(viewport()->width())
                                         : content_->sizeHint().height();
}

QSizeF ContentScrollView::contentSize() {
    return {double(viewport()->width()), std::max(neededHeight(), minimumContentHeight_)};
}

void ContentScrollView::setContentHeight(double height) {
    minimumContentHeight_ = height;
    placeContent();
}

void ContentScrollView::placeContent() {
    if (clampToContent())
        reportScroll();
    layoutForOffset();
}

void ContentScrollView::layoutForOffset() {
    if (!content_)
        return;
    // The child is never shorter than the viewport, so it always fills it even when its rows are
    // few.
    const double height = std::max(contentSize().height(), double(viewport()->height()));
    content_->setGeometry(QRectF(0, -offsetY_, viewport()->width(), height).toRect());
}

void ContentScrollView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    placeContent();
}

bool ContentScrollView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest)
        placeContent();
    return ScrollView::eventFilter(watched, event);
}

void ContentScrollView::pressed(const QPoint& pos) {
    stopOffsetAnimation();
    pressing_ = true;
    dragging_ = false;
    pressPos_ = pos;
    pressOffset_ = offsetY_;
}

void ContentScrollView::moved(const QPoint& pos) {
    if (!pressing_)
        return;
    const QPoint delta = pos - pressPos_;
    if (!dragging_) {
        // Small movements within the slop on both axes neither start nor cancel the gesture.
        if (std::abs(delta.x()) <= kTouchSlop && std::abs(delta.y()) <= kTouchSlop)
            return;
        // A first real movement that this view does not scroll along drops the press, so later
        // moves are ignored until the next press.
        if (!scrollsAlong(delta)) {
            pressing_ = false;
            return;
        }
        beginDragging();
    }
    // The offset comes from the offset at press time plus the total vertical travel since the
    // press, not from the last move.
    dragFrom(pressOffset_, delta.y());
}

void ContentScrollView::released(const QPoint&) {
    if (!pressing_)
        return;
    pressing_ = false;
    if (dragging_)
        liftFromDrag();
}

} // namespace ui
