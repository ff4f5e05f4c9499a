#include "AccountScreensFixture.h"

#include "app/account/BDMobilePhone.h"
#include "app/account/ForgetPasswordViewController.h"
#include "app/account/LoginViewController.h"
#include "app/account/ModifyPasswordViewController.h"
#include "app/account/UnlockAppViewController.h"
#include "app/account/UnlockNotesViewController.h"
#include "app/settings/SettingTableViewController.h"
#include "support/Driver.h"
#include "ui/Device.h"
#include "ui/FocusMark.h"
#include "ui/TabBarController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// The sign-in and account screens by keyboard alone: Tab, typing and Return.
class AccountKeyboardTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        test::Driver::activate(window.get());
    }
    void TearDown() override {
        ui::Device::reset();
        AccountScreensTest::TearDown();
    }
    ui::TextField* field(QWidget* screen, const QString& name) { return find<ui::TextField>(screen, name); }
    // Tabs to each field in turn and types its text.
    void fill(QWidget* screen, const QList<std::pair<QString, QString>>& texts) {
        for (const auto& [name, text] : texts) {
            ASSERT_TRUE(driver.tabTo(field(screen, name))) << name.toStdString();
            driver.typeKeys(text);
        }
    }
    // With no Tab or click first, the keys go to the first empty field, which shows no mark: with
    // an account shown (the stored mobile number once someone signed in) the password, and the
    // account goes as shown; else the account, then Tab and the password. Return signs in.
    void signInByKeysAlone(LoginViewController* login) {
        ui::TextField* account = field(login, "mobileTextFiled");
        ui::TextField* password = field(login, "passwordTextFiled");
        const bool shown = !account->text().isEmpty();
        const QString signedInAs = shown ? account->text() : QStringLiteral("zhangwei");
        const QString path = shown ? QStringLiteral("/main/MobileLogin") : QStringLiteral("/main/NotesLogin");
        reply(path, ok({{"userinfo", QJsonObject{{"token", "t-1"}, {"mobile", "13800138001"}}}}));
        ASSERT_EQ(QApplication::focusWidget(), shown ? password : account);
        EXPECT_FALSE(ui::FocusMark::isShown(QApplication::focusWidget()));
        EXPECT_TRUE(driver.noFocusMarkShown(window.get()));
        const int before = server.requestCount(api(path));
        if (!shown) {
            driver.typeKeys(QStringLiteral("zhangwei"));
            driver.press(Qt::Key_Tab);
        }
        driver.typeKeys(QStringLiteral("Demo@2026\n"));
        ASSERT_NO_FATAL_FAILURE(waitFor(path, before + 1));
        const auto request = server.lastRequest(api(path));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->param("mobile"), signedInAs);
        EXPECT_EQ(request->param("password"), "Demo@2026");
        EXPECT_NE(qobject_cast<ui::TabBarController*>(window->topViewController()), nullptr);
    }
    void expectTexts(QWidget* screen, const QList<std::pair<QString, QString>>& texts) {
        for (const auto& [name, text] : texts)
            EXPECT_EQ(field(screen, name)->text(), text) << name.toStdString();
    }

    test::Driver driver{nullptr};
};

// The first keys typed on the sign-in screen land in its first empty field: the account, or the
// password below the mobile number stored by an earlier sign-in; whether the window was active before
// the screen came (as at start, when the secrets are read) or became active after.
TEST_F(AccountKeyboardTest, TheFirstKeysOnTheSignInScreenGoToItsFirstEmptyField) {
    for (const QString& stored : {QString(), QStringLiteral("13800138001")}) {
        for (const bool activeFirst : {true, false}) {
            SCOPED_TRACE((stored.isEmpty() ? "no account stored, " : "an account stored, ") +
                         std::string(activeFirst ? "window active first" : "window active after"));
            User::resetShared();
            User::shared().setMobile(stored.isEmpty() ? std::nullopt : std::optional<QString>(stored));
            window = std::make_unique<ui::Window>();
            auto* login = new LoginViewController;
            if (activeFirst) {
                window->makeKeyAndVisible();
                test::Driver::activate(window.get());
                show(login);
            } else {
                window->setRootViewController(login);
                window->makeKeyAndVisible();
                settle();
                test::Driver::activate(window.get());
            }
            ASSERT_EQ(field(login, "mobileTextFiled")->text(), stored);
            ASSERT_NO_FATAL_FAILURE(signInByKeysAlone(login));
        }
    }
}

// An update alert at start holds the keys while it shows; once it closes, by a key or a tap, the first
// keys land in the first empty field again.
TEST_F(AccountKeyboardTest, AfterTheUpdateAlertAtStartTheFirstKeysGoToTheFirstEmptyField) {
    ui::Device::Info info = ui::Device::info();
    info.buildNumber = QStringLiteral("12");
    ui::Device::setInfo(info);
    reply("/main/QueryVersion", ok({{"version", QJsonObject{{"v_number", 13}}}}));
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "closed by Return" : "closed by a tap");
        User::resetShared();
        User::shared().setMobile(QStringLiteral("13800138001"));
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        test::Driver::activate(window.get());
        const int asked = server.requestCount(api("/main/QueryVersion"));
        auto* login = show(new LoginViewController);
        ASSERT_NO_FATAL_FAILURE(waitFor("/main/QueryVersion", asked + 1));
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), "更新提示");
        if (byKey)
            driver.press(Qt::Key_Return);
        else
            ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
        settle();
        ASSERT_EQ(alert(), nullptr);
        ASSERT_NO_FATAL_FAILURE(signInByKeysAlone(login));
    }
}

// After signing out, the sign-in screen that comes takes the first keys too: in the password, below
// the mobile number kept. The keyboard was in use to confirm the sign-out, yet the field shows no
// mark: the focus came with the screen, not by a key.
TEST_F(AccountKeyboardTest, AfterSigningOutByKeysTheFirstKeysGoToThePassword) {
    User::shared().setMobile(QStringLiteral("13800138001"));
    User::shared().setToken(QStringLiteral("token-1"));
    User::shared().setIslogin(QStringLiteral("true"));
    auto* settings = new SettingTableViewController;
    show(new ui::NavigationController(settings));
    settings->tableView()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(settings->tableView()->cellForRow({2, 0})));
    settle();
    ASSERT_NE(alert(), nullptr);
    ASSERT_TRUE(driver.tabTo(driver.find(QStringLiteral("确认"))));
    ASSERT_TRUE(ui::FocusMark::keyboardInUse(window.get()));
    driver.press(Qt::Key_Space);
    settle(1);
    auto* login = qobject_cast<LoginViewController*>(window->topViewController());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(field(login, "mobileTextFiled")->text(), QStringLiteral("13800138001"));
    ASSERT_NO_FATAL_FAILURE(signInByKeysAlone(login));
}

// The account field has the focus and its editing from the start, so the first click on it only
// puts the caret where it lands, and what is typed goes there.
TEST_F(AccountKeyboardTest, AFirstClickOnTheAccountPutsTheCaretThere) {
    auto* login = show(new LoginViewController);
    ui::TextField* account = field(login, "mobileTextFiled");
    account->setText(QStringLiteral("zhangwei"));
    ASSERT_TRUE(account->isEditing());
    ASSERT_TRUE(test::Driver::reachable(account));
    QTest::mouseClick(account, Qt::LeftButton, {}, QPoint(2, account->height() / 2));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), account);
    EXPECT_TRUE(account->isEditing());
    EXPECT_EQ(account->cursorPosition(), 0);
    driver.typeKeys(QStringLiteral("w"));
    EXPECT_EQ(account->text(), QStringLiteral("wzhangwei"));
    EXPECT_TRUE(driver.noFocusMarkShown(window.get()));
}

// A Notes account without a phone: Return in the password signs in, Return on the alert goes to
// the binding screen; there the code button, locked by its count-down, lets the next Tab go on to
// the code field, and Return in the code binds.
TEST_F(AccountKeyboardTest, ThePhoneIsBoundByKeyboardAlone) {
    reply("/main/NotesLogin", refused(2, "账号未绑定手机号"));
    reply("/main/verifyRegistCode", ok());
    reply("/main/NotesTellNo", refused(0, "验证码错误"));
    auto* login = show(new LoginViewController);
    fill(login, {{"mobileTextFiled", "wangfang"}, {"passwordTextFiled", "Demo@2026\n"}});
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/NotesLogin"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), "账号未绑定手机号，是否前往绑定？");
    driver.press(Qt::Key_Return);
    settle();
    auto* binding = qobject_cast<BDMobilePhone*>(top());
    ASSERT_NE(binding, nullptr);

    fill(binding, {{"mobileText", "13800138009"}});
    driver.press(Qt::Key_Tab);
    auto* sms = find(binding, "smsButton");
    ASSERT_EQ(QApplication::focusWidget(), sms);
    driver.press(Qt::Key_Space);
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/verifyRegistCode"));
    EXPECT_FALSE(sms->isEnabled());
    driver.press(Qt::Key_Tab);
    driver.typeKeys("123456");
    expectTexts(binding, {{"mobileText", "13800138009"}, {"codeText", "123456"}});

    driver.typeKeys("\n");
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/NotesTellNo"));
    const auto bind = server.lastRequest(api("/main/NotesTellNo"));
    ASSERT_TRUE(bind);
    EXPECT_EQ(bind->param("mobile"), "13800138009");
    EXPECT_EQ(bind->param("code"), "123456");
    EXPECT_EQ(bind->param("username"), "wangfang");
    EXPECT_EQ(bind->param("password"), "Demo@2026");
    expectTexts(binding, {{"mobileText", "13800138009"}, {"codeText", "123456"}});
}

// After a wrong password the password field has the keys again: the corrected password and the
// next Return sign in.
TEST_F(AccountKeyboardTest, AfterAWrongPasswordTheCorrectedOneSignsIn) {
    reply("/main/NotesLogin", refused(0, "账号或密码错误"));
    auto* login = show(new LoginViewController);
    fill(login, {{"mobileTextFiled", "zhangwei"}, {"passwordTextFiled", "Demo@2025\n"}});
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/NotesLogin"));
    EXPECT_EQ(lastToast(), "账号或密码错误");
    EXPECT_EQ(QApplication::focusWidget(), field(login, "passwordTextFiled"));

    reply("/main/NotesLogin", ok({{"userinfo", QJsonObject{{"token", "t-1"}, {"mobile", "13800138001"}}}}));
    ui::RunLoop::advance(3.1); // past the repeat-tap interval
    driver.typeKeys("\b6\n");
    ASSERT_NO_FATAL_FAILURE(waitFor("/main/NotesLogin", 2));
    expectTexts(login, {{"mobileTextFiled", "zhangwei"}, {"passwordTextFiled", "Demo@2026"}});
    const auto request = server.lastRequest(api("/main/NotesLogin"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("mobile"), "zhangwei");
    EXPECT_EQ(request->param("password"), "Demo@2026");
    EXPECT_NE(qobject_cast<ui::TabBarController*>(window->topViewController()), nullptr);
}

// Return in the last field of the unlock, password-reset and change-password screens presses
// their main button: the request goes out with what every field holds.
TEST_F(AccountKeyboardTest, ReturnInTheLastFieldOfAnAccountScreenSends) {
    User::shared().setMobile(QStringLiteral("13800138001"));
    User::shared().setUsername(QStringLiteral("zhangwei"));
    User::shared().setToken(QStringLiteral("token-1"));
    User::shared().setIslogin(QStringLiteral("true"));
    reply("/main/appusername", ok({{"username", "zhangwei"}}));
    reply("/main/NotesAppUnlock", refused(0, "验证码错误"));
    reply("/main/NotesUnlock", refused(0, "验证码错误"));
    reply("/main/NotesChangePassword", refused(0, "验证码错误"));
    struct Case {
        const char* what;
        std::function<ui::ViewController*()> make;
        QList<std::pair<QString, QString>> fields; // the last one is typed with Return
        QString path;
    };
    const Case cases[] = {
        {"unlock",
         [] { return new UnlockAppViewController; },
         {{"mobileTextField", "13700137003"}, {"codeTextField", "123456"}},
         "/main/NotesUnlock"},
        {"Notes unlock",
         [] { return new UnlockNotesViewController; },
         {{"codeTextField", "123456"}},
         "/main/NotesUnlock"},
        {"password reset",
         [] { return new ForgetPasswordViewController; },
         {{"mobileTextField", "13600136004"},
          {"codeTextField", "123456"},
          {"passwordTextField", "Demo@2027"},
          {"repasswordTextField", "Demo@2027"}},
         "/main/NotesChangePassword"},
        {"password change",
         [] { return new ModifyPasswordViewController; },
         {{"codeTextField", "123456"},
          {"passwordTextField", "Demo@2027"},
          {"repasswordTextField", "Demo@2027"}},
         "/main/NotesChangePassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ViewController* screen = show(c.make());
        const int before = server.requestCount(api(c.path));
        fill(screen, c.fields);
        driver.typeKeys("\n");
        ASSERT_NO_FATAL_FAILURE(waitFor(c.path, before + 1));
        const auto request = server.lastRequest(api(c.path));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->param("code"), "123456");
        expectTexts(screen, c.fields);
    }
}

} // namespace
