/*
 * Floats a header and title bar over the children's vertical lists and moves them as the current
 * list scrolls. Each list is inset by header plus bar height, so it rests at minus that sum. The
 * list's scroll hook calls childListScrolled, which measures the move since the offset saved for
 * that child and moves header and bar. It then shifts every other list by the bar's step so all
 * stay lined up. Page selection and added children finish their work in short deferred calls.
 */
#include "formkit/paging/PagerAdvancedManager.h"

#include "formkit/paging/PagerChildLists.h"
#include "ui/FlowLayout.h"
#include "ui/RunLoop.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

#include <cmath>

namespace formkit {

namespace {

// Offsets are saved as text with one decimal, so an offset of -193.96 reads back as -194.0.
QString offsetText(double offset) {
    return QString::number(offset, 'f', 1);
}

void insetList(ui::ScrollView* list, double top) {
    if (!list)
        return;
    list->setContentInset(QMarginsF(0, top, 0, 0));
    list->setScrollIndicatorInsets(QMarginsF(0, top, 0, 0));
}

} // namespace

PagerAdvancedManager::PagerAdvancedManager(const QRect& frame,
                                           const QList<ui::ViewController*>& viewControllers,
                                           const QStringList& titles,
                                           ui::ViewController* currentViewController,
                                           std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView,
                                           const std::function<QWidget*()>& headerViewHandle, QWidget* parent)
    : PagerManager(frame, viewControllers, titles, currentViewController, std::move(layout), titleView,
                   parent) {
    ui::FlowLayout::setQzr_collectionViewContentSizeHandle(this->layout->sliderHeight);
    auto* page = new PagerView(rect(), currentViewController, viewControllers, titles, this->layout,
                               isCustomTitleView ? titleView : nullptr, this);
    if (!titles.isEmpty())
        page->loadChild(0);
    QPointer<PagerAdvancedManager> self = this;
    // The bar moves into the page view after a short delay; the guarded self skips the call if the
    // manager or its views are gone by then.
    ui::RunLoop::after(
        0.01,
        [self] {
            if (!self || !self->pageView || !self->titleView)
                return;
            self->titleView->setParent(self->pageView);
            self->titleView->show();
            self->titleView->raise();
            self->pageView->attachTitleView(self->titleView);
        },
        this);
    pageView = page;

    headerView = headerViewHandle ? headerViewHandle() : nullptr;
    kHeaderHeight = headerView ? headerView->height() : 0;
    lastDiffTitleToNav = kHeaderHeight;
    setUpViews();
    if (headerView) {
        headerView->setParent(this);
        headerView->show();
        headerView->raise();
    }
}

PagerAdvancedManager::~PagerAdvancedManager() {
    clearChildScrollHandlers();
}

void PagerAdvancedManager::setUpViews() {
    // Only the first child's list is inset and hooked here; children added later get the same in
    // childAdded.
    titleView->move(titleView->x(), int(kHeaderHeight));
    paintWhite();
    pageView->show();
    connectPageView();
    if (!viewControllers.isEmpty() && viewControllers.first()) {
        installChildScrollHandler(viewControllers.first());
        insetList(PagerChildLists::qzr_scrollView(viewControllers.first()),
                  kHeaderHeight + layout->sliderHeight);
    }
}

ui::ViewController* PagerAdvancedManager::currentChild() const {
    return currentSelectIndex >= 0 && currentSelectIndex < viewControllers.size()
               ? viewControllers.at(currentSelectIndex).data()
               : nullptr;
}

ui::ScrollView* PagerAdvancedManager::currentList() const {
    ui::ViewController* child = currentChild();
    return child ? PagerChildLists::qzr_scrollView(child) : nullptr;
}

void PagerAdvancedManager::raiseContentHeight(ui::ScrollView* list) const {
    if (!list)
        return;
    // Example: a list 600 high with a 44 bar needs content at least 556 high, so a 300-high list
    // is raised to 556 and can still push header and bar up.
    const double needed = list->height() - layout->sliderHeight;
    if (list->contentSize().height() < needed)
        list->setContentHeight(needed);
}

void PagerAdvancedManager::childListScrolled(ui::ScrollView* list) {
    ui::ViewController* child = currentChild();
    // Scrolls of any list but the current child's own list are ignored.
    if (!child || !list || PagerChildLists::qzr_scrollView(child) != list)
        return;
    raiseContentHeight(list);
    bool readable = false;
    const std::optional<QString> stored = PagerChildLists::qzr_upOffset(child);
    double previous = stored ? stored->toDouble(&readable) : 0;
    // With no readable saved offset, the previous offset is taken as the resting one for the bar's
    // current place: a bar at 150 with a 44 bar gives -194.
    if (!readable)
        previous = -(titleView->y() + layout->sliderHeight);
    moveHeaderAndTitle(list, list->contentOffset().y() - previous);
    PagerChildLists::setQzr_upOffset(child, offsetText(list->contentOffset().y()));
}

void PagerAdvancedManager::moveHeaderAndTitle(ui::ScrollView* list, double change) {
    if (delegate)
        if (ui::ScrollView* current = currentList())
            delegate->qzr_scrollViewOffsetY(current->contentOffset().y() + kHeaderHeight +
                                            layout->sliderHeight);
    const double y = list->contentOffset().y();
    double c = titleView->y();
    const double b = y + kHeaderHeight + layout->sliderHeight;
    // b is the list's rise above rest. Example with header 200, bar 44 and hoverY 0: at offset
    // -194 (b = 50, change 50) the bar goes from 200 to 150, and it never goes above hoverY.
    if (change > 0 && b > 0) {
        if (kHeaderHeight <= c + b)
            c = c - change > hoverY ? c - change : hoverY;
    } else if (c + b < kHeaderHeight) {
        c = std::min(kHeaderHeight, kHeaderHeight - b);
    }
    titleView->move(titleView->x(), int(std::lround(c)));
    if (headerView)
        headerView->move(headerView->x(), int(std::lround(c - kHeaderHeight)));
    // step is the bar's move since the last call. Each other list's offset changes by minus step
    // and is saved, so switching to that list finds its content lined up under the bar.
    const double step = c - lastDiffTitleToNav;
    lastDiffTitleToNav = c;
    for (const auto& child : viewControllers)
        if (child)
            raiseContentHeight(PagerChildLists::qzr_scrollView(child));
    for (const auto& child : viewControllers) {
        if (!child || child == currentChild())
            continue;
        if (ui::ScrollView* other = PagerChildLists::qzr_scrollView(child)) {
            const double offset = other->contentOffset().y() - step;
            other->setContentOffset(QPointF(0, offset));
            PagerChildLists::setQzr_upOffset(child, offsetText(offset));
        }
    }
}

void PagerAdvancedManager::childAdded(int index, ui::ViewController* child) {
    if (index >= 0 && index < viewControllers.size() && viewControllers.at(index))
        insetList(PagerChildLists::qzr_scrollView(viewControllers.at(index)),
                  kHeaderHeight + layout->sliderHeight);
    installChildScrollHandler(child);
    QPointer<PagerAdvancedManager> self = this;
    ui::RunLoop::after(
        0.01,
        [self] {
            if (self)
                self->alignCurrentChild();
        },
        this);
}

void PagerAdvancedManager::alignCurrentChild() {
    ui::ScrollView* list = currentList();
    if (!list)
        return;
    raiseContentHeight(list);
    // Puts the list's top just under the bar's current place: a bar at 150 with a 44 bar gives
    // offset -194.
    list->setContentOffset(QPointF(0, -(titleView->y() + layout->sliderHeight)));
}

void PagerAdvancedManager::pullBack() {
    ui::ScrollView* list = currentList();
    if (!list)
        return;
    const double rest = -kHeaderHeight - layout->sliderHeight;
    if (list->contentOffset().y() < rest)
        list->setContentOffset(QPointF(0, rest), true);
}

void PagerAdvancedManager::pageSelected(int index) {
    QPointer<PagerAdvancedManager> self = this;
    // Both deferred calls run after the index below is set, so they work on the newly selected
    // child's list.
    ui::RunLoop::after(
        0.01,
        [self] {
            if (self)
                self->pullBack();
        },
        this);
    currentSelectIndex = index;
    if (advancedDidSelectIndexHandle)
        advancedDidSelectIndexHandle(index);
    ui::RunLoop::after(
        0.01,
        [self] {
            if (self)
                self->raiseContentHeight(self->currentList());
        },
        this);
}

} // namespace formkit
