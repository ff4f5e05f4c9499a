/*
 * Implements the screen base class: child screens, modal presentation chains, safe-area insets,
 * appearance events and tap counting. Child screens are linked through parentVc_ and children_,
 * while modals form a separate chain through presented_ and presenting_ that is stored on the top
 * of the containment tree. present and dismissChainAbove each store a finishTransition_ on the
 * host, so a new transition first jumps the running one to its end. Their step and done lambdas
 * hold QPointers because either screen may be deleted during the animation. Appearance events pass
 * down to visible children through appearanceChildren, and safe-area updates flow from the window
 * down through safeAreaInsetsForChild.
 */
#include "ui/ViewController.h"

#include "ui/TableView.h"

#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TabBarController.h"
#include "ui/Window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {
namespace {

// A press continues a tap series when it comes within multiTapSeconds of the previous press and
// within multiTapDistance pixels (Manhattan length) of it; see mousePressEvent.
constexpr double multiTapSeconds = 0.5;
// Bottom inset given to a root or presented screen, only in a window exactly 812 pixels high.
constexpr int homeIndicatorHeight = 34;
constexpr int multiTapDistance = 10;

// endEditing clears focus only from these kinds of widget, leaving focus on any other control
// untouched.
bool isTextInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Runs `step` from 0 to 1 over the transition time, or at once when not animated, then `done`.
RunLoop::TimerId runTransition(bool animated, QObject* context, std::function<void(double)> step,
                               std::function<void()> done) {
    // Without animation the step jumps to its end state and done runs synchronously, before this
    // returns; 0 is the no-timer id, which is also what transition_ holds when idle.
    if (!animated) {
        step(1.0);
        done();
        return 0;
    }
    // The start state is applied at once so nothing is drawn at the final position first; the
    // returned timer id is what finishTransition_ cancels.
    step(0.0);
    return animate(ViewController::transitionSeconds, std::move(step), std::move(done), context);
}

// Fully opaque removes the effect rather than keeping one at 1.0; lower values reuse an existing
// opacity effect or install a new one owned by the widget.
void setOpacity(QWidget* w, double opacity) {
    if (opacity >= 1.0) {
        w->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

// Screens paint an opaque white background, so a full-screen modal covers what lies beneath it.
ViewController::ViewController(QWidget* parent) : QWidget(parent), navigationItem_(new NavigationItem(this)) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// The lifeline ends first, so connections made through lifeline() stop before teardown goes
// further; a screen this one presented is deleted later rather than now.
ViewController::~ViewController() {
    lifeline_.end();
    if (presented_)
        presented_->deleteLater();
    // Only when the presenter still points back here: a normal dismiss clears presenting_ in its
    // done step before deleteLater, so this branch is skipped then.
    if (presenting_ && presenting_->presented_ == this) {
        // Deleted without a dismiss: bring the screen below back.
        ViewController* below = presenting_;
        below->presented_ = nullptr;
        // Only the FullScreen style hid the presenter; OverContext left it visible. The appearance
        // pair runs back to back since nothing is animated.
        if (presentationStyle_ == PresentationStyle::FullScreen && below->isHidden()) {
            below->show();
            below->beginAppearanceTransition(true);
            below->endAppearanceTransition();
        }
    }
}

// loaded_ is set before viewDidLoad, so a nested call from inside viewDidLoad returns at once;
// insets are applied first so viewDidLoad already sees the contents margins.
void ViewController::loadViewIfNeeded() {
    if (loaded_)
        return;
    loaded_ = true;
    updateSafeArea();
    viewDidLoad();
}

// A child screen asks its container, which may override safeAreaInsetsForChild; otherwise the top
// comes from the status bar height for this window height, and the bottom is 34 only at height
// 812, else 0.
QMargins ViewController::safeAreaInsets() const {
    if (parentVc_)
        return parentVc_->safeAreaInsetsForChild(this);
    // A root or presented screen covers the window (or is one).
    const int windowHeight = window()->height();
    const int bottom = windowHeight == 812 ? homeIndicatorHeight : 0;
    return QMargins(0, NavigationBar::statusBarHeight(windowHeight), 0, bottom);
}

// Example: own top inset 20 and a child frame starting at y = 0 with height 600 gives clamp(20 -
// 0, 0, 600) = 20; a child starting at y = 64 gives clamp(-44, 0, 600) = 0. Right and bottom use
// right()/bottom() + 1, since QRect puts those one pixel inside. The frame comes from mapTo when
// the child's widget is inside this view, else from pos() alone.
QMargins ViewController::safeAreaInsetsForChild(const ViewController* child) const {
    const QMargins own = safeAreaInsets();
    const QRect frame(isAncestorOf(child) ? child->mapTo(this, QPoint(0, 0)) : child->pos(), child->size());
    // How far the child reaches into a covered edge; an edge nothing covers gives none.
    auto reach = [](int covered, int into, int size) { return covered > 0 ? std::clamp(into, 0, size) : 0; };
    return QMargins(reach(own.left(), own.left() - frame.left(), frame.width()),
                    reach(own.top(), own.top() - frame.top(), frame.height()),
                    reach(own.right(), frame.right() + 1 - (width() - own.right()), frame.width()),
                    reach(own.bottom(), frame.bottom() + 1 - (height() - own.bottom()), frame.height()));
}

// Only the last view passed is kept; it is placed now and again on every updateSafeArea.
void ViewController::fillSafeArea(QWidget* view) {
    filledView_ = view;
    placeFilledView();
}

void ViewController::placeFilledView() {
    if (!filledView_)
        return;
    QRect area = contentsRect();
    // A list runs on under the home indicator, as on the phone: at rest its rows show there, and
    // its end scrolls clear of it. (Bars are never below a screen: containers stop screens above them.)
    if (auto* table = qobject_cast<TableView*>(filledView_.data())) {
        // The table takes the bottom margin as its own inset, while its frame is stretched to
        // rect().bottom(); any other view stops at the margins.
        table->setSafeAreaInsets(QMarginsF(0, 0, 0, contentsMargins().bottom()));
        area.setBottom(rect().bottom());
    }
    filledView_->setGeometry(area);
}

// Insets flow top-down: this screen's margins change before its children recompute theirs from
// them. The hook fires only on a real change, but the filled view is re-placed every time because
// a resize changes contentsRect without changing the margins.
void ViewController::updateSafeArea() {
    const QMargins insets = safeAreaInsets();
    if (insets != contentsMargins()) {
        setContentsMargins(insets);
        safeAreaInsetsDidChange();
    }
    placeFilledView();
    for (auto* child : childViewControllers())
        child->updateSafeArea();
}

// children_ holds QPointers, so a screen deleted without removeFromParentViewController leaves a
// null entry; such entries are skipped here, not pruned.
QList<ViewController*> ViewController::childViewControllers() const {
    QList<ViewController*> list;
    for (const auto& child : children_) {
        if (child)
            list.append(child);
    }
    return list;
}

// Ignores null, itself and duplicates. A child held by another container is taken from it first.
// The widget is reparented only when it is not already somewhere inside this view, so a container
// may nest it in an inner widget.
void ViewController::addChildViewController(ViewController* child) {
    if (!child || child == this || children_.contains(child))
        return;
    if (child->parentVc_)
        child->removeFromParentViewController();
    children_.append(child);
    child->setParentViewController(this);
    if (!isAncestorOf(child))
        child->setParent(this);
}

// Only the screen link is cut; the widget keeps its Qt parent, and takenOff_ records that the
// screen was let go.
void ViewController::removeFromParentViewController() {
    if (!parentVc_)
        return;
    parentVc_->children_.removeAll(this);
    setParentViewController(nullptr);
}

// takenOff_ follows the link: set when the parent is cleared, cleared when one is set;
// isInHierarchy reads it.
void ViewController::setParentViewController(ViewController* parent) {
    parentVc_ = parent;
    takenOff_ = !parent;
}

// Walks containment links only, not the presentation chain, and returns the nearest navigation
// container; a screen whose parentVc_ is null gets null.
NavigationController* ViewController::navigationController() const {
    for (auto* vc = parentVc_.data(); vc; vc = vc->parentVc_) {
        if (auto* nav = qobject_cast<NavigationController*>(vc))
            return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (auto* vc = parentVc_.data(); vc; vc = vc->parentVc_) {
        if (auto* tabs = qobject_cast<TabBarController*>(vc))
            return tabs;
    }
    return nullptr;
}

Window* ViewController::viewWindow() const {
    return qobject_cast<Window*>(window());
}

// Climbs to the top of the containment tree; presentation links are kept on this host, so a child
// reports its host's presented and presenting screens.
ViewController* ViewController::presentationHost() const {
    auto* host = const_cast<ViewController*>(this);
    while (host->parentVc_)
        host = host->parentVc_;
    return host;
}

ViewController* ViewController::topOfPresentedChain() {
    ViewController* top = this;
    while (top->presented_)
        top = top->presented_;
    return top;
}

ViewController* ViewController::presentedViewController() const {
    return presentationHost()->presented_;
}
ViewController* ViewController::presentingViewController() const {
    return presentationHost()->presenting_;
}

void ViewController::present(ViewController* vc, PresentationStyle style, bool animated,
                             std::function<void()> completion) {
    // Refuses null, itself, and a screen that is already presented.
    if (!vc || vc == this || vc->presenting_)
        return;
    ViewController* host = presentationHost()->topOfPresentedChain();
    // The running transition's finish clears the stored function, so it runs from a copy.
    if (auto finish = host->finishTransition_)
        finish();
    // The modal's widget is placed in the host's window rather than inside the host, so it covers
    // the whole window and stays visible when the host is hidden.
    QWidget* container = host->window();
    // Focus inside the host is remembered now and given back by the dismiss that reveals the host
    // again.
    host->coveredFocus_.remember(host);
    FocusReturn::releaseFrom(host);

    host->presented_ = vc;
    vc->presenting_ = host;
    vc->takenOff_ = false;
    vc->presentationStyle_ = style;
    vc->closed_ = false;
    vc->setParent(container);
    vc->setGeometry(container->rect());
    vc->loadViewIfNeeded();
    vc->show();
    vc->raise();
    // Overlays and the current alert are raised again so they stay above the new modal.
    if (auto* w = qobject_cast<Window*>(container))
        w->raiseOverlays();

    // Only FullScreen sends disappearance events to the host; under OverContext the host stays
    // appeared beneath.
    const bool coversHost = style == PresentationStyle::FullScreen;
    if (coversHost)
        host->beginAppearanceTransition(false);
    vc->beginAppearanceTransition(true);

    const int height = container->height();
    QPointer<ViewController> guardHost(host);
    QPointer<ViewController> guardVc(vc);
    // Example: in a window 800 high, t = 0.25 places a full-screen modal at y = 600 and t = 1 at y
    // = 0; an OverContext modal instead fades in to opacity t.
    auto step = [guardVc, style, height](double t) {
        if (!guardVc)
            return;
        if (style == PresentationStyle::FullScreen)
            guardVc->move(0, int((1.0 - t) * height));
        else
            setOpacity(guardVc, t);
    };
    // Clears transition_ and finishTransition_ first, so a later present or dismiss finds nothing
    // to finish; the completion is posted rather than called.
    auto done = [guardHost, guardVc, coversHost, completion = std::move(completion)] {
        if (guardHost) {
            guardHost->transition_ = 0;
            guardHost->finishTransition_ = nullptr;
        }
        if (guardHost && coversHost) {
            // A screen shown as a window of its own holds its modals, so it stays visible.
            if (!guardHost->isWindow())
                guardHost->hide();
            guardHost->endAppearanceTransition();
        }
        if (guardVc)
            guardVc->endAppearanceTransition();
        if (completion)
            RunLoop::postDetached(completion);
    };
    // Lets a later transition jump this one to its end: cancel the timer, apply the final step,
    // run done. It is installed before runTransition, so a non-animated run's done clears it again
    // at once.
    host->finishTransition_ = [guardHost, step, done] {
        if (guardHost)
            RunLoop::cancel(guardHost->transition_);
        step(1.0);
        done();
    };
    host->transition_ = runTransition(animated, host, step, done);
}

// When this screen's host presented nothing, the target becomes the host's own presenter, which
// dismisses the host and everything above it; with neither, only the completion is posted.
void ViewController::dismiss(bool animated, std::function<void()> completion) {
    ViewController* host = presentationHost();
    if (!host->presented_)
        host = host->presenting_;
    if (!host) {
        if (completion)
            RunLoop::postDetached(completion);
        return;
    }
    dismissChainAbove(host, animated, std::move(completion));
}

void ViewController::dismissChainAbove(ViewController* host, bool animated,
                                       std::function<void()> completion) {
    // The screens to dismiss are recorded as QPointers before anything changes, so done can still
    // skip any deleted in the meantime.
    QList<QPointer<ViewController>> chain;
    for (auto* vc = host->presented_.data(); vc; vc = vc->presented_)
        chain.append(vc);
    // Every pending transition from the host upward is jumped to its end, so positions and
    // appearance states are settled before dismissing.
    for (auto* vc = host; vc; vc = vc->presented_) {
        if (auto finish = vc->finishTransition_)
            finish();
    }
    // Only a full-screen first modal hid the host, so only then is the host revealed; only the top
    // screen is animated, and the screens between are hidden at once. chain.first() requires
    // host->presented_ to be set, as dismiss ensures.
    const bool revealsHost = chain.first()->presentationStyle_ == PresentationStyle::FullScreen;
    QPointer<ViewController> top = chain.last();
    const PresentationStyle topStyle = top->presentationStyle_;

    // Unlinked right away: during the animation the host reports no presented screen, and a new
    // present goes directly onto the host.
    host->presented_ = nullptr;
    for (auto& vc : chain) {
        FocusReturn::releaseFrom(vc);
        if (vc != top)
            vc->hide();
        vc->beginAppearanceTransition(false);
    }
    if (revealsHost) {
        host->show();
        host->beginAppearanceTransition(true);
    }
    if (top)
        top->raise();

    const int height = host->window()->height();
    QPointer<ViewController> guardHost(host);
    // Example: height 800 and t = 0.5 move a full-screen top to y = 400; an OverContext top is at
    // opacity 0.5.
    auto step = [top, topStyle, height](double t) {
        if (!top)
            return;
        if (topStyle == PresentationStyle::FullScreen)
            top->move(0, int(t * height));
        else
            setOpacity(top, 1.0 - t);
    };
    // Each dismissed screen is unlinked (presenting_ cleared, takenOff_ set) before deleteLater,
    // so its destructor does not re-show the host and isInHierarchy reports false until it goes.
    auto done = [guardHost, chain, revealsHost, completion = std::move(completion)] {
        if (guardHost) {
            guardHost->transition_ = 0;
            guardHost->finishTransition_ = nullptr;
        }
        for (const auto& vc : chain) {
            if (!vc)
                continue;
            vc->hide();
            vc->endAppearanceTransition();
            vc->presenting_ = nullptr;
            vc->takenOff_ = true;
            vc->deleteLater();
        }
        if (guardHost && revealsHost)
            guardHost->endAppearanceTransition();
        if (guardHost)
            guardHost->coveredFocus_.restore();
        if (completion)
            RunLoop::postDetached(completion);
    };
    host->finishTransition_ = [guardHost, step, done] {
        if (guardHost)
            RunLoop::cancel(guardHost->transition_);
        step(1.0);
        done();
    };
    host->transition_ = runTransition(animated, host, step, done);
}

// A screen whose own or whose presenter's transition is running has its position driven by the
// slide, so it is only resized; the others take the whole window rect.
void ViewController::layoutPresented() {
    const QRect area = window()->rect();
    for (auto* vc = presented_.data(); vc; vc = vc->presented_) {
        if (vc->transition_ == 0 && (!vc->presenting_ || vc->presenting_->transition_ == 0))
            vc->setGeometry(area);
        else
            vc->resize(area.size());
    }
}

// closed_ makes this one-shot: it is set only once a pop is issued, and present resets it.
bool ViewController::closeScreen(bool animated) {
    if (closed_)
        return false;
    NavigationController* nav = navigationController();
    if (!nav)
        return false;
    // Climbs to the ancestor that sits directly on the stack, so a child screen closes the stack
    // entry that contains it.
    ViewController* onStack = this;
    while (onStack && onStack->parentVc_ != nav)
        onStack = onStack->parentVc_;
    const auto stack = nav->viewControllers();
    const qsizetype index = stack.indexOf(onStack);
    // The root (index 0) and a screen not on the stack (-1) are refused. Example: stack [A, B, C]
    // called from B pops to A, taking off B and C.
    if (index <= 0)
        return false;
    closed_ = true;
    nav->popTo(stack.at(index - 1), animated);
    return true;
}

// Checked in order: a containment link needs the parent to still hold this child and be in the
// hierarchy itself; a presentation link needs the presenter to still point here; a window's root
// counts at once. Otherwise an unlinked screen counts only if not let go and its window is
// visible.
bool ViewController::isInHierarchy() const {
    if (parentVc_)
        return parentVc_->holdsChild(this) && parentVc_->isInHierarchy();
    if (presenting_)
        return presenting_->presented_ == this && presenting_->isInHierarchy();
    if (auto* w = qobject_cast<Window*>(parentWidget()); w && w->rootViewController() == this)
        return true;
    if (takenOff_)
        return false;
    return window() != this ? window()->isVisible() : isVisible();
}

bool ViewController::isOnTop() const {
    return (appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared) && isInHierarchy();
}

// A repeated call in the same direction returns before the hooks; children are told only after
// this screen's own hook. Appearing loads the view first so viewWillAppear runs after viewDidLoad.
void ViewController::beginAppearanceTransition(bool appearing) {
    if (appearing) {
        if (appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared)
            return;
        loadViewIfNeeded();
        appearance_ = Appearance::Appearing;
        viewWillAppear();
    } else {
        if (appearance_ == Appearance::Disappearing || appearance_ == Appearance::Disappeared)
            return;
        appearance_ = Appearance::Disappearing;
        viewWillDisappear();
    }
    for (auto* child : appearanceChildren())
        child->beginAppearanceTransition(appearing);
}

// Ends only a transition that began; in Appeared or Disappeared it returns without touching
// children.
void ViewController::endAppearanceTransition() {
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear();
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear();
    } else {
        return;
    }
    for (auto* child : appearanceChildren())
        child->endAppearanceTransition();
}

// Child widgets that are hidden get no appearance events.
QList<ViewController*> ViewController::appearanceChildren() const {
    QList<ViewController*> list;
    for (auto* child : childViewControllers()) {
        if (!child->isHidden())
            list.append(child);
    }
    return list;
}

bool ViewController::holdsChild(const ViewController* child) const {
    return children_.contains(const_cast<ViewController*>(child));
}

// Clears focus only when a text input inside this screen, or the screen itself, holds it.
void ViewController::endEditing() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)) && isTextInput(focus))
        focus->clearFocus();
}

void ViewController::touchesBegan(QWidget*, const QPoint&, int) {}

// Example: presses at 0 s and 0.4 s within 10 pixels give tapCount 2; a third at 1.0 s, 0.6 s
// after the second, restarts at 1. Each press is compared with the previous press, not the first
// of the series.
void ViewController::mousePressEvent(QMouseEvent* event) {
    endEditing();
    const QPoint pos = event->position().toPoint();
    const QDateTime now = RunLoop::now();
    const bool quick = lastTapTime_.isValid() &&
                       lastTapTime_.msecsTo(now) <= qint64(multiTapSeconds * 1000) &&
                       (pos - lastTapPos_).manhattanLength() <= multiTapDistance;
    tapCount_ = quick ? tapCount_ + 1 : 1;
    lastTapTime_ = now;
    lastTapPos_ = pos;
    // childAt gives the deepest widget under the press; with none the touch is reported on the
    // screen itself, and accepting the event stops it reaching a parent.
    QWidget* hit = childAt(pos);
    touchesBegan(hit ? hit : this, pos, tapCount_);
    event->accept();
}

// Safe area before load, so viewDidLoad sees the margins. A screen that is its own top-level
// window has no container to send appearance events, so it sends them itself on showing while
// Disappeared.
void ViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateSafeArea();
    loadViewIfNeeded();
    if (isWindow() && appearance_ == Appearance::Disappeared) {
        beginAppearanceTransition(true);
        endAppearanceTransition();
    }
}

// A top-level screen also lays out the modals it hosts; inside a Window, the window's resizeEvent
// does that.
void ViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateSafeArea();
    if (isWindow())
        layoutPresented();
}

} // namespace ui
