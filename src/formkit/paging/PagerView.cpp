/*
 * Builds a horizontally paging container of child view controllers under a title bar. The
 * constructor adopts a caller's bar or builds its own, then creates the paging scroll view. Unless
 * isSinglePageView is set, it also shows the bar, loads child 0 and wires them together. Children
 * are added lazily by loadChild as the bar reports page changes. currentIndex is worked out from
 * the scroll offset, and the bar reads it back through scrollIndexHandle.
 */
#include "formkit/paging/PagerView.h"

#include "formkit/paging/PagerChildLists.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

#include <cmath>

namespace formkit {

PagerView::PagerView(const QRect& frame, ui::ViewController* currentViewController,
                     const QList<ui::ViewController*>& viewControllers, const QStringList& titles,
                     std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView, QWidget* parent)
    : QWidget(parent), currentViewController(currentViewController), titles(titles),
      layout(std::move(layout)) {
    // Title and controller counts must match; a mismatch aborts through qFatal.
    if (viewControllers.size() != titles.size())
        qFatal("控制器数量和标题数量不一致");
    for (ui::ViewController* vc : viewControllers)
        this->viewControllers.append(vc);
    setGeometry(frame);
    if (titleView) {
        pageTitleView_ = titleView;
        isCustomTitleView = true;
    } else {
        // Owned from the start: a container's own title bar replaces it on a single page view.
        pageTitleView_ = new PagerTitleView(QRect(0, 0, width(), int(this->layout->sliderHeight)), titles,
                                            this->layout, this);
        pageTitleView_->hide();
        // The lazily built parts have no parent yet; the slider goes into the strip's content view
        // so it scrolls with the buttons.
        pageTitleView_->sliderScrollView()->setParent(pageTitleView_);
        pageTitleView_->sliderLineView()->setParent(pageTitleView_->sliderScrollView()->contentView());
        pageTitleView_->pageBottomLineView()->setParent(pageTitleView_);
        pageTitleView_->layoutTitleButtons();
    }
    scrollView();
    if (!this->layout->isSinglePageView) {
        pageTitleView_->setParent(this);
        pageTitleView_->show();
        if (!titles.isEmpty())
            loadChild(0);
        attachTitleView(pageTitleView_);
    }
}

PagerScrollView* PagerView::scrollView() {
    if (!scrollView_) {
        scrollView_ = new PagerScrollView(this);
        scrollView_->setGeometry(rect());
        // One bar-width page per title: 3 titles at width 375 give 1125.
        scrollView_->setContentSize(QSizeF(width() * titles.size(), height()));
        scrollView_->setPagingEnabled(true);
        scrollView_->setBounces(layout->isShowBounces);
        scrollView_->setScrollEnabled(layout->isScrollEnabled);
        scrollView_->setShowsHorizontalScrollIndicator(layout->showsHorizontalScrollIndicator);
        // Lowered so the title bar, a sibling, draws on top.
        scrollView_->lower();
    }
    return scrollView_;
}

void PagerView::setIsClickScrollAnimation(bool animated) {
    isClickScrollAnimation_ = animated;
    if (pageTitleView_)
        pageTitleView_->isClickScrollAnimation = animated;
}

int PagerView::currentIndex() const {
    if (!scrollView_ || scrollView_->width() <= 0 || scrollView_->height() <= 0)
        return 0;
    const double w = scrollView_->width();
    // Rounds to the nearest page: width 375 and offset 200 give floor(575 / 375) = 1; negative
    // offsets clamp to 0.
    return std::max(0, int(std::floor((scrollView_->contentOffset().x() + w / 2) / w)));
}

void PagerView::loadChild(int index) {
    if (index < 0 || index >= viewControllers.size() || !currentViewController)
        return;
    ui::ViewController* child = viewControllers.at(index);
    // Children already under currentViewController are skipped, so calling this on each page
    // change adds each child once.
    if (!child || child->parentViewController() == currentViewController)
        return;
    // Children sit below the bar (at 0 for a single page view) and are shortened by the same
    // amount, as is their inner list if one is found.
    const double y = layout->isSinglePageView ? 0 : layout->sliderHeight;
    currentViewController->addChildViewController(child);
    child->setParent(scrollView()->contentView());
    child->setGeometry(QRectF(width() * index, y, width(), height() - y).toRect());
    child->show();
    if (addChildVcBlock)
        addChildVcBlock(index, child);
    if (ui::ScrollView* list = PagerChildLists::qzr_scrollView(child)) {
        QRect frame = list->geometry();
        frame.setHeight(frame.height() - int(y));
        list->setGeometry(frame);
    }
}

void PagerView::attachTitleView(PagerTitleView* titleView) {
    pageTitleView_ = titleView;
    titleView->mainScrollView = scrollView();
    QPointer<PagerView> self = this;
    QPointer<PagerTitleView> bar = titleView;
    PagerScrollView* strip = scrollView();
    // The bar is the connection context, so forwarding ends with it.
    connect(strip, &PagerScrollView::didScroll, titleView,
            [bar, strip] { bar->qzr_scrollViewDidScroll(strip); });
    connect(strip, &PagerScrollView::willBeginDragging, titleView,
            [bar, strip] { bar->qzr_scrollViewWillBeginDragging(strip); });
    connect(strip, &PagerScrollView::didEndDragging, titleView,
            [bar, strip](bool decelerate) { bar->qzr_scrollViewDidEndDragging(strip, decelerate); });
    connect(strip, &PagerScrollView::didEndScrollingAnimation, titleView,
            [bar, strip] { bar->qzr_scrollViewDidEndScrollingAnimation(strip); });
    // The callbacks hold only a guarded pointer, so they return 0 or do nothing once the view is
    // gone.
    titleView->scrollIndexHandle = [self] { return self ? self->currentIndex() : 0; };
    titleView->qzr_createViewControllerHandle = [self](int index) {
        if (self)
            self->loadChild(index);
    };
    titleView->qzr_didSelectTitleViewHandle = [self](int index) {
        if (self && self->didSelectIndexBlock)
            self->didSelectIndexBlock(self, index);
    };
}

} // namespace formkit
