#pragma once

#include "formkit/paging/PagerManager.h"

#include <functional>
#include <memory>

namespace ui {
class ScrollView;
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
class PagerAdvancedManager : public PagerManager {
    Q_OBJECT
public:
    PagerAdvancedManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                         const QStringList& titles, ui::ViewController* currentViewController,
                         std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView,
                         const std::function<QWidget*()>& headerViewHandle, QWidget* parent = nullptr);
    ~PagerAdvancedManager() override;

    std::function<void(int)> advancedDidSelectIndexHandle;
    PagerAdvancedScrollViewDelegate* delegate = nullptr;
    double lastDiffTitleToNav = 0;

    void childListScrolled(ui::ScrollView* list) override;
    void pageSelected(int index) override;
    void childAdded(int index, ui::ViewController* child) override;

private:
    ui::ViewController* currentChild() const;
    ui::ScrollView* currentList() const;
    void moveHeaderAndTitle(ui::ScrollView* list, double change);
    // Lets a short list scroll at least its height less the title bar.
    void raiseContentHeight(ui::ScrollView* list) const;
    void alignCurrentChild();
    void pullBack();
    void setUpViews();
};

} // namespace formkit
