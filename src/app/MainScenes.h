#pragma once

namespace ui {
class Storyboard;
}

// The scenes of the app's main storyboard, by identifier. "LoginViewController" is the initial
// screen; "TabbarViewController" is the signed-in app.
void registerMainScenes(ui::Storyboard& storyboard);
