#include "HomeFixture.h"

#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/MyTableViewCell.h"
#include "approvers/ContactViewController.h"
#include "info/GongaoViewController.h"
#include "support/Driver.h"
#include "ui/CollectionViewCell.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

#include <QApplication>
#include <QToolButton>

namespace {

class WorkbenchTest : public HomeFixture {
protected:
    GongzuoViewController* showWorkbench() {
        tabs = showTabbar();
        tabs->setSelectedIndex(1);
        settle();
        return qobject_cast<GongzuoViewController*>(stackOf(tabs, 1)->topViewController());
    }
    ui::ViewController* top() {
        settle(1);
        return stackOf(tabs, 1)->topViewController();
    }
    void back() {
        stackOf(tabs, 1)->pop(false);
        settle();
    }

    // The icon cell that shows a name.
    QWidget* icon(const QString& name) {
        QWidget* label = test::Driver(window.get()).find<ui::Label>(name);
        while (label && !qobject_cast<ui::CollectionViewCell*>(label))
            label = label->parentWidget();
        return label;
    }
    // A finger drags the menu up until its end shows.
    void dragToTheEnd(ui::TableView* table) {
        test::Driver driver(window.get());
        for (int drags = 0; drags < 4 && table->contentOffset().y() < table->maxOffset(); ++drags) {
            ASSERT_TRUE(driver.drag(table, {0, -300}));
            settle(1);
        }
        ASSERT_EQ(table->contentOffset().y(), table->maxOffset());
    }
    ui::TabBarController* tabs = nullptr;
};

TEST_F(WorkbenchTest, ShowsTheFourGroupsInOrder) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    EXPECT_EQ(workbench->title(), QStringLiteral("工作台"));
    const QStringList titles{"通用管理", "人事管理", "总务管理", "检修管理"};
    const QList<int> counts{8, 8, 4, 4};
    workbench->tableView()->layoutIfNeeded();
    ASSERT_EQ(workbench->tableView()->numberOfRows(0), 4);
    double firstHeight = 0;
    for (int row = 0; row < 4; ++row) {
        auto* cell = qobject_cast<MyTableViewCell*>(workbench->tableView()->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->titleLabel()->text(), titles[row]);
        EXPECT_EQ(cell->collectionView()->numberOfItems(0), counts[row]);
        const double height = workbench->tableView()->rectForRow({0, row}).height();
        if (row == 0)
            firstHeight = height;
        // Two rows of icons for the first two groups, one for the others.
        EXPECT_DOUBLE_EQ(height, row < 2 ? firstHeight : firstHeight - 375.0 / 4) << row;
    }
}

// In the smallest window each group still shows four icons a row, a quarter of the width each, and
// its row is as high as its icons: no grid scrolls inside its row or hides a row of icons.
TEST_F(WorkbenchTest, InTheSmallestWindowEachGroupShowsAllItsIconsInRowsOfFour) {
    window->resize(320, 568);
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    ui::TableView* table = workbench->tableView();
    table->layoutIfNeeded();
    for (int row = 0; row < 4; ++row) {
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        table->layoutIfNeeded();
        auto* cell = qobject_cast<MyTableViewCell*>(table->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        ui::CollectionView* grid = cell->collectionView();
        const int icons = grid->numberOfItems(0);
        EXPECT_DOUBLE_EQ(table->rectForRow({0, row}).height(),
                         MyTableViewCell::titleHeight + (icons + 3) / 4 * 80.0 + 1)
            << row;
        EXPECT_EQ(grid->maxOffset(), grid->minOffset()) << "the grid of row " << row << " scrolls";
        EXPECT_EQ(grid->frameOfItem({0, 3}), QRectF(240, 0, 80, 80)) << row;
        for (ui::CollectionViewCell* iconCell : grid->visibleCells())
            EXPECT_TRUE(test::Driver::shownWhole(iconCell)) << row;
    }
    test::Driver(window.get()).screenshot(QStringLiteral("workbench-smallest-window"));
}

TEST_F(WorkbenchTest, EveryCodeOpensItsModuleScreen) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    // The address book loads its list as it opens.
    reply("/main/allHREmployee",
          {{"code", 1},
           {"msg", ""},
           {"checkitems", QJsonArray{QJsonObject{{"username", "张伟"}, {"jobnumber", "A1"}}}}});
    struct Case {
        const char* code;
        const char* className;
        bool keepsTabBar;
    };
    const Case cases[] = {
        {"101", "GongaoViewController", true},          {"105", "GongaoViewController", true},
        {"104", "MeetingManagerViewController", false}, {"102", "SalaryInfoViewController", false},
        {"109", "KaoqingViewController", false},        {"110", "TrainingViewController", false},
        {"106", "SampleViewController", false},         {"107", "ZhanbanSendViewController", false},
        {"207", "ScheduleViewController", false},       {"203", "JiabanViewController", false},
        {"204", "ChuqingSendViewController", false},    {"201", "QingjiaSendViewController", false},
        {"205", "ChuchaiViewController", false},        {"206", "ChuchaiyanqiViewController", false},
        {"209", "EmployeeTableViewController", false},  {"208", "ContactViewController", true},
        {"301", "PaicheSendViewController", false},     {"302", "DingpiaoViewController", false},
        {"303", "GzzdViewController", false},           {"103", "QuestionViewController", true},
        {"401", "QieSongdianViewController", false},
    };
    // The workflow entry screens load their first list at once.
    reply(QStringLiteral("/notes2/checkQJForApplyMan"), listReply({}));
    reply(QStringLiteral("/notesjbsq/checkJBSQForApplyMan"), listReply({}));
    reply(QStringLiteral("/notescq/checkCQForApplyMan"), listReply({}));
    reply(QStringLiteral("/notesccd/checkCCQForApplyMan"), listReply({}));
    reply(QStringLiteral("/notesccyq/checkCCYQForApplyMan"), listReply({}));
    reply(QStringLiteral("/notesdp/checkDPForApplyMan"), listReply({}));
    reply(QStringLiteral("/notes/checkGWPCForApplyMan"), listReply({}));
    reply(QStringLiteral("/notesPallet/checkPalletMForDutyMan"), listReply({}));
    for (const Case& c : cases) {
        workbench->openModule(QString::fromLatin1(c.code));
        ui::ViewController* screen = top();
        ASSERT_NE(screen, workbench) << c.code;
        EXPECT_STREQ(screen->metaObject()->className(), c.className) << c.code;
        EXPECT_EQ(tabs->isTabBarHidden(), !c.keepsTabBar) << c.code;
        EXPECT_FALSE(screen->title().isEmpty()) << c.code;
        if (auto* list = qobject_cast<GongaoViewController*>(screen)) {
            const bool head = QString::fromLatin1(c.code) == "101";
            EXPECT_EQ(list->flag, head ? 1 : 2);
            EXPECT_EQ(list->title(), head ? QStringLiteral("总部公告") : QStringLiteral("公司公告"));
        }
        if (auto* book = qobject_cast<ContactViewController*>(screen)) {
            EXPECT_EQ(book->pageflagc, "2");
        }
        back();
    }
    // Module screens that load on opening may report the fake server's answer; none is "not open".
    EXPECT_FALSE(test::Driver::toasts().contains(QStringLiteral("此功能暂未开通")));
}

TEST_F(WorkbenchTest, BlankIconsDoNothingAndUnknownCodesAreNotOpenYet) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    for (const char* code : {"402", "403", "404", "304"}) {
        workbench->openModule(QString::fromLatin1(code));
        EXPECT_EQ(top(), workbench) << code;
    }
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
    for (const char* code : {"108", "202", "", "abc", "20a", "-101", " 101"}) {
        test::Driver::clearToasts();
        workbench->openModule(QString::fromLatin1(code));
        EXPECT_EQ(top(), workbench) << code;
        EXPECT_EQ(test::Driver::toasts(), QStringList{QStringLiteral("此功能暂未开通")})
            << "code '" << code << "'";
    }
}

TEST_F(WorkbenchTest, TappingAnIconPushesWithTheBackTitle) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    workbench->tableView()->layoutIfNeeded();
    auto* group = qobject_cast<MyTableViewCell*>(workbench->tableView()->cellForRow({0, 1}));
    ASSERT_NE(group, nullptr);
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.tap(group->collectionView()->cellForItem({0, 3}))); // "请假"
    ui::ViewController* screen = top();
    EXPECT_STREQ(screen->metaObject()->className(), "QingjiaSendViewController");
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_EQ(workbench->navigationItem()->backTitle(), QStringLiteral("返回"));
    ASSERT_TRUE(driver.tap(QStringLiteral("返回")));
    EXPECT_EQ(top(), workbench);
    EXPECT_FALSE(tabs->isTabBarHidden());
}

// The icon grids fill their rows, so a finger or a wheel on an icon moves the menu, which brings
// the last group out from under the tab bar.
TEST_F(WorkbenchTest, ADragFromAnIconScrollsTheMenu) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    QWidget* power = icon(QStringLiteral("切送电"));
    ASSERT_NE(power, nullptr);
    ASSERT_FALSE(test::Driver::reachable(power)); // under the tab bar at first

    QWidget* leave = icon(QStringLiteral("请假"));
    ASSERT_TRUE(test::Driver::reachable(leave));
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.drag(leave, {0, -300}));
    settle(1);
    EXPECT_GT(workbench->tableView()->contentOffset().y(), 0);
    EXPECT_TRUE(test::Driver::reachable(power));
    driver.screenshot(QStringLiteral("workbench-dragged-from-an-icon"));

    ASSERT_TRUE(driver.tap(power));
    EXPECT_STREQ(top()->metaObject()->className(), "QieSongdianViewController");
}

TEST_F(WorkbenchTest, AWheelOverAnIconScrollsTheMenuAndATapStillOpensIt) {
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    QWidget* power = icon(QStringLiteral("切送电"));
    ASSERT_NE(power, nullptr);
    ASSERT_FALSE(test::Driver::reachable(power));

    ASSERT_TRUE(test::Driver(window.get()).turnWheel(icon(QStringLiteral("出差")), 8));
    EXPECT_GT(workbench->tableView()->contentOffset().y(), 0);
    ASSERT_TRUE(test::Driver::reachable(power));

    // A finger that wobbles within a few points is still a tap.
    ASSERT_TRUE(test::Driver(window.get()).drag(power, {3, -3}));
    settle(1);
    EXPECT_STREQ(top()->metaObject()->className(), "QieSongdianViewController");
}

// The tab bar goes while a pushed screen shows, which gives the menu more room; back on the menu,
// it is where the person left it, its last icon clear of the tab bar.
TEST_F(WorkbenchTest, TheMenuScrolledToItsEndIsThereAgainAfterAPushedScreenIsPopped) {
    window->resize(320, 568);
    auto* workbench = showWorkbench();
    ASSERT_NE(workbench, nullptr);
    ui::TableView* table = workbench->tableView();
    test::Driver driver(window.get());
    ASSERT_NO_FATAL_FAILURE(dragToTheEnd(table));
    const double end = table->contentOffset().y();
    QWidget* power = icon(QStringLiteral("切送电"));
    ASSERT_TRUE(test::Driver::reachable(power));
    ASSERT_TRUE(test::Driver::shownWhole(power));

    ASSERT_TRUE(driver.tap(power));
    EXPECT_STREQ(top()->metaObject()->className(), "QieSongdianViewController");
    ASSERT_TRUE(tabs->isTabBarHidden());
    ASSERT_TRUE(driver.tap(QStringLiteral("返回")));
    ASSERT_EQ(top(), workbench);
    ASSERT_FALSE(tabs->isTabBarHidden());

    EXPECT_EQ(table->contentOffset().y(), end);
    power = icon(QStringLiteral("切送电"));
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(test::Driver::reachable(power));
    EXPECT_TRUE(test::Driver::shownWhole(power));
    EXPECT_LE(power->mapTo(window.get(), QPoint(0, power->height())).y(),
              tabs->tabButton(0)->mapTo(window.get(), QPoint(0, 0)).y())
        << "切送电 runs under the tab bar";
    driver.screenshot(QStringLiteral("workbench-end-after-a-pop"));
}

// The address book keeps the tab bar and a person's screen over it hides the bar, which resizes the
// menu twice while it is covered; back from both, it is where the person left it, in either window.
// The taps on the way are a finger as the window system reports it, with no look at the window in
// between: reading the window lays out what it covers, which the app itself never does.
TEST_F(WorkbenchTest, TheMenuScrolledToItsEndIsThereAgainAfterTwoPushedScreensArePopped) {
    reply("/main/allHREmployee",
          {{"code", 1},
           {"msg", ""},
           {"checkitems", QJsonArray{QJsonObject{{"username", "李梅"}, {"jobnumber", "A7"}}}}});
    for (const QSize size : {QSize(375, 812), QSize(320, 568)}) {
        SCOPED_TRACE(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()).toStdString());
        window->resize(size);
        auto* workbench = showWorkbench();
        ASSERT_NE(workbench, nullptr);
        ui::TableView* table = workbench->tableView();
        test::Driver driver(window.get());
        ASSERT_NO_FATAL_FAILURE(dragToTheEnd(table));
        const double end = table->contentOffset().y();

        const int requests = server.requestCount();
        ASSERT_TRUE(driver.drag(icon(QStringLiteral("通讯录")), {}));
        waitForReplies(requests + 1);
        ASSERT_STREQ(top()->metaObject()->className(), "ContactViewController");
        ASSERT_FALSE(tabs->isTabBarHidden());
        QWidget* row = driver.find(QStringLiteral("李梅"));
        while (row && !qobject_cast<ui::TableViewCell*>(row))
            row = row->parentWidget();
        ASSERT_TRUE(driver.drag(row, {}));
        ASSERT_STREQ(top()->metaObject()->className(), "MyInfoViewController");
        ASSERT_TRUE(tabs->isTabBarHidden());
        ASSERT_TRUE(driver.drag(stackOf(tabs, 1)->navigationBar()->backButton(), {}));
        ASSERT_STREQ(top()->metaObject()->className(), "ContactViewController");
        ASSERT_TRUE(driver.drag(stackOf(tabs, 1)->navigationBar()->backButton(), {}));
        ASSERT_EQ(top(), workbench);

        EXPECT_EQ(table->contentOffset().y(), end);
        QWidget* power = icon(QStringLiteral("切送电"));
        ASSERT_NE(power, nullptr);
        EXPECT_TRUE(test::Driver::reachable(power));
        EXPECT_TRUE(test::Driver::shownWhole(power));
    }
}

} // namespace
