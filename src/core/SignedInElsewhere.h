#pragma once

namespace ui {
class ViewController;
}

// "异地登录提醒": the account was signed in on another device; "确认" presents a new sign-in screen
// (the storyboard's "LoginViewController") full screen over `screen`, while `screen` is still there.
void showSignedInElsewhereAlert(ui::ViewController* screen);
