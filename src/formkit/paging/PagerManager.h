#pragma once

#include "formkit/paging/PagerLayout.h"
#include "formkit/paging/PagerTitleView.h"
#include "formkit/paging/PagerView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace ui {
class ScrollView;
class ViewController;
} // namespace ui

namespace formkit {

// What both paged containers share: the child screens and their titles, the title bar, the page
// view's hooks and the scroll hooks on the children's lists.
class PagerManager : public QWidget {
    Q_OBJECT
public:
    double hoverY = 0;
    double kHeaderHeight = 0;
    int currentSelectIndex = 0;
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
    virtual void childListScrolled(ui::ScrollView* list) = 0;
    // A page was selected, and a child added, as the page view reports them.
    virtual void pageSelected(int index) = 0;
    virtual void childAdded(int index, ui::ViewController* child) = 0;

protected:
    // Takes the given title bar, or makes one from the titles.
    PagerManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                 const QStringList& titles, ui::ViewController* currentViewController,
                 std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView, QWidget* parent);

    void paintWhite();
    void connectPageView();
    void installChildScrollHandler(ui::ViewController* child);
    void clearChildScrollHandlers();

private:
    bool isClickScrollAnimation_ = false;
};

} // namespace formkit
