#pragma once

#include "ui/NavigationBar.h"
#include "ui/ViewController.h"

namespace ui {

// A stack of screens under a navigation bar. Pushed screens slide in from the right; popped and
// removed screens are deleted once they are off the stack.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);

    void push(ViewController* vc, bool animated = true);
    void pop(bool animated = true);
    void popTo(ViewController* vc, bool animated = true);
    void popToRoot(bool animated = true);
    // Takes one screen out of the stack without showing a transition (the top one is popped).
    void removeViewController(ViewController* vc);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;

    NavigationBar* navigationBar() const { return bar_; }
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden);
    // A translucent bar (the default) lets the screens extend under it; an opaque one places them
    // below it.
    bool isBarTranslucent() const { return bar_->isTranslucent(); }
    void setBarTranslucent(bool translucent);
    bool isInteractivePopEnabled() const { return interactivePop_; }
    void setInteractivePopEnabled(bool enabled) { interactivePop_ = enabled; }

    // Completes a running push or pop at once.
    void finishTransition();

protected:
    QList<ViewController*> appearanceChildren() const override;
    bool holdsChild(const ViewController* child) const override;
    QMargins safeAreaInsetsForChild(const ViewController* child) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void popToIndex(qsizetype index, bool animated);
    QRect contentRect() const;
    void layoutContent();
    void refreshBar();
    void updateTabBar();
    bool isShown() const;

    NavigationBar* bar_;
    QList<QPointer<ViewController>> stack_;
    bool barHidden_ = false;
    bool interactivePop_ = true;
    RunLoop::TimerId animation_ = 0;
    std::function<void()> finish_;
};

} // namespace ui
