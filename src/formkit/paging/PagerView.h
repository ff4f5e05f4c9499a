#pragma once

#include "formkit/paging/PagerLayout.h"
#include "formkit/paging/PagerScrollView.h"
#include "formkit/paging/PagerTitleView.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

namespace formkit {

// Paged content: one child screen's view per page in a sideways paging strip, loaded on first
// need. On its own it shows its own title bar above the pages; the paged containers place the bar
// themselves (`isSinglePageView`).
class PagerView : public QWidget, public PagerViewDelegate {
    Q_OBJECT
public:
    // The numbers of child screens and titles must be equal.
    PagerView(const QRect& frame, ui::ViewController* currentViewController,
              const QList<ui::ViewController*>& viewControllers, const QStringList& titles,
              std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView = nullptr,
              QWidget* parent = nullptr);

    QPointer<ui::ViewController> currentViewController;
    QList<QPointer<ui::ViewController>> viewControllers;
    QStringList titles;
    std::shared_ptr<PagerLayout> layout;
    std::function<void(PagerView*, int)> didSelectIndexBlock;
    std::function<void(int, ui::ViewController*)> addChildVcBlock;
    PagerViewDelegate* delegate = nullptr;
    bool isCustomTitleView = false;

    bool isClickScrollAnimation() const { return isClickScrollAnimation_; }
    void setIsClickScrollAnimation(bool animated);

    PagerScrollView* scrollView();
    PagerTitleView* pageTitleView() const { return pageTitleView_; }

    void loadChild(int index);
    void attachTitleView(PagerTitleView* titleView);
    // The page whose middle is nearest (0 while the strip has no size).
    int currentIndex() const;

private:
    QPointer<PagerScrollView> scrollView_;
    QPointer<PagerTitleView> pageTitleView_;
    bool isClickScrollAnimation_ = false;
};

} // namespace formkit
