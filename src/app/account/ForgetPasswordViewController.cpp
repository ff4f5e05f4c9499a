/*
 * Builds a reset form for use before sign-in. onSms checks the number, looks up the account name
 * for it and starts the count-down, and that name is kept in username for the submit. onSubmit
 * runs checkFailure and, when it passes, changes the password. On success it ends the stored
 * session and shows an alert whose button opens a waiting sign-in screen filled with the number.
 */
#include "app/account/ForgetPasswordViewController.h"

#include "app/account/AccountForm.h"
#include "app/account/AccountScreens.h"
#include "app/account/SmsCountdown.h"
#include "core/AccountModel.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/MainButton.h"
#include "ui/TextField.h"

ForgetPasswordViewController::ForgetPasswordViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("ForgetPasswordViewController"));
}

void ForgetPasswordViewController::viewDidLoad() {
    setTitle(QStringLiteral("修改密码"));
    mobileTextField =
        accountform::field(this, QStringLiteral("mobileTextField"), QStringLiteral("请输入手机号"));
    smsButton = accountform::smsButton(this);
    codeTextField = accountform::field(this, QStringLiteral("codeTextField"), QStringLiteral("请输入验证码"));
    passwordTextField = accountform::field(this, QStringLiteral("passwordTextField"),
                                           QStringLiteral("请输入新密码（至少6位）"));
    repasswordTextField =
        accountform::field(this, QStringLiteral("repasswordTextField"), QStringLiteral("请再次输入新密码"));
    // Both password fields hide what is typed.
    passwordTextField->setSecureTextEntry(true);
    repasswordTextField->setSecureTextEntry(true);
    submitButton = accountform::wideButton(this, QStringLiteral("submitButton"), QStringLiteral("确认修改"));
    backButton = accountform::backToLoginButton(this);
    accountform::column(this, {accountform::rowWith(mobileTextField, smsButton), codeTextField,
                               passwordTextField, repasswordTextField, submitButton, backButton});
    countdown = new SmsCountdown(smsButton);

    smsButton->addTarget(this, &ForgetPasswordViewController::onSms);
    submitButton->addTarget(this, &ForgetPasswordViewController::onSubmit);
    // Pressing Return in the repetition field presses the submit button.
    ui::MainButton::pressOnReturn(submitButton, {repasswordTextField});
    backButton->addTarget(this, &ForgetPasswordViewController::OnBack);
}

void ForgetPasswordViewController::endFieldEditing() {
    codeTextField->resignFirstResponder(true);
    passwordTextField->resignFirstResponder(true);
    repasswordTextField->resignFirstResponder(true);
}

void ForgetPasswordViewController::onSms() {
    endFieldEditing();
    const QString mobile = mobileTextField->text();
    if (!mobileAccepted(this, mobile))
        return;
    requestAccountSmsCode(
        this, mobile, [this](const QString& name) { username = name; }, [this] { countdown->start(); });
}

// Worked example: a ten-character mobile fails here with "请输入11位手机号码" whatever the other fields
// hold; with eleven characters the code and password checks decide in their own order.
QString ForgetPasswordViewController::checkFailure(const QString& mobile, const QString& code,
                                                   const QString& password, const QString& repassword) {
    if (!hasElevenCharacters(mobile))
        return QStringLiteral("请输入11位手机号码");
    return newPasswordFailure(code, password, repassword);
}

void ForgetPasswordViewController::onSubmit() {
    endFieldEditing();
    const QString mobile = mobileTextField->text();
    const QString code = codeTextField->text();
    const QString repassword = repasswordTextField->text();
    const QString failure = checkFailure(mobile, code, passwordTextField->text(), repassword);
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    showToastActivity(this);
    // The repetition is sent as the new password; after checkFailure it equals the password
    // field's text.
    requestNotesChangePassword(
        code, mobile, username, repassword,
        [this, mobile](const AppResponse&) {
            hideToastActivity(this);
            // The stored session is cleared and marked signed out before the alert shows, so
            // leaving by any path finds no session.
            clearStoredToken(this);
            User::shared().setIslogin(QStringLiteral("false"));
            auto* alert = new ui::Alert(QStringLiteral("密码修改成功"),
                                        QStringLiteral("密码修改成功，请稍等2分钟登录！"));
            alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default,
                             [this, mobile] { presentLoginScreen(this, true, mobile); });
            alert->present(this);
        },
        [this](qint64, const QString& message) { showRequestFailure(this, message); }, this);
}

void ForgetPasswordViewController::OnBack() {
    presentLoginScreen(this);
}
