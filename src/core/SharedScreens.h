#pragma once

#include <QString>

namespace ui {
class ViewController;
}

// Screens that every module opens without knowing the class behind them.

// "异地登录提醒": the account was signed in on another device; "确认" presents a new sign-in screen
// (storyboard "LoginViewController") full screen over `screen`. The workflow forms' submissions and
// voids pass their own message (they write "登陆").
void showSignedInElsewhereAlert(ui::ViewController* screen,
                                const QString& message = QStringLiteral("账号在其他设备登录，请重新登录！"));

// What a screen shows for a failed request: the alert above for code 9, else the message as a toast.
void showReplyFailure(ui::ViewController* screen, qint64 code, const QString& message);

// "退出登录失败": the sign-in kept on this device could not be cleared; one button "确认".
void showSignInNotClearedAlert(ui::ViewController* screen);

// Removes the stored token (`User::clearToken`); when the secure store refuses, `screen`, while it
// exists, shows the alert above.
void clearStoredToken(ui::ViewController* screen);
