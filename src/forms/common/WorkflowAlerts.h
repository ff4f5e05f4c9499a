#pragma once

#include <QString>

#include <functional>

namespace ui {
class ViewController;
}

// Alerts every workflow screen shares.
namespace workflowalerts {

// The two spellings of the signed-in-elsewhere message: the lists write "登录", the submissions
// and voids "登陆".
QString listSignedInElsewhere();   // "账号在其他设备登录，请重新登录！"
QString actionSignedInElsewhere(); // "账号在其他设备登陆，请重新登录！"

// "异地登录提醒" with `message`; "确认" presents the sign-in screen full screen over `screen`.
void showSignedInElsewhere(ui::ViewController* screen, const QString& message);

// "提示" with `message` and one "确定", which closes `screen` (once, while it is on its stack).
void showNoticeThenClose(ui::ViewController* screen, const QString& message);

// "提示" with `message` and one "确定" that runs `then`.
void showNotice(ui::ViewController* screen, const QString& message, std::function<void()> then = {});

} // namespace workflowalerts
