#include "DemoWalkFixture.h"

#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/ModuleRoutes.h"
#include "ui/Http.h"

#include <QToolButton>

namespace {

// Every screen the storyboard and the workbench can open, shown as the app shows it, has each of
// its shown, enabled controls inside the window and free to touch at its centre.
class ReachabilityTest : public DemoWalkFixture {
protected:
    // The account screens come over the sign-in screen in a navigation stack of their own.
    static bool isPresentedFromSignIn(const QString& identifier) {
        return identifier == QStringLiteral("UnlockAppViewController") ||
               identifier == QStringLiteral("ForgetPasswordViewController") ||
               identifier == QStringLiteral("BDMobilePhone");
    }

    // What a screen shows once its loads are answered: they go over a socket to the stand-in server,
    // which takes its time on a busy machine, and an answer may start another load.
    static void settleWithReplies() {
        settle(1);
        while (ui::Http::unsettledCount() > 0) {
            ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }, 60000));
            settle(1);
        }
    }

    void expectReachable(const QString& name) {
        settleWithReplies();
        test::Driver driver(window.get());
        driver.screenshot(QStringLiteral("reach-") + name);
        EXPECT_EQ(driver.alert(), nullptr) << name.toStdString() << " opened with an alert";
        EXPECT_TRUE(driver.screenUsable()) << "on " << name.toStdString();
    }

    void pushAndCheck(ui::NavigationController* stack, ui::ViewController* screen, bool keepsTabBar,
                      const QString& name) {
        ASSERT_NE(screen, nullptr) << name.toStdString();
        screen->setHidesBottomBarWhenPushed(!keepsTabBar);
        stack->push(screen, true);
        expectReachable(name);
        stack->popToRoot(false);
        settle();
    }
};

TEST_F(ReachabilityTest, EveryScreenKeepsItsControlsWithinReach) {
    test::Driver driver(window.get());
    ui::Storyboard& storyboard = ui::Storyboard::main();
    window->setRootViewController(storyboard.instantiate(QStringLiteral("LoginViewController")));
    expectReachable(QStringLiteral("LoginViewController"));

    for (const QString& identifier : storyboard.identifiers()) {
        if (!isPresentedFromSignIn(identifier))
            continue;
        auto* login = top<LoginViewController>();
        ASSERT_NE(login, nullptr);
        login->present(new ui::NavigationController(storyboard.instantiate(identifier)),
                       ui::PresentationStyle::FullScreen, false);
        expectReachable(identifier);
        topScreen()->dismiss(false);
        settle();
    }

    ASSERT_TRUE(signIn(QStringLiteral("zhangwei"), QStringLiteral("Demo@2026")));
    ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }))
        << test::Driver::toasts().join(";").toStdString();
    ui::TabBarController* tabBar = tabs();
    // The home lists arrive and the tab bar has come in whole, however slow the machine.
    ASSERT_TRUE(waitUntil(
        [&] { return ui::Http::unsettledCount() == 0 && test::Driver::reachable(tabBar->tabButton(0)); }));
    for (int i = 0; i < tabBar->viewControllers().size(); ++i) {
        ASSERT_TRUE(driver.tap(tabBar->tabButton(i)));
        expectReachable(QStringLiteral("TabbarViewController-") + tabBar->tabButton(i)->text());
    }

    for (const QString& identifier : storyboard.identifiers()) {
        if (identifier == QStringLiteral("LoginViewController") ||
            identifier == QStringLiteral("TabbarViewController") || isPresentedFromSignIn(identifier))
            continue;
        pushAndCheck(stackOf(tabBar, 2), storyboard.instantiate(identifier), false, identifier);
    }

    ASSERT_TRUE(driver.tap(tabBar->tabButton(1)));
    for (const BookPreview& group : GongzuoViewController::menu()) {
        for (const auto& item : group.images) {
            const int code = item.value(QStringLiteral("vcstring")).toInt();
            const auto route = ModuleRoutes::routeFor(code);
            if (!route || !route->make)
                continue;
            pushAndCheck(stackOf(tabBar, 1), route->make(), route->keepsTabBar,
                         QStringLiteral("module-%1").arg(code));
        }
    }
}

} // namespace
