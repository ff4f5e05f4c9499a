#include "ScreenRecorder.h"

#include "support/Driver.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/RunLoop.h"
#include "ui/Storyboard.h"
#include "ui/TabBarController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/Window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::NavigationController;
using ui::PresentationStyle;

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScreenRecorder* screen(const QString& name) { return new ScreenRecorder(name, &log); }
    NavigationController* stackWithRoot(ScreenRecorder* root) {
        auto* nav = new NavigationController(root);
        window->setRootViewController(nav);
        return nav;
    }
    QStringList takeLog() { return std::exchange(log, {}); }
    static void settle() {
        ui::RunLoop::advance(1.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList log;
    std::unique_ptr<ui::Window> window;
};

TEST_F(ScreensTest, FirstShowLoadsOnceAndAppears) {
    auto* a = screen("A");
    stackWithRoot(a);
    EXPECT_EQ(takeLog(), QStringList({"A.load", "A.willAppear", "A.didAppear"}));
    EXPECT_TRUE(a->isAppeared());
    EXPECT_EQ(window->size(), QSize(375, 812));
}

TEST_F(ScreensTest, AnimatedPushAndPopFireEventsInOrder) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    takeLog();

    QPointer<ScreenRecorder> b = screen("B");
    nav->push(b);
    EXPECT_EQ(takeLog(), QStringList({"B.load", "A.willDisappear", "B.willAppear"}));
    ui::RunLoop::advance(0.1);
    EXPECT_TRUE(log.isEmpty()) << "the did-events wait for the end of the slide";
    ui::RunLoop::advance(0.3);
    EXPECT_EQ(takeLog(), QStringList({"A.didDisappear", "B.didAppear"}));
    EXPECT_EQ(b->pos(), QPoint(0, 0));

    nav->pop();
    EXPECT_EQ(takeLog(), QStringList({"B.willDisappear", "A.willAppear"}));
    settle();
    EXPECT_EQ(takeLog(), QStringList({"B.didDisappear", "A.didAppear"}));
    EXPECT_TRUE(b.isNull()) << "a popped screen is deleted";
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>{a});
}

TEST_F(ScreensTest, PushDuringARunningPopCompletesThePopFirst) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    nav->push(screen("B"), false);
    takeLog();
    nav->pop();
    auto* c = screen("C");
    nav->push(c);
    settle();
    EXPECT_EQ(takeLog(),
              QStringList({"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear", "C.load",
                           "A.willDisappear", "C.willAppear", "A.didDisappear", "C.didAppear"}));
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>({a, c}));
}

TEST_F(ScreensTest, StackOperations) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    auto* b = screen("B");
    auto* c = screen("C");
    auto* d = screen("D");
    for (auto* vc : {b, c, d})
        nav->push(vc, false);
    EXPECT_EQ(nav->topViewController(), d);
    EXPECT_EQ(d->navigationController(), nav);

    nav->removeViewController(c);
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>({a, b, d}));
    EXPECT_TRUE(d->isAppeared()) << "removing a middle screen leaves the top alone";
    EXPECT_EQ(nav->navigationBar()->backButtonTitle(), "返回");
    // Screens taken off count as gone at once, before they are deleted.
    EXPECT_FALSE(c->isInHierarchy());
    EXPECT_FALSE(c->isOnTop());
    EXPECT_TRUE(b->isInHierarchy());
    EXPECT_FALSE(b->isOnTop()) << "covered";
    EXPECT_TRUE(d->isOnTop());

    nav->popTo(b, false);
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>({a, b}));
    EXPECT_FALSE(d->isInHierarchy());
    EXPECT_TRUE(b->isOnTop());
    std::unique_ptr<ScreenRecorder> stranger(screen("not on the stack"));
    nav->popTo(stranger.get(), false);
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>({a, b}));

    nav->popToRoot(false);
    nav->pop(false);
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>{a}) << "the root is never popped";
    EXPECT_TRUE(nav->navigationBar()->backButtonTitle().isNull());
}

TEST_F(ScreensTest, TitleHasRoomWithAndWithoutBarItems) {
    auto* a = screen("华东制造");
    auto* nav = stackWithRoot(a);
    settle();
    auto* title = nav->navigationBar()->findChild<QLabel*>("navigationTitle");
    ASSERT_TRUE(title);
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance("华东制造")) << "no bar items";
    EXPECT_NEAR(title->geometry().center().x(), nav->width() / 2, 1);

    a->navigationItem()->setRightItem(ui::BarButtonItem::text("保存"));
    settle();
    EXPECT_GT(title->width(), 0) << "a right item leaves the title room";
    EXPECT_LT(title->geometry().right(), nav->width() - 40);
}

// A list screen that dresses its bar as it loads, the way the record lists do.
class TitledOnLoad : public ui::ViewController {
protected:
    void viewDidLoad() override {
        setTitle("栈板管理");
        auto* button = new ui::Button;
        button->setTitle("填单");
        button->resize(50, 30);
        navigationItem()->setRightItem(ui::BarButtonItem::custom(button));
    }
};

TEST_F(ScreensTest, TitleHasRoomBesideACustomItemSetAsTheRootLoads) {
    auto* nav = new NavigationController(new TitledOnLoad);
    window->setRootViewController(nav);
    settle();
    auto* title = nav->navigationBar()->findChild<QLabel*>("navigationTitle");
    ASSERT_TRUE(title);
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance("栈板管理"));
    EXPECT_NEAR(title->geometry().center().x(), nav->width() / 2, 1);
}

TEST_F(ScreensTest, BackButtonShowsTheLowerScreensBackTitleAndPops) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    a->navigationItem()->setBackTitle("列表");
    auto* b = screen("B");
    nav->push(b, false);
    EXPECT_EQ(nav->navigationBar()->titleText(), "B");
    EXPECT_EQ(nav->navigationBar()->backButtonTitle(), "列表");

    b->navigationItem()->setLeftItem(ui::BarButtonItem::text("关闭"));
    EXPECT_TRUE(nav->navigationBar()->backButtonTitle().isNull()) << "left items replace the back button";
    b->navigationItem()->setLeftItems({});

    nav->navigationBar()->backButton()->tap();
    settle();
    EXPECT_EQ(nav->topViewController(), a);
}

TEST_F(ScreensTest, RightItemsCanBeRetitledAndHidden) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    int taps = 0;
    auto* edit = ui::BarButtonItem::text("编辑", [&] { ++taps; });
    a->navigationItem()->setRightItems(
        {edit, ui::BarButtonItem::fixedSpace(25), ui::BarButtonItem::text("扫码")});
    auto barButtons = [&] {
        QStringList texts;
        for (auto* button : nav->navigationBar()->findChildren<ui::Button*>("navigationBarItem")) {
            if (!button->isHidden())
                texts.append(button->title());
        }
        texts.sort();
        return texts;
    };
    EXPECT_EQ(barButtons(), QStringList({"扫码", "编辑"}));
    edit->setTitle("保存");
    edit->setHidden(false);
    EXPECT_EQ(barButtons(), QStringList({"保存", "扫码"}));
    edit->trigger();
    EXPECT_EQ(taps, 1);
    edit->setHidden(true);
    EXPECT_EQ(barButtons(), QStringList({"扫码"}));
}

TEST_F(ScreensTest, CloseScreenPopsOnlyOnceAndOnlyWhileOnTheStack) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    auto* b = screen("B");
    nav->push(b, false);
    nav->push(screen("C"), false);

    // Two closes in a row (say a double tap during the animation) must not pop A's stack further.
    EXPECT_TRUE(b->closeScreen());
    EXPECT_FALSE(b->closeScreen());
    settle();
    EXPECT_EQ(nav->viewControllers(), QList<ui::ViewController*>{a});
    EXPECT_FALSE(a->closeScreen()) << "the root has nothing below it";

    auto* loose = screen("loose");
    EXPECT_FALSE(loose->closeScreen()) << "a screen without a stack stays";
    EXPECT_EQ(loose->navigationController(), nullptr);
    delete loose;
}

TEST_F(ScreensTest, FullScreenPresentAndDismissWithCompletion) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    takeLog();
    QPointer<ScreenRecorder> m = screen("M");
    int presented = 0;
    a->present(m, PresentationStyle::FullScreen, true, [&] { ++presented; });
    EXPECT_EQ(takeLog(), QStringList({"M.load", "A.willDisappear", "M.willAppear"}));
    settle();
    EXPECT_EQ(takeLog(), QStringList({"A.didDisappear", "M.didAppear"}));
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(window->topViewController(), m);
    EXPECT_FALSE(nav->isVisible());

    int dismissed = 0;
    m->dismiss(true, [&] { ++dismissed; });
    EXPECT_EQ(takeLog(), QStringList({"M.willDisappear", "A.willAppear"}));
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(a->isOnTop()) << "coming back into view";
    ui::RunLoop::advance(1.0);
    ASSERT_FALSE(m.isNull()) << "deleted later";
    EXPECT_FALSE(m->isInHierarchy());
    settle();
    EXPECT_EQ(takeLog(), QStringList({"M.didDisappear", "A.didAppear"}));
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(m.isNull());
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST_F(ScreensTest, OverContextKeepsThePresenterShownAndDismissingThePresenterClosesTheChain) {
    auto* a = screen("A");
    auto* nav = stackWithRoot(a);
    takeLog();
    QPointer<ScreenRecorder> picker = screen("P");
    a->present(picker, PresentationStyle::OverContext);
    QPointer<ScreenRecorder> sheet = screen("S");
    picker->present(sheet, PresentationStyle::OverContext, false);
    settle();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_FALSE(log.contains("A.willDisappear"));

    takeLog();
    a->dismiss(false);
    settle();
    EXPECT_TRUE(picker.isNull());
    EXPECT_TRUE(sheet.isNull());
    EXPECT_FALSE(log.contains("A.willAppear"));
}

TEST_F(ScreensTest, TabsSwitchWithEventsAndHideTheBarForScreensThatAsk) {
    auto* tabs = new ui::TabBarController;
    auto* home = screen("Home");
    auto* nav = new NavigationController(home);
    auto* work = screen("Work");
    tabs->addTab(nav, "首页");
    tabs->addTab(work, "工作台");
    window->setRootViewController(tabs);
    EXPECT_EQ(takeLog(), QStringList({"Home.load", "Home.willAppear", "Home.didAppear"}));

    ASSERT_TRUE(test::Driver(window.get()).tap(tabs->tabButton(1)));
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(takeLog(), QStringList({"Home.willDisappear", "Work.load", "Work.willAppear",
                                      "Home.didDisappear", "Work.didAppear"}));

    tabs->setSelectedIndex(0);
    auto* detail = screen("Detail");
    detail->setHidesBottomBarWhenPushed(true);
    nav->push(detail, false);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_EQ(detail->tabBarController(), tabs);
    EXPECT_EQ(detail->height(), window->height());
    nav->pop(false);
    EXPECT_FALSE(tabs->isTabBarHidden());
}

// A screen laid out as a column, the way most screens are: its first row must clear the bars.
class ColumnScreen : public ui::ViewController {
public:
    QLineEdit* firstRow = nullptr;
    int safeAreaChanges = 0;

protected:
    void viewDidLoad() override {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        firstRow = new QLineEdit(this);
        column->addWidget(firstRow);
        column->addStretch(1);
    }
    void safeAreaInsetsDidChange() override { ++safeAreaChanges; }
};

TEST_F(ScreensTest, ScreensLayOutBelowTheBarsThatCoverThem) {
    auto firstRowTop = [](ColumnScreen* screen) {
        QCoreApplication::sendPostedEvents(); // layouts apply on the event loop
        return screen->firstRow->mapTo(screen->window(), QPoint(0, 0)).y();
    };
    auto* root = new ColumnScreen;
    window->setRootViewController(root);
    EXPECT_EQ(firstRowTop(root), 44) << "below the status bar";
    EXPECT_EQ(root->safeAreaInsets(), QMargins(0, 44, 0, 34)) << "and above the home indicator";

    auto* pushed = new ColumnScreen;
    auto* nav = new NavigationController(pushed);
    root->present(nav, PresentationStyle::FullScreen, false);
    EXPECT_EQ(pushed->height(), 812) << "the screen reaches under the translucent bar";
    EXPECT_EQ(firstRowTop(pushed), 88) << "its rows start below it";

    const int changes = pushed->safeAreaChanges;
    nav->setNavigationBarHidden(true);
    EXPECT_EQ(firstRowTop(pushed), 44);
    EXPECT_GT(pushed->safeAreaChanges, changes);
    nav->setNavigationBarHidden(false);
    nav->setBarTranslucent(false);
    EXPECT_EQ(pushed->mapTo(window.get(), QPoint(0, 0)).y(), 88) << "an opaque bar puts the screen below it";
    EXPECT_EQ(firstRowTop(pushed), 88);

    auto* tabs = new ui::TabBarController;
    auto* tabRoot = new ColumnScreen;
    tabs->addTab(new NavigationController(tabRoot), "首页");
    window->setRootViewController(tabs);
    EXPECT_EQ(firstRowTop(tabRoot), 88);
    EXPECT_EQ(tabRoot->safeAreaInsets().bottom(), 0) << "the tab bar is below the screen, not over it";
}

// A screen whose list fills it, rows of 40 points and a last row of 60 (a form ending in a button).
class ListScreen : public ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
public:
    explicit ListScreen(int rows) : rows_(rows) {}
    ui::TableView* table = nullptr;
    bool rowsTakeTheKeyboard = false;
    // With the rows taking the keyboard, only every so many of them do.
    int keyboardRowEvery = 1;
    bool headed = false;
    std::function<void()> onRowTap;

protected:
    void viewDidLoad() override {
        table = new ui::TableView(ui::TableView::Style::Plain, this);
        table->registerCell("Row", [] { return new ui::TableViewCell; });
        table->registerHeaderFooterView("Header", [] { return new QWidget; });
        table->setDataSource(this);
        table->setDelegate(this);
        fillSafeArea(table);
    }
    int numberOfRows(ui::TableView&, int) override { return rows_; }
    ui::TableViewCell* cellForRow(ui::TableView& view, const ui::IndexPath& path) override {
        ui::TableViewCell* cell = view.dequeueReusableCell("Row");
        cell->setSelectableByKeyboard(rowsTakeTheKeyboard && path.row % keyboardRowEvery == 0);
        return cell;
    }
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override {
        return path.row == rows_ - 1 ? 60 : 40;
    }
    std::optional<double> heightForHeader(ui::TableView&, int) override {
        return headed ? std::optional<double>(28) : std::nullopt;
    }
    QWidget* viewForHeader(ui::TableView& view, int) override {
        return headed ? view.dequeueReusableHeaderFooterView("Header") : nullptr;
    }
    void didSelectRow(ui::TableView&, const ui::IndexPath&) override {
        if (onRowTap)
            onRowTap();
    }

private:
    int rows_;
};

// Below the navigation bar 724 points are free, the last 34 of them over the home indicator. A list
// runs on under the indicator as on the phone: a form of 700 points shows whole at rest, and any
// list scrolls until its end clears the indicator.
TEST_F(ScreensTest, ListsRunOnUnderTheHomeIndicatorAndTheirEndScrollsClearOfIt) {
    auto* fits = new ListScreen(17); // 16 x 40 + 60 = 700
    auto* nav = new NavigationController(fits);
    window->setRootViewController(nav);
    settle();
    const QRect frame(fits->table->mapTo(window.get(), QPoint(0, 0)), fits->table->size());
    EXPECT_EQ(frame, QRect(0, 88, 375, 724));
    EXPECT_EQ(fits->table->safeAreaInsets(), QMarginsF(0, 0, 0, 34));
    EXPECT_EQ(fits->table->contentOffset().y(), 0);
    EXPECT_LE(fits->table->rectForRow({0, 16}).bottom(), frame.height()) << "the last row shows whole";
    fits->table->setContentOffset({0, 1000});
    EXPECT_EQ(fits->table->contentOffset().y(), 700 + 34 - 724) << "and scrolls clear of the indicator";

    auto* longer = new ListScreen(30); // 29 x 40 + 60 = 1220
    nav->push(longer, false);
    settle();
    longer->table->setContentOffset({0, 10000});
    EXPECT_EQ(longer->table->contentOffset().y(), 1220 + 34 - 724);

    auto* tabs = new ui::TabBarController;
    auto* tabList = new ListScreen(3);
    tabs->addTab(new NavigationController(tabList), "首页");
    window->setRootViewController(tabs);
    settle();
    EXPECT_EQ(tabList->table->safeAreaInsets(), QMarginsF()) << "the tab bar is below the list";
    EXPECT_EQ(tabList->table->mapTo(window.get(), QPoint(0, tabList->table->height())).y(),
              tabs->tabBar()->mapTo(window.get(), QPoint(0, 0)).y());
}

// A list in a tab scrolled to its end, under a screen that keeps the tab bar and one over that which
// hides it: the lists below are resized while covered, and each comes back where the person left it
// when the screen over it goes, in either window. The taps are a finger as the window system reports
// it, with no look at the window in between: reading the window lays out what it covers, which the
// app itself never does.
TEST_F(ScreensTest, ListsComeBackWhereTheyWereLeftFromUnderScreensThatHideTheTabBar) {
    for (const QSize size : {QSize(375, 812), QSize(320, 568)}) {
        SCOPED_TRACE(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()).toStdString());
        window->resize(size);
        auto* tabs = new ui::TabBarController;
        auto* menu = new ListScreen(30);
        auto* nav = new NavigationController(menu);
        tabs->addTab(nav, "工作台");
        tabs->addTab(new NavigationController(new ListScreen(3)), "我的");
        window->setRootViewController(tabs);
        auto* book = new ListScreen(30);
        auto* person = new ListScreen(30);
        person->setHidesBottomBarWhenPushed(true);
        menu->onRowTap = [&] { nav->push(book); };
        book->onRowTap = [&] { nav->push(person); };
        menu->navigationItem()->setBackTitle("返回");
        book->navigationItem()->setBackTitle("返回");
        settle();
        test::Driver driver(window.get());
        const auto scrollToEnd = [&](ui::TableView* table) {
            for (int drags = 0; drags < 6 && table->contentOffset().y() < table->maxOffset(); ++drags) {
                EXPECT_TRUE(driver.drag(table, {0, -300}));
                settle();
            }
            EXPECT_EQ(table->contentOffset().y(), table->maxOffset());
            return table->contentOffset().y();
        };
        const auto tapARow = [&](ui::TableView* table) {
            ASSERT_FALSE(table->visibleCells().isEmpty());
            ASSERT_TRUE(driver.drag(table->visibleCells().first(), {}));
            settle();
        };

        const double menuEnd = scrollToEnd(menu->table);
        tapARow(menu->table);
        ASSERT_EQ(nav->topViewController(), book);
        ASSERT_FALSE(tabs->isTabBarHidden());
        const double bookEnd = scrollToEnd(book->table);
        tapARow(book->table);
        ASSERT_EQ(nav->topViewController(), person);
        ASSERT_TRUE(tabs->isTabBarHidden());

        ASSERT_TRUE(driver.drag(nav->navigationBar()->backButton(), {}));
        settle();
        ASSERT_EQ(nav->topViewController(), book);
        EXPECT_EQ(book->table->contentOffset().y(), bookEnd) << "the book";
        ASSERT_TRUE(driver.drag(nav->navigationBar()->backButton(), {}));
        settle();
        ASSERT_EQ(nav->topViewController(), menu);
        EXPECT_EQ(menu->table->contentOffset().y(), menuEnd) << "the menu";
    }
}

TEST_F(ScreensTest, TheSelectedTabShowsItsImageAndTitleInTheTintColour) {
    QPixmap black(25, 25);
    black.fill(Qt::black);
    auto* tabs = new ui::TabBarController;
    tabs->addTab(screen("Home"), "首页", QIcon(black), QIcon(black));
    tabs->addTab(screen("Work"), "工作台", QIcon(black), QIcon(black));
    tabs->setTintColor(QColor(242, 77, 51));
    window->setRootViewController(tabs);
    QCoreApplication::processEvents();

    auto colourAtIconCentre = [&](int index) {
        return tabs->tabButton(index)->icon().pixmap(25, 25).toImage().pixelColor(12, 12);
    };
    EXPECT_EQ(colourAtIconCentre(0), QColor(242, 77, 51));
    EXPECT_EQ(colourAtIconCentre(1), QColor(Qt::black)) << "unselected tabs keep their image";
    const QImage shown = tabs->tabButton(0)->grab().toImage();
    int titlePixels = 0;
    for (int y = shown.height() / 2; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            titlePixels += shown.pixelColor(x, y) == QColor(242, 77, 51);
    EXPECT_GT(titlePixels, 0) << "the title is drawn in the same colour";
}

class TapCounter : public ui::ViewController {
public:
    QList<int> counts;
    QWidget* lastHit = nullptr;

protected:
    void touchesBegan(QWidget* hit, const QPoint&, int tapCount) override {
        counts.append(tapCount);
        lastHit = hit;
    }
};

TEST_F(ScreensTest, TouchesOutsideFieldsEndEditingAndCountQuickTaps) {
    auto* screen = new TapCounter;
    window->setRootViewController(screen);
    auto* logo = new QLabel("logo", screen);
    logo->setGeometry(100, 100, 80, 80);
    logo->show();
    auto* field = new QLineEdit(screen);
    field->setGeometry(20, 300, 200, 30);
    field->show();
    QApplication::setActiveWindow(window.get());
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(screen->lastHit, logo);
    for (int i = 0; i < 4; ++i) {
        ui::RunLoop::advance(0.2);
        QTest::mouseClick(logo, Qt::LeftButton);
    }
    ui::RunLoop::advance(0.8); // too slow: counting starts again
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(screen->counts, QList<int>({1, 2, 3, 4, 5, 1}));
}

TEST_F(ScreensTest, StoryboardMakesScreensByIdentifier) {
    ui::Storyboard board;
    board.add<NavigationController>("Nav");
    EXPECT_EQ(board.instantiate("Missing"), nullptr);
    std::unique_ptr<ui::ViewController> made(board.instantiate("Nav"));
    EXPECT_NE(qobject_cast<NavigationController*>(made.get()), nullptr);
    EXPECT_EQ(board.instantiateAs<ui::TabBarController>("Nav"), nullptr)
        << "a screen of another type gives null";
}

TEST_F(ScreensTest, ReplacingTheRootDeletesTheOldOne) {
    QPointer<ScreenRecorder> a = screen("A");
    window->setRootViewController(a);
    auto* b = screen("B");
    window->setRootViewController(b);
    settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b->isAppeared());
    EXPECT_EQ(takeLog(), QStringList({"A.load", "A.willAppear", "A.didAppear", "A.willDisappear",
                                      "A.didDisappear", "B.load", "B.willAppear", "B.didAppear"}));
}

// Tab goes through a screen's controls as a person reads them, whatever order they were made in (a
// footer button is often made before the rows above it), then to the navigation bar's buttons, and
// round again; Shift+Tab the other way.
TEST_F(ScreensTest, TabReadsTheScreenFromTheTopThenTheBarAndAHiddenControlDropsTheFocus) {
    auto* root = screen("A");
    auto* nav = stackWithRoot(root);
    QPointer<ScreenRecorder> form = screen("B");
    const auto button = [&form](const QString& title, int top) {
        auto* b = new ui::Button(form);
        b->setTitle(title);
        b->setGeometry(20, top, 200, 44);
        return b;
    };
    ui::Button* file = button(QStringLiteral("存档送签"), 700);
    ui::Button* date = button(QStringLiteral("加班日期"), 120);
    ui::Button* time = button(QStringLiteral("起讫时间"), 300);
    auto* scan = ui::BarButtonItem::text(QStringLiteral("扫码"));
    form->navigationItem()->setRightItem(scan);
    nav->push(form, false);
    settle();
    test::Driver driver(window.get());
    test::Driver::activate(window.get());
    // As when the screen that opened this one gave up the focus before it hid.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const auto tab = [&driver](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        driver.press(Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    EXPECT_EQ((QList<QWidget*>{tab(), tab(), tab()}), (QList<QWidget*>{date, time, file}));
    QList<QWidget*> bar;
    for (QWidget* next = tab(); next != date && bar.size() < 5; next = tab())
        bar << next;
    ASSERT_FALSE(bar.isEmpty());
    for (QWidget* w : bar)
        EXPECT_TRUE(w && nav->navigationBar()->isAncestorOf(w)) << "after the screen's own, only the bar";
    EXPECT_EQ(tab(Qt::ShiftModifier), bar.last());
    for (int i = 1; i < bar.size(); ++i)
        tab(Qt::ShiftModifier);
    EXPECT_EQ(tab(Qt::ShiftModifier), file);

    // A control hidden while it has the focus (its screen closing, or going with the window) leaves
    // the focus nowhere: the next control may belong to what is going. Tab then goes on from where
    // it stood.
    ASSERT_TRUE(driver.tabTo(time));
    time->hide();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(tab(), file);
}

// Tab brings each row it lands on into view clear of what lies over the list's foot (here a
// keyboard's lift of 300 points on top of the home indicator).
TEST_F(ScreensTest, TabBringsEachRowClearOfTheListsBottomInset) {
    auto* list = new ListScreen(30);
    list->rowsTakeTheKeyboard = true;
    window->setRootViewController(list);
    settle();
    list->table->setContentInset({0, 0, 0, 300});
    test::Driver driver(window.get());
    test::Driver::activate(window.get());
    const int clearBottom =
        list->table->viewport()->height() - int(list->table->adjustedContentInset().bottom());
    for (int i = 0; i < 25; ++i) {
        driver.press(Qt::Key_Tab);
        QWidget* row = QApplication::focusWidget();
        ASSERT_TRUE(row && list->table->isAncestorOf(row));
        const QRect shown(row->mapTo(list->table->viewport(), QPoint(0, 0)), row->size());
        EXPECT_GE(shown.top(), 0) << "row " << i;
        EXPECT_LE(shown.bottom() + 1, clearBottom) << "row " << i;
    }
}

// A long list of reused cells under a section header, scrolled to its middle: Tab from the bar comes
// round to the first row, and Shift+Tab from there goes back by the bar to the last row, each row
// shown (clear of the header) and keeping its cell once focused.
TEST_F(ScreensTest, TabGoesRoundAListOfReusedCellsThroughItsRowsOutOfView) {
    auto* list = new ListScreen(2000);
    list->rowsTakeTheKeyboard = true;
    list->headed = true;
    list->navigationItem()->setRightItem(ui::BarButtonItem::text(QStringLiteral("保存")));
    window->setRootViewController(new NavigationController(list));
    settle();
    test::Driver driver(window.get());
    test::Driver::activate(window.get());
    auto* save = driver.find<ui::Button>(QStringLiteral("保存"));
    ASSERT_NE(save, nullptr);
    list->table->setContentOffset({0, 40000});
    save->setFocus(Qt::TabFocusReason);
    const auto press = [&](bool backwards) -> std::optional<int> {
        driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        auto* cell = qobject_cast<ui::TableViewCell*>(QApplication::focusWidget());
        if (!cell)
            return QApplication::focusWidget() == save ? std::optional<int>(-1) : std::nullopt;
        EXPECT_TRUE(test::Driver::reachable(cell));
        const auto path = list->table->indexPathForCell(cell);
        return path ? std::optional<int>(path->row) : std::nullopt;
    };
    EXPECT_EQ(press(false), 0);
    EXPECT_EQ(press(false), 1);
    EXPECT_EQ(press(true), 0);
    EXPECT_EQ(press(true), -1);
    EXPECT_EQ(press(true), 1999);
    EXPECT_EQ(press(true), 1998);
    EXPECT_EQ(press(false), 1999);
    EXPECT_EQ(press(false), -1);
    EXPECT_EQ(press(false), 0);
}

// Rows that take the keyboard are pages apart: Tab and Shift+Tab scroll through the rows between,
// whose cells the list takes back and gives to other rows, and go on from the row they left.
TEST_F(ScreensTest, TabGoesFromRowToRowPagesApartInAListOfReusedCells) {
    auto* list = new ListScreen(200);
    list->rowsTakeTheKeyboard = true;
    list->keyboardRowEvery = 30;
    window->setRootViewController(list);
    settle();
    test::Driver driver(window.get());
    test::Driver::activate(window.get());
    const auto press = [&](bool backwards) -> std::optional<int> {
        driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        auto* cell = qobject_cast<ui::TableViewCell*>(QApplication::focusWidget());
        if (!cell)
            return std::nullopt;
        EXPECT_TRUE(test::Driver::reachable(cell));
        const auto path = list->table->indexPathForCell(cell);
        return path ? std::optional<int>(path->row) : std::nullopt;
    };
    EXPECT_EQ((QList<std::optional<int>>{press(false), press(false), press(false), press(true), press(true)}),
              (QList<std::optional<int>>{0, 30, 60, 30, 0}));
}

// A field above a long list and a button below it. The rows are labels, but for those the case
// gives the keyboard: rows from `fieldsFrom` on are of a kind holding a field (registered only
// then: a kind registered can hold a stop for all the table knows), and `keyboardRow` is the one
// row whose cell takes the keyboard itself.
class ListBetweenControls : public ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
public:
    static constexpr int kRows = 2000;
    int fieldsFrom = kRows;
    int keyboardRow = -1;
    // Whether the cells of the labels' kind are made able to take the keyboard, as some rows do.
    bool factoryTakesKeyboard = false;
    ui::TextField* field = nullptr;
    ui::TableView* table = nullptr;
    ui::Button* button = nullptr;
    int rowsAsked = 0;
    int scrollsTold = 0;

protected:
    void viewDidLoad() override {
        field = new ui::TextField(this);
        field->setGeometry(10, 50, 355, 40);
        table = new ui::TableView(ui::TableView::Style::Plain, this);
        table->setGeometry(0, 100, 375, 600);
        table->registerCell("Labels", [this] {
            auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Subtitle);
            cell->setSelectableByKeyboard(factoryTakesKeyboard);
            return cell;
        });
        if (fieldsFrom < kRows)
            table->registerCell("Field", [] {
                auto* cell = new ui::TableViewCell;
                (new ui::TextField(cell->contentView()))->setGeometry(15, 5, 300, 34);
                return cell;
            });
        table->setDataSource(this);
        table->setDelegate(this);
        button = new ui::Button(this);
        button->setTitle(QStringLiteral("确定"));
        button->setGeometry(20, 720, 335, 44);
    }
    int numberOfRows(ui::TableView&, int) override { return kRows; }
    ui::TableViewCell* cellForRow(ui::TableView& view, const ui::IndexPath& path) override {
        ++rowsAsked;
        if (path.row >= fieldsFrom)
            return view.dequeueReusableCell("Field");
        ui::TableViewCell* cell = view.dequeueReusableCell("Labels");
        cell->textLabel()->setText(QString::number(path.row));
        cell->setSelectableByKeyboard(path.row == keyboardRow);
        return cell;
    }
    void didScroll(ui::TableView&) override { ++scrollsTold; }
};

// Tab steps over a list whose rows can hold no stop as it stands, both ways: the list is not
// scrolled, its delegate not told, no row asked for. A kind of cell with a field that no row in
// view has shown yet, or rows that take the keyboard only here and there (their kind made able to),
// keep Tab going through the rows out of view.
TEST_F(ScreensTest, TabStepsOverAListWhoseRowsCanHoldNoStop) {
    const struct {
        const char* name;
        int fieldsFrom;
        int keyboardRow;
        bool factoryTakesKeyboard;
        int rowReached; // -1: the list is stepped over
    } cases[] = {
        {"labels only", ListBetweenControls::kRows, -1, false, -1},
        {"fields far down", 1200, -1, false, 1200},
        {"one row taking the keyboard", ListBetweenControls::kRows, 1000, true, 1000},
    };
    for (const auto& c : cases) {
        auto* screen = new ListBetweenControls;
        screen->fieldsFrom = c.fieldsFrom;
        screen->keyboardRow = c.keyboardRow;
        screen->factoryTakesKeyboard = c.factoryTakesKeyboard;
        window->setRootViewController(screen);
        settle();
        test::Driver driver(window.get());
        test::Driver::activate(window.get());
        screen->table->setContentOffset({0, 4000});
        screen->table->layoutIfNeeded();
        ASSERT_TRUE(driver.tabTo(screen->field)) << c.name;
        screen->rowsAsked = 0;
        screen->scrollsTold = 0;
        driver.press(Qt::Key_Tab);
        QWidget* reached = QApplication::focusWidget();
        if (c.rowReached < 0) {
            EXPECT_EQ(reached, screen->button) << c.name;
            driver.press(Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), screen->field) << c.name;
            EXPECT_EQ(screen->table->contentOffset().y(), 4000) << c.name;
            EXPECT_EQ(screen->scrollsTold, 0) << c.name;
            EXPECT_EQ(screen->rowsAsked, 0) << c.name;
            continue;
        }
        ASSERT_TRUE(reached && screen->table->isAncestorOf(reached)) << c.name;
        ui::TableViewCell* cell = nullptr;
        for (QWidget* w = reached; w && !cell; w = w->parentWidget())
            cell = qobject_cast<ui::TableViewCell*>(w);
        ASSERT_NE(cell, nullptr) << c.name;
        const auto path = screen->table->indexPathForCell(cell);
        EXPECT_EQ(path ? path->row : -1, c.rowReached) << c.name;
        EXPECT_TRUE(test::Driver::reachable(reached)) << c.name;
    }
}

// A screen presented over its context leaves the one below in sight, but not its controls: Tab
// goes round the presented screen's own.
TEST_F(ScreensTest, TabPassesTheControlsOfAScreenCoveredByOnePresentedOverIt) {
    auto* below = screen("A");
    stackWithRoot(below);
    auto* under = new ui::Button(below);
    under->setTitle(QStringLiteral("查询"));
    under->setGeometry(20, 200, 200, 44);
    under->show();
    auto* sheet = screen("S");
    const auto sheetButton = [sheet](const QString& title, int top) {
        auto* b = new ui::Button(sheet);
        b->setTitle(title);
        b->setGeometry(20, top, 200, 44);
    };
    sheetButton(QStringLiteral("确定"), 600);
    sheetButton(QStringLiteral("取消"), 660);
    below->present(sheet, PresentationStyle::OverContext, false);
    settle();
    ASSERT_TRUE(under->isVisible());
    test::Driver driver(window.get());
    test::Driver::activate(window.get());
    for (int i = 0; i < 5; ++i) {
        driver.press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && sheet->isAncestorOf(focused))
            << "Tab " << i << " lands on " << test::Driver::textOf(focused).toStdString();
    }
}

// A window that shows takes the keyboard focus, with a window manager or without one. It holds the
// focus itself, not its first-made control (the footer button, where a Space would act unseen) nor
// a field that would take it without its editing begun: the first Tab goes to the first control as
// a person reads the screen.
TEST_F(ScreensTest, AShownWindowTakesTheFocusAndTabStartsAtItsFirstControlInReadingOrder) {
    ui::Window shown;
    auto* form = screen("F");
    auto* footer = new ui::Button(form);
    footer->setTitle(QStringLiteral("存档送签"));
    footer->setGeometry(20, 700, 200, 44);
    int filed = 0;
    footer->addAction(form, QStringLiteral("file"), [&filed] { ++filed; });
    auto* field = new ui::TextField(form);
    field->setGeometry(20, 120, 200, 44);
    shown.setRootViewController(form);
    shown.show();
    ASSERT_TRUE(test::Driver::waitFor([&shown] { return QApplication::activeWindow() == &shown; }))
        << "the window never took the keyboard focus";
    test::Driver driver(&shown);
    EXPECT_EQ(QApplication::focusWidget(), &shown);
    driver.press(Qt::Key_Space);
    EXPECT_EQ(filed, 0);
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

} // namespace
