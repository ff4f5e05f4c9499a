/*
 * Drives a bar of page titles that follows a horizontally paging scroll view. layoutTitleButtons
 * measures the titles, lays out one tagged button per title in a lazily built strip and puts the
 * slider line under title 0. While the content is dragged, qzr_scrollViewDidScroll blends colour
 * and scale between two neighbouring titles and slides the line between them. When the page index
 * read through scrollIndexHandle changes, it recentres the strip and fires the load and select
 * callbacks. A tap goes through titleSelectIndex, which moves mainScrollView. With animation on,
 * qzr_scrollViewDidEndScrollingAnimation settles the titles once the move stops, and isClick and
 * qzr_isClickScrollAnimation carry the tap state between these calls.
 */
#include "formkit/paging/PagerTitleView.h"

#include "ui/Button.h"
#include "ui/TextMeasure.h"

#include <QDebug>

#include <cmath>

namespace formkit {

namespace {

// Scales the 0..1 float components to the 0..255 range that mix expects, dropping alpha; pure red
// gives {255, 0, 0}.
PagerTitleView::RGB componentsOf(const QColor& color) {
    return {color.redF() * 255, color.greenF() * 255, color.blueF() * 255};
}

void paint(QWidget* view, const QColor& color) {
    // Background filling must be on, or the Window colour set in the palette below is not drawn
    // behind the widget.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

} // namespace

PagerTitleView::PagerTitleView(const QRect& frame, const QStringList& titles,
                               std::shared_ptr<PagerLayout> layout, QWidget* parent)
    : QWidget(parent), titles(titles), layout(std::move(layout)) {
    setGeometry(frame);
    // Only an explicit titleViewBgColor paints the bar; without one its background is left
    // untouched.
    if (this->layout->titleViewBgColor)
        paint(this, *this->layout->titleViewBgColor);
}

PagerTitleView::RGB PagerTitleView::qzr_titleRGBlColor() const {
    return componentsOf(layout->effectiveTitleColor());
}

PagerTitleView::RGB PagerTitleView::qzr_selectTitleRGBlColor() const {
    return componentsOf(layout->effectiveTitleSelectColor());
}

PagerScrollView* PagerTitleView::sliderScrollView() {
    // Built on first call and sized to the bar at that moment, with no parent; PagerView reparents
    // it before laying out the buttons.
    if (!sliderScrollView_) {
        sliderScrollView_ = new PagerScrollView;
        sliderScrollView_->setGeometry(0, 0, width(), height());
        sliderScrollView_->setShowsHorizontalScrollIndicator(false);
        sliderScrollView_->setBounces(false);
    }
    return sliderScrollView_;
}

QWidget* PagerTitleView::pageBottomLineView() {
    // Built on first call as a strip pageBottomLineHeight tall, flush with the bar's bottom edge;
    // it is transparent when no colour is set.
    if (!pageBottomLineView_) {
        pageBottomLineView_ = new QWidget;
        const double h = layout->pageBottomLineHeight;
        pageBottomLineView_->setGeometry(QRectF(0, height() - h, width(), h).toRect());
        paint(pageBottomLineView_, layout->pageBottomLineColor.value_or(Qt::transparent));
    }
    return pageBottomLineView_;
}

QWidget* PagerTitleView::sliderLineView() {
    // Starts with zero width at lrMargin, just above the hairline; layoutTitleButtons and
    // placeSlider give it its real x and width.
    if (!sliderLineView_) {
        sliderLineView_ = new QWidget;
        sliderLineView_->setGeometry(
            QRectF(layout->lrMargin, height() - layout->bottomLineHeight - layout->pageBottomLineHeight, 0,
                   layout->bottomLineHeight)
                .toRect());
        paint(sliderLineView_, layout->bottomLineColor.value_or(Qt::transparent));
    }
    return sliderLineView_;
}

QRectF PagerTitleView::buttonFrame(int index) const {
    const ui::Button* button = qzr_buttons.at(index);
    // The frame a scaled button covers, about its centre.
    const QRectF base = button->geometry();
    const double s = button->scale();
    // Keeps the unscaled centre, y and height and widens by the scale: a button at x 10, width 40,
    // scale 1.2 covers x 6 to 54.
    return QRectF(base.center().x() - base.width() * s / 2, base.y(), base.width() * s, base.height());
}

void PagerTitleView::layoutTitleButtons() {
    // With no titles there is nothing to lay out, and this guard keeps the first() and last()
    // calls below off an empty list.
    if (titles.isEmpty())
        return;
    const double w = width();
    const int n = int(titles.size());
    const QFont font = layout->effectiveTitleFont();
    qzr_textWidths.clear();
    qzr_lineWidths.clear();
    for (const QString& title : titles) {
        double textWidth = 0;
        // With isAverage the bar is split evenly after margins: width 375, lrMargin 10,
        // titleMargin 5 and 3 titles give (375 - 20 - 10) / 3 = 115 each. An empty title gets 60,
        // and any other title gets its measured text width.
        if (layout->isAverage)
            textWidth = (w - 2 * layout->lrMargin - layout->titleMargin * (n - 1)) / n;
        else if (title.isEmpty())
            textWidth = 60;
        else
            textWidth = ui::TextMeasure::width(title, font, 8);
        qzr_textWidths.append(textWidth);
        // Line widths start equal to the text widths; under isAverage the slider reads them apart
        // from the button frames.
        qzr_lineWidths.append(textWidth);
    }
    double x = layout->lrMargin;
    // Buttons run left to right from lrMargin, each titleMargin after the last; the tag holds the
    // index that titleSelectIndex reads back.
    for (int i = 0; i < n; ++i) {
        auto* button = new ui::Button(sliderScrollView()->contentView());
        button->setGeometry(QRectF(x, 0, qzr_textWidths.at(i), height() - layout->bottomLineHeight).toRect());
        button->setTag(i);
        button->setTitle(titles.at(i));
        button->addTarget(this, &PagerTitleView::titleSelectIndex);
        button->setFont(font);
        button->setTitleColor(i == 0 ? layout->effectiveTitleSelectColor() : layout->effectiveTitleColor());
        button->show();
        qzr_buttons.append(button);
        x += qzr_textWidths.at(i) + layout->titleMargin;
    }
    // Title 0 starts enlarged, matching a current index of 0.
    if (layout->isNeedScale)
        qzr_buttons.first()->setScale(layout->scale);

    QWidget* line = sliderLineView();
    QRectF lineFrame = line->geometry();
    if (!layout->sliderFollowsTitle()) {
        // Centres a fixed-width slider under the first button: text width 80, lrMargin 10,
        // sliderWidth 20 gives x (80 + 20 - 20) / 2 = 40, i.e. 40..60 around the centre at 50.
        lineFrame.setX((qzr_textWidths.first() + 2 * layout->lrMargin - layout->sliderWidth) / 2);
        lineFrame.setWidth(layout->sliderWidth);
    } else if (layout->isAverage) {
        lineFrame.setX((qzr_textWidths.first() - qzr_lineWidths.first()) / 2 + layout->lrMargin);
        lineFrame.setWidth(qzr_lineWidths.first());
    } else {
        const QRectF first = buttonFrame(0);
        lineFrame.setX(first.x());
        lineFrame.setWidth(first.width());
    }
    line->setGeometry(lineFrame.toRect());
    // Raising keeps the line drawn above the buttons that share its parent.
    line->raise();

    contentWidth_ = w;
    if (!layout->isAverage) {
        // QRect::right() is inclusive, hence the +1. When all titles fit in less than the bar, the
        // strip shrinks to their width and so has nothing to scroll.
        contentWidth_ = qzr_buttons.last()->geometry().right() + 1 + layout->lrMargin;
        if (contentWidth_ < w)
            sliderScrollView()->resize(int(contentWidth_), sliderScrollView()->height());
    }
    sliderScrollView()->setContentSize(QSizeF(contentWidth_, 0));
}

void PagerTitleView::centreTitle(int index) {
    if (index < 0 || index >= qzr_buttons.size())
        return;
    PagerScrollView* strip = sliderScrollView();
    // Puts the title's centre mid-strip, clamped to [0, contentWidth_ - strip width]: strip 300,
    // content 600 and centre 500 give 350, clamped to 300. Content narrower than the strip ends at
    // 0.
    double offset = qzr_buttons.at(index)->geometry().center().x() - strip->width() / 2.0;
    offset = std::min(offset, contentWidth_ - strip->width());
    offset = std::max(offset, 0.0);
    strip->setContentOffset(QPointF(offset, 0), true);
}

void PagerTitleView::placeSlider(int index) {
    if (index < 0 || index >= qzr_buttons.size())
        return;
    // Uses the same three slider placements as layoutTitleButtons, but from the button's current
    // scaled frame.
    const QRectF b = buttonFrame(index);
    QRectF frame = sliderLineView()->geometry();
    if (!layout->sliderFollowsTitle()) {
        frame.setX(b.x() + (b.width() - layout->sliderWidth) / 2);
        frame.setWidth(layout->sliderWidth);
    } else if (layout->isAverage) {
        frame.setX(b.x() + (b.width() - qzr_lineWidths.at(index)) / 2);
        frame.setWidth(qzr_lineWidths.at(index));
    } else {
        frame.setX(b.x());
        frame.setWidth(b.width());
    }
    sliderLineView()->setGeometry(frame.toRect());
}

void PagerTitleView::setTitleColor(int index, const QColor& color) {
    // Out-of-range indexes are ignored here and in setTitleScale.
    if (index >= 0 && index < qzr_buttons.size())
        qzr_buttons.at(index)->setTitleColor(color);
}

void PagerTitleView::setTitleScale(int index, double scale) {
    if (index >= 0 && index < qzr_buttons.size())
        qzr_buttons.at(index)->setScale(scale);
}

void PagerTitleView::titleSelectIndex(ui::Button* button) {
    const int index = button->tag();
    // Taps are ignored without a content scroll view, on the current title, or while the content
    // is dragging or decelerating.
    if (!mainScrollView || index == qzr_currentIndex || mainScrollView->isDragging() ||
        mainScrollView->isDecelerating())
        return;
    // isClick makes the next scroll event skip blending and apply the final colours directly.
    isClick = true;
    qzr_isClickScrollAnimation = true;
    // One page per bar width: width 375 and index 2 scroll to x 750.
    mainScrollView->setContentOffset(QPointF(width() * index, 0), isClickScrollAnimation);
    // When animated, the slider and current index are left to the scroll callbacks; otherwise they
    // are set here.
    if (isClickScrollAnimation)
        return;
    placeSlider(index);
    qzr_currentIndex = index;
}

void PagerTitleView::scrollToIndex(int index) {
    // An out-of-range index is logged and replaced by 0.
    if (index < 0 || index >= titles.size()) {
        qDebug() << "超过最大数量限制, 请正确设置值, 默认这里取第一个";
        index = 0;
    }
    if (isClickScrollAnimation) {
        // With a fixed-width slider, the line is placed here only on first load; in the other
        // modes it is placed on every call.
        if (!layout->sliderFollowsTitle()) {
            if (isFirstLoad) {
                placeSlider(index);
                isFirstLoad = false;
            }
        } else {
            placeSlider(index);
        }
    }
    // Goes through the tap path, which does nothing when the index is already current.
    if (index < qzr_buttons.size())
        titleSelectIndex(qzr_buttons.at(index));
}

std::optional<PagerTitleView::Blend> PagerTitleView::blendAt(double offsetX, double startOffsetX,
                                                             double pageWidth, int titleCount) {
    // One title has nothing to blend with, and a page without width no position: it stays selected.
    if (titleCount < 2 || pageWidth <= 0)
        return std::nullopt;
    double x = offsetX;
    // The offset is kept half a point inside (0, (n-1)·w), so floor never gives the last page and
    // whole+1 is always a valid title.
    if (x >= (titleCount - 1) * pageWidth)
        x = (titleCount - 1) * pageWidth - 0.5;
    if (x <= 0)
        x = 0.5;
    const double page = x / pageWidth;
    const int whole = int(std::floor(page));
    const double fraction = page - whole;
    // The direction comes from the drag's start. Start 0 with offset 450 at width 375 gives page
    // 1.2, so {1, 2, 0.2}; start 750 with offset 600 gives page 1.6, so {2, 1, 0.4}.
    if (x > startOffsetX)
        return Blend{whole, whole + 1, fraction};
    return Blend{whole + 1, whole, 1 - fraction};
}

QColor PagerTitleView::mix(const RGB& from, const RGB& to, double progress) {
    // Interpolates each component linearly, then scales back to 0..1 and makes the colour opaque;
    // 0 to 255 at 0.4 gives 102/255.
    return QColor::fromRgbF(float((from[0] + (to[0] - from[0]) * progress) / 255),
                            float((from[1] + (to[1] - from[1]) * progress) / 255),
                            float((from[2] + (to[2] - from[2]) * progress) / 255), 1);
}

void PagerTitleView::qzr_scrollViewDidScroll(PagerScrollView* scrollView) {
    // Does nothing for a caller-supplied title bar.
    if (isCustomTitleView || !scrollView)
        return;
    const double w = width();
    const int n = int(qzr_buttons.size());
    // Blending runs only for drags; a tap jumps straight to the final state further down.
    if (!isClick) {
        if (const auto blend = blendAt(scrollView->contentOffset().x(), qzr_startOffsetX, w, n)) {
            const double t = blend->progress;
            if (layout->isColorAnimation) {
                const RGB normal = qzr_titleRGBlColor();
                const RGB selected = qzr_selectTitleRGBlColor();
                // The target moves toward the selected colour while the source moves back toward
                // the normal colour.
                setTitleColor(blend->target, mix(normal, selected, t));
                setTitleColor(blend->source, mix(selected, normal, t));
            }
            if (layout->isNeedScale) {
                // With scale 1.2 and t 0.25, d is 0.05, so the source drops to 1.15 and the target
                // grows to 1.05.
                const double d = t * (layout->scale - 1);
                setTitleScale(blend->source, layout->scale - d);
                setTitleScale(blend->target, 1 + d);
            }
            const QRectF s = buttonFrame(blend->source);
            const QRectF g = buttonFrame(blend->target);
            QRectF frame = sliderLineView()->geometry();
            if (!layout->sliderFollowsTitle()) {
                const double xs = s.x() + (s.width() - layout->sliderWidth) / 2;
                const double xt = g.x() + (g.width() - layout->sliderWidth) / 2;
                frame = QRectF(xs + t * (xt - xs), frame.y(), layout->sliderWidth, frame.height());
            } else if (layout->isAverage) {
                const double ws = qzr_lineWidths.at(blend->source);
                const double wt = qzr_lineWidths.at(blend->target);
                const double xs = s.x() + (s.width() - ws) / 2;
                const double xt = g.x() + (g.width() - wt) / 2;
                frame = QRectF(xs + t * (xt - xs), frame.y(), ws + t * (wt - ws), frame.height());
            } else {
                frame = QRectF(s.x() + t * (g.x() - s.x()) - 0.25, frame.y(),
                               s.width() + t * (g.width() - s.width()), frame.height());
            }
            sliderLineView()->setGeometry(frame.toRect());
        }
    }

    // scrollIndexHandle gives 0 when unset. During an animated tap, recentring and callbacks wait
    // for qzr_scrollViewDidEndScrollingAnimation.
    const int current = scrollIndexHandle ? scrollIndexHandle() : 0;
    if (current != qzr_currentIndex) {
        const bool clickAnimating = isClickScrollAnimation && qzr_isClickScrollAnimation;
        if (!clickAnimating)
            centreTitle(current);
        if (isClick) {
            if (layout->isNeedScale) {
                const int previous = qzr_currentIndex;
                const double scale = layout->scale;
                // Any running scale animation is cancelled first, so two never write the same
                // buttons.
                ui::RunLoop::cancel(titleScaleAnimation_);
                titleScaleAnimation_ = ui::animate(
                    0.2,
                    [this, current, previous, scale](double p) {
                        setTitleScale(current, 1 + (scale - 1) * p);
                        setTitleScale(previous, scale - (scale - 1) * p);
                    },
                    {}, this);
            }
            setTitleColor(qzr_currentIndex, layout->effectiveTitleColor());
            setTitleColor(current, layout->effectiveTitleSelectColor());
        }
        // Without colour animation the drag blend never changed colours, so they switch here.
        if (!layout->isColorAnimation) {
            setTitleColor(qzr_currentIndex, layout->effectiveTitleColor());
            setTitleColor(current, layout->effectiveTitleSelectColor());
        }
        if (!clickAnimating) {
            if (qzr_createViewControllerHandle)
                qzr_createViewControllerHandle(current);
            if (qzr_didSelectTitleViewHandle)
                qzr_didSelectTitleViewHandle(current);
        }
        qzr_currentIndex = current;
    }
    // This is cleared on every scroll event, so only the first event after a tap skips blending.
    isClick = false;
}

void PagerTitleView::qzr_scrollViewWillBeginDragging(PagerScrollView* scrollView) {
    if (delegate)
        delegate->qzr_scrollViewWillBeginDragging(scrollView);
    // The drag's start offset is what blendAt compares against to tell the direction.
    if (!isCustomTitleView && scrollView)
        qzr_startOffsetX = scrollView->contentOffset().x();
}

void PagerTitleView::qzr_scrollViewDidEndDragging(PagerScrollView* scrollView, bool willDecelerate) {
    if (delegate)
        delegate->qzr_scrollViewDidEndDragging(scrollView, willDecelerate);
}

void PagerTitleView::qzr_scrollViewDidEndScrollingAnimation(PagerScrollView*) {
    // Acts only at the end of a scroll that a tap started.
    if (isCustomTitleView || !qzr_isClickScrollAnimation)
        return;
    const int current = scrollIndexHandle ? scrollIndexHandle() : 0;
    if (qzr_createViewControllerHandle)
        qzr_createViewControllerHandle(current);
    centreTitle(current);
    if (isClickScrollAnimation) {
        // Resets every title to its final colour and scale, which undoes any partial blend left by
        // the animation.
        for (int i = 0; i < qzr_buttons.size(); ++i) {
            if (layout->isNeedScale)
                setTitleScale(i, i == current ? layout->scale : 1);
            setTitleColor(i,
                          i == current ? layout->effectiveTitleSelectColor() : layout->effectiveTitleColor());
        }
        qzr_isClickScrollAnimation = false;
    }
    if (qzr_didSelectTitleViewHandle)
        qzr_didSelectTitleViewHandle(current);
}

} // namespace formkit
