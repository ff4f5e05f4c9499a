#include "ui/TabOrder.h"

#include "ui/FocusStart.h"
#include "ui/NavigationBar.h"
#include "ui/ScrollView.h"
#include "ui/TabBarController.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <compare>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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

// The innermost list whose content holds `w`, or null.
ScrollView* listHolding(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* list = qobject_cast<ScrollView*>(p); list && list->viewport()->isAncestorOf(w))
            return list;
    return nullptr;
}

// Whether `w` sits in a table row (or header, or footer) that its table has put aside out of view.
bool isPutAside(const QWidget* w) {
    for (const QWidget* inner = w; ScrollView* list = listHolding(inner); inner = list)
        if (auto* table = qobject_cast<TableView*>(list); table && !table->isPlaced(inner))
            return true;
    return false;
}

// Where `w` stands in the content of `list`: a table orders its content by its rows, wherever it
// has put their cells.
QPointF contentPositionIn(ScrollView* list, const QWidget* w) {
    if (auto* table = qobject_cast<TableView*>(list))
        return table->contentPositionOf(w);
    return QPointF(w->mapTo(list->viewport(), QPoint(0, 0))) + list->contentOffset();
}

// Where a control stands in the order: its place, then as a person reads the window, line by line
// from the top and from the left within a line; a control in a list as it stands in the list's
// content (a table's by its rows), where the list stands. The order in which the controls were made
// (Qt's focus chain) would put a form's footer button, made before its rows, first.
struct TabKey {
    TabPlace place;
    // Top and left in the window, then in the content of each list that holds the control.
    std::vector<std::pair<int, int>> at;
    auto operator<=>(const TabKey&) const = default;
};

TabKey tabKeyOf(const QWidget* control, const QWidget* window) {
    std::vector<std::pair<int, int>> at;
    const QWidget* inner = control;
    for (ScrollView* list = listHolding(inner); list; inner = list, list = listHolding(list)) {
        const QPointF position = contentPositionIn(list, inner);
        at.emplace_back(qRound(position.y()), qRound(position.x()));
    }
    const QPoint position = inner->mapTo(window, QPoint(0, 0));
    at.emplace_back(position.y(), position.x());
    std::reverse(at.begin(), at.end());
    return {tabPlaceOf(control), std::move(at)};
}

// Where Tab can go: a control, or rows of a table out of view now, which the table brings into view
// on the way.
struct TabEntry {
    TabKey key;
    QWidget* control = nullptr;
    TableView* table = nullptr;
    TableView::ContentSpan rows;
};

// The row (or header, or footer) of a table that holds the control Tab starts from.
struct StartRow {
    QPointer<TableView> table;
    TableView::ContentSpan span;
};
using StartRows = std::vector<StartRow>;

StartRows rowsHolding(const QWidget* control) {
    StartRows rows;
    for (const QWidget* inner = control; inner; inner = listHolding(inner))
        if (auto* table = qobject_cast<TableView*>(listHolding(inner)))
            rows.push_back({table, table->contentSpanOf(inner)});
    return rows;
}

// A table Tab has scrolled to look for a control in rows out of view, with where it was and the rows
// it has looked through since.
struct ScrolledTable {
    QPointer<TableView> table;
    QPointF offsetBefore;
    int times = 0;
    std::optional<TableView::ContentSpan> lookedAt;
};
using ScrolledTables = std::vector<ScrolledTable>;

ScrolledTable* findScrolled(ScrolledTables& scrolled, const TableView* table) {
    for (ScrolledTable& each : scrolled)
        if (each.table == table)
            return &each;
    return nullptr;
}

// Twice through all of a table's content is enough to find a control in it either way.
bool lookedThrough(ScrolledTables& scrolled, TableView* table) {
    const ScrolledTable* each = findScrolled(scrolled, table);
    if (!each)
        return false;
    const TableView::ContentSpan rows = table->sectionsSpan();
    const double page = std::max(1, table->viewport()->height());
    return each->times > 2 * int((rows.bottom - rows.top) / page + 2);
}

// Adds the rows of `stretch` the table shows now to the rows looked through.
void markLookedAt(ScrolledTable& each, TableView::ContentSpan stretch) {
    const TableView::ContentSpan placed = each.table->placedSpan();
    TableView::ContentSpan shown{std::max(placed.top, stretch.top), std::min(placed.bottom, stretch.bottom)};
    if (shown.bottom <= shown.top)
        return;
    if (each.lookedAt)
        shown = {std::min(shown.top, each.lookedAt->top), std::max(shown.bottom, each.lookedAt->bottom)};
    each.lookedAt = shown;
}

// The rows the table shows now that Tab has passed over on its way from the start to the stretch
// `to`: from the start's row (or the table's top) down to it going on, up to it going back.
TableView::ContentSpan passedOver(TableView* table, TableView::ContentSpan to, const StartRows& startRows,
                                  bool next) {
    TableView::ContentSpan passed{-std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::infinity()};
    for (const StartRow& start : startRows)
        if (start.table == table) {
            if (next && start.span.top < to.top)
                passed.top = start.span.top;
            else if (!next && start.span.bottom > to.bottom)
                passed.bottom = start.span.bottom;
        }
    if (next)
        passed.bottom = to.top;
    else
        passed.top = to.bottom;
    return passed;
}

// Scrolls the rows out of view of `entry` into view: from their top going on, from their foot going
// back.
void bringRowsIntoView(ScrolledTables& scrolled, const TabEntry& entry, const StartRows& startRows,
                       bool next) {
    ScrolledTable* each = findScrolled(scrolled, entry.table);
    if (!each)
        each = &scrolled.emplace_back(ScrolledTable{entry.table, entry.table->contentOffset(), 0, {}});
    ++each->times;
    markLookedAt(*each, passedOver(entry.table, entry.rows, startRows, next));
    if (next)
        entry.table->scrollToContent(entry.rows.top, TableView::ScrollPosition::Top);
    else
        entry.table->scrollToContent(entry.rows.bottom, TableView::ScrollPosition::Bottom);
    markLookedAt(*each, entry.rows);
}

// The tables scrolled in vain go back to where they were.
void putBackAllBut(const ScrolledTables& scrolled, const QWidget* focused) {
    for (const ScrolledTable& each : scrolled)
        if (each.table && !(focused && each.table->isAncestorOf(focused)))
            each.table->setContentOffset(each.offsetBefore);
}

// Whether Tab goes through the table's rows that are out of view: not when they can hold no stop.
bool takesRowsOutOfView(TableView* table, const QWidget* window) {
    return table->isEnabled() && table->isVisibleTo(window) && !isUnderPresentedScreen(table) &&
           !isPutAside(table) && table->rowsCanHoldTabStops();
}

// The rows out of view above and below the ones the table shows; the row Tab starts from, when it
// is out of view, splits them where it stands, so that Tab goes on from it either way. A stretch
// without rows (a section header alone) is none. Going on, a stretch comes after what stands above
// its top; going back, before what stands at its foot (a section header kept in view stands
// between the two).
void appendRowsOutOfView(QList<TabEntry>& entries, TableView* table, const QWidget* window,
                         const StartRows& startRows, const ScrolledTable* scrolled, bool next) {
    const TableView::ContentSpan placed = table->placedSpan();
    const TableView::ContentSpan rows = table->sectionsSpan();
    std::vector<TableView::ContentSpan> spans;
    if (rows.top < placed.top)
        spans.push_back({rows.top, placed.top});
    if (placed.bottom < rows.bottom)
        spans.push_back({placed.bottom, rows.bottom});
    for (const StartRow& start : startRows) {
        if (start.table != table)
            continue;
        const TableView::ContentSpan row = start.span;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (spans[i].top <= row.top && row.top < spans[i].bottom) {
                spans.push_back({row.bottom, spans[i].bottom});
                spans[i].bottom = row.top;
                break;
            }
    }
    // Rows looked through already are not gone through again: going back from the bar, the rows at
    // the foot, found without a stop, would come back into view with the rows above them.
    if (scrolled && scrolled->lookedAt)
        for (std::size_t i = 0, count = spans.size(); i < count; ++i) {
            const TableView::ContentSpan looked = *scrolled->lookedAt;
            if (looked.bottom <= spans[i].top || spans[i].bottom <= looked.top)
                continue;
            spans.push_back({looked.bottom, spans[i].bottom});
            spans[i].bottom = looked.top;
        }
    for (const TableView::ContentSpan& span : spans) {
        if (span.bottom <= span.top || !table->hasRowsIn(span))
            continue;
        TabKey key = tabKeyOf(table, window);
        if (next)
            key.at.emplace_back(qRound(span.top), INT_MAX);
        else
            key.at.emplace_back(qRound(span.bottom), INT_MIN);
        entries.append({std::move(key), nullptr, table, span});
    }
}

// The window's tab stops in order, with `current` among them where it stands even when it is none,
// and the rows out of view of the tables not yet looked through.
QList<TabEntry> orderedEntries(QWidget* window, QWidget* current, const StartRows& startRows,
                               ScrolledTables& scrolled, bool next) {
    QList<TabEntry> entries;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w == current || TabOrder::isStop(w))
            entries.append({tabKeyOf(w, window), w, nullptr, {}});
        if (auto* table = qobject_cast<TableView*>(w);
            table && takesRowsOutOfView(table, window) && !lookedThrough(scrolled, table))
            appendRowsOutOfView(entries, table, window, startRows, findScrolled(scrolled, table), next);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

// Where Tab goes on from while nothing has the focus: the control that had it last, on a screen
// still shown and not covered, or where that control stood when it is gone.
struct StartPoint {
    QWidget* control = nullptr;
    std::optional<TabKey> stood;
    // Whatever stands where it stood now is passed over too.
    bool passesOverStood = false;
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
            // Where its parent stands, moved by where it stood in its parent.
            TabKey stood = tabKeyOf(spot.parent, window);
            stood.at.back().first += spot.at.y();
            stood.at.back().second += spot.at.x();
            return {nullptr, std::move(stood)};
        }
    }
    return {};
}

// How many of the entries come before `key` in the order (or stand at it, with `orAt`).
qsizetype countBefore(const QList<TabEntry>& entries, const TabKey& key, bool orAt) {
    return std::count_if(entries.begin(), entries.end(),
                         [&](const TabEntry& e) { return e.key < key || (orAt && e.key == key); });
}

// The entry Tab (or Shift+Tab) goes to from `start`, round the window, passing over `current`; null
// when there is none.
const TabEntry* entryAfter(const QList<TabEntry>& entries, const StartPoint& start, const QWidget* current,
                           bool next) {
    const qsizetype count = entries.size();
    qsizetype at = -1;
    for (qsizetype i = 0; i < count && start.control; ++i)
        if (entries[i].control == start.control)
            at = i;
    // The steps count from `at`; with no control to start from, from just before where it stood,
    // or before the first entry (Shift+Tab then starts at the last).
    if (at < 0)
        at = (start.stood ? countBefore(entries, *start.stood, next && start.passesOverStood) : 0) -
             (next ? 1 : 0);
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype index = ((at + (next ? step : -step)) % count + count) % count;
        if (current && entries[index].control == current)
            continue;
        return &entries[index];
    }
    return nullptr;
}

// Brings the control into view in each list that holds it, the innermost first, clear of what
// floats over the list.
void scrollIntoView(QWidget* control) {
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
        if (auto* list = qobject_cast<ScrollView*>(p); list && list->viewport()->isAncestorOf(control))
            list->scrollToShowClearOfFloating(control);
}

// Gives the focus to the entry after `start` (before it when not `next`), bringing rows out of
// view into view on the way; false when none takes it. `current`, the control that has the focus,
// is never the one given it.
bool focusAfter(QWidget* window, StartPoint start, const QWidget* current, bool next,
                Qt::FocusReason reason) {
    ScrolledTables scrolled;
    const StartRows startRows = start.control ? rowsHolding(start.control) : StartRows{};
    for (;;) {
        const QList<TabEntry> entries = orderedEntries(window, start.control, startRows, scrolled, next);
        const TabEntry* entry = entryAfter(entries, start, current, next);
        if (!entry)
            break;
        if (!entry->control) {
            // A table of reused cells may hide the start's cell as it scrolls, or give it to
            // another row: from here on Tab goes on from where the start stood.
            if (start.control)
                start = {nullptr, tabKeyOf(start.control, window), true};
            current = nullptr;
            bringRowsIntoView(scrolled, *entry, startRows, next);
            continue;
        }
        QWidget* candidate = entry->control;
        putBackAllBut(scrolled, candidate);
        scrollIntoView(candidate);
        candidate->setFocus(reason);
        return true;
    }
    putBackAllBut(scrolled, nullptr);
    return false;
}

} // namespace

bool TabOrder::isStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(w->window()) && !qobject_cast<const ScrollView*>(w) && !isUnderPresentedScreen(w) &&
           !isPutAside(w);
}

bool TabOrder::move(QWidget* window, bool next) {
    QWidget* current = QApplication::focusWidget();
    // The window holding the focus itself counts as nothing focused.
    if (current && (current->window() != window || current == window))
        current = nullptr;
    // Qt also moves the focus on from a control that is being hidden, its screen being closed or
    // destroyed among them: the next control may belong to what is going. The focus goes nowhere
    // instead, and the next Tab goes on from where the control stood.
    if (current && !current->isVisible()) {
        current->clearFocus();
        return true;
    }
    const StartPoint start = current ? StartPoint{current, {}} : startPointOf(window);
    return focusAfter(window, start, current, next, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace ui
