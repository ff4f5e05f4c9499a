#pragma once

#include "ui/FocusReturn.h"
#include "ui/Lifeline.h"
#include "ui/NavigationItem.h"
#include "ui/RunLoop.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class NavigationController;
class TabBarController;
class Window;

enum class PresentationStyle {
    FullScreen,  // covers the presenter, which disappears; slides up when animated
    OverContext, // the presenter stays visible below; cross-dissolves when animated
};

// One screen. Its widget is the screen's view; containers (navigation, tabs, presentation) size it.
//
// Lifecycle: viewDidLoad() once, before the screen is first shown; viewWillAppear()/viewDidAppear()
// every time it comes on top (first show, pop back, full-screen modal closed, tab selected);
// viewWillDisappear()/viewDidDisappear() when it leaves the top.
class ViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr double transitionSeconds = 0.3;

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    NavigationItem* navigationItem() const { return navigationItem_; }
    // The screen's title, shown in the navigation bar (and by a tab without a title of its own).
    QString title() const { return navigationItem_->title(); }
    void setTitle(const QString& title) { navigationItem_->setTitle(title); }

    bool isViewLoaded() const { return loaded_; }
    void loadViewIfNeeded();

    // Containment.
    ViewController* parentViewController() const { return parentVc_; }
    QList<ViewController*> childViewControllers() const;
    // Makes `child` a child screen; its widget becomes a child of this view unless it already is
    // inside it. The container places the child's view itself.
    void addChildViewController(ViewController* child);
    void removeFromParentViewController();

    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // The window this screen is shown in, or null.
    Window* viewWindow() const;

    bool hidesBottomBarWhenPushed() const { return hidesBottomBar_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBar_ = hides; }

    // Modal presentation. A presenter that already shows a modal presents over the top of its
    // chain. `completion` runs after the transition, on a later turn.
    void present(ViewController* vc, PresentationStyle style = PresentationStyle::FullScreen,
                 bool animated = true, std::function<void()> completion = {});
    // Dismisses the modal this screen presented (with all above it); without one, dismisses this
    // screen's own presentation. The dismissed screens are deleted afterwards.
    void dismiss(bool animated = true, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;
    PresentationStyle presentationStyle() const { return presentationStyle_; }

    // Pops this screen and every screen above it, only while it is on a navigation stack and only
    // the first time; answers whether it did.
    bool closeScreen(bool animated = true);

    // Whether the screen is still part of what its window shows: the root, on a stack, a tab, a
    // child of such a screen, or presented by one. Popped, dismissed and removed screens are not.
    bool isInHierarchy() const;
    bool isAppeared() const { return appearance_ == Appearance::Appeared; }
    // In the hierarchy and appeared or coming into view: no other screen covers it or is on its way
    // over it (alerts and toasts aside).
    bool isOnTop() const;

    // Appearance events, for containers that manage child screens themselves. Each call is applied
    // once: a second "appearing" while appearing or appeared does nothing.
    void beginAppearanceTransition(bool appearing);
    void endAppearanceTransition();

    // Ends editing in any text field inside this screen.
    void endEditing();

    // The context for connections that act on this screen's views from senders that outlive it (the
    // keyboard, the application): they end as the screen begins to go, while its views are whole.
    QObject* lifeline() const { return lifeline_.context(); }

    // The edges of this screen's view that bars cover: the status bar, a navigation bar lying over
    // the screen, the home indicator. They are the view's contents margins, so a layout set on the
    // screen keeps its rows clear of the bars; screens that place views by hand use safeAreaRect().
    QMargins safeAreaInsets() const;
    QRect safeAreaRect() const { return contentsRect(); }
    // Keeps `view` (a child of this screen's view) filling the safe area; a table view also reaches
    // under the home indicator, with that edge as its own safe area.
    void fillSafeArea(QWidget* view);

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}
    // The safe area changed (a bar came or went, the screen moved into a container).
    virtual void safeAreaInsetsDidChange() {}
    // A touch on the screen outside any control, with the number of quick taps at that place
    // (1, 2, 3, ...); `hit` is the deepest widget under the touch. Editing has already ended.
    virtual void touchesBegan(QWidget* hit, const QPoint& pos, int tapCount);

    // Containers: the child screens that follow this screen's appearance, and whether a child
    // still belongs to the container.
    virtual QList<ViewController*> appearanceChildren() const;
    virtual bool holdsChild(const ViewController* child) const;
    // The insets of a child screen: by default the parts of this screen's own insets that the
    // child's frame overlaps.
    virtual QMargins safeAreaInsetsForChild(const ViewController* child) const;
    // Applies the safe area to this screen and its child screens.
    void updateSafeArea();
    void setParentViewController(ViewController* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    friend class Window;
    friend class NavigationController;
    friend class TabBarController;

    ViewController* presentationHost() const;
    ViewController* topOfPresentedChain();
    void dismissChainAbove(ViewController* host, bool animated, std::function<void()> completion);
    void layoutPresented();
    void placeFilledView();

    NavigationItem* navigationItem_;
    // The control that had the focus when a screen came over this one (pushed or presented).
    FocusReturn coveredFocus_;
    Lifeline lifeline_;
    QPointer<ViewController> parentVc_;
    QList<QPointer<ViewController>> children_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    QPointer<QWidget> filledView_;
    PresentationStyle presentationStyle_ = PresentationStyle::FullScreen;
    Appearance appearance_ = Appearance::Disappeared;
    bool loaded_ = false;
    bool hidesBottomBar_ = false;
    bool closed_ = false;
    bool takenOff_ = false; // let go by its container or presenter, its view maybe still in place
    RunLoop::TimerId transition_ = 0;
    std::function<void()> finishTransition_;
    QPoint lastTapPos_;
    QDateTime lastTapTime_;
    int tapCount_ = 0;
};

} // namespace ui
