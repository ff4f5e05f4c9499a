/*
 * Builds the account unlock form for a user who is not signed in, and sends the unlock. The SMS
 * button checks the typed number, requests a code for it, keeps the account name the server
 * returns in username, and starts the countdown. Submit checks the number and the code again and
 * sends an app unlock and a Notes unlock together. When the Notes unlock succeeds, confirming the
 * alert opens the sign-in screen with true and the typed number.
 */
#include "app/account/UnlockAppViewController.h"

#include "app/account/AccountForm.h"
#include "app/account/AccountScreens.h"
#include "app/account/SmsCountdown.h"
#include "core/AccountModel.h"
#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/MainButton.h"
#include "ui/TextField.h"

UnlockAppViewController::UnlockAppViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("UnlockAppViewController"));
}

void UnlockAppViewController::viewDidLoad() {
    setTitle(QStringLiteral("解除账号锁定"));
    mobileTextField =
        accountform::field(this, QStringLiteral("mobileTextField"), QStringLiteral("请输入手机号"));
    smsButton = accountform::smsButton(this);
    codeTextField = accountform::field(this, QStringLiteral("codeTextField"), QStringLiteral("请输入验证码"));
    submitButton = accountform::wideButton(this, QStringLiteral("submitButton"), QStringLiteral("解除锁定"));
    backButton = accountform::backToLoginButton(this);
    accountform::column(
        this, {accountform::rowWith(mobileTextField, smsButton), codeTextField, submitButton, backButton});
    countdown = new SmsCountdown(smsButton);

    smsButton->addTarget(this, &UnlockAppViewController::onSms);
    submitButton->addTarget(this, &UnlockAppViewController::onSubmit);
    ui::MainButton::pressOnReturn(submitButton, {codeTextField});
    backButton->addTarget(this, &UnlockAppViewController::OnBack);
}

void UnlockAppViewController::onSms() {
    codeTextField->resignFirstResponder(true);
    const QString mobile = mobileTextField->text();
    // The number is checked again on submit, since the field can be edited after a code was
    // requested.
    if (!mobileAccepted(this, mobile))
        return;
    requestAccountSmsCode(
        this, mobile, [this](const QString& name) { username = name; }, [this] { countdown->start(); });
}

void UnlockAppViewController::onSubmit() {
    codeTextField->resignFirstResponder(true);
    const QString mobile = mobileTextField->text();
    const QString code = codeTextField->text();
    if (!mobileAccepted(this, mobile))
        return;
    if (code.isEmpty()) {
        showToast(this, QStringLiteral("请输入验证码"));
        return;
    }
    // Both requests share this failure handler, which ignores the code and passes only the message
    // on.
    auto failed = [this](qint64, const QString& message) { showRequestFailure(this, message); };
    // The app unlock and the Notes unlock go out together; only the latter decides the alert, but
    // a refused app unlock still shows its message.
    showToastActivity(this);
    // Each request shows its own activity toast and each success hides one; the app unlock's
    // success does nothing more.
    requestNotesAppUnlock(
        mobile, code, [this](const AppResponse&) { hideToastActivity(this); }, failed, this);
    showToastActivity(this);
    requestNotesUnlock(
        code, username, mobile,
        [this, mobile](const AppResponse&) {
            hideToastActivity(this);
            auto* alert = new ui::Alert(QStringLiteral("解锁请求"),
                                        QStringLiteral("解锁请求已发送，请稍等2分钟登录！"));
            alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default,
                             [this, mobile] { presentLoginScreen(this, true, mobile); });
            alert->present(this);
        },
        failed, this);
}

void UnlockAppViewController::OnBack() {
    // Called with no further arguments, so the sign-in screen gets neither the wait flag nor an
    // account.
    presentLoginScreen(this);
}
