#pragma once

#include "core/SharedScreens.h"

#include <QString>

#include <functional>

namespace ui {
class ViewController;
}

// Steps shared by the account screens.

// Presents a new sign-in screen full screen over `from`; with `wait` its sign-in button is held
// back for 120 seconds. A non-empty `account` is shown in its account field in place of the stored
// mobile number (the account an unlock or reset was just made for). Nothing when the scene is
// missing or of another class.
void presentLoginScreen(ui::ViewController* from, bool wait = false, const QString& account = {});

// After a sign-in: once per run, when the sign-in cannot be kept for the next start (no Secret
// Service, or the stores refused it), a toast on `shown` says that the next start asks again.
void noteSignInNotKept(ui::ViewController* shown);

// Characters as the user sees them counted (a character outside the basic plane counts once).
qsizetype characterCount(const QString& text);
// The checks of a new password, in order: the SMS code, the new password (at least six
// characters), its repetition, and that both agree. The first failure's toast text, or empty.
QString newPasswordFailure(const QString& code, const QString& password, const QString& repassword);

// An account screen's mobile number check: exactly eleven characters, of any kind.
bool hasElevenCharacters(const QString& text);
// The same check on a screen: a wrong number shows "请输入11位手机号码" and gives false.
bool mobileAccepted(ui::ViewController* screen, const QString& mobile);

// The SMS step of the unlock and reset screens: asks for the account name of `mobile`
// ("/main/appusername"), hands it to `gotName`, then asks for a code ("/main/verifyRegistReCode");
// on success "验证码发送成功" and `sent`. The busy indicator shows meanwhile; a failure of either
// request shows its message.
void requestAccountSmsCode(ui::ViewController* screen, const QString& mobile,
                           std::function<void(const QString&)> gotName, std::function<void()> sent);

// The SMS step of the signed-in account screens: a code for the user's own mobile number
// ("/main/verifyRegistReCode" with no parameters of its own); on success "验证码发送成功" and `sent`.
void requestOwnSmsCode(ui::ViewController* screen, std::function<void()> sent);

// Shows the failure message of a request as a toast, after hiding the busy indicator.
void showRequestFailure(ui::ViewController* screen, const QString& message);
