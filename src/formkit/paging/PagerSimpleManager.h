#pragma once

#include "formkit/paging/PagerManager.h"
#include "formkit/paging/PagerTableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <functional>
#include <memory>

namespace ui {
class ScrollView;
class TableView;
class TableViewCell;
class ViewController;
} // namespace ui

namespace formkit {

// What the owner of a simple paged container may want to hear. Every method is optional.
class PagerSimpleScrollViewDelegate {
public:
    virtual ~PagerSimpleScrollViewDelegate() = default;
    virtual void qzr_scrollViewDidScroll(ui::TableView*) {}
    virtual void qzr_scrollViewWillBeginDragging(ui::TableView*) {}
    virtual void qzr_scrollViewDidEndDragging(ui::TableView*, bool /*willDecelerate*/) {}
    virtual void qzr_scrollViewWillBeginDecelerating(ui::TableView*) {}
    virtual void qzr_scrollViewDidEndDecelerating(ui::TableView*) {}
    virtual void qzr_scrollViewDidEndScrollingAnimation(ui::TableView*) {}
    virtual void qzr_refreshScrollView(ui::TableView*, int) {}
};

// A header above paged child screens, in one vertically scrolling table whose only row holds the
// pages: scrolling up first moves the header away, then the current child's list. The title bar
// stops `hoverY` from the top (`isHovered`) or leaves with the header.
class PagerSimpleManager : public PagerManager,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public PagerViewDelegate,
                           public PagerTableViewProtocal {
    Q_OBJECT
public:
    PagerSimpleManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                       const QStringList& titles, ui::ViewController* currentViewController,
                       std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView = nullptr,
                       QWidget* parent = nullptr);
    ~PagerSimpleManager() override;

    std::function<void(int)> sampleDidSelectIndexHandle;
    std::function<void(ui::TableView*, int)> simpleRefreshTableViewHandle;
    PagerSimpleScrollViewDelegate* delegate = nullptr;
    QPointer<ui::ScrollView> contentTableView;

    PagerTableView* tableView();

    // Installs the view a closure returns as the header; none changes nothing.
    void configHeaderView(const std::function<QWidget*()>& closure);
    double qzr_headerHeight() const { return headerHeight_; }
    void setQzr_headerHeight(double height);
    void didSelectIndexHandle(std::function<void(int)> closure) {
        sampleDidSelectIndexHandle = std::move(closure);
    }
    void refreshTableViewHandle(std::function<void(ui::TableView*, int)> closure) {
        simpleRefreshTableViewHandle = std::move(closure);
    }

    void childListScrolled(ui::ScrollView* list) override;
    void pageSelected(int index) override;
    void childAdded(int index, ui::ViewController* child) override;

    // The outer table.
    int numberOfRows(ui::TableView&, int) override { return 1; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath&) override;
    std::optional<double> heightForRow(ui::TableView& table, const ui::IndexPath&) override;
    void didScroll(ui::TableView& table) override;
    void willBeginDragging(ui::TableView& table) override;
    void didEndDragging(ui::TableView& table, bool willDecelerate) override;
    void willBeginDecelerating(ui::TableView& table) override;
    void didEndDecelerating(ui::TableView& table) override;
    void didEndScrollingAnimation(ui::TableView& table) override;

    // The title bar's drags: the outer table holds still during a sideways swipe.
    void qzr_scrollViewWillBeginDragging(PagerScrollView*) override;
    void qzr_scrollViewDidEndDragging(PagerScrollView*, bool) override;

private:
    // Cuts the header height to whole points; a title bar that leaves with the header adds its own.
    void takeHeaderHeight(double height);
    void scheduleRefresh();
    void refresh();
    void placeTitleInHeader();

    QPointer<PagerTableView> table_;
    QPointer<ui::TableViewCell> cell_;
    double headerHeight_ = 0;
};

} // namespace formkit
