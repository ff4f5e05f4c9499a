#include "ui/TabOrder.h"

#include "ui/FocusStart.h"
#include "ui/NavigationBar.h"
#include "ui/ScrollView.h"
#include "ui/TabBarController.h"
#include "ui/ViewController.h"

#include <QApplication>

#include <algorithm>
#include <compare>
#include <optional>
#include <utility>

namespace ui {
namespace {

// Where a control stands in the order: the screens' own controls, then the navigation bars, then
// the tab bar.
enum class TabPlace { Screen, NavigationBar, TabBar };

TabPlace tabPlaceOf(const QWidget* control) {
    TabPlace place = TabPlace::Screen;
    for (const QWidget* p = control; p && !p->isWindow(); p = p->parentWidget()) {
        auto* tabs = qobject_cast<const TabBarController*>(p->parentWidget());
        if (tabs && tabs->tabBar() == p)
            return TabPlace::TabBar;
        if (qobject_cast<const NavigationBar*>(p))
            place = TabPlace::NavigationBar;
    }
    return place;
}

bool isUnderPresentedScreen(const QWidget* control) {
    for (const QWidget* p = control; p; p = p->parentWidget())
        if (auto* screen = qobject_cast<const ViewController*>(p);
            screen && screen->presentedViewController())
            return true;
    return false;
}

// Where a control stands in the order: its place, then as a person reads the window, line by line
// from the top and from the left within a line. The order in which the controls were made (Qt's
// focus chain) would put a form's footer button, made before its rows, first.
struct TabKey {
    TabPlace place;
    int top;
    int left;
    auto operator<=>(const TabKey&) const = default;
};

TabKey tabKeyOf(const QWidget* control, const QWidget* window) {
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return {tabPlaceOf(control), at.y(), at.x()};
}

// The window's tab stops in order, with `current` among them where it stands even when it is none.
QList<QWidget*> orderedStops(QWidget* window, QWidget* current) {
    QList<std::pair<TabKey, QWidget*>> keyed;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w == current || TabOrder::isStop(w))
            keyed.append({tabKeyOf(w, window), w});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> stops;
    for (const auto& [key, w] : keyed)
        stops.append(w);
    return stops;
}

// Brings the control into view in each list that holds it, the innermost first.
void scrollIntoView(QWidget* control) {
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
        if (auto* list = qobject_cast<ScrollView*>(p); list && list->viewport()->isAncestorOf(control))
            list->scrollToShow(control);
}

// Where Tab goes on from while nothing has the focus: the control that had it last, on a screen
// still shown and not covered, or where that control stood when it is gone.
struct StartPoint {
    QWidget* control = nullptr;
    std::optional<TabKey> stood;
};

StartPoint startPointOf(QWidget* window) {
    const FocusStart* start = FocusStart::of(window);
    if (!start)
        return {};
    for (const FocusStart::Spot& spot : start->spotsOnShow()) {
        if (spot.control) {
            if (spot.control->window() == window && !isUnderPresentedScreen(spot.control))
                return {spot.control, {}};
        } else if (spot.parent->window() == window && !isUnderPresentedScreen(spot.parent)) {
            const QPoint at = spot.parent->mapTo(window, spot.at);
            return {nullptr, TabKey{tabPlaceOf(spot.parent), at.y(), at.x()}};
        }
    }
    return {};
}

// How many of the stops come before `key` in the order.
qsizetype countBefore(const QList<QWidget*>& stops, const TabKey& key, const QWidget* window) {
    return std::count_if(stops.begin(), stops.end(),
                         [&](const QWidget* w) { return tabKeyOf(w, window) < key; });
}

} // namespace

bool TabOrder::isStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(w->window()) && !qobject_cast<const ScrollView*>(w) && !isUnderPresentedScreen(w);
}

bool TabOrder::move(QWidget* window, bool next) {
    QWidget* current = QApplication::focusWidget();
    if (current && current->window() != window)
        current = nullptr;
    // Qt also moves the focus on from a control that is being hidden, its screen being closed or
    // destroyed among them: the next control may belong to what is going. The focus goes nowhere
    // instead, and the next Tab goes on from where the control stood.
    if (current && !current->isVisible()) {
        current->clearFocus();
        return true;
    }
    const StartPoint start = current ? StartPoint{current, {}} : startPointOf(window);
    const QList<QWidget*> stops = orderedStops(window, start.control);
    const qsizetype count = stops.size();
    // The steps count from `at`; with no control to start from, from just before where it stood,
    // or before the first control (Shift+Tab then starts at the last).
    qsizetype at = stops.indexOf(start.control);
    if (at < 0)
        at = (start.stood ? countBefore(stops, *start.stood, window) : 0) - (next ? 1 : 0);
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype index = ((at + (next ? step : -step)) % count + count) % count;
        QWidget* candidate = stops[index];
        if (candidate == current)
            continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        scrollIntoView(candidate);
        if (FocusStart* focusStart = FocusStart::of(window))
            focusStart->note(candidate);
        return true;
    }
    return false;
}

} // namespace ui
