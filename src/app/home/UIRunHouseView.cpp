/*
 * Drives the marquee. A run-loop timer calls run once per frame, which shifts every visible view
 * by perTranslate. It moves the first view into its reuse queue once that view has passed the left
 * edge. It asks the data source for the next item once the last view's right edge is within offset
 * of the right side. layoutItems rebuilds the strip from x 0 whenever the geometry changes.
 * currentIndex_ wraps through itemCount_, and widthCache_ keeps each index's width until the next
 * layout.
 */
#include "app/home/UIRunHouseView.h"

#include <QDebug>

#include <cmath>

UIRunHouseView::UIRunHouseView(QWidget* parent) : QWidget(parent) {
    timer_ = ui::RunLoop::every(
        frameSeconds, [this] { run(); }, this);
}

UIRunHouseView::~UIRunHouseView() {
    // Stops the per-frame calls that read this view's members.
    ui::RunLoop::cancel(timer_);
}

void UIRunHouseView::setDataSourse(UIRunHouseViewDatasourse* dataSource) {
    dataSource_ = dataSource;
}

void UIRunHouseView::registerItemClass(const QString& className, const QString& reuseIdentifier) {
    idCache_.insert(className, reuseIdentifier);
}

QWidget* UIRunHouseView::dequeueReusableItem(const QString& reuseIdentifier) {
    auto it = reuseViewCache_.find(reuseIdentifier);
    // Queued entries are QPointers, so a view deleted meanwhile comes out as null and is skipped;
    // the loop ends at the first live view or an empty queue.
    while (it != reuseViewCache_.end() && !it->isEmpty()) {
        if (QWidget* view = it->dequeue())
            return view;
    }
    return nullptr;
}

void UIRunHouseView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutIfFrameChanged();
}

void UIRunHouseView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    layoutIfFrameChanged();
}

void UIRunHouseView::layoutIfFrameChanged() {
    // The first event always lays out because oldFrame_ starts unset; later events with the same
    // geometry leave the strip running where it is.
    if (oldFrame_ && *oldFrame_ == geometry())
        return;
    oldFrame_ = geometry();
    layoutItems();
}

void UIRunHouseView::layoutItems() {
    // Every item leaves the strip; the list of visible items and the index stay as they are.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    // Emptying the reuse queues means the views just hidden are never handed out again, and every
    // width is asked for afresh.
    reuseViewCache_.clear();
    widthCache_.clear();
    if (!dataSource_) {
        qWarning().noquote() << "UIRunHouseViewError:Datasourse Nil";
        return;
    }
    // Example: a 300-wide strip with 100-wide items and space 30 has a limit of 400, so items go
    // at x 0, 130, 260 and 390, and the loop stops at 520.
    const double limit = width() + offset;
    double x = 0;
    while (limit > 0 && x < limit) {
        // The count is read again for each item, so a source that drops to zero stops the fill;
        // the count also bounds advanceIndex.
        itemCount_ = dataSource_->numberOfItems(*this);
        if (itemCount_ <= 0)
            return;
        const double itemWidth = addItem(x);
        advanceIndex();
        x += itemWidth + space;
    }
}

double UIRunHouseView::addItem(double x) {
    if (!dataSource_) {
        qWarning().noquote() << "UIRunHouseViewError:Datasourse Nil";
        return 0;
    }
    // A width of 0 counts as not cached, so an item whose source width is 0 is asked for again
    // each time.
    double itemWidth = widthCache_.value(currentIndex_, 0);
    if (itemWidth == 0) {
        itemWidth = dataSource_->widthOfItem(*this, currentIndex_);
        widthCache_.insert(currentIndex_, itemWidth);
    }
    QWidget* view = dataSource_->viewForItem(*this, currentIndex_);
    // With no view, the width is still returned, so layoutItems leaves an empty slot of that width
    // and nothing is tracked for it.
    if (!view)
        return itemWidth;
    view->setParent(this);
    view->setGeometry(QRectF(x, 0, itemWidth, height()).toRect());
    view->show();
    // The exact double x is kept here because widgets only hold whole pixels, and fractional steps
    // would otherwise be lost.
    positions_.insert(view, x);
    visibleViewArr_.append(view);
    return itemWidth;
}

void UIRunHouseView::advanceIndex() {
    ++currentIndex_;
    if (currentIndex_ >= itemCount_)
        currentIndex_ = 0;
}

double UIRunHouseView::rightEdge(const QWidget* view) {
    return view->x() + view->width();
}

void UIRunHouseView::run() {
    for (QWidget* view : visibleViewArr_) {
        // Example: with perTranslate -0.5, x goes 10, 9.5, 9.0, 8.5 and the widget sits at 10, 9,
        // 9, 8, moving one pixel every second frame.
        const double x = positions_.value(view) + perTranslate;
        positions_.insert(view, x);
        view->move(int(std::floor(x)), view->y());
    }
    if (visibleViewArr_.isEmpty())
        return;
    QWidget* first = visibleViewArr_.first();
    QWidget* last = visibleViewArr_.last();
    // At most one view is recycled and one added per frame; the first view goes only once its
    // right edge is left of 0.
    if (positions_.value(first) + first->width() < 0) {
        visibleViewArr_.removeFirst();
        recycle(first);
    }
    if (positions_.value(last) + last->width() <= width() + offset) {
        addItem(positions_.value(last) + last->width() + space);
        advanceIndex();
    }
}

void UIRunHouseView::recycle(QWidget* view) {
    positions_.remove(view);
    // Reuse is keyed by the runtime class name as given to registerItemClass; an unregistered
    // class is only logged, and its view is neither queued nor removed.
    const QString className = QString::fromLatin1(view->metaObject()->className());
    const auto id = idCache_.constFind(className);
    if (id == idCache_.constEnd()) {
        qWarning().noquote() << "RunHOuseViewSaveError:" + className.section(QStringLiteral("::"), -1) +
                                    " reuseIdentity NO Register";
        return;
    }
    reuseViewCache_[*id].enqueue(view);
}
