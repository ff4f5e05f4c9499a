#include "ui/ScrollView.h"

#include "ui/FocusFrame.h"
#include "ui/RunLoop.h"
#include "ui/ScrollIndicator.h"
#include "ui/TextInputHit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ui {
namespace {

constexpr double kScrollAnimation = 0.3;
constexpr double kWheelStep = 40;
// Content that overhangs the view by less than this (a fractional item size rounded into whole
// pixels) has nothing to scroll.
constexpr double kLeastScroll = 1;

// Sends a left-button mouse event at a screen point to `target`, as the window would pass it on.
void sendMouse(QWidget* target, QEvent::Type type, const QPointF& global) {
    const QPointF local = target->mapFromGlobal(global);
    const auto buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Views laid over content by design that hide none of it: a focus ring around a control, the thin
// scroll indicator along the edge.
bool isDecoration(const QWidget* w) {
    return qobject_cast<const FocusFrame*>(w) || qobject_cast<const ScrollIndicator*>(w);
}

// The boxes, in window coordinates, of the views stacked above `w` (later siblings of it and of each
// view holding it) that overlap `area` of the window.
QList<QRect> viewsOver(const QWidget* w, const QRect& area) {
    QList<QRect> covers;
    const QWidget* top = w->window();
    for (; w != top; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QPoint parentAt = parent->mapTo(top, QPoint(0, 0));
        const QRect inParent = area.translated(-parentAt);
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(siblings[i]);
            if (!sibling->isHidden() && !sibling->isWindow() && !isDecoration(sibling) &&
                sibling->geometry().intersects(inParent))
                covers.append(sibling->geometry().translated(parentAt));
        }
    }
    return covers;
}

} // namespace

// Holds back a finger put down on a text input that is not being edited inside a scroll view.
// The window gets the finger before any widget, and so before the input takes the focus: once the
// finger moves past the touch slop, the scroll view takes it over as though pressed there; a finger
// that lifts without moving is a tap on the input, which then takes the focus and its press.
class ScrollView::InputFinger : public QObject {
public:
    static void watch() {
        static InputFinger* watcher = nullptr;
        if (!watcher) {
            watcher = new InputFinger(qApp);
            qApp->installEventFilter(watcher);
        }
    }

protected:
    // Reads only the mouse events of the app's own windows, known by their address: the receiver
    // of any other event is never touched (an engine's item, or an object being built or destroyed).
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (QWidget* top = topLevelShownIn(watched))
                return pressed(top, static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseMove:
            return watched == heldIn_.data() && moved(static_cast<QMouseEvent*>(event)->globalPosition());
        case QEvent::MouseButtonRelease:
            return watched == heldIn_.data() && released(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    // The top-level widget whose window is `window`, or none.
    static QWidget* topLevelShownIn(const QObject* window) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
        return nullptr;
    }

    static ScrollView* scrollViewHolding(QWidget* input) {
        for (QWidget* w = input->parentWidget(); w; w = w->parentWidget())
            if (auto* view = qobject_cast<ScrollView*>(w); view && view->viewport()->isAncestorOf(input))
                return view;
        return nullptr;
    }

    bool pressed(QWidget* top, const QMouseEvent* mouse) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        QWidget* input = textInputAt(top, at);
        ScrollView* view =
            input && input->isEnabled() && !input->hasFocus() ? scrollViewHolding(input) : nullptr;
        if (!view)
            return false;
        hit_ = top->childAt(at);
        heldIn_ = top->windowHandle();
        input_ = input;
        view_ = view;
        pressAt_ = mouse->globalPosition();
        dragging_ = false;
        return true;
    }

    bool moved(const QPointF& global) {
        if (!hit_)
            return false;
        if (!dragging_) {
            const QPointF delta = global - pressAt_;
            if (std::abs(delta.x()) <= kTouchSlop && std::abs(delta.y()) <= kTouchSlop)
                return true;
            if (!view_)
                return true;
            dragging_ = true;
            sendMouse(view_->viewport(), QEvent::MouseButtonPress, pressAt_);
        }
        if (view_)
            sendMouse(view_->viewport(), QEvent::MouseMove, global);
        return true;
    }

    bool released(const QMouseEvent* mouse) {
        if (!hit_ || mouse->button() != Qt::LeftButton)
            return false;
        const QPointer<QWidget> hit = std::exchange(hit_, nullptr);
        if (dragging_) {
            if (view_)
                sendMouse(view_->viewport(), QEvent::MouseButtonRelease, mouse->globalPosition());
            return true;
        }
        if (input_ && (input_->focusPolicy() & Qt::ClickFocus))
            input_->setFocus(Qt::MouseFocusReason);
        if (hit)
            sendMouse(hit, QEvent::MouseButtonPress, pressAt_);
        if (hit)
            sendMouse(hit, QEvent::MouseButtonRelease, mouse->globalPosition());
        return true;
    }

    QPointer<QWidget> hit_; // what the finger is on while it is held back
    QPointer<QWindow> heldIn_;
    QPointer<QWidget> input_;
    QPointer<ScrollView> view_;
    QPointF pressAt_;
    bool dragging_ = false;
};

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    // A list is no control: a tap on no control in it gives it no focus (see BlankTap).
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InputFinger::watch();
}

ScrollView::~ScrollView() = default;

double ScrollView::minOffset() const {
    return scrollAxis() == Qt::Vertical ? -topInset() : 0;
}

double ScrollView::maxOffset() {
    const QSizeF content = contentSize();
    const QSize visible = contentsRect().size(); // the viewport's, also before a hidden view lays out
    const double end = scrollAxis() == Qt::Horizontal
                           ? content.width() - visible.width()
                           : content.height() + adjustedContentInset().bottom() - visible.height();
    return end - minOffset() < kLeastScroll ? minOffset() : end;
}

void ScrollView::scrollToShow(const QWidget* descendant) {
    if (scrollAxis() != Qt::Vertical || !viewport()->isAncestorOf(descendant))
        return;
    const QMarginsF clear = adjustedContentInset();
    scrollToShowBetween(descendant, clear.top(), viewport()->height() - clear.bottom());
}

bool ScrollView::scrollToShowBetween(const QWidget* descendant, double clearTop, double clearBottom) {
    const double top = descendant->mapTo(viewport(), QPoint(0, 0)).y();
    const double bottom = top + descendant->height();
    double by = bottom > clearBottom ? bottom - clearBottom : 0;
    if (top - by < clearTop)
        by = top - clearTop;
    if (by == 0)
        return false;
    const double before = offsetY_;
    setContentOffset({offsetX_, clampedOffset(offsetY_ + by)});
    return offsetY_ != before;
}

// A view that floats over the upper half of the list narrows the band the descendant has to show in
// from above, one over the lower half from below; one reaching over the band's whole height (a bar
// along the side) no scrolling clears. A floating view stays where it is while the content moves, so a
// move can bring the descendant under another: the band narrows again, a few times at most.
void ScrollView::scrollToShowClearOfFloating(const QWidget* descendant) {
    if (scrollAxis() != Qt::Vertical || !viewport()->isAncestorOf(descendant))
        return;
    const QMarginsF clear = adjustedContentInset();
    double clearTop = clear.top();
    double clearBottom = viewport()->height() - clear.bottom();
    scrollToShowBetween(descendant, clearTop, clearBottom);
    // What lies over the descendant within the content moves with it: only views over the content
    // as a whole count.
    const QWidget* item = descendant;
    while (item->parentWidget() != viewport())
        item = item->parentWidget();
    const QWidget* top = window();
    const QRect shownArea(viewport()->mapTo(top, QPoint(0, 0)), viewport()->size());
    for (int pass = 0; pass < 3; ++pass) {
        const QRect box = QRect(descendant->mapTo(top, QPoint(0, 0)), descendant->size()) & shownArea;
        bool narrowed = false;
        for (const QRect& cover : viewsOver(item, box)) {
            if (cover.top() <= shownArea.top() + clearTop &&
                cover.bottom() + 1 >= shownArea.top() + clearBottom)
                continue;
            if (cover.center().y() < shownArea.center().y())
                clearTop = std::max(clearTop, double(cover.bottom() + 1 - shownArea.top()));
            else
                clearBottom = std::min(clearBottom, double(cover.top() - shownArea.top()));
            narrowed = true;
        }
        if (!narrowed || !scrollToShowBetween(descendant, clearTop, clearBottom))
            break;
    }
}

double ScrollView::clampedOffset(double offset) {
    return std::clamp(offset, minOffset(), maxOffset());
}

void ScrollView::setAxisOffset(double offset) {
    (scrollAxis() == Qt::Vertical ? offsetY_ : offsetX_) = offset;
}

void ScrollView::applyOffset(double offset) {
    if (offset == axisOffset())
        return;
    offsetBeforeClamp_.reset();
    setAxisOffset(offset);
    layoutForOffset();
    reportScroll();
}

bool ScrollView::clampToContent() {
    if (dragging_ || offsetAnimation_)
        return false;
    // A list out of sight (under a pushed screen, on another tab) is resized and reloaded without
    // a person seeing it, and not always told when it is put back as it was: it keeps its offset
    // until it shows again.
    if (!isVisible()) {
        fitWhenShown_ = true;
        return false;
    }
    // Only a clamp for lack of room (the view grew, or its bottom inset shrank) is undone later:
    // content that shrank leaves the offset where the clamp put it.
    const double room = contentsRect().height() - adjustedContentInset().bottom();
    const bool roomGrew = lastRoom_ && room > *lastRoom_;
    lastRoom_ = room;
    const double left = offsetBeforeClamp_.value_or(axisOffset());
    const double fitted = std::min(left, maxOffset());
    if (fitted == axisOffset())
        return false;
    if (fitted < axisOffset() && !roomGrew)
        offsetBeforeClamp_.reset();
    else if (fitted == left)
        offsetBeforeClamp_.reset();
    else
        offsetBeforeClamp_ = left;
    setAxisOffset(fitted);
    return true;
}

void ScrollView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (std::exchange(fitWhenShown_, false) && clampToContent()) {
        layoutForOffset();
        reportScroll();
    }
}

void ScrollView::reportScroll() {
    send(ScrollEvent::DidScroll);
}

void ScrollView::send(ScrollEvent event, bool willDecelerate) {
    QPointer<ScrollView> alive(this);
    tellDelegate(event, willDecelerate);
    if (!alive)
        return;
    switch (event) {
    case ScrollEvent::DidScroll:
        emit didScroll();
        break;
    case ScrollEvent::WillBeginDragging:
        emit willBeginDragging();
        break;
    case ScrollEvent::DidEndDragging:
        emit didEndDragging(willDecelerate);
        break;
    case ScrollEvent::WillBeginDecelerating:
        emit willBeginDecelerating();
        break;
    case ScrollEvent::DidEndDecelerating:
        emit didEndDecelerating();
        break;
    case ScrollEvent::DidEndScrollingAnimation:
        emit didEndScrollingAnimation();
        break;
    }
}

void ScrollView::stopOffsetAnimation() {
    if (offsetAnimation_) {
        RunLoop::cancel(offsetAnimation_);
        offsetAnimation_ = 0;
    }
    decelerating_ = false;
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated) {
    stopOffsetAnimation();
    const double target = scrollAxis() == Qt::Vertical ? offset.y() : offset.x();
    if (!animated) {
        applyOffset(target);
        return;
    }
    animateTo(target, false);
}

void ScrollView::decelerateTo(double target) {
    if (offsetAnimation_) {
        RunLoop::cancel(offsetAnimation_);
        offsetAnimation_ = 0;
    }
    if (!decelerating_) {
        decelerating_ = true;
        QPointer<ScrollView> alive(this);
        send(ScrollEvent::WillBeginDecelerating);
        if (!alive)
            return;
    }
    animateTo(target, true);
}

void ScrollView::animateTo(double target, bool decelerates) {
    const double from = axisOffset();
    offsetAnimationTarget_ = target;
    offsetAnimation_ = animate(
        kScrollAnimation, [this, from, target](double p) { applyOffset(from + (target - from) * p); },
        [this, decelerates] {
            offsetAnimation_ = 0;
            if (decelerates)
                decelerating_ = false;
            send(decelerates ? ScrollEvent::DidEndDecelerating : ScrollEvent::DidEndScrollingAnimation);
        },
        this);
}

void ScrollView::setContentInset(const QMarginsF& inset) {
    contentInset_ = inset;
    layoutForOffset();
}

void ScrollView::setSafeAreaInsets(const QMarginsF& insets) {
    if (insets == safeAreaInsets_)
        return;
    safeAreaInsets_ = insets;
    layoutForOffset();
}

void ScrollView::beginDragging() {
    dragging_ = true;
    send(ScrollEvent::WillBeginDragging);
}

void ScrollView::dragFrom(double pressOffset, double distance, bool pastTop) {
    double offset = std::min(pressOffset - distance, maxOffset());
    if (!pastTop)
        offset = std::max(offset, minOffset());
    applyOffset(offset);
}

void ScrollView::liftFromDrag() {
    const double offset = axisOffset();
    const bool willDecelerate = clampedOffset(offset) != offset;
    if (endDragging(willDecelerate) && willDecelerate)
        decelerateTo(clampedOffset(offset));
}

bool ScrollView::endDragging(bool willDecelerate) {
    dragging_ = false;
    QPointer<ScrollView> alive(this);
    send(ScrollEvent::DidEndDragging, willDecelerate);
    return !alive.isNull();
}

bool ScrollView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            fingerTaker_ = nullptr;
            pressed(mouse->position().toPoint());
        }
        return true;
    }
    case QEvent::MouseMove:
        fingerMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            fingerLifted(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

bool ScrollView::scrollsAlong(const QPoint& delta) {
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    const bool alongAxis = sideways == (scrollAxis() == Qt::Horizontal);
    return scrollEnabled_ && alongAxis && maxOffset() > minOffset();
}

ScrollView* ScrollView::outerScrollView() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* outer = qobject_cast<ScrollView*>(w);
        if (outer && outer->viewport()->isAncestorOf(this))
            return outer;
    }
    return nullptr;
}

void ScrollView::fingerMoved(const QPoint& pos) {
    if (fingerTaker_)
        fingerTaker_->fingerMoved(inViewportOf(*fingerTaker_, pos));
    else
        moved(pos);
}

void ScrollView::fingerLifted(const QPoint& pos) {
    if (QPointer<ScrollView> taker = std::exchange(fingerTaker_, nullptr))
        taker->fingerLifted(inViewportOf(*taker, pos));
    else
        released(pos);
}

QPoint ScrollView::inViewportOf(const ScrollView& outer, const QPoint& pos) const {
    return viewport()->mapTo(outer.viewport(), pos);
}

void ScrollView::handFingerToOuter(const QPoint& pressPos, const QPoint& pos) {
    fingerTaker_ = outerScrollView();
    if (!fingerTaker_)
        return;
    fingerTaker_->fingerTaker_ = nullptr;
    fingerTaker_->pressed(inViewportOf(*fingerTaker_, pressPos));
    if (fingerTaker_)
        fingerTaker_->fingerMoved(inViewportOf(*fingerTaker_, pos));
}

// A wheel that this view cannot follow goes on to what holds it.
void ScrollView::wheelEvent(QWheelEvent* event) {
    const bool vertical = scrollAxis() == Qt::Vertical;
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const double delta = !pixels.isNull() ? (vertical ? pixels.y() : pixels.x())
                                          : (vertical ? angle.y() : angle.x()) / 120.0 * kWheelStep;
    if (!scrollEnabled_ || delta == 0 || maxOffset() <= minOffset()) {
        event->ignore();
        return;
    }
    applyOffset(clampedOffset(axisOffset() - delta));
    event->accept();
}

} // namespace ui
