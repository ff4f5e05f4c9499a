/*
 * Tests the account screens against the fake server. Tests fill named fields with setText and tap
 * named buttons, then check the requests received, toasts, alerts, the shared User and the top
 * screen. Replies are queued before a screen is shown, and waitFor lets each request and its reply
 * be handled before the checks run. Count-downs and delays are stepped in exact seconds with
 * ui::RunLoop::advance instead of being waited out. The server's request counts add up within a
 * test, so a second request to the same path is waited for with a count of 2.
 */
#include "AccountScreensFixture.h"

#include "app/account/AccountScreens.h"
#include "app/account/BDMobilePhone.h"
#include "app/account/ForgetPasswordViewController.h"
#include "app/account/LoginViewController.h"
#include "app/account/ModifyPasswordViewController.h"
#include "app/account/UnlockAppViewController.h"
#include "app/account/UnlockNotesViewController.h"
#include "support/UndeletableSecretStore.h"

namespace {

// A reply to the account-name lookup that carries a username. Code 1 marks success, as in the
// fixture's ok().
const QJsonObject kName{{"code", 1}, {"msg", "ok"}, {"username", "zhangwei"}};

class AccountScreenTest : public AccountScreensTest {
protected:
    // A screen on a navigation stack, as the settings screen pushes it.
    template <class T> T* showOnStack() {
        auto* screen = new T;
        // A plain root under the pushed screen gives it somewhere to pop back to. The Notes unlock
        // test checks that only this root is left after confirming.
        auto* root = new ui::ViewController;
        show(new ui::NavigationController(root));
        root->navigationController()->push(screen, false);
        settle();
        return screen;
    }
    // Sets the four User fields that the screens read for a signed-in session. The token is fixed,
    // so tests can check whether it was kept or cleared.
    void signInAs(const QString& mobile, const QString& username) {
        User::shared().setMobile(mobile);
        User::shared().setUsername(username);
        User::shared().setToken(QStringLiteral("token-1"));
        User::shared().setIslogin(QStringLiteral("true"));
    }
    // Returns null when the top screen is something else, so callers assert before using it.
    LoginViewController* presentedLogin() const {
        return qobject_cast<LoginViewController*>(window->topViewController());
    }
};

TEST_F(AccountScreenTest, MobileNumberMustHaveElevenCharacters) {
    auto* screen = show(new UnlockAppViewController);
    struct Case {
        QString mobile;
        bool passes;
    };
    // "1380013800" has 10 characters and "138001380011" has 12. The last case is 10 digits plus
    // one emoji that takes two UTF-16 units, and it passes. So the rule counts characters, not
    // QString length.
    const Case cases[] = {{"", false},
                          {"1380013800", false},
                          {"138001380011", false},
                          {"abcdefghijk", true},
                          {"1380013800😀", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(hasElevenCharacters(c.mobile), c.passes) << c.mobile.toStdString();
        // Only the failing numbers are tried on the screen, where both buttons must stop with the
        // same toast.
        if (c.passes)
            continue;
        type(screen, "mobileTextField", c.mobile);
        tap(screen, "smsButton");
        EXPECT_EQ(lastToast(), "请输入11位手机号码");
        tap(screen, "submitButton");
        EXPECT_EQ(lastToast(), "请输入11位手机号码");
        // Moves time past the repeat-tap interval before the next case taps again.
        ui::RunLoop::advance(3);
    }
    // No request at all reached the server: every failing number was stopped before any network
    // call.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(AccountScreenTest, SmsCodeCountsDownSixtySeconds) {
    reply("/main/appusername", kName);
    reply("/main/verifyRegistReCode", ok());
    auto* screen = show(new UnlockAppViewController);
    auto* sms = find(screen, "smsButton");
    type(screen, "mobileTextField", "13800138001");
    tap(screen, "smsButton");
    // The code request follows the account-name lookup, so waiting for it means both requests went
    // out.
    waitFor("/main/verifyRegistReCode");

    EXPECT_EQ(server.lastRequest(api("/main/appusername"))->param("mobile"), "13800138001");
    EXPECT_EQ(server.lastRequest(api("/main/verifyRegistReCode"))->param("mobile"), "13800138001");
    EXPECT_EQ(lastToast(), "验证码发送成功");
    EXPECT_FALSE(sms->isEnabled());
    // The title reads 60s right after sending and 59s one second later. It reads 1s at 59 seconds,
    // with the button still disabled. At 60 seconds the button is re-enabled, and five more
    // seconds leave the title unchanged.
    EXPECT_EQ(sms->currentTitle(), "60s");
    ui::RunLoop::advance(1);
    EXPECT_EQ(sms->currentTitle(), "59s");
    ui::RunLoop::advance(58);
    EXPECT_EQ(sms->currentTitle(), "1s");
    EXPECT_FALSE(sms->isEnabled());
    ui::RunLoop::advance(1);
    EXPECT_TRUE(sms->isEnabled());
    EXPECT_EQ(sms->currentTitle(), "重新获取验证码");
    ui::RunLoop::advance(5);
    EXPECT_EQ(sms->currentTitle(), "重新获取验证码");
}

TEST_F(AccountScreenTest, AccountNameReplyWithoutNameSendsNoCode) {
    // Without a username the lookup counts as failed: a toast shows, no code request goes out, and
    // the button stays enabled.
    reply("/main/appusername", ok()); // no "username"
    auto* screen = show(new ForgetPasswordViewController);
    type(screen, "mobileTextField", "13800138001");
    tap(screen, "smsButton");
    waitFor("/main/appusername");
    EXPECT_EQ(lastToast(), "数据错误!!!");
    EXPECT_EQ(server.requestCount(api("/main/verifyRegistReCode")), 0);
    EXPECT_TRUE(find(screen, "smsButton")->isEnabled());
}

TEST_F(AccountScreenTest, FailedCodeRequestStartsNoCountDown) {
    reply("/main/appusername", kName);
    reply("/main/verifyRegistReCode", refused(0, "发送太频繁"));
    auto* screen = show(new UnlockAppViewController);
    type(screen, "mobileTextField", "13800138001");
    tap(screen, "smsButton");
    waitFor("/main/verifyRegistReCode");
    EXPECT_EQ(lastToast(), "发送太频繁");
    EXPECT_TRUE(find(screen, "smsButton")->isEnabled());
}

TEST_F(AccountScreenTest, UnlockShowsBothAnswersAndReturnsToAWaitingSignIn) {
    // The signed-in user's mobile differs from the number typed. This lets the final checks show
    // that the sign-in screen takes the unlocked number.
    signInAs("13900139002", "王芳"); // the last user on this device is someone else
    reply("/main/appusername", kName);
    reply("/main/verifyRegistReCode", ok());
    // One unlock request fails and the other succeeds. The failure shows only as a toast, and the
    // success shows as the alert.
    reply("/main/NotesAppUnlock", refused(0, "App解锁失败"));
    reply("/main/NotesUnlock", ok());
    auto* screen = show(new UnlockAppViewController);
    type(screen, "mobileTextField", "13800138001");
    tap(screen, "smsButton");
    waitFor("/main/verifyRegistReCode");
    // Lets the repeat-tap interval pass so that the submit tap is handled.
    ui::RunLoop::advance(3);

    type(screen, "codeTextField", "4321");
    tap(screen, "submitButton");
    waitFor("/main/NotesUnlock");
    waitFor("/main/NotesAppUnlock");

    const auto unlock = server.lastRequest(api("/main/NotesUnlock"));
    // The username comes from the lookup reply (kName), not from the signed-in user.
    EXPECT_EQ(unlock->param("username"), "zhangwei");
    EXPECT_EQ(unlock->param("code"), "4321");
    EXPECT_EQ(unlock->param("mobile"), "13800138001");
    EXPECT_EQ(server.lastRequest(api("/main/NotesAppUnlock"))->param("code"), "4321");
    EXPECT_TRUE(ui::Toast::history().contains("App解锁失败"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "解锁请求");
    EXPECT_EQ(alert()->message(), "解锁请求已发送，请稍等2分钟登录！");

    alert()->trigger("确认");
    settle();
    ASSERT_NE(presentedLogin(), nullptr);
    // Confirming presents a sign-in screen whose submit button shows a wait. Its account field
    // holds the number just unlocked.
    EXPECT_EQ(find(presentedLogin(), "submitButton")->currentTitle(), "等待120秒后登录");
    EXPECT_EQ(find<ui::TextField>(presentedLogin(), "mobileTextFiled")->text(), "13800138001");
}

TEST_F(AccountScreenTest, BackShowsASignInScreenWithoutWait) {
    auto* screen = show(new ForgetPasswordViewController);
    tap(screen, "backButton");
    settle();
    ASSERT_NE(presentedLogin(), nullptr);
    // Leaving with the back button gives a sign-in screen with no wait, so its submit button is
    // enabled.
    EXPECT_TRUE(find(presentedLogin(), "submitButton")->isEnabled());
}

TEST_F(AccountScreenTest, PasswordResetChecksInOrder) {
    struct Case {
        QString mobile, code, password, repassword, toast;
    };
    const QString m = "13800138001";
    // Each case fails at exactly one check, so the table fixes the order: mobile, code, password
    // length, second password present, then match. For example, the second case has a
    // five-character password yet reports the missing code first. The emoji password has 5
    // characters (10 UTF-16 units) and fails the six-character minimum. An empty result means
    // every check passed.
    const Case cases[] = {
        {"138", "", "", "", "请输入11位手机号码"},
        {m, "", "12345", "", "请输入验证码"},
        {m, "1", "12345", "12345", "请输入新密码且密码长度不能小于6位"},
        {m, "1", "", "", "请输入新密码且密码长度不能小于6位"},
        {m, "1", "123456", "", "请输入新密码"},
        {m, "1", "123456", "1234567", "两次输入的密码不一致"},
        {m, "1", "abcdef", "abcdeg", "两次输入的密码不一致"},
        {m, "1", "😀😀😀😀😀", "😀😀😀😀😀", "请输入新密码且密码长度不能小于6位"},
        {m, "1", "123456", "123456", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForgetPasswordViewController::checkFailure(c.mobile, c.code, c.password, c.repassword),
                  c.toast)
            << c.mobile.toStdString() << " " << c.password.toStdString() << "/" << c.repassword.toStdString();
    // The signed-in password change applies the same checks after the code.
    EXPECT_EQ(newPasswordFailure("", "123", ""), "请输入验证码");
}

TEST_F(AccountScreenTest, PasswordResetEndsTheSessionBeforeConfirmation) {
    // The session belongs to another mobile number, so the test can show which number the later
    // sign-in screen takes.
    signInAs("13900139002", "王芳"); // the last user on this device is someone else
    reply("/main/appusername", kName);
    reply("/main/verifyRegistReCode", ok());
    reply("/main/NotesChangePassword", ok());
    auto* screen = show(new ForgetPasswordViewController);
    type(screen, "mobileTextField", "13800138001");
    tap(screen, "smsButton");
    waitFor("/main/verifyRegistReCode");
    ui::RunLoop::advance(3);
    type(screen, "codeTextField", "9");
    type(screen, "passwordTextField", "abcdef1");
    type(screen, "repasswordTextField", "abcdef1");
    tap(screen, "submitButton");
    waitFor("/main/NotesChangePassword");

    const auto request = server.lastRequest(api("/main/NotesChangePassword"));
    EXPECT_EQ(request->param("name"), "zhangwei");
    EXPECT_EQ(request->param("repassword"), "abcdef1");
    // The new password is sent only as repassword; no password parameter goes out.
    EXPECT_FALSE(request->hasParam("password"));
    // The reset ends the session: the token and login flag are cleared, but the stored mobile
    // stays the last signed-in user's.
    EXPECT_FALSE(User::shared().token().has_value());
    EXPECT_EQ(User::shared().islogin(), "false");
    EXPECT_EQ(User::shared().mobile(), "13900139002");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), "密码修改成功，请稍等2分钟登录！");
    alert()->trigger("确认");
    settle();
    ASSERT_NE(presentedLogin(), nullptr);
    // The sign-in screen after a reset waits, with submit disabled, and is filled with the account
    // just reset.
    EXPECT_FALSE(find(presentedLogin(), "submitButton")->isEnabled());
    EXPECT_EQ(find<ui::TextField>(presentedLogin(), "mobileTextFiled")->text(), "13800138001")
        << "the account just reset, not the last one signed in";
}

TEST_F(AccountScreenTest, PhoneBindingSignsInAgainFiveSecondsLater) {
    reply("/main/NotesTellNo", ok());
    reply("/main/NotesLogin", ok({{"userinfo", QJsonObject{{"token", "new"}, {"mobile", "13800138009"}}}}));
    User::shared().setToken(QStringLiteral("old"));
    auto* screen = new BDMobilePhone;
    screen->setAccount("zhangwei", "pw");
    show(screen);
    type(screen, "mobileText", "13800138009");
    tap(screen, "submitButton");
    // With no code, submit only shows a toast and sends nothing.
    EXPECT_EQ(lastToast(), "请输入验证码");
    ui::RunLoop::advance(3);
    type(screen, "codeText", "1234");
    tap(screen, "submitButton");
    // A cleared token shows the binding reply was handled. The binding request itself is not
    // waited for by path.
    ASSERT_TRUE(test::spinUntil([&] { return !User::shared().token().has_value(); }));

    EXPECT_EQ(User::shared().islogin(), "false");
    // 4.5 seconds after binding, no sign-in has gone out. The next 0.5 seconds reach 5 seconds and
    // it is sent.
    ui::RunLoop::advance(4.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(api("/main/NotesLogin")), 0);
    ui::RunLoop::advance(0.5);
    waitFor("/main/NotesLogin");
    const auto login = server.lastRequest(api("/main/NotesLogin"));
    // The sign-in uses the account and password given to setAccount, not the bound phone number.
    EXPECT_EQ(login->param("mobile"), "zhangwei");
    EXPECT_EQ(login->param("password"), "pw");
    EXPECT_EQ(User::shared().islogin(), "true");
    EXPECT_EQ(User::shared().token(), "new");
    EXPECT_EQ(window->topViewController()->objectName(), "TabbarViewController");
}

TEST_F(AccountScreenTest, PhoneBindingCountDownKeepsItsColoursAndTakesNoTaps) {
    reply("/main/verifyRegistCode", ok());
    auto* screen = show(new BDMobilePhone);
    auto* sms = find(screen, "smsButton");
    // Grabbed before any tap, as the reference for the button's look.
    const QImage before = sms->grab().toImage();
    type(screen, "mobileText", "13800138009");
    tap(screen, "smsButton");
    waitFor("/main/verifyRegistCode");
    ASSERT_EQ(sms->currentTitle(), "60s");

    // While counting down, the disabled button keeps its Normal title colour and its background
    // pixels.
    EXPECT_EQ(sms->currentTitleColor(), sms->titleColor(ui::Button::State::Normal));
    const QImage counting = sms->grab().toImage();
    const QPoint inside(8, counting.height() / 2); // background, clear of the corner and the title
    EXPECT_EQ(counting.pixelColor(inside), before.pixelColor(inside));
    // Five seconds into the count-down, a tap sends no second code request, and the title still
    // ends in "s".
    ui::RunLoop::advance(5);
    tap(screen, "smsButton");
    settle();
    EXPECT_EQ(server.requestCount(api("/main/verifyRegistCode")), 1) << "no second code while counting";
    EXPECT_TRUE(sms->currentTitle().endsWith('s')) << sms->currentTitle().toStdString();
}

TEST_F(AccountScreenTest, LeavingPhoneBindingCancelsTheDelayedSignIn) {
    reply("/main/NotesTellNo", ok());
    auto* screen = new BDMobilePhone;
    screen->setAccount("zhangwei", "pw");
    show(screen);
    type(screen, "mobileText", "13800138009");
    type(screen, "codeText", "1234");
    tap(screen, "submitButton");
    // Waits until the binding reply has set the login flag, which means the delayed sign-in is
    // pending.
    ASSERT_TRUE(test::spinUntil([&] { return !User::shared().islogin().value_or("").isEmpty(); }));
    ui::RunLoop::advance(3);
    // Leaves at 3 seconds, before the 5-second sign-in is due.
    tap(screen, "backButton");
    settle();
    ASSERT_NE(presentedLogin(), nullptr);
    // Ten more seconds, well past the delay, still bring no sign-in request.
    ui::RunLoop::advance(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(api("/main/NotesLogin")), 0);
}

TEST_F(AccountScreenTest, LeavingPhoneBindingDropsASignInAlreadySent) {
    reply("/main/NotesTellNo", ok());
    // The server holds this reply until release, so the sign-in is in flight when the screen is
    // left.
    server.reply(api("/main/NotesLogin"),
                 test::FakeReply::json(ok({{"userinfo", QJsonObject{{"token", "late"}}}})).held());
    auto* screen = new BDMobilePhone;
    screen->setAccount("zhangwei", "pw");
    show(screen);
    type(screen, "mobileText", "13800138009");
    type(screen, "codeText", "1234");
    tap(screen, "submitButton");
    ASSERT_TRUE(test::spinUntil([&] { return User::shared().islogin() == "false"; }));
    ui::RunLoop::advance(5);
    // After the 5-second delay the sign-in request has arrived and is being held.
    ASSERT_TRUE(server.waitForHeld(api("/main/NotesLogin")));
    tap(screen, "backButton");
    settle();
    ASSERT_NE(presentedLogin(), nullptr);

    // The reply arrives only after leaving. Its token must not be stored, and the tab bar screen
    // must not appear.
    server.release(api("/main/NotesLogin"));
    waitFor("/main/NotesLogin");
    EXPECT_FALSE(User::shared().token());
    EXPECT_EQ(User::shared().islogin(), "false");
    EXPECT_NE(window->topViewController()->objectName(), "TabbarViewController");
}

TEST_F(AccountScreenTest, NotesUnlockUsesTheSignedInUserAndPopsOnConfirm) {
    signInAs("13800138001", "zhangwei");
    reply("/main/verifyRegistReCode", ok());
    reply("/main/NotesUnlock", ok());
    auto* screen = showOnStack<UnlockNotesViewController>();
    EXPECT_EQ(screen->title(), "Notes账号解锁");
    // The stored mobile is shown in a label, not in an editable field.
    EXPECT_EQ(find<ui::Label>(screen, "mobileLabel")->text(), "13800138001");

    tap(screen, "submitButton");
    EXPECT_EQ(lastToast(), "请输入验证码");
    ui::RunLoop::advance(3);
    tap(screen, "smsButton");
    waitFor("/main/verifyRegistReCode");
    // The code request uses the signed-in user's mobile.
    EXPECT_EQ(server.lastRequest(api("/main/verifyRegistReCode"))->param("mobile"), "13800138001");
    EXPECT_EQ(find(screen, "smsButton")->currentTitle(), "60s");

    ui::RunLoop::advance(3);
    type(screen, "codeTextField", "77");
    tap(screen, "submitButton");
    waitFor("/main/NotesUnlock");
    EXPECT_EQ(server.lastRequest(api("/main/NotesUnlock"))->param("username"), "zhangwei");
    ASSERT_NE(alert(), nullptr);
    auto* navigation = screen->navigationController();
    alert()->trigger("确认");
    settle();
    // Confirming pops back to the root, leaving one screen, and the session stays signed in.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
    EXPECT_EQ(User::shared().islogin(), "true");
}

TEST_F(AccountScreenTest, PasswordChangeSignsOutAndCodeNineAsksToSignInAgain) {
    signInAs("13800138001", "zhangwei");
    // Code 9 is handled as a sign-in on another device: an alert shows, and confirming presents
    // the sign-in screen.
    reply("/main/NotesChangePassword", refused(9, "elsewhere"));
    auto* screen = showOnStack<ModifyPasswordViewController>();
    type(screen, "codeTextField", "1");
    type(screen, "passwordTextField", "abcdef");
    type(screen, "repasswordTextField", "abcdef");
    tap(screen, "submitButton");
    waitFor("/main/NotesChangePassword");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "异地登录提醒");
    EXPECT_EQ(alert()->message(), "账号在其他设备登录，请重新登录！");
    alert()->trigger("确认");
    settle();
    EXPECT_NE(presentedLogin(), nullptr);

    // Replacing the root deletes the presented sign-in screen and the old stack, so the second run
    // starts from a fresh screen.
    window->setRootViewController(new ui::ViewController);
    signInAs("13800138001", "zhangwei");
    reply("/main/NotesChangePassword", ok());
    screen = showOnStack<ModifyPasswordViewController>();
    type(screen, "codeTextField", "1");
    type(screen, "passwordTextField", "abcdef");
    type(screen, "repasswordTextField", "abcdef");
    tap(screen, "submitButton");
    // A count of 2, because the server's count includes the first run's request.
    waitFor("/main/NotesChangePassword", 2);
    const auto request = server.lastRequest(api("/main/NotesChangePassword"));
    EXPECT_EQ(request->param("name"), "zhangwei");
    EXPECT_EQ(request->param("mobile"), "13800138001");
    // A successful change ends the session and asks the user to sign in again.
    EXPECT_FALSE(User::shared().token().has_value());
    EXPECT_EQ(User::shared().islogin(), "false");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), "密码修改成功，请重新登录！");
}

// Each screen that ends the session after its request tells the user when the secure store keeps
// the token, and the app keeps it too: memory and store agree.
TEST_F(AccountScreenTest, ATokenTheStoreCannotRemoveIsReportedAfterResetChangeAndBinding) {
    // This store backend keeps secrets it is asked to delete, so clearing the token fails.
    ui::SecureStore::useBackend(std::make_unique<test::UndeletableSecretStore>());
    // The shared user is rebuilt after the backend is swapped.
    User::resetShared();
    // Follows the success alert: a second alert reports that the token could not be cleared.
    // Memory keeps the token too, matching the store, while the login flag reads false.
    const auto expectNotClearedAlert = [&](const char* screen) {
        ASSERT_NE(alert(), nullptr) << screen;
        EXPECT_EQ(alert()->title(), "退出登录失败") << screen;
        EXPECT_EQ(alert()->message(), "无法清除本机保存的登录信息，请稍后重试") << screen;
        alert()->trigger("确认");
        settle();
        EXPECT_EQ(User::shared().token(), "token-1") << screen;
        EXPECT_EQ(User::shared().islogin(), "false") << screen;
    };

    signInAs("13800138001", "zhangwei");
    reply("/main/NotesChangePassword", ok());
    auto* reset = show(new ForgetPasswordViewController);
    type(reset, "mobileTextField", "13800138001");
    type(reset, "codeTextField", "9");
    type(reset, "passwordTextField", "abcdef1");
    type(reset, "repasswordTextField", "abcdef1");
    tap(reset, "submitButton");
    waitFor("/main/NotesChangePassword");
    ASSERT_NE(alert(), nullptr);
    // The first alert confirms the change itself; the failure to clear the token is reported after
    // it.
    EXPECT_EQ(alert()->title(), "密码修改成功") << "the change itself went through";
    alert()->trigger("确认");
    settle();
    expectNotClearedAlert("password reset");

    window->setRootViewController(new ui::ViewController);
    signInAs("13800138001", "zhangwei");
    reply("/main/NotesChangePassword", ok());
    auto* change = showOnStack<ModifyPasswordViewController>();
    type(change, "codeTextField", "1");
    type(change, "passwordTextField", "abcdef");
    type(change, "repasswordTextField", "abcdef");
    tap(change, "submitButton");
    // A count of 2, because the reset above already sent one change request.
    waitFor("/main/NotesChangePassword", 2);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "密码修改成功");
    alert()->trigger("确认");
    settle();
    expectNotClearedAlert("password change");

    // Binding shows no success alert first, so the failure alert follows the binding reply
    // directly.
    signInAs("13800138001", "zhangwei");
    reply("/main/NotesTellNo", ok());
    auto* binding = new BDMobilePhone;
    binding->setAccount("zhangwei", "pw");
    show(binding);
    type(binding, "mobileText", "13800138009");
    type(binding, "codeText", "1234");
    tap(binding, "submitButton");
    waitFor("/main/NotesTellNo");
    expectNotClearedAlert("phone binding");
}

} // namespace
