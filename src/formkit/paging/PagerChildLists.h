#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace ui {
class ScrollView;
class ViewController;
} // namespace ui

namespace formkit {

// What the paged containers keep with each child screen and its list: the list that scrolls the
// child's content (`qzr_scrollView`, a table or a grid), the list's offset as the container last saw it
// (`qzr_upOffset`), and a per-list closure run after each scroll step of that list (`qzr_handle`).
// Entries go away with their screen or list.
class PagerChildLists {
public:
    static ui::ScrollView* qzr_scrollView(const ui::ViewController* child);
    static void setQzr_scrollView(ui::ViewController* child, ui::ScrollView* list);

    static std::optional<QString> qzr_upOffset(const ui::ViewController* child);
    static void setQzr_upOffset(ui::ViewController* child, const std::optional<QString>& offset);

    using Handle = std::function<void(ui::ScrollView*)>;
    static void setQzr_handle(ui::ScrollView* list, Handle handle);
    static bool hasQzr_handle(ui::ScrollView* list);
    // Runs the list's closure. A list with a closure comes here by itself on every scroll step;
    // calling it again by hand is harmless.
    static void didScroll(ui::ScrollView* list);
};

} // namespace formkit
