/*
 * Builds the password change form from the shared account form helpers and drives it through two
 * requests. viewDidLoad places the user's stored mobile number beside the SMS button, then the
 * code field, two new-password fields and the submit button, and attaches an SmsCountdown to the
 * SMS button. onSms asks for a code for the user's own number and starts the countdown when that
 * request calls back. onSubmit checks the three inputs with newPasswordFailure and sends the
 * change; on success it clears the stored token, marks the user signed out and leads to the
 * sign-in screen.
 */
#include "app/account/ModifyPasswordViewController.h"

#include "app/account/AccountForm.h"
#include "app/account/AccountScreens.h"
#include "app/account/SmsCountdown.h"
#include "core/AccountModel.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/MainButton.h"
#include "ui/TextField.h"

ModifyPasswordViewController::ModifyPasswordViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("ModifyPasswordViewController"));
    setHidesBottomBarWhenPushed(true);
}

void ModifyPasswordViewController::viewDidLoad() {
    setTitle(QStringLiteral("修改密码"));
    // The label shows the stored mobile number, or an empty string when none is stored.
    mobileLabel = accountform::caption(this, QStringLiteral("mobileLabel"),
                                       User::shared().mobile().value_or(QString()));
    smsButton = accountform::smsButton(this);
    codeTextField = accountform::field(this, QStringLiteral("codeTextField"), QStringLiteral("请输入验证码"));
    passwordTextField = accountform::field(this, QStringLiteral("passwordTextField"),
                                           QStringLiteral("请输入新密码（至少6位）"));
    repasswordTextField =
        accountform::field(this, QStringLiteral("repasswordTextField"), QStringLiteral("请再次输入新密码"));
    passwordTextField->setSecureTextEntry(true);
    repasswordTextField->setSecureTextEntry(true);
    submitButton = accountform::wideButton(this, QStringLiteral("submitButton"), QStringLiteral("确认修改"));
    accountform::column(this, {accountform::rowWith(mobileLabel, smsButton), codeTextField, passwordTextField,
                               repasswordTextField, submitButton});
    // The countdown is parented to the SMS button, so it is destroyed together with it.
    countdown = new SmsCountdown(smsButton);

    smsButton->addTarget(this, &ModifyPasswordViewController::onSms);
    submitButton->addTarget(this, &ModifyPasswordViewController::onSubmit);
    ui::MainButton::pressOnReturn(submitButton, {repasswordTextField});
}

// Both actions call this first, so no field is still being edited when a request goes out or a
// toast appears.
void ModifyPasswordViewController::endFieldEditing() {
    codeTextField->resignFirstResponder(true);
    passwordTextField->resignFirstResponder(true);
    repasswordTextField->resignFirstResponder(true);
}

void ModifyPasswordViewController::onSms() {
    endFieldEditing();
    // countdown->start runs only when requestOwnSmsCode invokes this callback, not on the tap
    // itself.
    requestOwnSmsCode(this, [this] { countdown->start(); });
}

void ModifyPasswordViewController::onSubmit() {
    endFieldEditing();
    const QString code = codeTextField->text();
    const QString repassword = repasswordTextField->text();
    // newPasswordFailure returns an empty string when the code and both passwords pass its checks,
    // and otherwise the message to show; the request is sent only in the empty case.
    const QString failure = newPasswordFailure(code, passwordTextField->text(), repassword);
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    // The request carries the stored mobile and user name, each an empty string when not stored,
    // and the repeated password as the new one.
    const User& user = User::shared();
    showToastActivity(this);
    requestNotesChangePassword(
        code, user.mobile().value_or(QString()), user.username().value_or(QString()), repassword,
        [this](const AppResponse&) {
            hideToastActivity(this);
            // The token is cleared and islogin is stored as the string "false" before the alert
            // appears, so the user is already signed out even if the alert is never confirmed.
            clearStoredToken(this);
            User::shared().setIslogin(QStringLiteral("false"));
            auto* alert =
                new ui::Alert(QStringLiteral("密码修改成功"), QStringLiteral("密码修改成功，请重新登录！"));
            alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default,
                             [this] { presentLoginScreen(this); });
            alert->present(this);
        },
        [this](qint64 code, const QString& message) {
            hideToastActivity(this);
            // kSignedInElsewhereCode gets its own alert; every other failure only shows the
            // server's message as a toast.
            if (code == kSignedInElsewhereCode)
                showSignedInElsewhereAlert(this);
            else
                showToast(this, message);
        },
        this);
}
