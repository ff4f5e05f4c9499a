/*
 * Builds the Notes unlock form for a signed-in user: the stored mobile number beside the SMS
 * button, a code field and the unlock button, with an SmsCountdown on the SMS button. onSms
 * requests a code for the user's own number and starts the countdown when that request calls back.
 * onSubmit refuses an empty code with a toast, then sends the code with the stored user name and
 * mobile. Success shows an alert whose confirmation closes this screen.
 */
#include "app/account/UnlockNotesViewController.h"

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

UnlockNotesViewController::UnlockNotesViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("UnlockNotesViewController"));
    setHidesBottomBarWhenPushed(true);
}

void UnlockNotesViewController::viewDidLoad() {
    setTitle(QStringLiteral("Notes账号解锁"));
    mobileLabel = accountform::caption(this, QStringLiteral("mobileLabel"),
                                       User::shared().mobile().value_or(QString()));
    smsButton = accountform::smsButton(this);
    codeTextField = accountform::field(this, QStringLiteral("codeTextField"), QStringLiteral("请输入验证码"));
    submitButton = accountform::wideButton(this, QStringLiteral("submitButton"), QStringLiteral("解锁"));
    accountform::column(this, {accountform::rowWith(mobileLabel, smsButton), codeTextField, submitButton});
    // The countdown is parented to the SMS button and goes away with it.
    countdown = new SmsCountdown(smsButton);

    smsButton->addTarget(this, &UnlockNotesViewController::onSms);
    submitButton->addTarget(this, &UnlockNotesViewController::onSubmit);
    ui::MainButton::pressOnReturn(submitButton, {codeTextField});
}

void UnlockNotesViewController::onSms() {
    codeTextField->resignFirstResponder(true);
    requestOwnSmsCode(this, [this] { countdown->start(); });
}

void UnlockNotesViewController::onSubmit() {
    codeTextField->resignFirstResponder(true);
    const QString code = codeTextField->text();
    // Only emptiness is checked here; whether the code is right is left to the server.
    if (code.isEmpty()) {
        showToast(this, QStringLiteral("请输入验证码"));
        return;
    }
    const User& user = User::shared();
    showToastActivity(this);
    // Stored values that are missing go out as empty strings.
    requestNotesUnlock(
        code, user.username().value_or(QString()), user.mobile().value_or(QString()),
        [this](const AppResponse&) {
            hideToastActivity(this);
            auto* alert = new ui::Alert(QStringLiteral("解锁请求"),
                                        QStringLiteral("解锁请求已发送，请稍等2分钟登录！"));
            alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default,
                             [this] { closeScreen(); });
            alert->present(this);
        },
        [this](qint64 code, const QString& message) {
            hideToastActivity(this);
            // kSignedInElsewhereCode gets its own alert; any other failure is shown as a toast.
            if (code == kSignedInElsewhereCode)
                showSignedInElsewhereAlert(this);
            else
                showToast(this, message);
        },
        this);
}
