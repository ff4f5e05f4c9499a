/*
 * Each factory builds one item of its kind and sets only the fields that kind uses. Most setters
 * emit changed only when the value really differs, which is what prompts the bar to rebuild.
 * trigger runs the action only when the item is tappable.
 */
#include "ui/BarButtonItem.h"

namespace ui {

BarButtonItem::BarButtonItem(Kind kind) : kind_(kind) {}

BarButtonItem::~BarButtonItem() {
    // customView_ is a QPointer, so a view destroyed elsewhere reads as null here and the delete
    // does nothing.
    delete customView_;
}

BarButtonItem* BarButtonItem::text(const QString& title, std::function<void()> action) {
    auto* item = new BarButtonItem(Kind::Text);
    item->title_ = title;
    item->action_ = std::move(action);
    return item;
}

BarButtonItem* BarButtonItem::image(const QIcon& icon, std::function<void()> action) {
    auto* item = new BarButtonItem(Kind::Image);
    item->icon_ = icon;
    item->action_ = std::move(action);
    return item;
}

BarButtonItem* BarButtonItem::custom(QWidget* view) {
    auto* item = new BarButtonItem(Kind::Custom);
    item->customView_ = view;
    // The view starts hidden until the bar shows the item. A null view gives a custom item with no
    // widget.
    if (view)
        view->hide();
    return item;
}

BarButtonItem* BarButtonItem::fixedSpace(int width) {
    auto* item = new BarButtonItem(Kind::FixedSpace);
    item->width_ = width;
    return item;
}

void BarButtonItem::setTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    emit changed();
}

void BarButtonItem::setIcon(const QIcon& icon) {
    // Unlike the other setters there is no equality check, so every call emits changed.
    icon_ = icon;
    emit changed();
}

void BarButtonItem::setHidden(bool hidden) {
    if (hidden_ == hidden)
        return;
    hidden_ = hidden;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    emit changed();
}

void BarButtonItem::trigger() {
    // A disabled or hidden item, or one with no action, ignores the tap.
    if (enabled_ && !hidden_ && action_)
        action_();
}

} // namespace ui
