#include "DemoWalkFixture.h"

#include "app/account/BDMobilePhone.h"
#include "ui/Button.h"

namespace {

// The demo accounts the sign-in refuses (codes 2 to 5): each goes to the screen its alert offers,
// fills it in as a person would (mobile number, SMS code, new password where asked) and submits;
// after that the stand-in server lets the account in for the rest of its run.
class AccountWalkTest : public DemoWalkFixture {
protected:
    ::testing::AssertionResult fill(const QString& field, const QString& text) {
        test::Driver driver(window.get());
        return driver.type(driver.byName<ui::TextField>(field), text);
    }

    // Taps the SMS button and waits for the code to be sent.
    ::testing::AssertionResult requestCode() {
        test::Driver driver(window.get());
        test::Driver::clearToasts();
        if (auto tapped = driver.tapStartsWork(driver.byName(QStringLiteral("smsButton"))); !tapped)
            return tapped;
        if (!waitUntil([] { return test::Driver::lastToast() == QStringLiteral("验证码发送成功"); }))
            return ::testing::AssertionFailure()
                   << "no code sent: " << test::Driver::toasts().join(";").toStdString();
        return ::testing::AssertionSuccess();
    }

    bool waitForAlert(const QString& title) {
        test::Driver driver(window.get());
        return waitUntil([&] { return driver.alert() && driver.alert()->title() == title; });
    }
};

struct RefusedAccount {
    const char* account;
    int code;
    const char* alertMessage;
    const char* mobile;      // typed on the account screen
    const char* newPassword; // the password reset's new password; null elsewhere
    const char* doneAlert;   // the alert that ends the screen; null for the phone binding
};

const RefusedAccount kRefused[] = {
    {"wangfang", 2, "账号未绑定手机号，是否前往绑定？", "13300133002", nullptr, nullptr},
    {"13700137003", 3, "APP账号被锁定，是否前往解除锁定？", "13700137003", nullptr, "解锁请求"},
    {"liuyang", 4, "Notes与APP密码不一致，请前往修改密码！", "13600136004", "Liu@2027", "密码修改成功"},
    {"13500135005", 5, "超过三个月未登录，请先解锁！", "13500135005", nullptr, "解锁请求"},
};

TEST_F(AccountWalkTest, EachRefusedDemoAccountCompletesItsScreenAndThenSignsIn) {
    const QString demoPassword = QStringLiteral("Demo@2026");
    const QString smsCode = demo.server.data("sms").value("code").toString();
    for (const RefusedAccount& c : kRefused) {
        const QString account = QString::fromUtf8(c.account);
        SCOPED_TRACE(c.account);
        test::Driver driver(window.get());
        window->setRootViewController(
            ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
        settle();

        ASSERT_TRUE(signIn(account, demoPassword));
        ASSERT_TRUE(waitForAlert(QStringLiteral("登录提示")));
        EXPECT_EQ(driver.alert()->message(), QString::fromUtf8(c.alertMessage));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
        settle(1);
        const QString prefix = QStringLiteral("account-walk-%1-").arg(c.code);
        driver.screenshot(prefix + "1-screen");

        const bool binding = c.code == 2;
        ASSERT_TRUE(fill(binding ? QStringLiteral("mobileText") : QStringLiteral("mobileTextField"),
                         QString::fromUtf8(c.mobile)));
        ASSERT_TRUE(requestCode());
        ASSERT_TRUE(fill(binding ? QStringLiteral("codeText") : QStringLiteral("codeTextField"), smsCode));
        if (c.newPassword) {
            ASSERT_TRUE(fill(QStringLiteral("passwordTextField"), QString::fromUtf8(c.newPassword)));
            ASSERT_TRUE(fill(QStringLiteral("repasswordTextField"), QString::fromUtf8(c.newPassword)));
        }
        driver.screenshot(prefix + "2-filled");
        ASSERT_TRUE(driver.tapStartsWork(driver.byName(QStringLiteral("submitButton"))));

        if (binding) {
            // The binding signs in again by itself after its pause.
            ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }))
                << test::Driver::toasts().join(";").toStdString();
        } else {
            ASSERT_TRUE(waitForAlert(QString::fromUtf8(c.doneAlert)))
                << test::Driver::toasts().join(";").toStdString();
            ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
            settle(1);
            ASSERT_NE(top<LoginViewController>(), nullptr);
            // The sign-in screen offers the account just unlocked or reset, not the last one signed in.
            EXPECT_EQ(driver.byName<ui::TextField>(QStringLiteral("mobileTextFiled"))->text(),
                      QString::fromUtf8(c.mobile));
            test::Driver::advance(121); // the wait before the next sign-in
            driver.screenshot(prefix + "3-sign-in-again");
        }

        // A fresh start: the account now signs in like any other.
        window->setRootViewController(
            ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
        settle();
        const QString password = c.newPassword ? QString::fromUtf8(c.newPassword) : demoPassword;
        ASSERT_TRUE(signIn(account, password));
        ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }))
            << test::Driver::toasts().join(";").toStdString();
        EXPECT_EQ(User::shared().islogin(), QStringLiteral("true"));
        if (binding) {
            EXPECT_EQ(User::shared().mobile(), QString::fromUtf8(c.mobile));
        }
    }
}

} // namespace
