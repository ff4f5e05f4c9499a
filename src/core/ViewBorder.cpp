/*
 * Draws one-sided borders as thin coloured widgets laid over a view. borderFrame computes a
 * strip's rectangle from the view size, side, thickness and offsets. The plain variants set that
 * rectangle once; the view-backed variants attach a StripFollower that recomputes it whenever the
 * parent is resized. The create functions return strips without a parent, and the add functions
 * parent and show them.
 */
#include "core/ViewBorder.h"

#include <QEvent>
#include <QWidget>

namespace {

QWidget* makeStrip(const QColor& color, const QRect& frame) {
    auto* strip = new QWidget;
    // Mouse events pass through to the view underneath, so the border never takes its taps.
    strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, color);
    strip->setPalette(palette);
    strip->setGeometry(frame);
    return strip;
}

// Keeps a view-backed strip on its side of the view it was added to.
class StripFollower : public QObject {
public:
    // The strip is this object's QObject parent, so it is deleted together with the strip.
    StripFollower(QWidget* strip, ViewSide side, int thickness, BorderOffsets offsets)
        : QObject(strip), strip_(strip), side_(side), thickness_(thickness), offsets_(offsets) {
        strip->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A parent change switches which view is watched, and a resize of that view re-lays the
        // strip. Returning false lets every event continue to its target.
        if (watched == strip_ && event->type() == QEvent::ParentChange)
            follow(strip_->parentWidget());
        else if (watched == parent_ && event->type() == QEvent::Resize)
            strip_->setGeometry(borderFrame(side_, parent_->size(), thickness_, offsets_));
        return false;
    }

private:
    void follow(QWidget* parent) {
        if (parent_)
            parent_->removeEventFilter(this);
        parent_ = parent;
        if (parent_)
            parent_->installEventFilter(this);
    }

    QWidget* strip_;
    QWidget* parent_ = nullptr;
    ViewSide side_;
    int thickness_;
    BorderOffsets offsets_;
};

} // namespace

QRect borderFrame(ViewSide side, QSize size, int thickness, BorderOffsets o) {
    const int w = size.width();
    const int h = size.height();
    switch (side) {
    case ViewSide::top:
        // Example: a 100 by 40 view with thickness 2, left offset 10, right offset 5 and no top or
        // bottom offset gives a top strip of (10, 0, 85, 2); the bottom strip lies at y = 40 - 2 =
        // 38.
        return {o.leftOffset, o.topOffset, w - o.leftOffset - o.rightOffset, thickness};
    case ViewSide::right:
        return {w - thickness - o.rightOffset, o.topOffset, thickness, h - o.topOffset - o.bottomOffset};
    case ViewSide::bottom:
        return {o.leftOffset, h - thickness - o.bottomOffset, w - o.leftOffset - o.rightOffset, thickness};
    case ViewSide::left:
        return {o.leftOffset, o.topOffset, thickness, h - o.topOffset - o.bottomOffset};
    }
    return {};
}

QWidget* createBorder(const QWidget* view, ViewSide side, const QColor& color, int thickness,
                      BorderOffsets offsets) {
    return makeStrip(color, borderFrame(side, view->size(), thickness, offsets));
}

QWidget* addBorder(QWidget* view, ViewSide side, const QColor& color, int thickness, BorderOffsets offsets) {
    QWidget* strip = createBorder(view, side, color, thickness, offsets);
    strip->setParent(view);
    strip->show();
    return strip;
}

QWidget* createViewBackedBorder(const QWidget* view, ViewSide side, const QColor& color, int thickness,
                                BorderOffsets offsets) {
    QWidget* strip = createBorder(view, side, color, thickness, offsets);
    new StripFollower(strip, side, thickness, offsets);
    return strip;
}

QWidget* addViewBackedBorder(QWidget* view, ViewSide side, const QColor& color, int thickness,
                             BorderOffsets offsets) {
    // The follower is attached before setParent, so it receives the parent change and starts
    // watching this view's resizes.
    QWidget* strip = createViewBackedBorder(view, side, color, thickness, offsets);
    strip->setParent(view);
    strip->show();
    return strip;
}
