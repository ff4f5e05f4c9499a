/*
 * Keeps a stack of view controllers and slides them in and out on push and pop, with the bar
 * showing the top one's item. The stack holds guarded pointers, so a deleted controller leaves a
 * null that each change drops first. A running slide's last step is kept in finish_, and each
 * change first completes it, so a slide is never left half done.
 */
#include "ui/NavigationController.h"

#include "ui/TabBarController.h"

namespace ui {

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : ViewController(parent), bar_(new NavigationBar(this)) {
    // The bar is refreshed even without a root, so it shows an empty item.
    if (root)
        push(root, false);
    refreshBar();
}

QList<ViewController*> NavigationController::viewControllers() const {
    QList<ViewController*> list;
    for (const auto& vc : stack_) {
        if (vc)
            list.append(vc);
    }
    return list;
}

ViewController* NavigationController::topViewController() const {
    const auto list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

bool NavigationController::isShown() const {
    return appearance_ != Appearance::Disappeared;
}

// finish_ is cleared and the animation cancelled before the call, so the animation's end callback
// or a nested push or pop cannot run it twice.
void NavigationController::finishTransition() {
    if (!finish_)
        return;
    auto finish = std::move(finish_);
    finish_ = nullptr;
    RunLoop::cancel(animation_);
    animation_ = 0;
    finish();
}

void NavigationController::push(ViewController* vc, bool animated) {
    // Null, this controller itself and a controller already on the stack are ignored.
    if (!vc || vc == this || stack_.contains(vc))
        return;
    finishTransition();
    stack_.removeAll(nullptr);
    QPointer<ViewController> old = topViewController();
    if (old) {
        // The covered controller's focus is remembered here and restored when a pop shows it
        // again.
        old->coveredFocus_.remember(old);
        FocusReturn::releaseFrom(old);
    }
    if (vc->parentViewController())
        vc->removeFromParentViewController();
    stack_.append(vc);
    vc->setParentViewController(this);
    vc->closed_ = false;
    vc->setParent(this);
    vc->setGeometry(contentRect());
    vc->loadViewIfNeeded();
    refreshBar();
    updateTabBar();
    vc->show();
    bar_->raise();

    // While hidden, no appearance events are sent; the covered controller is simply hidden.
    if (!isShown()) {
        if (old)
            old->hide();
        return;
    }
    // The first controller shows at once, with no slide.
    if (!old) {
        vc->beginAppearanceTransition(true);
        vc->endAppearanceTransition();
        return;
    }
    old->beginAppearanceTransition(false);
    vc->beginAppearanceTransition(true);
    const QRect area = contentRect();
    QPointer<ViewController> incoming(vc);
    // t runs from 0 to 1. At a width of 375 and t = 0.5 the incoming view is at x + 187 and the
    // old view at x − 62, a third of the way left.
    auto step = [old, incoming, area](double t) {
        if (incoming)
            incoming->move(area.x() + int((1.0 - t) * area.width()), area.y());
        if (old)
            old->move(area.x() - int(t * area.width() / 3), area.y());
    };
    // step(1.0) puts the views at their final places even when the slide was cut short. The old
    // view moves back to the origin so a later pop finds it in place.
    finish_ = [old, incoming, area, step] {
        step(1.0);
        if (old) {
            old->hide();
            old->move(area.topLeft());
            old->endAppearanceTransition();
        }
        if (incoming)
            incoming->endAppearanceTransition();
    };
    if (!animated) {
        finishTransition();
        return;
    }
    step(0.0);
    animation_ = animate(
        transitionSeconds, step, [this] { finishTransition(); }, this);
}

void NavigationController::pop(bool animated) {
    // With one controller the index is −1, and popToIndex ignores it.
    popToIndex(stack_.size() - 2, animated);
}

void NavigationController::popTo(ViewController* vc, bool animated) {
    const auto list = viewControllers();
    popToIndex(list.indexOf(vc), animated);
}

void NavigationController::popToRoot(bool animated) {
    popToIndex(0, animated);
}

void NavigationController::popToIndex(qsizetype index, bool animated) {
    finishTransition();
    stack_.removeAll(nullptr);
    // The index must leave at least one controller above it; at the top's own index nothing
    // happens.
    if (index < 0 || index >= stack_.size() - 1)
        return;
    // Stack A B C D with index 1: C and D are removed, D slides out, B comes in, and C is hidden
    // at once.
    QList<QPointer<ViewController>> removed = stack_.mid(index + 1);
    stack_.resize(index + 1);
    QPointer<ViewController> top = removed.last();
    QPointer<ViewController> target = stack_.last();
    for (auto& vc : removed) {
        FocusReturn::releaseFrom(vc);
        if (vc != top)
            vc->hide();
    }
    refreshBar();
    updateTabBar();
    const QRect area = contentRect();
    target->setGeometry(area);
    target->show();
    top->raise();
    bar_->raise();

    const bool events = isShown();
    if (events) {
        top->beginAppearanceTransition(false);
        target->beginAppearanceTransition(true);
    }
    auto step = [top, target, area](double t) {
        if (top)
            top->move(area.x() + int(t * area.width()), area.y());
        if (target)
            target->move(area.x() - int((1.0 - t) * area.width() / 3), area.y());
    };
    // Removed controllers are deleted only here, after the slide, so they live while they are
    // still shown.
    finish_ = [removed, top, target, step, events] {
        step(1.0);
        if (top)
            top->hide();
        if (events) {
            if (top)
                top->endAppearanceTransition();
            if (target)
                target->endAppearanceTransition();
        }
        if (target)
            target->coveredFocus_.restore();
        for (const auto& vc : removed) {
            if (!vc)
                continue;
            vc->setParentViewController(nullptr);
            vc->deleteLater();
        }
    };
    // While hidden, there is no slide either.
    if (!animated || !events) {
        finishTransition();
        return;
    }
    step(0.0);
    animation_ = animate(
        transitionSeconds, step, [this] { finishTransition(); }, this);
}

void NavigationController::removeViewController(ViewController* vc) {
    finishTransition();
    stack_.removeAll(nullptr);
    const qsizetype index = stack_.indexOf(vc);
    // A lone controller is never removed.
    if (index < 0 || stack_.size() < 2)
        return;
    // Removing the top is a pop, so the one below gets its appearance events and focus.
    if (index == stack_.size() - 1) {
        pop(false);
        return;
    }
    stack_.removeAt(index);
    vc->hide();
    vc->setParentViewController(nullptr);
    vc->deleteLater();
    refreshBar();
    updateTabBar();
}

QList<ViewController*> NavigationController::appearanceChildren() const {
    auto* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

bool NavigationController::holdsChild(const ViewController* child) const {
    return stack_.contains(const_cast<ViewController*>(child));
}

void NavigationController::setNavigationBarHidden(bool hidden) {
    barHidden_ = hidden;
    layoutContent();
}

void NavigationController::setBarTranslucent(bool translucent) {
    bar_->setTranslucent(translucent);
    layoutContent();
}

QMargins NavigationController::safeAreaInsetsForChild(const ViewController*) const {
    QMargins insets = safeAreaInsets();
    // Under a translucent bar the content runs beneath it, so the inset is the bar's height: 44 +
    // 44 = 88 for an 812-point window, else 20 + 44 = 64. For an opaque bar it is 0, since
    // contentRect already starts below the bar.
    if (!barHidden_)
        insets.setTop(bar_->isTranslucent() ? NavigationBar::heightFor(window()->height()) : 0);
    return insets;
}

QRect NavigationController::contentRect() const {
    if (barHidden_ || bar_->isTranslucent())
        return rect();
    return rect().adjusted(0, bar_->height(), 0, 0);
}

void NavigationController::layoutContent() {
    bar_->setGeometry(0, 0, width(), NavigationBar::heightFor(window()->height()));
    bar_->setVisible(!barHidden_);
    const QRect area = contentRect();
    for (auto& vc : stack_) {
        if (vc) {
            vc->setGeometry(area);
            vc->updateSafeArea();
        }
    }
    bar_->raise();
}

void NavigationController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    // A slide in progress ends first, so no view is left offset at the old size.
    finishTransition();
    layoutContent();
}

void NavigationController::refreshBar() {
    const auto list = viewControllers();
    if (list.isEmpty()) {
        bar_->display(nullptr, QString(), {});
        return;
    }
    QString backTitle;
    if (list.size() > 1) {
        NavigationItem* below = list.at(list.size() - 2)->navigationItem();
        // A null title becomes empty, because the bar shows no back button for a null title.
        backTitle = below->backTitle();
        if (backTitle.isNull())
            backTitle = QStringLiteral("");
        // UniqueConnection keeps repeated refreshes from adding more connections; a retitled item
        // below updates the back button.
        connect(below, &NavigationItem::changed, this, &NavigationController::refreshBar,
                Qt::UniqueConnection);
    }
    bar_->display(list.last()->navigationItem(), backTitle, [this] { pop(true); });
}

void NavigationController::updateTabBar() {
    if (auto* tabs = tabBarController())
        tabs->updateBarVisibility();
}

} // namespace ui
