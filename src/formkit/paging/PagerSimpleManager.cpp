/*
 * Puts the page view in the single row of an outer table whose table header is the header view.
 * The outer table scrolls first until its offset reaches header height less hoverY. From there the
 * table is held and the children's lists scroll; before that point the lists are held at their
 * tops. With isHovered the title bar rides inside the page view; otherwise it sits at the bottom
 * of the header, and the header height counts the bar. Table scroll events are passed on to the
 * delegate.
 */
#include "formkit/paging/PagerSimpleManager.h"

#include "formkit/paging/PagerChildLists.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <cmath>

namespace formkit {

PagerSimpleManager::PagerSimpleManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                                       const QStringList& titles, ui::ViewController* currentViewController,
                                       std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView,
                                       QWidget* parent)
    : PagerManager(frame, viewControllers, titles, currentViewController, std::move(layout), titleView,
                   parent) {
    // The bar reports its strip's drags here, and those drags switch the outer table's scrolling
    // off and on.
    this->titleView->delegate = this;

    // Owned until the table's cell takes it.
    auto* page = new PagerView(rect(), currentViewController, viewControllers, titles, this->layout,
                               isCustomTitleView ? titleView : nullptr, this);
    // Kept hidden until cellForRow moves it into the row's cell.
    page->hide();
    if (!titles.isEmpty())
        page->loadChild(0);
    pageView = page;

    // Setting up the views.
    paintWhite();
    tableView()->show();
    scheduleRefresh();
    connectPageView();
    if (!viewControllers.isEmpty() && viewControllers.first()) {
        viewControllers.first()->beginAppearanceTransition(true);
        installChildScrollHandler(viewControllers.first());
        pageView->attachTitleView(this->titleView);
    }
}

PagerSimpleManager::~PagerSimpleManager() {
    if (table_) {
        // Data source and delegate are cleared first so the table makes no calls into a manager
        // that is being destroyed.
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
    clearChildScrollHandlers();
    // The table hands its row's cell back rather than deleting it; the cell holds the page view,
    // the title bar and the children's views, which go with the container.
    delete cell_.data();
}

PagerTableView* PagerSimpleManager::tableView() {
    if (!table_) {
        table_ = new PagerTableView(ui::TableView::Style::Plain, this);
        table_->setGeometry(0, 0, width(), height());
        table_->setDataSource(this);
        table_->setDelegate(this);
        table_->setShowsVerticalScrollIndicator(false);
        table_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    }
    return table_;
}

ui::TableViewCell* PagerSimpleManager::cellForRow(ui::TableView&, const ui::IndexPath&) {
    // The same cell is returned on every call; the bar and page view are moved into it only when
    // needed.
    if (!cell_) {
        cell_ = new ui::TableViewCell;
        cell_->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    }
    if (layout->isHovered && titleView) {
        titleView->setParent(pageView);
        titleView->show();
        titleView->raise();
    }
    if (pageView && pageView->parentWidget() != cell_->contentView()) {
        pageView->setParent(cell_->contentView());
        pageView->show();
    }
    return cell_;
}

std::optional<double> PagerSimpleManager::heightForRow(ui::TableView& table, const ui::IndexPath&) {
    // The row is as tall as the table, so once the header has scrolled away the page fills the
    // view.
    return table.height();
}

void PagerSimpleManager::configHeaderView(const std::function<QWidget*()>& closure) {
    QWidget* header = closure ? closure() : nullptr;
    if (!header || !std::isfinite(double(header->height())))
        return;
    takeHeaderHeight(header->height());
    // Example: a header 150 high with a 44 bar and no hovering gives kHeaderHeight 194. The header
    // grows to 194, and the bar is placed at 150 after a short delay.
    header->resize(header->width(), int(kHeaderHeight));
    if (!layout->isHovered) {
        QPointer<PagerSimpleManager> self = this;
        ui::RunLoop::after(
            0.0001,
            [self] {
                if (self)
                    self->placeTitleInHeader();
            },
            this);
    }
    headerView = header;
    tableView()->setTableHeaderView(header);
}

void PagerSimpleManager::placeTitleInHeader() {
    if (!titleView || !headerView)
        return;
    titleView->setParent(headerView);
    titleView->move(titleView->x(), int(kHeaderHeight - layout->sliderHeight));
    titleView->show();
}

void PagerSimpleManager::setQzr_headerHeight(double height) {
    // A height that is not a number cannot be cut to whole points; it changes nothing.
    if (!std::isfinite(height))
        return;
    headerHeight_ = height;
    takeHeaderHeight(height);
    if (!layout->isHovered && titleView)
        titleView->move(titleView->x(), int(kHeaderHeight - layout->sliderHeight));
    if (headerView)
        headerView->resize(headerView->width(), int(kHeaderHeight));
    tableView()->setTableHeaderView(headerView);
}

void PagerSimpleManager::takeHeaderHeight(double height) {
    // The height is cut to whole units, so 150.7 gives 150. Without hovering, hoverY becomes 0 and
    // the bar is counted in, giving 194 with a 44 bar.
    kHeaderHeight = std::trunc(height);
    if (!layout->isHovered) {
        hoverY = 0;
        kHeaderHeight += layout->sliderHeight;
    }
}

void PagerSimpleManager::childListScrolled(ui::ScrollView* list) {
    // The last scrolled child list is the one didScroll checks.
    contentTableView = list;
    // Example with kHeaderHeight 200 and hoverY 0: while the table is above offset 200, say at
    // 120, the child list is pinned at its top and its indicator hidden.
    if (tableView()->contentOffset().y() < kHeaderHeight - hoverY) {
        list->setContentOffset(QPointF(0, 0));
        list->setShowsVerticalScrollIndicator(false);
    } else {
        list->setShowsVerticalScrollIndicator(true);
    }
}

void PagerSimpleManager::didScroll(ui::TableView& table) {
    if (delegate)
        delegate->qzr_scrollViewDidScroll(&table);
    if (&table != table_ || !contentTableView)
        return;
    const double hoverOffset = kHeaderHeight - hoverY;
    // A child list scrolled into its content, or a table past the hover point, holds the table
    // there: a table at 230 with hover offset 200 goes back to 200.
    if (contentTableView->contentOffset().y() > 0 || table.contentOffset().y() > hoverOffset)
        table.setContentOffset(QPointF(0, hoverOffset));
    // Below the hover point, every child list is reset to its top.
    if (table.contentOffset().y() < hoverOffset)
        for (const auto& child : viewControllers)
            if (ui::ScrollView* list = child ? PagerChildLists::qzr_scrollView(child) : nullptr)
                list->setContentOffset(QPointF(0, 0));
}

void PagerSimpleManager::willBeginDragging(ui::TableView& table) {
    if (delegate)
        delegate->qzr_scrollViewWillBeginDragging(&table);
}

void PagerSimpleManager::didEndDragging(ui::TableView& table, bool willDecelerate) {
    if (delegate)
        delegate->qzr_scrollViewDidEndDragging(&table, willDecelerate);
}

void PagerSimpleManager::willBeginDecelerating(ui::TableView& table) {
    if (delegate)
        delegate->qzr_scrollViewWillBeginDecelerating(&table);
}

void PagerSimpleManager::didEndDecelerating(ui::TableView& table) {
    if (delegate)
        delegate->qzr_scrollViewDidEndDecelerating(&table);
}

void PagerSimpleManager::didEndScrollingAnimation(ui::TableView& table) {
    if (delegate)
        delegate->qzr_scrollViewDidEndScrollingAnimation(&table);
}

void PagerSimpleManager::qzr_scrollViewWillBeginDragging(PagerScrollView*) {
    tableView()->setScrollEnabled(false);
}

void PagerSimpleManager::qzr_scrollViewDidEndDragging(PagerScrollView*, bool) {
    tableView()->setScrollEnabled(true);
}

void PagerSimpleManager::pageSelected(int index) {
    currentSelectIndex = index;
    // sampleDidSelectIndexHandle runs before the deferred refresh.
    scheduleRefresh();
    if (sampleDidSelectIndexHandle)
        sampleDidSelectIndexHandle(index);
}

void PagerSimpleManager::childAdded(int, ui::ViewController* child) {
    installChildScrollHandler(child);
}

void PagerSimpleManager::scheduleRefresh() {
    QPointer<PagerSimpleManager> self = this;
    ui::RunLoop::after(
        0.001,
        [self] {
            if (self)
                self->refresh();
        },
        this);
}

void PagerSimpleManager::refresh() {
    QPointer<PagerSimpleManager> self = this;
    const QMarginsF from = tableView()->contentInset();
    // Scales the table's current content inset by 1 - p over 0.34 seconds, with no completion
    // call.
    ui::animate(
        0.34,
        [self, from](double p) {
            if (self && self->table_)
                self->table_->setContentInset(from * (1 - p));
        },
        {}, this);
    // Handler and delegate are called at once with the index, not after the inset animation.
    if (simpleRefreshTableViewHandle)
        simpleRefreshTableViewHandle(table_, currentSelectIndex);
    if (delegate)
        delegate->qzr_refreshScrollView(table_, currentSelectIndex);
}

} // namespace formkit
