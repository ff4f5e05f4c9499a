#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ui {
class Storyboard;
class ViewController;
} // namespace ui

// The one place that knows every module's entry screen: what each workbench code opens, the module
// screens other screens take from the storyboard, and the announcement list that home opens too.
namespace ModuleRoutes {

// What a code opens: the entry screen (null when the storyboard gives none of the expected class),
// and whether the tab bar stays visible.
struct Route {
    std::function<ui::ViewController*()> make; // empty for the blank icons
    bool keepsTabBar = false;
};

// The route of a workbench code; none when the code opens nothing known.
std::optional<Route> routeFor(int code);

// The announcement list: `flag` 1 the headquarters', 2 the company's, titled `titles`.
ui::ViewController* announcementList(int flag, const QString& titles);

// Adds the module screens that are made by storyboard identifier.
void registerScenes(ui::Storyboard& storyboard);

} // namespace ModuleRoutes
