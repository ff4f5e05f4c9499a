/*
 * Binds a mobile number to an account, then signs in again with the account and password handed
 * over by setAccount, which must be called before a submit. OnSms asks for a code for the typed
 * number and starts the count-down once it is sent. OnSubmit sends the binding; on success it ends
 * the stored session and, after signInDelaySeconds, signInAgain signs in and presents the tab bar.
 * The handles in binding and signIn and the timer in delayedSignIn are shared with OnBack and the
 * destructor, which cancel whatever is still pending.
 */
#include "app/account/BDMobilePhone.h"

#include "app/account/AccountForm.h"
#include "app/account/AccountScreens.h"
#include "app/account/SmsCountdown.h"
#include "core/AccountModel.h"
#include "core/AppConstants.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Button.h"
#include "ui/MainButton.h"
#include "ui/Storyboard.h"
#include "ui/TextField.h"

BDMobilePhone::BDMobilePhone(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("BDMobilePhone"));
}

BDMobilePhone::~BDMobilePhone() {
    // Stops a sign-in that is still scheduled, so its callback cannot run after the screen is
    // gone.
    ui::RunLoop::cancel(delayedSignIn);
}

void BDMobilePhone::setAccount(const QString& account, const QString& accountPassword) {
    username = account;
    password = accountPassword;
}

void BDMobilePhone::viewDidLoad() {
    setTitle(QStringLiteral("绑定手机号"));
    mobileText =
        accountform::field(this, QStringLiteral("mobileText"), QStringLiteral("请输入要绑定的手机号"));
    smsButton = accountform::smsButton(this);
    codeText = accountform::field(this, QStringLiteral("codeText"), QStringLiteral("请输入验证码"));
    submitButton = accountform::wideButton(this, QStringLiteral("submitButton"), QStringLiteral("绑定"));
    backButton = accountform::backToLoginButton(this);
    accountform::column(this,
                        {accountform::rowWith(mobileText, smsButton), codeText, submitButton, backButton});
    // The count-down works on smsButton; OnSms starts it only after a code has been sent.
    countdown = new SmsCountdown(smsButton);

    smsButton->addTarget(this, &BDMobilePhone::OnSms);
    submitButton->addTarget(this, &BDMobilePhone::OnSubmit);
    // Pressing Return in the code field presses the bind button.
    ui::MainButton::pressOnReturn(submitButton, {codeText});
    backButton->addTarget(this, &BDMobilePhone::OnBack);
}

void BDMobilePhone::endFieldEditing() {
    mobileText->resignFirstResponder(true);
    codeText->resignFirstResponder(true);
}

void BDMobilePhone::OnSms() {
    endFieldEditing();
    const QString mobile = mobileText->text();
    if (!mobileAccepted(this, mobile))
        return;
    showToastActivity(this);
    // This screen asks "/main/verifyRegistCode" with the typed number, not the
    // "/main/verifyRegistReCode" used by the unlock and reset screens.
    sendApiRequest(
        QStringLiteral("/main/verifyRegistCode"), {{QStringLiteral("mobile"), mobile}},
        [this](const AppResponse&) {
            hideToastActivity(this);
            showToast(this, QStringLiteral("验证码发送成功"));
            countdown->start();
        },
        [this](qint64, const QString& message) { showRequestFailure(this, message); }, this);
}

void BDMobilePhone::OnSubmit() {
    const QString mobile = mobileText->text();
    const QString code = codeText->text();
    if (!mobileAccepted(this, mobile))
        return;
    if (code.isEmpty()) {
        showToast(this, QStringLiteral("请输入验证码"));
        return;
    }
    showToastActivity(this);
    // The handle is kept so that OnBack can drop this answer.
    binding = requestNotesTellNo(
        code, username, password, mobile,
        [this](const AppResponse&) {
            // The busy indicator stays up until the new sign-in has answered.
            clearStoredToken(this);
            User::shared().setIslogin(QStringLiteral("false"));
            // Cancelling first means that a second successful binding replaces the scheduled
            // sign-in and does not add a second one whose timer id would be lost.
            ui::RunLoop::cancel(delayedSignIn);
            delayedSignIn = ui::RunLoop::after(
                signInDelaySeconds, [this] { signInAgain(); }, this);
        },
        [this](qint64, const QString& message) { showRequestFailure(this, message); }, this);
}

void BDMobilePhone::signInAgain() {
    // Zeroing the id marks that no sign-in is waiting, so a later cancel does not aim at a timer
    // that has already run.
    delayedSignIn = 0;
    signIn = requestLogin(
        username, password,
        [this](User& user) {
            hideToastActivity(this);
            user.setIslogin(QStringLiteral("true"));
            if (ui::ViewController* tabbar =
                    mainStoryboard().instantiate(QStringLiteral("TabbarViewController"))) {
                present(tabbar, ui::PresentationStyle::FullScreen, true);
                // The notice goes to the tab bar, because it now covers this screen.
                noteSignInNotKept(tabbar);
            }
        },
        [this](qint64, const QString& message) { showRequestFailure(this, message); }, this);
}

void BDMobilePhone::OnBack() {
    // Leaving drops the binding's answer and the sign-in, whether still waiting to run or already
    // sent, so neither can replace a newer sign-in.
    binding.cancel();
    ui::RunLoop::cancel(delayedSignIn);
    delayedSignIn = 0;
    signIn.cancel();
    hideToastActivity(this);
    presentLoginScreen(this);
}
