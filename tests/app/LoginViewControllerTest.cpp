/*
 * Exercises the sign-in screen against a scripted server. The tests build a fresh
 * `LoginViewController` through the fixture, type into its named fields and tap its named buttons.
 * They then check the recorded requests, toasts, alerts and the screen left on top. Replies are
 * queued per path with `reply` before the tap that triggers them, and `waitFor` waits until that
 * path has seen the given number of requests. `ui::RunLoop::advance` moves virtual time past the
 * repeat-tap guard, the two-minute wait and the logo-tap count.
 */
#include "AccountScreensFixture.h"

#include "app/account/BDMobilePhone.h"
#include "app/account/ForgetPasswordViewController.h"
#include "app/account/LoginViewController.h"
#include "app/account/UnlockAppViewController.h"
#include "support/Driver.h"
#include "support/StandInOpener.h"
#include "ui/Config.h"
#include "ui/Device.h"
#include "ui/ImageView.h"
#include "ui/Style.h"
#include "ui/TabBarController.h"
#include "ui/Toast.h"

#include <QTest>

namespace {

class LoginScreenTest : public AccountScreensTest {
protected:
    // With `wait` set, `setBdphoneback(true)` is called before the screen is shown, which puts it
    // into the two-minute hold with the sign-in button disabled.
    LoginViewController* showLogin(bool wait = false) {
        auto* login = new LoginViewController;
        if (wait)
            login->setBdphoneback(true);
        return show(login);
    }
    // Fills both fields by object name and then taps submit; empty strings go in as they are, so
    // validation sees empty fields.
    void signIn(LoginViewController* login, const QString& account, const QString& password) {
        type(login, "mobileTextFiled", account);
        type(login, "passwordTextFiled", password);
        tap(login, "submitButton");
    }
    // Clicks at the logo's centre plus `offset`, in the login's coordinates, with no pause between
    // clicks. All the clicks therefore fall in one count, and an offset off the logo checks that
    // stray taps are not counted.
    void tapLogo(LoginViewController* login, int times, QPoint offset = {}) {
        auto* logo = find<ui::ImageView>(login, "logoimage");
        const QPoint pos = logo->geometry().center() + offset;
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(login, Qt::LeftButton, {}, pos);
    }
};

TEST_F(LoginScreenTest, ValidatesAccountBeforePassword) {
    auto* login = showLogin();
    struct Case {
        QString account, password, toast;
    };
    const Case cases[] = {
        {"", "", "请输入账号"},
        {"", "secret", "请输入账号"},
        {"zhangwei", "", "请输入密码"},
    };
    // Every case uses the same screen. The account is checked first, so an empty account with a
    // password still gets the account prompt.
    for (const Case& c : cases) {
        signIn(login, c.account, c.password);
        EXPECT_EQ(lastToast(), c.toast) << c.account.toStdString() << "/" << c.password.toStdString();
        ui::RunLoop::advance(3); // past the repeat-tap guard, should it be on
    }
    // No validation failure may reach either sign-in endpoint.
    EXPECT_EQ(server.requestCount(api("/main/NotesLogin")) + server.requestCount(api("/main/MobileLogin")),
              0);
}

TEST_F(LoginScreenTest, SuccessfulSignInSendsTextsAsTypedAndPresentsTheTabBar) {
    reply("/main/MobileLogin", ok({{"userinfo", QJsonObject{{"token", "t-1"}, {"mobile", "13800138001"}}}}));
    auto* login = showLogin();
    // A phone-number account is sent to /main/MobileLogin, while the name accounts in the other
    // tests go to /main/NotesLogin. The spaces around the password must reach the server
    // unchanged.
    signIn(login, "13800138001", " pass word ");
    waitFor("/main/MobileLogin");

    const auto request = server.lastRequest(api("/main/MobileLogin"));
    EXPECT_EQ(request->param("mobile"), "13800138001");
    EXPECT_EQ(request->param("password"), " pass word ");
    // `islogin` holds the string "true", not a bool.
    EXPECT_EQ(User::shared().islogin(), "true");
    EXPECT_NE(qobject_cast<ui::TabBarController*>(window->topViewController()), nullptr);
}

// Without a store that outlives the run (memory, as here), the first sign-in says once that the
// next start asks again; a second sign-in in the same run says nothing more.
TEST_F(LoginScreenTest, FirstSignInThatCannotBeKeptSaysSoOnce) {
    const QString notice = QStringLiteral("登录状态无法保存，下次启动需重新登录");
    reply("/main/MobileLogin", ok({{"userinfo", QJsonObject{{"token", "t-1"}, {"mobile", "13800138001"}}}}));
    signIn(showLogin(), "13800138001", "pw");
    waitFor("/main/MobileLogin");
    EXPECT_EQ(ui::Toast::history().count(notice), 1);

    // Clearing the history makes the zero count refer only to the second sign-in, and `waitFor` is
    // told this path has now had two requests.
    ui::Toast::clearHistory();
    signIn(showLogin(), "13800138001", "pw");
    waitFor("/main/MobileLogin", 2);
    EXPECT_EQ(ui::Toast::history().count(notice), 0);
}

TEST_F(LoginScreenTest, ReplyCodesTwoToFiveAskThenOpenTheirScreens) {
    struct Case {
        int code;
        QString message;
        const char* screenClass;
        QString title;
    };
    const Case cases[] = {
        {2, "账号未绑定手机号，是否前往绑定？", "BDMobilePhone", "绑定手机号"},
        {3, "APP账号被锁定，是否前往解除锁定？", "UnlockAppViewController", "解除账号锁定"},
        {4, "Notes与APP密码不一致，请前往修改密码！", "ForgetPasswordViewController", "修改密码"},
        {5, "超过三个月未登录，请先解锁！", "UnlockAppViewController", "解除账号锁定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Request counts add up across cases, so each case waits relative to the count it started
        // with.
        const int sent = server.requestCount(api("/main/NotesLogin"));
        reply("/main/NotesLogin", refused(c.code, "server text"));
        auto* login = showLogin();
        signIn(login, "zhangwei", "pw");
        waitFor("/main/NotesLogin", sent + 1);

        // The alert shows a fixed client message for each code rather than the reply's "server
        // text", and no toast appears.
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), "登录提示");
        EXPECT_EQ(alert()->message(), c.message);
        EXPECT_EQ(alert()->actionTitles(), QStringList({"取消", "确认"}));
        EXPECT_TRUE(ui::Toast::history().isEmpty());

        alert()->trigger("取消");
        settle();
        EXPECT_EQ(window->topViewController(), login);

        // The repeat-tap guard must pass before the second sign-in's tap counts.
        ui::RunLoop::advance(3);
        signIn(login, "zhangwei", "pw");
        waitFor("/main/NotesLogin", sent + 2);
        ASSERT_NE(alert(), nullptr);
        // Confirm opens the screen for that code; codes 3 and 5 both lead to the unlock screen.
        alert()->trigger("确认");
        settle();
        ASSERT_NE(top(), login);
        EXPECT_STREQ(top()->metaObject()->className(), c.screenClass);
        EXPECT_EQ(top()->title(), c.title);
        // A new bare root clears the opened screen, so the next case starts from an empty window.
        window->setRootViewController(new ui::ViewController);
        settle();
    }
}

TEST_F(LoginScreenTest, PhoneBindingReceivesTheTypedAccountAndPassword) {
    // Code 2 leads to the binding alert. The binding request is answered with a refusal because
    // only what it sends is checked.
    reply("/main/NotesLogin", refused(2, ""));
    reply("/main/NotesTellNo", refused(0, "验证码错误"));
    auto* login = showLogin();
    signIn(login, "zhangwei", "pw 1");
    waitFor("/main/NotesLogin");
    alert()->trigger("确认");
    settle();

    auto* binding = qobject_cast<BDMobilePhone*>(top());
    ASSERT_NE(binding, nullptr);
    type(binding, "mobileText", "13800138009");
    type(binding, "codeText", "1234");
    tap(binding, "submitButton");
    waitFor("/main/NotesTellNo");
    const auto request = server.lastRequest(api("/main/NotesTellNo"));
    // The binding request carries the account and password typed on the login screen, not anything
    // entered on the binding screen.
    EXPECT_EQ(request->param("username"), "zhangwei");
    EXPECT_EQ(request->param("password"), "pw 1");
}

TEST_F(LoginScreenTest, OtherFailuresAreToastsAndCodeNineHasNoAlert) {
    // Code 9 is not one of the alert codes, so the server's text is shown as a toast and the login
    // stays on top.
    reply("/main/NotesLogin", refused(9, "账号在其他设备登录"));
    auto* login = showLogin();
    signIn(login, "zhangwei", "pw");
    waitFor("/main/NotesLogin");
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(lastToast(), "账号在其他设备登录");
    EXPECT_EQ(window->topViewController(), login);

    reply("/main/NotesLogin", ok()); // no profile: "登录失败"
    ui::RunLoop::advance(3);
    signIn(login, "zhangwei", "pw");
    waitFor("/main/NotesLogin", 2);
    EXPECT_EQ(lastToast(), "登录失败");
}

TEST_F(LoginScreenTest, WaitHoldsTheSignInButtonForTwoMinutes) {
    auto* login = showLogin(true);
    auto* button = find(login, "submitButton");
    EXPECT_FALSE(button->isEnabled());
    // The countdown starts at 120 and the title drops by one each virtual second.
    EXPECT_EQ(button->currentTitle(), "等待120秒后登录");

    ui::RunLoop::advance(1);
    EXPECT_EQ(button->currentTitle(), "等待119秒后登录");
    // After 1 + 118 = 119 seconds the title reads 1 second left and the button stays disabled. The
    // next second enables it and restores the plain title and the blue background.
    ui::RunLoop::advance(118);
    EXPECT_EQ(button->currentTitle(), "等待1秒后登录");
    EXPECT_FALSE(button->isEnabled());
    ui::RunLoop::advance(1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "登录");
    EXPECT_EQ(button->backgroundColor(), ui::Style::systemBlue());
    // The other buttons stay usable during the wait.
    EXPECT_TRUE(find(showLogin(true), "forgotButton")->isEnabled());

    // A screen shown without `wait` has the button enabled from the start.
    auto* plain = showLogin();
    EXPECT_TRUE(find(plain, "submitButton")->isEnabled());
}

// By keyboard alone: Tab to the fields, and Return in the password signs in as "登录" does; during
// the wait it does nothing, as the button does.
TEST_F(LoginScreenTest, ReturnInThePasswordSignsIn) {
    // The reply is queued up front, but only the second screen, the one without the wait, sends a
    // request.
    reply("/main/NotesLogin", ok({{"userinfo", QJsonObject{{"token", "t-1"}, {"mobile", "13800138001"}}}}));
    const QString path = api("/main/NotesLogin");
    test::Driver driver(window.get());
    test::Driver::activate(window.get());

    // On the waiting screen, Return in the password does nothing within half a second: no request
    // and no toast, not even the empty-account prompt.
    auto* waiting = showLogin(true);
    ASSERT_TRUE(driver.tabTo(find<ui::TextField>(waiting, "passwordTextFiled")));
    driver.typeKeys("pw 1\n");
    test::Driver::advance(0.5);
    EXPECT_EQ(server.requestCount(path), 0);
    EXPECT_TRUE(lastToast().isEmpty());

    auto* login = showLogin();
    auto* account = find<ui::TextField>(login, "mobileTextFiled");
    ASSERT_TRUE(driver.tabTo(account)); // the account has the keys from the start
    driver.typeKeys("zhangwei");
    ASSERT_TRUE(driver.tabTo(find<ui::TextField>(login, "passwordTextFiled")));
    driver.typeKeys("pw 1\n");
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/NotesLogin"));
    const auto request = server.lastRequest(path);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("password"), "pw 1");
    // The account typed from the keyboard is sent under the `mobile` parameter even though it is a
    // name.
    EXPECT_EQ(request->param("mobile"), "zhangwei");
    EXPECT_NE(qobject_cast<ui::TabBarController*>(window->topViewController()), nullptr);
}

TEST_F(LoginScreenTest, FiveQuickTapsOnTheLogoOpenTheServerPicker) {
    auto* login = showLogin();
    // Four quick taps open nothing; it takes five.
    tapLogo(login, 4);
    EXPECT_EQ(alert(), nullptr);

    ui::RunLoop::advance(2); // a pause starts a new count
    // 200 points below the logo's centre lies outside the logo.
    tapLogo(login, 5, QPoint(0, 200));
    EXPECT_EQ(alert(), nullptr) << "taps beside the logo count for nothing";

    ui::RunLoop::advance(2);
    tapLogo(login, 5);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "请选择服务器");
    EXPECT_EQ(alert()->style(), ui::Alert::Style::ActionSheet);
    EXPECT_EQ(alert()->actionTitles(), QStringList({"正式系统服务器", "测试系统服务器", "取消"}));

    // Choosing the test server changes both the flag and the base URL at once.
    alert()->trigger("测试系统服务器");
    EXPECT_TRUE(isTestServer());
    EXPECT_EQ(baseURL(), testEndpoint());

    // Settling and pausing first makes the next five taps a fresh count.
    settle();
    ui::RunLoop::advance(2);
    tapLogo(login, 5);
    alert()->trigger("正式系统服务器");
    EXPECT_FALSE(isTestServer());
    EXPECT_EQ(baseURL(), productionEndpoint());
}

TEST_F(LoginScreenTest, AccountFieldShowsTheStoredMobile) {
    // A mobile already stored on the shared user fills the account field when the screen is built.
    User::shared().setMobile(QStringLiteral("13800138001"));
    auto* login = showLogin();
    EXPECT_EQ(find<ui::TextField>(login, "mobileTextFiled")->text(), "13800138001");
}

TEST_F(LoginScreenTest, WebButtonOpensTheCompanySite) {
    auto* login = showLogin();
    tap(login, "webButton");
    // `opened()` lists what the button asked to open: exactly one URL, with the http scheme.
    ASSERT_EQ(ui::UrlOpener::opened().size(), 1);
    EXPECT_EQ(ui::UrlOpener::opened().first().scheme(), "http");
}

// The desktop's opener ends with an error: the site is named once it has.
TEST_F(LoginScreenTest, WebButtonNamesTheSiteWhereNoBrowserOpens) {
    // Copies the shared settings so the overridden site address can be put back after the tap.
    const ui::Config settings = ui::Config::shared();
    ui::Config::shared().setValue(QStringLiteral("links/company_website"),
                                  QStringLiteral("http://www.example.cn/about/"));
    auto* login = showLogin();
    ui::UrlOpener::useSystemBackend();
    {
        // The opener built with 3 lives only for the tap. Its failure reaches the screen later, so
        // the test waits up to 60 s for the toast.
        test::StandInOpener failing(3);
        tap(login, "webButton");
    }
    // The settings are restored before the toast arrives, yet the toast names the address set for
    // the tap, so the address is read at tap time.
    ui::Config::shared() = settings;
    ASSERT_TRUE(test::spinUntil([] { return !ui::Toast::history().isEmpty(); }, 60000));
    EXPECT_EQ(ui::Toast::history(), QStringList{"无法打开浏览器，请访问 http://www.example.cn/about/"});
    test::Driver(window.get()).screenshot(QStringLiteral("login-no-browser"));
}

// The smallest window still shows the whole sign-in, nothing overlapping.
TEST_F(LoginScreenTest, TheSignInFitsTheSmallestWindow) {
    window->resize(100, 100);
    // Resizing below the minimum clamps the window to 320 by 568.
    EXPECT_EQ(window->size(), QSize(320, 568));
    auto* login = showLogin();
    test::Driver driver(window.get());
    EXPECT_TRUE(driver.screenUsable());
    EXPECT_TRUE(driver.everyControlWhole());
    QList<QWidget*> controls;
    for (const char* name : {"logoimage", "mobileTextFiled", "passwordTextFiled", "submitButton",
                             "forgotButton", "contactButton", "webButton"})
        controls.append(find<QWidget>(login, QString::fromLatin1(name)));
    // Checks each pair of controls once (j > i), 21 pairs for the seven names, and names both
    // controls on failure.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " / "
                << controls[j]->objectName().toStdString();
    driver.screenshot(QStringLiteral("login-smallest-window"));
}

TEST_F(LoginScreenTest, ForgotAndUnlockButtonsOpenTheirScreens) {
    auto* login = showLogin();
    tap(login, "forgotButton");
    settle();
    EXPECT_NE(qobject_cast<ForgetPasswordViewController*>(top()), nullptr);

    // A fresh login is shown because the first tap left another screen on top.
    login = showLogin();
    tap(login, "contactButton");
    settle();
    EXPECT_NE(qobject_cast<UnlockAppViewController*>(top()), nullptr);
}

TEST_F(LoginScreenTest, Screenshot) {
    auto* login = showLogin();
    type(login, "mobileTextFiled", "zhangwei");
    settle();
    const auto* logo = find<ui::ImageView>(login, "logoimage");
    ASSERT_FALSE(logo->image().isNull()) << "the logo comes from the app's resources";
    EXPECT_GT(logo->width(), 0);
    // The output folder comes from BRISVANE_TEST_OUTPUT, or build/test-output when that is unset;
    // `mkpath` creates it if it is absent.
    const QString folder = qEnvironmentVariable("BRISVANE_TEST_OUTPUT", QStringLiteral("build/test-output"));
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + "/login.png"));
}

} // namespace
