#include "DemoWalkFixture.h"

#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/ModuleRoutes.h"
#include "ui/BarButtonItem.h"
#include "ui/Http.h"
#include "ui/NavigationBar.h"

#include "app/web/WebViewController.h"
#include "approvers/ContactViewController.h"
#include "formkit/ButtonFooter.h"
#include "formkit/ImageCell.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextFieldRow.h"
#include "forms/common/StateListViewController.h"
#include "forms/common/WorkflowEntryViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "hr/TrainingViewController.h"
#include "info/GongaoViewController.h"
#include "pallet/ZhanbanSendViewController.h"
#include "power/QieSongdianViewController.h"
#include "power/QiesongdianListViewController.h"
#include "scan/SampleBatchViewController.h"
#include "scan/SampleViewController.h"
#include "support/ListPlaces.h"
#include "support/WalkChecks.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/ImagePicker.h"
#include "ui/PagedTabView.h"
#include "ui/ProgressBar.h"
#include "ui/QrScannerViewController.h"
#include "ui/TableView.h"
#include "ui/Toast.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>

#include <optional>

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
// Tab reaches shows the focus. On each screen and each alert or sheet the walk opens, it also does
// what a person does there: looks for every control inside the window, goes round once by Tab and
// once by Shift+Tab, and finds each button of an alert or sheet whole; and each screen it leaves by
// the back button, or a camera it closes, shows the screen below with its lists where they were
// left.
class ReachabilityTest : public DemoWalkFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        DemoWalkFixture::SetUp();
        window->resize(GetParam().size);
    }

    void TearDown() override {
        ui::Camera::resetForTesting();
        DemoWalkFixture::TearDown();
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
        expectUsableByAPerson(name);
    }

    // What a person does on the screen on top, or on the alert or sheet over it: finds each of its
    // controls inside the window, each button of the alert whole, and goes round the controls once
    // by Tab and once by Shift+Tab, every control reached seen.
    void expectUsableByAPerson(const QString& name) {
        const std::string on = "on " + name.toStdString();
        ui::Alert* alert = ui::Alert::current(window.get());
        QWidget* shown = alert ? static_cast<QWidget*>(alert) : window.get();
        EXPECT_TRUE(test::WalkChecks::everyControlInsideTheWindow(shown)) << on;
        if (alert) {
            EXPECT_TRUE(test::WalkChecks::everyButtonWhole(alert)) << on;
        }
        SCOPED_TRACE(QStringLiteral("at %1 × %2 %3")
                         .arg(window->width())
                         .arg(window->height())
                         .arg(QString::fromStdString(on))
                         .toStdString());
        for (const bool backwards : {false, true})
            EXPECT_TRUE(test::WalkChecks::tabRound(window.get(), backwards)) << on;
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
            const test::ListPlaces places = leftAwayFromTop(screen);
            ASSERT_TRUE(driver.tap(button)) << opened.toStdString();
            settle(1);
            const QStringList choices = choicesOf(driver.alert());
            if (choices.isEmpty()) {
                // A question before the work (a long update, say) is what the button opens.
                if (driver.alert()) {
                    driver.screenshot(shotName(opened));
                    expectUsableByAPerson(opened);
                    closeAlerts();
                }
                expectReachable(opened);
                leaveFor(stack, screen, &places, opened);
                continue;
            }
            expectUsableByAPerson(opened);
            closeAlerts();
            for (const QString& choice : choices) {
                ASSERT_TRUE(driver.tap(rightBarButtons(stack).value(i))) << opened.toStdString();
                ASSERT_TRUE(driver.tapAlertAction(choice)) << opened.toStdString();
                expectReachable(opened + QLatin1Char('-') + choice);
                leaveFor(stack, screen, &places, opened + QLatin1Char('-') + choice);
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

    // Back on `screen`: alerts closed, presented screens dismissed, pushed ones popped one at a
    // time as a person goes back by the bar's back button. Where `places` holds
    // where the lists of `screen` were left, and a screen went over it, they are there again.
    void leaveFor(ui::NavigationController* stack, ui::ViewController* screen,
                  const test::ListPlaces* places = nullptr, const QString& after = {}) {
        closeAlerts();
        bool covered = stack->topViewController() != screen;
        while (stack->presentedViewController()) {
            stack->presentedViewController()->dismiss(false);
            settle();
            covered = true;
        }
        while (stack->topViewController() != screen && stack->viewControllers().contains(screen)) {
            stack->pop(true); // as the bar's back button pops
            settle(1);
        }
        settleWithReplies();
        if (places && covered) {
            EXPECT_TRUE(places->kept(after));
        }
    }

    // The lists of `screen` dragged towards their end (those holding `keepInReach` only as far as
    // it stays within reach), and where they were left.
    static test::ListPlaces leftAwayFromTop(ui::ViewController* screen, QWidget* keepInReach = nullptr) {
        test::ListPlaces::scrollAwayFromTop(screen, keepInReach);
        settleWithReplies();
        return test::ListPlaces(screen);
    }

    // `list` moved a little way down from its top, its first row still under the finger.
    static void movePastTopKeepingFirstRow(ui::TableView* list) {
        list->layoutIfNeeded();
        const QWidget* first = list->cellForRow({0, 0});
        if (!first)
            return;
        const QPointF was = list->contentOffset();
        list->setContentOffset(
            {0, std::clamp(was.y() + first->height() / 3.0, list->minOffset(), list->maxOffset())});
        settle();
        list->layoutIfNeeded();
        if (!test::Driver::reachable(list->cellForRow({0, 0})))
            list->setContentOffset(was);
        settle();
    }

    void pushAndCheck(ui::NavigationController* stack, ui::ViewController* screen, bool keepsTabBar,
                      const QString& name) {
        ASSERT_NE(screen, nullptr) << name.toStdString();
        ui::ViewController* below = stack->topViewController();
        const test::ListPlaces places = leftAwayFromTop(below);
        screen->setHidesBottomBarWhenPushed(!keepsTabBar);
        stack->push(screen, true);
        expectReachable(name);
        followRightBarButtons(stack, name);
        leaveFor(stack, below, &places, name);
    }

    // Screens behind a list's rows and a form's buttons, opened as a person opens them from the
    // workbench.

    // Signed in as a person signs in, with the workbench tab on show.
    void signInToWorkbench() {
        window->setRootViewController(
            ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
        settle();
        ASSERT_TRUE(signIn(QStringLiteral("zhangwei"), QStringLiteral("Demo@2026")));
        ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }))
            << test::Driver::toasts().join(";").toStdString();
        ui::TabBarController* tabBar = tabs();
        ASSERT_TRUE(waitUntil([&] {
            return ui::Http::unsettledCount() == 0 && test::Driver::reachable(tabBar->tabButton(1));
        }));
        test::Driver driver(window.get());
        ASSERT_TRUE(driver.tap(tabBar->tabButton(1)));
        workbench = stackOf(tabBar, 1);
        settle();
    }

    // The entry screen of the workbench item `code`, pushed as its tile pushes it, with its loads
    // in; the workbench was left scrolled towards its end.
    template <class Screen> Screen* openModule(int code) {
        const auto route = ModuleRoutes::routeFor(code);
        if (!route || !route->make)
            return nullptr;
        workbenchPlaces.emplace(leftAwayFromTop(workbench->viewControllers().constFirst()));
        ui::ViewController* screen = route->make();
        screen->setHidesBottomBarWhenPushed(!route->keepsTabBar);
        workbench->push(screen, true);
        settleWithReplies();
        return qobject_cast<Screen*>(screen);
    }

    // Back on the workbench, its list where it was left when the module opened.
    void backToWorkbench(const QString& name) {
        leaveFor(workbench, workbench->viewControllers().constFirst(),
                 workbenchPlaces ? &*workbenchPlaces : nullptr, name);
        workbenchPlaces.reset();
    }

    // A tap on the title of a paged view's tab.
    static void showPage(ui::PagedTabView* pages, int index) {
        QTest::mouseClick(pages->titleBar(), Qt::LeftButton, {}, pages->titleFrame(index).center().toPoint());
        settleWithReplies();
    }

    // A finger on the first row of `list`, once its load is in.
    ::testing::AssertionResult tapFirstRow(ui::TableView* list) {
        settleWithReplies();
        if (list->numberOfSections() == 0 || list->numberOfRows(0) == 0)
            return ::testing::AssertionFailure() << "the list shows no row";
        list->layoutIfNeeded();
        test::Driver driver(window.get());
        return driver.tap(list->cellForRow({0, 0}));
    }

    // What the screen on top needs before a person reads it: a scanner reads the camera's picture
    // and makes way for what it found; a web page loads (in real time, the clock standing still so
    // that the page's own time-out stays away).
    void waitForTopScreen() {
        ASSERT_TRUE(waitUntil(
            [&] { return !qobject_cast<ui::QrScannerViewController*>(workbench->topViewController()); },
            60000));
        if (auto* page = qobject_cast<WebViewController*>(workbench->topViewController())) {
            ASSERT_TRUE(test::spinUntil(
                [&] {
                    return page->progressView()->progress() >= 1.0 || page->loadFailedLabel()->isVisible();
                },
                60000));
            EXPECT_FALSE(page->loadFailedLabel()->isVisible()) << page->url().toStdString();
            // The engine paints the page a moment after the load.
            QWidget* content = page->webView()->widget();
            EXPECT_TRUE(test::spinUntil([&] { return !isOneColour(content->grab().toImage()); }, 60000))
                << page->url().toStdString() << " shows nothing";
        }
        settleWithReplies();
    }

    static bool isOneColour(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return false;
        return true;
    }

    // The camera that the photo row of the screen on top opens (its button, then "拍照"), checked
    // and closed again by its "取消"; nothing where the screen has no photo row.
    void checkCamera(const QString& name) {
        ui::ViewController* screen = workbench->topViewController();
        auto* row = screen->findChild<formkit::ImageCell*>();
        if (!row || !row->isVisibleTo(screen) || !row->rightButton || !row->rightButton->isVisibleTo(screen))
            return;
        for (QWidget* w = row->parentWidget(); w; w = w->parentWidget())
            if (auto* list = qobject_cast<ui::TableView*>(w)) {
                if (const auto path = list->indexPathForCell(row))
                    list->scrollToRow(*path, ui::TableView::ScrollPosition::Middle);
                break;
            }
        settle(1);
        const bool standIn = !ui::Camera::isAvailable();
        if (standIn)
            ui::Camera::setStandInForTesting(
                QImage(QStringLiteral(BRISVANE_SOURCE_DIR "/resources/images/demo/sample_photo.jpg")));
        const QString opened = name + QStringLiteral("-camera");
        test::Driver driver(window.get());
        const test::ListPlaces places(screen);
        ASSERT_TRUE(driver.tap(row->rightButton)) << opened.toStdString();
        // A form that wants a step first (the handover order's call to the duty phone) answers
        // with a toast that says so, and opens no camera yet.
        if (!driver.alert() && !test::Driver::toasts().isEmpty())
            return;
        expectUsableByAPerson(name + QStringLiteral("-photo-sheet"));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照"))) << opened.toStdString();
        settle(1);
        auto* picker = qobject_cast<ui::ImagePicker*>(screen->presentedViewController());
        ASSERT_NE(picker, nullptr) << opened.toStdString();
        expectReachable(opened);
        ASSERT_TRUE(driver.tap(picker->cancelButton())) << opened.toStdString();
        settle(1);
        EXPECT_TRUE(places.kept(opened));
        if (standIn) // the scanners opened later show what they show with no camera
            ui::Camera::resetForTesting();
    }

    // The screen a row or a form's button pushed over `from`, its camera and what its bar's right
    // buttons open, checked; then back on `from`, its lists where `places` holds they were left.
    void checkOpened(const QString& name, ui::ViewController* from, const test::ListPlaces& places) {
        ASSERT_NE(workbench->topViewController(), from) << name.toStdString() << " did not open";
        ASSERT_NO_FATAL_FAILURE(waitForTopScreen());
        expectReachable(name);
        ASSERT_NO_FATAL_FAILURE(checkCamera(name));
        followRightBarButtons(workbench, name);
        leaveFor(workbench, from, &places, name);
    }

    // What the first row of `list` opens: the screen it pushes, or each choice of the sheet it
    // offers in turn. The list is moved a little from its top first.
    void checkFirstRowOpens(ui::TableView* list, ui::ViewController* from, const QString& name) {
        settleWithReplies();
        movePastTopKeepingFirstRow(list);
        const test::ListPlaces places(from);
        ASSERT_TRUE(tapFirstRow(list)) << name.toStdString();
        settle(1);
        test::Driver driver(window.get());
        const QStringList choices = choicesOf(driver.alert());
        if (choices.isEmpty()) {
            checkOpened(name, from, places);
            return;
        }
        expectUsableByAPerson(name + QStringLiteral("-sheet"));
        closeAlerts();
        for (const QString& choice : choices) {
            ASSERT_TRUE(tapFirstRow(list)) << name.toStdString();
            ASSERT_TRUE(driver.tapAlertAction(choice)) << name.toStdString();
            settle(1);
            checkOpened(name + QLatin1Char('-') + choice, from, places);
        }
    }

    ui::NavigationController* workbench = nullptr;
    // Where the workbench's list was left when the module on top opened.
    std::optional<test::ListPlaces> workbenchPlaces;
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
    // The sign-in's toast (the sign-in is not kept here) is read and gone before the person goes on.
    settle(ui::Toast::defaultSeconds);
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

// The handling form opens once the camera reads the label of a device of the order: both demo orders
// hold this device.
TEST_P(ReachabilityTest, PowerOrdersOpenedFromTheirListsKeepTheirControlsWithinReach) {
    ui::Camera::setStandInForTesting(
        QImage(QStringLiteral(BRISVANE_SOURCE_DIR "/resources/images/demo/power_device_1001.png")));
    ASSERT_NO_FATAL_FAILURE(signInToWorkbench());
    auto* orders = openModule<QieSongdianViewController>(401);
    ASSERT_NE(orders, nullptr);
    const QList<ui::ViewController*> lists = orders->viewControllers();
    for (int i = 0; i < lists.size(); ++i) {
        showPage(orders->pagedTabView(), i);
        auto* list = qobject_cast<QiesongdianListViewController*>(lists[i]);
        ASSERT_NE(list, nullptr);
        checkFirstRowOpens(list->tableView(), orders, QStringLiteral("power-") + orders->titles().value(i));
    }
    backToWorkbench(QStringLiteral("power-orders"));
}

// Each stage's batch-number screen, and the form of the demo sample waiting for that stage.
TEST_P(ReachabilityTest, SampleBatchScreensAndStageFormsKeepTheirControlsWithinReach) {
    ASSERT_NO_FATAL_FAILURE(signInToWorkbench());
    auto* menu = openModule<SampleViewController>(106);
    ASSERT_NE(menu, nullptr);
    const struct {
        std::shared_ptr<formkit::ButtonFooter> SampleViewController::*stage;
        const char* batch;
    } stages[] = {{&SampleViewController::quyang, "PC20261201"},
                  {&SampleViewController::center, "PC20261202"},
                  {&SampleViewController::jieshou, "PC20261203"}};
    test::Driver driver(window.get());
    for (const auto& stage : stages) {
        ui::Button* opener = (menu->*stage.stage)->view()->button;
        const QString name = QStringLiteral("sample-") + opener->title();
        const test::ListPlaces menuPlaces = leftAwayFromTop(menu, opener);
        ASSERT_TRUE(driver.tap(opener)) << name.toStdString();
        settle(1);
        auto* batch = qobject_cast<SampleBatchViewController*>(workbench->topViewController());
        ASSERT_NE(batch, nullptr) << name.toStdString();
        expectReachable(name);
        followRightBarButtons(workbench, name);

        ASSERT_TRUE(driver.type(batch->pcnoRow->cell()->textField, QString::fromLatin1(stage.batch)));
        ui::Button* send = batch->cundangsongqianRow->view()->button;
        const test::ListPlaces batchPlaces = leftAwayFromTop(batch, send);
        ASSERT_TRUE(driver.tapStartsWork(send)) << name.toStdString();
        checkOpened(name + QStringLiteral("-form"), batch, batchPlaces);
        leaveFor(workbench, menu, &menuPlaces, name);
    }
    backToWorkbench(QStringLiteral("sample"));
}

// The filed form behind the first row of each state list of every workflow.
TEST_P(ReachabilityTest, FiledFormsOpenedFromTheStateListsKeepTheirControlsWithinReach) {
    ASSERT_NO_FATAL_FAILURE(signInToWorkbench());
    for (const int code : {201, 203, 204, 205, 206, 302, 301}) {
        auto* entry = openModule<WorkflowEntryViewController>(code);
        ASSERT_NE(entry, nullptr) << code;
        const QList<ui::ViewController*> lists = entry->viewControllers();
        int opened = 0;
        for (int i = 0; i < lists.size(); ++i) {
            showPage(entry->pagedTabView(), i);
            auto* list = qobject_cast<StateListViewController*>(lists[i]);
            ASSERT_NE(list, nullptr) << code;
            if (list->tableView()->numberOfRows(0) == 0)
                continue; // the user's own forms may be none
            checkFirstRowOpens(list->tableView(), entry,
                               QStringLiteral("form-%1-%2").arg(code).arg(entry->titles().value(i)));
            ++opened;
        }
        EXPECT_GE(opened, 3) << code << ": the demo forms are in signing, archived and returned";
        backToWorkbench(QStringLiteral("module-%1").arg(code));
    }
}

// The other lists whose rows open a screen: pallet records, notices, training records, the
// address book.
TEST_P(ReachabilityTest, ScreensOpenedFromListRowsKeepTheirControlsWithinReach) {
    ASSERT_NO_FATAL_FAILURE(signInToWorkbench());
    const struct {
        int code;
        const char* name;
        std::function<ui::TableView*(ui::ViewController*)> list;
    } lists[] = {
        {107, "pallet-record",
         [](ui::ViewController* screen) {
             return qobject_cast<ZhanbanSendViewController*>(screen)->tableView();
         }},
        {110, "training-record",
         [](ui::ViewController* screen) {
             return qobject_cast<TrainingViewController*>(screen)->tableView();
         }},
        {208, "address-book-person",
         [](ui::ViewController* screen) {
             return qobject_cast<ContactViewController*>(screen)->tableView();
         }},
        {101, "notice-page",
         [](ui::ViewController* screen) { return qobject_cast<GongaoViewController*>(screen)->tableView(); }},
    };
    for (const auto& entry : lists) {
        ui::ViewController* screen = openModule<ui::ViewController>(entry.code);
        ASSERT_NE(screen, nullptr) << entry.name;
        checkFirstRowOpens(entry.list(screen), screen, QString::fromLatin1(entry.name));
        backToWorkbench(QString::fromLatin1(entry.name));
    }
}

// The pickers the rows of a new form push: the ticket's cost centres, the extension's earlier trips.
TEST_P(ReachabilityTest, PickersOpenedFromNewFormsKeepTheirControlsWithinReach) {
    ASSERT_NO_FATAL_FAILURE(signInToWorkbench());
    const struct {
        int code;
        const char* name;
        std::function<ui::Button*(ui::ViewController*)> button;
    } pickers[] = {
        {302, "ticket-cost-centre",
         [](ui::ViewController* form) {
             return qobject_cast<DingpiaoSendViewController*>(form)->costcenterRow->cell()->rightButton;
         }},
        {206, "trip-extension-earlier-trip",
         [](ui::ViewController* form) {
             return qobject_cast<ChuchaiyanqiSendViewController*>(form)->costcenterRow->cell()->rightButton;
         }},
    };
    test::Driver driver(window.get());
    for (const auto& picker : pickers) {
        auto* entry = openModule<WorkflowEntryViewController>(picker.code);
        ASSERT_NE(entry, nullptr) << picker.name;
        ASSERT_TRUE(driver.tap(entry->rightBarButton())) << picker.name;
        settleWithReplies();
        ui::ViewController* form = workbench->topViewController();
        ASSERT_NE(form, entry) << picker.name;
        const test::ListPlaces formPlaces = leftAwayFromTop(form, picker.button(form));
        ASSERT_TRUE(driver.tap(picker.button(form))) << picker.name;
        settle(1);
        checkOpened(QString::fromLatin1(picker.name), form, formPlaces);
        backToWorkbench(QString::fromLatin1(picker.name));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ReachabilityTest,
                         ::testing::Values(WindowSize{{320, 568}, "Smallest"},
                                           WindowSize{{375, 812}, "Phone"}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return info.param.name; });

} // namespace
