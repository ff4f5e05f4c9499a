/*
 * Each setter stores its value and emits changed only when the value really differs, so listeners
 * run once per real change. The list setters pass their work to replace, which also forwards each
 * bar item's own changed signal through this item.
 */
#include "ui/NavigationItem.h"

namespace ui {

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

void NavigationItem::setTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    emit changed();
}

void NavigationItem::setBackTitle(const QString& title) {
    if (backTitle_ == title)
        return;
    backTitle_ = title;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    if (hidesBackButton_ == hides)
        return;
    hidesBackButton_ = hides;
    emit changed();
}

void NavigationItem::setLeftItems(const QList<BarButtonItem*>& items) {
    replace(left_, items);
}
void NavigationItem::setLeftItem(BarButtonItem* item) {
    // A null item clears the left side rather than storing a null entry.
    replace(left_, item ? QList{item} : QList<BarButtonItem*>{});
}
void NavigationItem::setRightItems(const QList<BarButtonItem*>& items) {
    replace(right_, items);
}
void NavigationItem::setRightItem(BarButtonItem* item) {
    replace(right_, item ? QList{item} : QList<BarButtonItem*>{});
}

// Old items that are also in the new list survive; the others are deleted later. Every new item is
// reparented to this item, and UniqueConnection keeps an item passed again from being connected
// twice, so one change of it fires changed once.
void NavigationItem::replace(QList<BarButtonItem*>& slot, const QList<BarButtonItem*>& items) {
    for (auto* old : slot) {
        if (!items.contains(old))
            old->deleteLater();
    }
    slot = items;
    for (auto* item : items) {
        item->setParent(this);
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
    }
    emit changed();
}

} // namespace ui
