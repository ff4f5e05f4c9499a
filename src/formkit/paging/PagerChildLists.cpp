/*
 * Keeps per-screen and per-list data in two function-static hashes keyed by object address, so the
 * paging code can attach a list, a saved offset and a scroll closure to those objects from outside
 * them. Each key gets one destroyed connection when it is first added, and that connection removes
 * its entry. Lookups use constFind and never add entries.
 */
#include "formkit/paging/PagerChildLists.h"

#include "ui/ScrollView.h"
#include "ui/ViewController.h"

#include <QHash>
#include <QPointer>

namespace formkit {

namespace {

struct ChildEntry {
    QPointer<ui::ScrollView> list;
    std::optional<QString> upOffset;
};

QHash<const QObject*, ChildEntry>& children() {
    static QHash<const QObject*, ChildEntry> entries;
    return entries;
}

QHash<const QObject*, PagerChildLists::Handle>& handles() {
    static QHash<const QObject*, PagerChildLists::Handle> entries;
    return entries;
}

void forgetWhenDestroyed(QObject* object, bool child) {
    QObject::connect(object, &QObject::destroyed, [object, child] {
        if (child)
            children().remove(object);
        else
            handles().remove(object);
    });
}

ChildEntry& entryFor(ui::ViewController* child) {
    if (!children().contains(child))
        forgetWhenDestroyed(child, true);
    // operator[] creates an empty entry the first time, after the destroyed hook above is
    // connected.
    return children()[child];
}

} // namespace

ui::ScrollView* PagerChildLists::qzr_scrollView(const ui::ViewController* child) {
    const auto it = children().constFind(child);
    return it == children().constEnd() ? nullptr : it->list.data();
}

void PagerChildLists::setQzr_scrollView(ui::ViewController* child, ui::ScrollView* list) {
    entryFor(child).list = list;
}

std::optional<QString> PagerChildLists::qzr_upOffset(const ui::ViewController* child) {
    const auto it = children().constFind(child);
    return it == children().constEnd() ? std::nullopt : it->upOffset;
}

void PagerChildLists::setQzr_upOffset(ui::ViewController* child, const std::optional<QString>& offset) {
    entryFor(child).upOffset = offset;
}

void PagerChildLists::setQzr_handle(ui::ScrollView* list, Handle handle) {
    // The destroyed hook and the didScroll connection are made only on a list's first closure.
    // Later calls, including one with an empty closure, just replace what didScroll will run.
    if (!handles().contains(list)) {
        forgetWhenDestroyed(list, false);
        QObject::connect(list, &ui::ScrollView::didScroll, list, [list] { didScroll(list); });
    }
    handles()[list] = std::move(handle);
}

bool PagerChildLists::hasQzr_handle(ui::ScrollView* list) {
    // contains is checked first, so operator[] never inserts here.
    return handles().contains(list) && handles()[list];
}

void PagerChildLists::didScroll(ui::ScrollView* list) {
    const auto it = handles().constFind(list);
    if (it != handles().constEnd() && *it) {
        const Handle handle = *it; // the closure may replace itself
        handle(list);
    }
}

} // namespace formkit
