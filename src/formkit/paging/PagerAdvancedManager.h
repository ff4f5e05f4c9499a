#pragma once

#include "formkit/paging/PagerLayout.h"
#include "formkit/paging/PagerTitleView.h"
#include "formkit/paging/PagerView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class TableView;
class ViewController;
} // namespace ui

namespace formkit {

class PagerAdvancedScrollViewDelegate {
public:
    virtual ~PagerAdvancedScrollViewDelegate() = default;
    // How far the current list has moved up from its resting position.
    virtual void qzr_scrollViewOffsetY(double) {}
};

// Pages child screens under a header and a title bar that float over the children's lists. Each
// list is inset by header plus bar; while the current list scrolls, header and bar move with it
// until the bar reaches `hoverY`, where it stays. The other lists follow the header.
class PagerAdvancedManager : public QWidget {
    Q_OBJECT
public:
    PagerAdvancedManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                         const QStringList& titles, ui::ViewController* currentViewController,
                         std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView,
                         const std::function<QWidget*()>& headerViewHandle, QWidget* parent = nullptr);
    ~PagerAdvancedManager() override;

    std::function<void(int)> advancedDidSelectIndexHandle;
    PagerAdvancedScrollViewDelegate* delegate = nullptr;
    double hoverY = 0;
    double kHeaderHeight = 0;
    int currentSelectIndex = 0;
    double lastDiffTitleToNav = 0;
    QPointer<QWidget> headerView;
    QList<QPointer<ui::ViewController>> viewControllers;
    QStringList titles;
    QPointer<ui::ViewController> currentViewController;
    QPointer<PagerView> pageView;
    std::shared_ptr<PagerLayout> layout;
    bool isCustomTitleView = false;
    QPointer<PagerTitleView> titleView;

    bool isClickScrollAnimation() const { return isClickScrollAnimation_; }
    void setIsClickScrollAnimation(bool animated);
    void scrollToIndex(int index);

    // A child's list scrolled (its scroll hook).
    void listScrolled(ui::TableView* list);
    // A page was selected, and a child added, as the page view reports them.
    void pageSelected(int index);
    void childAdded(int index, ui::ViewController* child);

private:
    ui::ViewController* currentChild() const;
    ui::TableView* currentList() const;
    void installChildScrollHandler(ui::ViewController* child);
    void moveHeaderAndTitle(ui::TableView* list, double change);
    // Lets a short list scroll at least its height less the title bar.
    void raiseContentHeight(ui::TableView* list) const;
    void alignCurrentChild();
    void pullBack();
    void setUpViews();

    bool isClickScrollAnimation_ = false;
};

} // namespace formkit
