#include "DemoWalkFixture.h"

#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/ModuleRoutes.h"
#include "ui/BarButtonItem.h"
#include "ui/Http.h"
#include "ui/NavigationBar.h"

#include <QAbstractButton>
#include <QToolButton>

namespace {

struct WindowSize {
    QSize size;
    const char* name;
    friend void PrintTo(const WindowSize& window, std::ostream* out) {
        *out << window.size.width() << " x " << window.size.height();
    }
};

// Every screen the storyboard and the workbench can open, and what the buttons of their navigation
// bars open in turn, shown as the app shows it in the smallest window the app allows and in a
// phone-sized one: each shown, enabled control lies inside the window, free to touch at its centre,
// every text reads whole, whatever lies below the visible part scrolls into view, and every control
// Tab reaches shows the focus.
class ReachabilityTest : public DemoWalkFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        DemoWalkFixture::SetUp();
        window->resize(GetParam().size);
    }

    // The account screens come over the sign-in screen in a navigation stack of their own.
    static bool isPresentedFromSignIn(const QString& identifier) {
        return identifier == QStringLiteral("UnlockAppViewController") ||
               identifier == QStringLiteral("ForgetPasswordViewController") ||
               identifier == QStringLiteral("BDMobilePhone");
    }

    QString shotName(const QString& name) const {
        return QStringLiteral("reach-%1-%2").arg(QLatin1String(GetParam().name), name);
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
        driver.screenshot(shotName(name));
        EXPECT_EQ(driver.alert(), nullptr) << name.toStdString() << " opened with an alert";
        EXPECT_TRUE(driver.screenUsable()) << "on " << name.toStdString();
    }

    // The buttons on the right of the navigation bar, for the screen on top of the stack.
    static QList<QWidget*> rightBarButtons(ui::NavigationController* stack) {
        QList<QWidget*> buttons;
        for (ui::BarButtonItem* item : stack->topViewController()->navigationItem()->rightItems()) {
            if (item->customView()) {
                buttons.append(item->customView());
                continue;
            }
            for (auto* button : stack->navigationBar()->findChildren<QAbstractButton*>())
                if (!item->title().isEmpty() && test::Driver::textOf(button) == item->title())
                    buttons.append(button);
        }
        return buttons;
    }

    // Each button on the right of the screen's bar opens what it opens (a form, a scanner, an edit
    // mode), which is looked at and left again. A button that offers a choice in a sheet (the form
    // kinds of a workflow) opens each of its choices in turn.
    void followRightBarButtons(ui::NavigationController* stack, const QString& name) {
        ui::ViewController* screen = stack->topViewController();
        test::Driver driver(window.get());
        const qsizetype count = rightBarButtons(stack).size();
        for (int i = 0; i < count; ++i) {
            QWidget* button = rightBarButtons(stack).value(i);
            if (!button || !test::Driver::reachable(button))
                continue;
            const QString title = test::Driver::textOf(button);
            const QString opened = name + QLatin1Char('-') + (title.isEmpty() ? QString::number(i) : title);
            ASSERT_TRUE(driver.tap(button)) << opened.toStdString();
            settle(1);
            const QStringList choices = choicesOf(driver.alert());
            if (choices.isEmpty()) {
                // A question before the work (a long update, say) is what the button opens.
                if (driver.alert()) {
                    driver.screenshot(shotName(opened));
                    closeAlerts();
                }
                expectReachable(opened);
                leaveFor(stack, screen);
                continue;
            }
            closeAlerts();
            for (const QString& choice : choices) {
                ASSERT_TRUE(driver.tap(rightBarButtons(stack).value(i))) << opened.toStdString();
                ASSERT_TRUE(driver.tapAlertAction(choice)) << opened.toStdString();
                expectReachable(opened + QLatin1Char('-') + choice);
                leaveFor(stack, screen);
            }
        }
    }

    // The actions of a sheet that lead somewhere: all but its cancel.
    static QStringList choicesOf(const ui::Alert* sheet) {
        QStringList choices;
        if (!sheet || sheet->style() != ui::Alert::Style::ActionSheet)
            return choices;
        const QStringList titles = sheet->actionTitles();
        const QList<ui::Alert::ActionStyle> styles = sheet->actionStyles();
        for (int i = 0; i < titles.size(); ++i)
            if (styles.value(i) != ui::Alert::ActionStyle::Cancel)
                choices << titles[i];
        return choices;
    }

    void closeAlerts() {
        for (int i = 0; i < 5 && ui::Alert::current(window.get()); ++i) {
            ui::Alert::current(window.get())->dismiss();
            settle();
        }
    }

    // Back on `screen`: alerts closed, presented screens dismissed, pushed ones popped.
    void leaveFor(ui::NavigationController* stack, ui::ViewController* screen) {
        closeAlerts();
        while (stack->presentedViewController()) {
            stack->presentedViewController()->dismiss(false);
            settle();
        }
        if (stack->topViewController() != screen)
            stack->popTo(screen, false);
        settle();
    }

    void pushAndCheck(ui::NavigationController* stack, ui::ViewController* screen, bool keepsTabBar,
                      const QString& name) {
        ASSERT_NE(screen, nullptr) << name.toStdString();
        screen->setHidesBottomBarWhenPushed(!keepsTabBar);
        stack->push(screen, true);
        expectReachable(name);
        followRightBarButtons(stack, name);
        stack->popToRoot(false);
        settle();
    }
};

TEST_P(ReachabilityTest, EveryScreenKeepsItsControlsWithinReach) {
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

INSTANTIATE_TEST_SUITE_P(WindowSizes, ReachabilityTest,
                         ::testing::Values(WindowSize{{320, 568}, "Smallest"},
                                           WindowSize{{375, 812}, "Phone"}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return info.param.name; });

} // namespace
