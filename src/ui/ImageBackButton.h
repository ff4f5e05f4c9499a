#pragma once

namespace ui {

class Button;
class ViewController;

// The left bar button of a table screen: the arrow images "navi_go_back.png" (normal) and
// "naviback-4.png" (highlighted, both drawn at twice their points so they fit the bar) beside the
// title "返回" in the bar's blue, system font 17. It takes the place of the back button, so a tap
// closes the screen.
Button* setImageBackButton(ViewController* screen);

} // namespace ui
