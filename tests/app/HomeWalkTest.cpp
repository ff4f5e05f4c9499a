/*
 * Runs one whole session through the UI against the demo server from a device with nobody signed
 * in. It signs in, checks the home title and notices, opens three workbench modules, opens a
 * notice as a web page, and signs out from the settings tab. Screens are reached through the tab
 * bar's navigation stacks. settle drives the virtual clock, while waitUntil and spinUntil wait in
 * real time for network and web-engine work. A screenshot marks each stage.
 */
#include "DemoWalkFixture.h"

#include "app/account/LoginViewController.h"
#include "app/home/HomeVIPCell.h"
#include "app/web/WebEngine.h"
#include "app/web/WebViewController.h"
#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/MyTableViewCell.h"
#include "support/Driver.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace {

class HomeWalkTest : public DemoWalkFixture {};

TEST_F(HomeWalkTest, SignInSeeHomeAndWorkbenchOpenAPageAndSignOut) {
    test::Driver driver(window.get());
    window->setRootViewController(ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
    settle();
    driver.screenshot(QStringLiteral("home-walk-1-sign-in"));

    auto* account = driver.byName<ui::TextField>(QStringLiteral("mobileTextFiled"));
    auto* password = driver.byName<ui::TextField>(QStringLiteral("passwordTextFiled"));
    ASSERT_TRUE(account && password);
    ASSERT_TRUE(driver.type(account, QStringLiteral("zhangwei")));
    ASSERT_TRUE(driver.type(password, QStringLiteral("Demo@2026")));
    // The tab bar appears only after the sign-in reply, so the next step waits for it and prints
    // any toasts if it never comes.
    ASSERT_TRUE(driver.tapStartsWork(driver.byName(QStringLiteral("submitButton"))));
    ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }))
        << test::Driver::toasts().join(";").toStdString();
    ui::TabBarController* tabBar = tabs();

    // Home: the company as title, the tiles and the notices of the demo server.
    auto* home = qobject_cast<HomeVIPController*>(stackOf(tabBar, 0)->topViewController());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->title(), QStringLiteral("华东制造"));
    EXPECT_EQ(stackOf(tabBar, 0)->navigationBar()->titleText(), QStringLiteral("华东制造"));
    // The three lists load separately, so rows are read only once all three view-model values
    // exist.
    ASSERT_TRUE(waitUntil([&] {
        return home->viewModel()->gongaos && home->viewModel()->gsgongaos && home->viewModel()->questions;
    }));
    settle();
    home->tableView()->layoutIfNeeded();
    auto* firstNotice = qobject_cast<HomeVIPCell*>(home->tableView()->cellForRow({1, 0}));
    ASSERT_NE(firstNotice, nullptr);
    EXPECT_EQ(firstNotice->subLabel()->text(), QStringLiteral("关于2026年清明节放假安排的通知"));
    EXPECT_NE(driver.find(QStringLiteral("薪资查询")), nullptr);
    driver.screenshot(QStringLiteral("home-walk-2-home"));

    // The workbench opens a module.
    ASSERT_TRUE(driver.tap(QStringLiteral("工作台")));
    settle();
    auto* workbench = qobject_cast<GongzuoViewController*>(stackOf(tabBar, 1)->topViewController());
    ASSERT_NE(workbench, nullptr);
    settle();
    driver.screenshot(QStringLiteral("home-walk-3-workbench"));
    const struct {
        const char* tile;
        const char* screen;
    } tiles[] = {{"请假", "QingjiaSendViewController"},
                 {"订票核定", "DingpiaoViewController"},
                 {"公务派车", "PaicheSendViewController"}};
    for (const auto& entry : tiles) {
        QWidget* tile = driver.find(QString::fromUtf8(entry.tile));
        ASSERT_NE(tile, nullptr) << entry.tile;
        // The label found by its text sits inside the tile's cell, which is what takes the tap.
        ASSERT_TRUE(driver.tap(tile->parentWidget())); // the icon's cell
        settle(1);
        EXPECT_STREQ(stackOf(tabBar, 1)->topViewController()->metaObject()->className(), entry.screen);
        stackOf(tabBar, 1)->pop(false);
        settle();
    }

    // A notice opens as a web page served by the demo server.
    ASSERT_TRUE(driver.tap(QStringLiteral("首页")));
    settle();
    home->tableView()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(home->tableView()->cellForRow({1, 0})));
    settle();
    auto* page = qobject_cast<WebViewController*>(stackOf(tabBar, 0)->topViewController());
    ASSERT_NE(page, nullptr);
    // The engine loads the page in real time, slowly on a busy machine; the clock stands still
    // meanwhile, so the page's own load time-out stays away.
    ASSERT_TRUE(test::spinUntil(
        [&] { return page->webView()->title() == QStringLiteral("关于2026年清明节放假安排的通知"); }, 60000));
    settle();
    // A condition that never holds turns this into a half-second pause; its result is ignored.
    waitUntil([] { return false; }, 500); // the engine paints a moment after the load
    driver.screenshot(QStringLiteral("home-walk-4-web-page"));
    stackOf(tabBar, 0)->pop(false);
    settle();

    // Sign out from the settings tab.
    ASSERT_TRUE(driver.tap(QStringLiteral("我的")));
    settle();
    ASSERT_TRUE(driver.tap(QStringLiteral("退出登录")));
    settle();
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确认")));
    settle(1);
    // Signing out clears the login flag and the token but keeps the username, and the login screen
    // comes back on top.
    EXPECT_EQ(User::shared().islogin(), QStringLiteral("false"));
    EXPECT_FALSE(User::shared().token().has_value());
    EXPECT_EQ(User::shared().username(), QStringLiteral("张伟"));
    EXPECT_NE(qobject_cast<LoginViewController*>(window->topViewController()), nullptr);
}

} // namespace
