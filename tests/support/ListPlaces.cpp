/*
 * Records each shown ScrollView's offset along its scroll axis at construction. `kept` later
 * compares each list that still shows with that offset, clamped into the list's current range,
 * allowing 1 point of difference. `scrollAwayFromTop` drags vertical lists towards their end with
 * simulated finger drags, so that a recorded place is not trivially the start, and scrolls back if
 * that put a given widget out of reach. Lists are held by QPointer, so any destroyed in the
 * meantime are skipped.
 */
#include "support/ListPlaces.h"

#include "support/Driver.h"
#include "ui/ScrollView.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace test {

namespace {

// Both the widget and its window must be visible and the widget must have a nonzero size; screens
// hidden under the stack fail this.
bool listOnShow(const QWidget* w) {
    return w->isVisible() && w->window()->isVisible() && w->width() > 0 && w->height() > 0;
}

double offsetAlong(const ui::ScrollView* list) {
    return list->scrollAxis() == Qt::Vertical ? list->contentOffset().y() : list->contentOffset().x();
}

// The lists of the screen a person sees now.
QList<ui::ScrollView*> shownListsOf(QWidget* screen) {
    QList<ui::ScrollView*> lists;
    for (auto* list : screen->findChildren<ui::ScrollView*>())
        if (listOnShow(list))
            lists.append(list);
    return lists;
}

// A finger dragging the list by most of its height: the content moves up, towards its end, and
// glides to rest.
bool dragTowardsEnd(ui::ScrollView* list) {
    const double before = offsetAlong(list);
    Driver driver(list->window());
    // Drags upward by two thirds of the viewport height; the negative y moves the content towards
    // its end.
    if (!driver.drag(list->viewport(), QPoint(0, -list->viewport()->height() * 2 / 3)))
        return false;
    Driver::advance(1);
    // Counts only a move of more than half a point, so at the end this returns false and the
    // caller's loop stops.
    return offsetAlong(list) > before + 0.5;
}

} // namespace

ListPlaces::ListPlaces(QWidget* screen) : screen_(screen), screenName_(Driver::nameOf(screen)) {
    for (ui::ScrollView* list : shownListsOf(screen))
        places_.append({list, offsetAlong(list)});
}

::testing::AssertionResult ListPlaces::kept(const QString& after) const {
    QStringList faults;
    for (const Place& place : places_) {
        ui::ScrollView* list = place.list;
        // Lists that were destroyed or are not shown are skipped rather than reported.
        if (!list || !listOnShow(list))
            continue;
        // max() keeps the range valid when maxOffset is below minOffset. For example, a list left
        // at 800 whose maxOffset dropped to 300 is expected at 300.
        const double nearest =
            std::clamp(place.offset, list->minOffset(), std::max(list->minOffset(), list->maxOffset()));
        const double now = offsetAlong(list);
        if (std::abs(now - nearest) <= 1)
            continue;
        faults << QStringLiteral("%1 stands at %2, where it was left at %3%4")
                      .arg(Driver::nameOf(list))
                      .arg(now)
                      .arg(place.offset)
                      .arg(nearest == place.offset
                               ? QString()
                               : QStringLiteral(" (at %1 as far as its content allows)").arg(nearest));
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    const QWidget* window = screen_ ? screen_->window() : nullptr;
    return ::testing::AssertionFailure()
           << (window ? QStringLiteral("at %1 × %2, ").arg(window->width()).arg(window->height()) : QString())
                  .toStdString()
           << "on " << screenName_.toStdString() << " after " << after.toStdString()
           << ", lists not where they were left:\n"
           << faults.join('\n').toStdString();
}

void ListPlaces::scrollAwayFromTop(QWidget* screen, QWidget* keepInReach) {
    for (ui::ScrollView* list : shownListsOf(screen)) {
        if (list->scrollAxis() != Qt::Vertical || !list->isScrollEnabled())
            continue;
        const double top = offsetAlong(list);
        // Uses at most 20 drags, stopping within 1 point of the end or as soon as a drag fails to
        // move the list.
        for (int drags = 0; drags < 20 && list->maxOffset() - offsetAlong(list) > 1; ++drags)
            if (!dragTowardsEnd(list))
                break;
        // Acts only when keepInReach lies inside this list's viewport and the drags left it out of
        // reach.
        if (!keepInReach || !list->viewport()->isAncestorOf(keepInReach) || Driver::reachable(keepInReach))
            continue;
        list->scrollToShow(keepInReach);
        Driver::settle();
        if (!Driver::reachable(keepInReach)) {
            // If scrollToShow did not bring it into reach, the list goes back to its offset from
            // before the drags.
            list->setContentOffset({0, top});
            Driver::settle();
        }
    }
}

} // namespace test
