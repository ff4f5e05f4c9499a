#pragma once

#include <QString>

namespace ui {
class ViewController;
}

// Screens that every module opens without knowing the class behind them.

// "异地登录提醒": the account was signed in on another device; "确认" presents a new sign-in screen
// (storyboard "LoginViewController") full screen over `screen`.
void showSignedInElsewhereAlert(ui::ViewController* screen);

// What a screen shows for a failed request: the alert above for code 9, else the message as a toast.
void showReplyFailure(ui::ViewController* screen, qint64 code, const QString& message);
