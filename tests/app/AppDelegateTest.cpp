#include "core/CoreFixture.h"

#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "ui/Button.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QSignalSpy>

using test::FakeReply;

class AppDelegateTest : public CoreFixture {
protected:
    ui::Window window;
    // Declared after the window, so the window is built before the delegate and destroyed after
    // it.
    AppDelegate delegate{&window};

    void SetUp() override {
        CoreFixture::SetUp();
        // Each call returns a new controller named "tabs", so root() reads "tabs" once the
        // delegate has switched to the tab bar.
        ui::Storyboard::main().add("TabbarViewController", [] {
            auto* tabs = new ui::ViewController;
            tabs->setObjectName("tabs");
            return tabs;
        });
        auto* first = new ui::ViewController;
        first->setObjectName("initial");
        // Tests that expect no navigation check for this name.
        window.setRootViewController(first);
    }
    void TearDown() override {
        ui::Storyboard::main().remove("TabbarViewController");
        // Launch turns the guard on, and it stays on for later tests unless it is turned off here.
        ui::Button::setRepeatTapGuardEnabled(false);
        CoreFixture::TearDown();
    }
    QString root() const { return window.rootViewController()->objectName(); }
};

// Only the last case, with islogin exactly "true", verson "1.0.0" and a token kept, moves to
// "tabs". "TRUE", "1", an older "0.9.0" or any missing value each leave the root at "initial".
TEST_F(AppDelegateTest, LaunchRestoresOnlyAnExactSessionOfThisVersion) {
    const struct {
        std::optional<QString> islogin;
        std::optional<QString> verson;
        std::optional<QString> token;
        const char* root;
    } cases[] = {
        {std::nullopt, "1.0.0", "t", "initial"},
        {"TRUE", "1.0.0", "t", "initial"},
        {"1", "1.0.0", "t", "initial"},
        {"true", "0.9.0", "t", "initial"},
        {"true", std::nullopt, "t", "initial"},
        {"true", "1.0.0", std::nullopt, "initial"}, // no token kept: every request would fail
        {"true", "1.0.0", "t", "tabs"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh "initial" root, because an earlier case may have replaced
        // it with tabs.
        auto* first = new ui::ViewController;
        first->setObjectName("initial");
        window.setRootViewController(first);
        // A nullopt entry stands for a field with no value kept.
        User::shared().setIslogin(c.islogin);
        User::shared().setVerson(c.verson);
        User::shared().setToken(c.token);
        User::resetShared(); // restored from the stores as at a new launch
        EXPECT_TRUE(delegate.didFinishLaunching());
        EXPECT_EQ(root(), c.root) << c.islogin.value_or("-").toStdString() << " "
                                  << c.verson.value_or("-").toStdString();
    }
    // Launch has also left the HTTP disk cache at 20 * 1024 * 1024 = 20971520 bytes.
    EXPECT_TRUE(ui::Button::isRepeatTapGuardEnabled());
    EXPECT_EQ(ui::Http::cacheDiskCapacity(), 20 * 1024 * 1024);
}

TEST_F(AppDelegateTest, LaunchDrawsLatinTextInTheFamilyOfTheChineseText) {
    const QFont before = QApplication::font();
    // A Latin-only family is set first, so the check fails if launch leaves the application font
    // as it found it.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    AppDelegate::willFinishLaunching();
    const QFontInfo shown(QApplication::font());
    // The font is restored before the assertion, so a failure cannot carry this font into later
    // tests.
    QApplication::setFont(before);
    EXPECT_EQ(shown.family(), ui::Style::systemFontFamily());
}

TEST_F(AppDelegateTest, LaunchShowsQtsOwnDialogsInChinese) {
    const QString catalog =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");
    if (!QFileInfo::exists(catalog))
        GTEST_SKIP() << "Qt's Chinese translations are not installed";
    AppDelegate::willFinishLaunching();
    // Launch must have installed Qt's Chinese catalog: "Cancel" comes back as 取消, and the file
    // dialog's string differs from its English source.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

TEST_F(AppDelegateTest, HandOverAnswersAndIgnoresAsItsHostAndQuerySay) {
    // None of these sends anything. The first three name the login host but lack mobile or token,
    // and return false. The last three carry both, but with a host of "Login", "other" or none at
    // all, and return true.
    const std::pair<const char*, bool> cases[] = {
        {"brisvane://login?mobile=13800138001", false},
        {"brisvane://login?token=t", false},
        {"brisvane://login", false},
        {"brisvane://Login?mobile=13800138001&token=t", true},
        {"brisvane://other?mobile=13800138001&token=t", true},
        {"brisvane:login?mobile=13800138001&token=t", true},
    };
    // What an earlier test sent ends first, so that only this test's requests count.
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }, 20000));
    for (const auto& [address, answer] : cases)
        EXPECT_EQ(delegate.openURL(address), answer) << address;
    // No request is pending, the server saw none, and neither the root nor the stored mobile
    // changed.
    EXPECT_EQ(ui::Http::unsettledCount(), 0); // nothing was sent
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(root(), "initial");
    EXPECT_FALSE(User::shared().mobile());
}

TEST_F(AppDelegateTest, RejectedTokenChangesNothingAndKeepsTheSession) {
    User::shared().setMobile("13800138001");
    User::shared().setToken("mine");
    User::shared().setIslogin("true");
    // Code 9 counts as a refusal, unlike the code 1 the accepting tests reply with.
    server.replyJson(api("/common/getDeptManager"), {{"code", 9}, {"msg", "账号在其他设备登录"}});
    QSignalSpy finished(&delegate, &AppDelegate::handOverFinished);
    EXPECT_TRUE(delegate.openURL("brisvane://login?mobile=13900139002&token=forged"));
    ASSERT_TRUE(test::spinUntil([&] { return finished.size() == 1; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    const auto check = server.lastRequest(api("/common/getDeptManager"));
    // The request carried the new mobile and the forged token, yet none of the stored session
    // below changed.
    EXPECT_EQ(check->param("mobile"), "13900139002");
    EXPECT_EQ(check->param("token"), "forged");
    EXPECT_EQ(User::shared().mobile(), "13800138001");
    EXPECT_EQ(User::shared().token(), "mine");
    EXPECT_EQ(User::shared().islogin(), "true");
    EXPECT_EQ(root(), "initial");
}

// With code 1 and a mobile other than the stored one, the delegate clears username, ou1 and
// jobnumber, while islogin and verson stay.
TEST_F(AppDelegateTest, AcceptedTokenOfAnotherUserClearsTheOldProfileFirst) {
    User::shared().setMobile("13800138001");
    User::shared().setUsername("张伟");
    User::shared().setOu1("华东制造");
    User::shared().setJobnumber("A10023");
    User::shared().setIslogin("true");
    User::shared().setVerson("1.0.0");
    server.replyJson(api("/common/getDeptManager"), {{"code", 1}});
    QSignalSpy finished(&delegate, &AppDelegate::handOverFinished);
    // The last "token" counts; "+" stays a plus sign.
    delegate.openURL("brisvane://login?mobile=13900139002&token=first&token=a%2Bb+c");
    ASSERT_TRUE(test::spinUntil([&] { return finished.size() == 1; }));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const User& user = User::shared();
    EXPECT_EQ(user.mobile(), "13900139002");
    // The first "token" is dropped. "a%2Bb+c" decodes to "a+b+c": %2B becomes "+", and the literal
    // "+" is not read as a space.
    EXPECT_EQ(user.token(), "a+b+c");
    EXPECT_FALSE(user.username());
    EXPECT_FALSE(user.ou1());
    EXPECT_FALSE(user.jobnumber());
    EXPECT_EQ(user.islogin(), "true");
    EXPECT_EQ(user.verson(), "1.0.0");
    EXPECT_EQ(root(), "tabs");
}

// With the same mobile, only the token is replaced, and username survives.
TEST_F(AppDelegateTest, SameUsersHandOverKeepsTheProfile) {
    User::shared().setMobile("13800138001");
    User::shared().setUsername("张伟");
    server.replyJson(api("/common/getDeptManager"), {{"code", 1}});
    QSignalSpy finished(&delegate, &AppDelegate::handOverFinished);
    delegate.openURL("brisvane://login?mobile=13800138001&token=fresh");
    ASSERT_TRUE(test::spinUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(User::shared().username(), "张伟");
    EXPECT_EQ(User::shared().token(), "fresh");
}

TEST_F(AppDelegateTest, OfTwoHandOversAnsweredOutOfOrderOnlyTheLaterOneApplies) {
    // Replies are held, so the test decides which answer arrives first.
    server.reply(api("/common/getDeptManager"), FakeReply::json(QJsonObject{{"code", 1}}).held());
    QSignalSpy finished(&delegate, &AppDelegate::handOverFinished);
    delegate.openURL("brisvane://login?mobile=13800138001&token=older");
    ASSERT_TRUE(server.waitForHeld(api("/common/getDeptManager"), 1));
    // Each id is read right after its request is held, so the two can be released in reverse
    // order.
    const int olderId = server.requests().last().id;
    delegate.openURL("brisvane://login?mobile=13900139002&token=newer");
    ASSERT_TRUE(server.waitForHeld(api("/common/getDeptManager"), 2));
    const int newerId = server.requests().last().id;

    // The newer answer arrives first and applies (true). The older one, arriving second, reports
    // false and leaves the newer mobile and token in place.
    ASSERT_TRUE(server.releaseRequest(newerId));
    ASSERT_TRUE(test::spinUntil([&] { return finished.size() == 1; }));
    ASSERT_TRUE(server.releaseRequest(olderId));
    ASSERT_TRUE(test::spinUntil([&] { return finished.size() == 2; }));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_EQ(User::shared().mobile(), "13900139002");
    EXPECT_EQ(User::shared().token(), "newer");
}

TEST(SingleInstance, SecondStartForwardsItsAddressToTheRunningOne) {
    // The pid in the name keeps parallel test processes from meeting on one channel.
    const QString name = QStringLiteral("brisvane-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance running(name);
    SingleInstance second(name);
    // Nothing listens yet, so forwarding fails once its wait of 100 runs out.
    EXPECT_FALSE(second.forwardToRunning("brisvane://login?mobile=1&token=2", 100));
    QStringList received;
    // A plain QObject stands in for the window the listener is tied to.
    QObject window;
    ASSERT_TRUE(running.listen(&window, [&](const QString& address) { received << address; }));
    bool forwarded = false;
    // The running side answers on the event loop, so connect from a queued task.
    QMetaObject::invokeMethod(
        qApp, [&] { forwarded = second.forwardToRunning("brisvane://login?mobile=1&token=2", 2000); },
        Qt::QueuedConnection);
    ASSERT_TRUE(test::spinUntil([&] { return !received.isEmpty(); }));
    EXPECT_TRUE(forwarded);
    EXPECT_EQ(received, QStringList{"brisvane://login?mobile=1&token=2"});

    // A plain second start has no address, and still reaches the running one (which comes to front).
    QMetaObject::invokeMethod(
        qApp, [&] { forwarded = second.forwardToRunning(QString(), 2000); }, Qt::QueuedConnection);
    // The second entry arrives as an empty QString.
    ASSERT_TRUE(test::spinUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last(), QString());
}

// The running instance listens only as long as the window its messages act on: a second start
// made as the app quits is not taken in for a window that has gone, and runs on its own.
TEST(SingleInstance, ListeningEndsWithTheWindowItActsOn) {
    // The pid in the name keeps parallel test processes from meeting on one channel.
    const QString name = QStringLiteral("brisvane-test-quit-%1").arg(QCoreApplication::applicationPid());
    SingleInstance running(name);
    SingleInstance second(name);
    QStringList received;
    {
        // The object is destroyed at the end of the block, before any forwarding is tried.
        QObject window;
        ASSERT_TRUE(running.listen(&window, [&](const QString& address) { received << address; }));
    }
    // Forwarding fails, and nothing reaches the callback within 200.
    EXPECT_FALSE(second.forwardToRunning("brisvane://login?mobile=1&token=2", 500));
    EXPECT_FALSE(test::spinUntil([&] { return !received.isEmpty(); }, 200));
}
