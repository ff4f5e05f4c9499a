#pragma once

#include <QAbstractScrollArea>
#include <QMarginsF>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

#include <cstdlib>
#include <optional>

namespace ui {

// What the scrolling lists and grids share: a content offset along one axis that a top inset lets
// go below zero, offset changes animated by code, dragging by the finger with the glide back
// into bounds once it lifts, and the events of all of it. The subclass places its content for the
// offset, tells its delegate (before the signals go out) and knows its content size.
//
// As on a phone, a finger put down on a text field or text view inside a scroll view that is not
// being edited starts no editing until it lifts: a tap there edits the input, while a drag from
// it moves the scroll view. This holds for the finger as the window system reports it.
class ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Along the other axis the offset stays 0.
    QPointF contentOffset() const { return {offsetX_, offsetY_}; }
    void setContentOffset(const QPointF& offset, bool animated = false);
    virtual QSizeF contentSize() = 0;
    // Makes the content at least that high; more content keeps its own height.
    virtual void setContentHeight(double height) = 0;

    QMarginsF contentInset() const { return contentInset_; }
    // Cheap: animate it with ui::animate by calling this on every step.
    void setContentInset(const QMarginsF& inset);
    // The edges of the view that the screen's bars or the home indicator lie over: the content
    // scrolls clear of them on top of the content inset, while at rest it shows through.
    QMarginsF safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const QMarginsF& insets);
    // The content inset and the safe area together: what the scrolling keeps clear.
    QMarginsF adjustedContentInset() const { return contentInset_ + safeAreaInsets_; }
    QMarginsF scrollIndicatorInsets() const { return indicatorInsets_; }
    void setScrollIndicatorInsets(const QMarginsF& insets) { indicatorInsets_ = insets; }
    void setShowsVerticalScrollIndicator(bool shows) { showsIndicator_ = shows; }
    bool showsVerticalScrollIndicator() const { return showsIndicator_; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

    // The axis the content moves along, and the offsets along it where the content can rest: from
    // above its top (by the top inset) to where its end, clear of the bottom inset, shows.
    virtual Qt::Orientation scrollAxis() const { return Qt::Vertical; }
    double minOffset() const;
    double maxOffset();
    // Moves the content as little as it takes for `descendant`, a view inside it, to show whole
    // between the insets (its top first, when it is taller than that), as far as the content goes.
    void scrollToShow(const QWidget* descendant);
    // The same, and clear of every view that floats over it where the content moves under it (a
    // header or a button kept at the top or the foot of the list, a bar laid over the list): the
    // view that Tab brings the focus to shows whole, nothing over it.
    void scrollToShowClearOfFloating(const QWidget* descendant);

signals:
    // The content offset has changed (by code, a drag, a wheel, an animation step or a clamp after
    // the content shrank).
    void didScroll();
    void willBeginDragging();
    // `willDecelerate`: the content goes on moving once the finger lifts (back inside its bounds,
    // or into the refreshing position); willBeginDecelerating and, once it rests,
    // didEndDecelerating follow. A touch or an offset set by code stops the move without
    // didEndDecelerating.
    void didEndDragging(bool willDecelerate);
    void willBeginDecelerating();
    void didEndDecelerating();
    // An offset change animated by code has arrived.
    void didEndScrollingAnimation();

protected:
    enum class ScrollEvent {
        DidScroll,
        WillBeginDragging,
        DidEndDragging,
        WillBeginDecelerating,
        DidEndDecelerating,
        DidEndScrollingAnimation
    };
    static constexpr int kTouchSlop = 8;
    // A finger that has moved no further than this since the press still taps.
    static bool withinTouchSlop(const QPoint& moved) {
        return std::abs(moved.x()) <= kTouchSlop && std::abs(moved.y()) <= kTouchSlop;
    }

    // Places the content for the current offset and insets.
    virtual void layoutForOffset() = 0;
    // The subclass's delegate hears each event before the signal goes out.
    virtual void tellDelegate(ScrollEvent, bool /*willDecelerate*/) {}
    // Hands an event to a delegate that answers the six scroll messages for view `View`.
    template <class Delegate, class View>
    static void forward(Delegate* delegate, View& view, ScrollEvent event, bool willDecelerate) {
        if (!delegate)
            return;
        switch (event) {
        case ScrollEvent::DidScroll:
            delegate->didScroll(view);
            break;
        case ScrollEvent::WillBeginDragging:
            delegate->willBeginDragging(view);
            break;
        case ScrollEvent::DidEndDragging:
            delegate->didEndDragging(view, willDecelerate);
            break;
        case ScrollEvent::WillBeginDecelerating:
            delegate->willBeginDecelerating(view);
            break;
        case ScrollEvent::DidEndDecelerating:
            delegate->didEndDecelerating(view);
            break;
        case ScrollEvent::DidEndScrollingAnimation:
            delegate->didEndScrollingAnimation(view);
            break;
        }
    }
    // How far above the content's top the offset rests (vertical axis).
    virtual double topInset() const { return adjustedContentInset().top(); }

    // Offsets along the scroll axis.
    double axisOffset() const { return scrollAxis() == Qt::Vertical ? offsetY_ : offsetX_; }
    double clampedOffset(double offset);
    void applyOffset(double offset);
    // An offset past the end of content that shrank (or of a view that grew) comes back to it,
    // unless a finger or an animation moves it; after a clamp for lack of room, it goes back to
    // where it was left once the room allows again, as long as nothing else has moved it. A view
    // that is not shown is left as it is until it shows. True when the offset changed.
    bool clampToContent();
    void reportScroll();
    void send(ScrollEvent event, bool willDecelerate = false);
    void stopOffsetAnimation();
    // The glide after the finger lifts, ending in didEndDecelerating.
    void decelerateTo(double offset);

    // A drag: begins, follows the finger (from the offset at the press, by the distance moved
    // along the axis; past the top only where allowed) and ends. endDragging answers whether the
    // view is still there.
    void beginDragging();
    void dragFrom(double pressOffset, double distance, bool pastTop = false);
    bool endDragging(bool willDecelerate);
    // The finger lifts from a drag: the drag ends, and content held past its bounds glides back.
    void liftFromDrag();

    // The finger on the viewport: a press, its moves and its release, in viewport coordinates.
    // The view decides between a tap and a drag, so the viewport's children see no presses.
    virtual void pressed(const QPoint&) {}
    virtual void moved(const QPoint&) {}
    virtual void released(const QPoint&) {}
    bool viewportEvent(QEvent* event) override;

    // Whether a drag that has moved by `delta` since the press moves this view: it runs mostly
    // along the scroll axis, and there is something to scroll.
    bool scrollsAlong(const QPoint& delta);
    // Gives the finger to the nearest scroll view that holds this one, as though it had been
    // pressed there at `pressPos` and moved to `pos` (this viewport's coordinates); that view then
    // gets the moves and the release. Nothing happens when no scroll view holds this one.
    void handFingerToOuter(const QPoint& pressPos, const QPoint& pos);

    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int, int) override {}

    double offsetY_ = 0;
    double offsetX_ = 0;
    quint64 offsetAnimation_ = 0;
    double offsetAnimationTarget_ = 0;
    bool dragging_ = false;
    bool decelerating_ = false;

private:
    class InputFinger;

    void setAxisOffset(double offset);
    // Moves the content as little as it takes for `descendant` to show whole between `clearTop` and
    // `clearBottom` of the viewport (its top first); true when it moved.
    bool scrollToShowBetween(const QWidget* descendant, double clearTop, double clearBottom);
    void animateTo(double target, bool decelerates);
    ScrollView* outerScrollView() const;
    // The finger's moves and its release go to the view that took it over, if any.
    void fingerMoved(const QPoint& pos);
    void fingerLifted(const QPoint& pos);
    QPoint inViewportOf(const ScrollView& outer, const QPoint& pos) const;

    QMarginsF contentInset_;
    QMarginsF safeAreaInsets_;
    QMarginsF indicatorInsets_;
    bool showsIndicator_ = true;
    bool scrollEnabled_ = true;
    QPointer<ScrollView> fingerTaker_;
    // Where the offset was left before a clamp moved it, until it is back there or moved otherwise.
    std::optional<double> offsetBeforeClamp_;
    // The height left for the content at the last clamp check.
    std::optional<double> lastRoom_;
    // A clamp was asked for while the view was not shown.
    bool fitWhenShown_ = false;
};

} // namespace ui
