/*
 * Checks the home screen against the fake server. It covers the keys each notice request sends,
 * how failing list replies reach the error callback, the title, the rows and tiles, what each of
 * them opens, and how header refreshes race with late replies. HomeScreenTest's SetUp registers
 * the version query and the three lists, so showHome waits for four replies before reading the
 * first tab's top screen. pushedScreen then reads whatever a tap pushed onto that tab. The older
 * HomeTableViewController and readCategories close the file.
 */
#include "HomeFixture.h"

#include "app/home/Categorycy.h"
#include "app/home/HLableViewCell.h"
#include "app/home/HomeTableViewController.h"
#include "app/home/HomeVIPCell.h"
#include "app/home/HomeVipCategoriesCell.h"
#include "app/home/HomeVipHeaderView.h"
#include "app/home/VipCategoryCell.h"
#include "app/web/WebViewController.h"
#include "info/GongaoViewController.h"
#include "info/NoticeModel.h"
#include "support/Driver.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/CollectionViewCell.h"
#include "ui/Label.h"

#include <QTemporaryFile>

namespace {

class HomeScreenTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        reply("/main/QueryVersion", {{"code", 1}, {"version", QJsonObject{{"v_number", 1}}}});
        // Only the first headquarters notice has an address. Four entries are one more than the
        // three rows shown, which the list test relies on.
        reply("/main/notesreceiveZbgg",
              listReply({gongao("总部一", "http://127.0.0.1:1/a1"), gongao("总部二", ""),
                         gongao("总部三", ""), gongao("总部四", "")}));
        reply("/main/notesreceiveGsgg", listReply({gongao("公司一", "http://127.0.0.1:1/g1")}));
        reply("/main/notesreceiveQuestion", listReply({question("问卷一", "http://127.0.0.1:1/q?id=1"),
                                                       question("问卷二", "http://127.0.0.1:1/q")}));
    }

    HomeVIPController* showHome() {
        tabs = showTabbar();
        waitForReplies(4);
        return qobject_cast<HomeVIPController*>(stackOf(tabs, 0)->topViewController());
    }
    // Lays out first so the cell exists. A missing cell yields "<no cell>", which matches no
    // expected text, so the check fails instead of crashing.
    static QString rowText(HomeVIPController* home, int section, int row) {
        home->tableView()->layoutIfNeeded();
        auto* cell = qobject_cast<HomeVIPCell*>(home->tableView()->cellForRow({section, row}));
        return cell ? cell->subLabel()->text() : QStringLiteral("<no cell>");
    }
    ui::ViewController* pushedScreen() {
        // One second of virtual time lets a push transition finish. If nothing was pushed, the
        // home screen itself comes back.
        settle(1);
        return stackOf(tabs, 0)->topViewController();
    }

    ui::TabBarController* tabs = nullptr;
    test::Driver driver;
};

TEST_F(HomeScreenTest, NoticeRequestsSendTheirOwnKeysAndTheUsersSession) {
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    const auto zbgg = server.lastRequest(api("/main/notesreceiveZbgg"));
    const auto gsgg = server.lastRequest(api("/main/notesreceiveGsgg"));
    const auto question = server.lastRequest(api("/main/notesreceiveQuestion"));
    ASSERT_TRUE(zbgg && gsgg && question);
    struct Case {
        const test::RecordedRequest& request;
        QJsonObject expected;
    };
    // The headquarters and questionnaire lists name a database, a view and a server. The company
    // list sends the job number, the dept value as costCenter, and the ou1 value as companyString,
    // all from the fixture's user.
    const Case cases[] = {
        {*zbgg,
         {{"db", "APDB01/zbbbs/xZkxzb-ZkBBS.NSF"},
          {"db_vw", "vw-ByZBComposeDateALLForAPP"},
          {"server", "127.0.0.1"}}},
        {*gsgg,
         {{"empno", "A10023"},
          {"db_vw", "vw-ByZBComposeDateALLForAPP"},
          {"costCenter", "C1020"},
          {"companyString", QStringLiteral("华东制造")}}},
        {*question,
         {{"db", "APDB/report/Questionnaire.nsf"}, {"db_vw", "vw-ProjectByName1"}, {"server", "127.0.0.1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.request.contentType.startsWith("application/json")) << c.request.path.toStdString();
        const QJsonObject body = c.request.jsonObject();
        // Only the listed keys are compared, so extra fields in a body never fail a case.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(body.value(it.key()), it.value())
                << c.request.path.toStdString() << " " << it.key().toStdString();
        // Every list also carries the session's mobile and token from SetUp.
        EXPECT_EQ(body.value("mobile").toString(), "13800138001");
        EXPECT_EQ(body.value("token").toString(), "tok-1");
    }
}

TEST_F(HomeScreenTest, NoticeRepliesWithoutUsableEntriesFailWithDataError) {
    struct Case {
        const char* name;
        QJsonObject reply;
        int successes;
        qint64 code;
    };
    // The counts show which callback ran. An empty list still succeeds once. A null or absent
    // list, or a questionnaire without url1, fails with -1 and the data-error message. A server
    // code other than 1 passes through unchanged, here 9.
    const Case cases[] = {
        {"empty list", listReply({}), 1, 0},
        {"null list", {{"code", 1}, {"checkitems", QJsonValue::Null}}, 0, -1},
        {"no list", {{"code", 1}}, 0, -1},
        {"questionnaire without url1",
         listReply({QJsonObject{{"applydate", "d"}, {"id", "i"}, {"key", "k"}, {"project", "p"}}}), 0, -1},
        {"signed in elsewhere", {{"code", 9}, {"msg", QStringLiteral("已在其他设备登录")}}, 0, 9},
    };
    for (const Case& c : cases) {
        // Each case replaces the previous case's reply on the same path before fetching.
        reply("/main/notesreceiveQuestion", c.reply);
        int successes = 0;
        qint64 code = 0;
        QString message;
        QObject context; // goes before the locals the callbacks write
        fetchQuestionList(
            "db", "vw", "srv", [&](const QList<Question>&) { ++successes; },
            [&](qint64 failed, const QString& text) {
                code = failed;
                message = text;
            },
            &context);
        // Waits in real time for either callback, whichever comes first.
        ASSERT_TRUE(test::spinUntil([&] { return successes > 0 || code != 0; })) << c.name;
        EXPECT_EQ(successes, c.successes) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        if (c.code == -1) {
            EXPECT_EQ(message, QStringLiteral("数据错误!!!")) << c.name;
        }
    }
}

TEST_F(HomeScreenTest, TitleShowsTheCompanyMarkedOnTheTestServer) {
    struct Case {
        bool testServer;
        std::optional<QString> company;
        QString title;
    };
    // The title is ou1 followed by the marker when the test flag is on. With no ou1 only the
    // marker is left, and with neither flag nor ou1 the title is empty.
    const Case cases[] = {
        {false, QStringLiteral("华东制造"), QStringLiteral("华东制造")},
        {true, QStringLiteral("华东制造"), QStringLiteral("华东制造(测试系统)")},
        {true, std::nullopt, QStringLiteral("(测试系统)")},
        {false, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        setIsTestServer(c.testServer);
        User::shared().setOu1(c.company);
        // A new controller per case computes its title from this case's flag and user. Setting it
        // as the root replaces the previous case's stack.
        auto* home = new HomeVIPController;
        window->setRootViewController(new ui::NavigationController(home));
        settle();
        EXPECT_EQ(home->title(), c.title) << c.testServer << " " << c.company.value_or("-").toStdString();
    }
}

TEST_F(HomeScreenTest, ListsShowTheFirstThreeEntriesAndOpenThemAsWebPages) {
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    // The fourth headquarters notice never shows, since the section has three rows. The single
    // company notice leaves its second row as an empty placeholder.
    EXPECT_EQ(rowText(home, 1, 0), QStringLiteral("总部一"));
    EXPECT_EQ(rowText(home, 1, 2), QStringLiteral("总部三"));
    EXPECT_EQ(home->tableView()->numberOfRows(1), 3);
    EXPECT_EQ(rowText(home, 2, 0), QStringLiteral("公司一"));
    EXPECT_EQ(rowText(home, 2, 1), QString());
    EXPECT_EQ(rowText(home, 3, 1), QStringLiteral("问卷二"));

    // An empty row does nothing.
    home->openListItem({2, 1});
    EXPECT_EQ(pushedScreen(), home);

    // The first headquarters notice has an address, so it opens as a web page pushed with the
    // bottom bar hidden.
    home->openListItem({1, 0});
    auto* page = qobject_cast<WebViewController*>(pushedScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), "http://127.0.0.1:1/a1");
    EXPECT_TRUE(page->hidesBottomBarWhenPushed());
    EXPECT_TRUE(tabs->isTabBarHidden());
    // Pops without animation, and settle lets the home screen come back before the next open.
    stackOf(tabs, 0)->pop(false);
    settle();

    // The questionnaire address is url1 with the username, ou1 and ou2 from SetUp appended,
    // percent-encoded.
    home->openListItem({3, 1});
    page = qobject_cast<WebViewController*>(pushedScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(),
              QStringLiteral("http://127.0.0.1:1/q?username=%E5%BC%A0%E4%BC%9F&ou1=%E5%8D%8E%E4%B8%9C%E5%88%"
                             "B6%E9%80%A0&ou2=%E6%80%BB%E8%A3%85%E4%B8%80%E5%8E%82"));
}

// A row's subject ends inside the screen, so a long one is shortened where a person sees its end
// and not cut off by the screen's edge.
TEST_F(HomeScreenTest, ALongSubjectStaysInsideItsRow) {
    // Replaces the SetUp reply before showHome, so the opening load already brings the long
    // subject.
    reply("/main/notesreceiveZbgg",
          listReply({gongao("关于二〇二六年第二季度总装一厂与涂装车间设备检修停电安排的补充通知", "")}));
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    home->tableView()->layoutIfNeeded();
    auto* cell = qobject_cast<HomeVIPCell*>(home->tableView()->cellForRow({1, 0}));
    ASSERT_NE(cell, nullptr);
    const QRect label = cell->subLabel()->geometry();
    // right() is inclusive, so the last pixel inside the parent is width - 1.
    EXPECT_LE(label.right(), cell->subLabel()->parentWidget()->width() - 1);
    EXPECT_TRUE(test::Driver(window.get()).everyTextFits());
}

// In the smallest window the eight tiles keep four columns across its width, and a finger moves the
// page so that the questionnaires come up above the tab bar and open.
TEST_F(HomeScreenTest, InTheSmallestWindowTheTilesFitAndAFingerBringsUpTheQuestionnaires) {
    window->resize(320, 568);
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    home->tableView()->layoutIfNeeded();
    auto* tilesCell = qobject_cast<HomeVipCategoriesCell*>(home->tableView()->cellForRow({0, 0}));
    ASSERT_NE(tilesCell, nullptr);
    // Item 7 is the eighth tile. At 80 by 80, four columns across 320 and filled column by column,
    // it lands in column 3, row 1: x = 3 × 80 = 240 and y = 80, flush with the right edge.
    EXPECT_EQ(tilesCell->collectionView()->frameOfItem({0, 7}), QRectF(240, 80, 80, 80));
    for (ui::CollectionViewCell* tile : tilesCell->collectionView()->visibleCells())
        EXPECT_TRUE(test::Driver::shownWhole(tile));

    test::Driver driver(window.get());
    EXPECT_TRUE(driver.everyPartScrollsIntoView());
    // Dragging the tiles up 300 points moves the page until the last questionnaire row is clear of
    // the tab bar.
    ASSERT_TRUE(driver.drag(tilesCell, {0, -300}));
    settle(1);
    home->tableView()->layoutIfNeeded();
    auto* last = home->tableView()->cellForRow({3, 1});
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(test::Driver::reachable(last));
    driver.screenshot(QStringLiteral("home-smallest-window-scrolled"));
    ASSERT_TRUE(driver.tap(last));
    auto* page = qobject_cast<WebViewController*>(pushedScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->url().startsWith(QStringLiteral("http://127.0.0.1:1/q")));
}

TEST_F(HomeScreenTest, QuestionnaireAddressEncodesEachUserValue) {
    // The username holds &, = and a space, and ou2 holds +. Each must be percent-encoded so it
    // cannot split the query. The absent ou1 becomes an empty value.
    User::shared().setUsername(QStringLiteral("a&b=c d"));
    User::shared().setOu1(std::nullopt);
    User::shared().setOu2(QStringLiteral("x+y"));
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/q?id=1", "http://h/q?id=1&username=a%26b%3Dc%20d&ou1=&ou2=x%2By"},
        // Without a query of its own, and with a fragment: the values still land in the query.
        {"http://h/q", "http://h/q?username=a%26b%3Dc%20d&ou1=&ou2=x%2By"},
        {"http://h/q?id=1#part", "http://h/q?id=1&username=a%26b%3Dc%20d&ou1=&ou2=x%2By#part"},
    };
    // questionnaireAddress is static and reads the shared User, so the values set above shape
    // every expected address.
    for (const auto& [url1, address] : cases)
        EXPECT_EQ(HomeVIPController::questionnaireAddress(url1).toStdString(), address) << url1;
}

TEST_F(HomeScreenTest, HeaderRefreshSpinsUntilItsOwnReplyAndKeepsOnlyTheLatestList) {
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    auto* header = qobject_cast<HomeVipHeaderView*>(home->tableView()->headerView(1));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("总部公告"));

    // held() keeps the reply back until release, so the spinner and the hidden more-button can be
    // checked while the request is in flight.
    server.reply(api("/main/notesreceiveZbgg"),
                 test::FakeReply::json(listReply({gongao("新公告", "")})).held());
    ASSERT_TRUE(driver.tap(header->moreBtn()));
    EXPECT_TRUE(header->indicator()->isAnimating());
    EXPECT_TRUE(header->moreBtn()->isHidden());
    ASSERT_TRUE(server.waitForHeld(api("/main/notesreceiveZbgg")));
    server.release(api("/main/notesreceiveZbgg"));
    // Five requests: the four of the opening load plus this refresh.
    waitForReplies(5);
    EXPECT_EQ(rowText(home, 1, 0), QStringLiteral("新公告"));
    // The refresh replaces the whole list, so the one new entry leaves the second row empty.
    EXPECT_EQ(rowText(home, 1, 1), QString());
    // Fetched again because the reload can hand out a new header view.
    header = qobject_cast<HomeVipHeaderView*>(home->tableView()->headerView(1));
    EXPECT_FALSE(header->moreBtn()->isHidden());
    EXPECT_FALSE(header->indicator()->isAnimating());

    // A failed refresh stops the spinner and keeps the rows.
    reply("/main/notesreceiveGsgg", {{"code", 0}, {"msg", "busy"}});
    auto* companyHeader = qobject_cast<HomeVipHeaderView*>(home->tableView()->headerView(2));
    ui::RunLoop::advance(3);
    ASSERT_TRUE(driver.tap(companyHeader->moreBtn()));
    waitForReplies(6);
    companyHeader = qobject_cast<HomeVipHeaderView*>(home->tableView()->headerView(2));
    EXPECT_FALSE(companyHeader->moreBtn()->isHidden());
    EXPECT_EQ(rowText(home, 2, 0), QStringLiteral("公司一"));
    // The failed refresh shows no toast.
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
}

TEST_F(HomeScreenTest, ALateReplyOfTheOpeningLoadDoesNotReplaceARefreshedList) {
    // Holds the opening load's questionnaire reply so that a refresh can overtake it.
    server.reply(api("/main/notesreceiveQuestion"),
                 test::FakeReply::json(listReply({question("旧问卷", "http://h/q")})).held());
    tabs = showTabbar();
    ASSERT_TRUE(server.waitForHeld(api("/main/notesreceiveQuestion")));
    auto* home = qobject_cast<HomeVIPController*>(stackOf(tabs, 0)->topViewController());
    reply("/main/notesreceiveQuestion", listReply({question("新问卷", "http://h/q")}));
    home->refreshSection(3);
    ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api("/main/notesreceiveQuestion")) == 2; }));
    // One unsettled request means the refresh is handled and only the held opening request
    // remains.
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 1; })); // only the held one
    settle();
    EXPECT_EQ(rowText(home, 3, 0), QStringLiteral("新问卷"));

    server.release(api("/main/notesreceiveQuestion"));
    // The late reply has reached the app (its completion ran) before we look for its effect.
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    settle();
    // The older reply arrives after the refresh and must be dropped, so the row still shows the
    // refreshed list.
    EXPECT_EQ(rowText(home, 3, 0), QStringLiteral("新问卷"));
}

TEST_F(HomeScreenTest, TilesOpenTheScreenOfTheirPosition) {
    auto* home = showHome();
    ASSERT_NE(home, nullptr);
    struct Case {
        int index;
        const char* className;
        bool hidesBar;
    };
    // Positions 0 and 2 both open the notice list, told apart by flag 1 or 2 and by the title. The
    // notice lists keep the tab bar, and every other screen hides it.
    const Case cases[] = {
        {0, "GongaoViewController", false},    {1, "ScheduleViewController", true},
        {2, "GongaoViewController", false},    {3, "JiabanViewController", true},
        {4, "SalaryInfoViewController", true}, {5, "ChuqingSendViewController", true},
        {6, "KaoqingViewController", true},    {7, "QingjiaSendViewController", true},
    };
    home->tableView()->layoutIfNeeded();
    auto* tilesCell = qobject_cast<HomeVipCategoriesCell*>(home->tableView()->cellForRow({0, 0}));
    ASSERT_NE(tilesCell, nullptr);
    auto* grid = tilesCell->collectionView();
    for (const Case& c : cases) {
        ASSERT_TRUE(driver.tap(grid->cellForItem({0, c.index}))) << c.index;
        ui::ViewController* screen = pushedScreen();
        ASSERT_NE(screen, home) << c.index;
        EXPECT_STREQ(screen->metaObject()->className(), c.className) << c.index;
        EXPECT_EQ(screen->hidesBottomBarWhenPushed(), c.hidesBar) << c.index;
        if (auto* list = qobject_cast<GongaoViewController*>(screen)) {
            EXPECT_EQ(list->flag, c.index == 0 ? 1 : 2);
            EXPECT_EQ(list->title(), c.index == 0 ? QStringLiteral("总部公告") : QStringLiteral("公司公告"));
        }
        stackOf(tabs, 0)->pop(false);
        settle();
    }
    // Tiles fill the grid column by column.
    const QRectF first = grid->frameOfItem({0, 0});
    EXPECT_EQ(grid->frameOfItem({0, 1}).topLeft(), QPointF(first.left(), first.bottom()));
    EXPECT_EQ(grid->frameOfItem({0, 2}).topLeft(), QPointF(first.right(), first.top()));
    // 93.75 is a quarter of 375, so four columns span the grid's width.
    EXPECT_DOUBLE_EQ(first.width(), 93.75);

    // An address wins over the position.
    home->openCategory(3, QStringLiteral("http://127.0.0.1:1/tile"), QStringLiteral("工具"));
    auto* page = qobject_cast<WebViewController*>(pushedScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QStringLiteral("工具"));
}

TEST_F(HomeScreenTest, OlderHomeOpensOnlyItsThreeScreensAndKeepsItsPlaceholderRows) {
    auto* older = new HomeTableViewController;
    auto* navigation = new ui::NavigationController(older);
    window->setRootViewController(navigation);
    // The older home sends a single request, so one reply is all that is waited for.
    waitForReplies(1);
    EXPECT_EQ(older->title(), QStringLiteral("华东制造"));
    // All four headquarters entries from SetUp are kept here, not only three.
    EXPECT_EQ(older->gongao().size(), 4);
    // These positions are not open yet, and each shows the same toast. Clearing the history before
    // each tap lets every check see only its own toast.
    for (int item : {2, 4, 5, 6, 7}) {
        test::Driver::clearToasts();
        ASSERT_TRUE(driver.tap(older->collectionView()->cellForItem({0, item}))) << item;
        settle();
        EXPECT_EQ(test::Driver::toasts(), QStringList{QStringLiteral("此功能暂未开通")}) << item;
    }
    older->tableViewb()->layoutIfNeeded();
    auto* row = qobject_cast<HLableViewCell*>(older->tableViewb()->cellForRow({0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("这里是公告标题。。。。。。"));
    older->tableViewa()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(older->tableViewa()->cellForRow({0, 1})));
    // The toast counts rows from 1, so row index 1 reads as the second row.
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("点击了第2行"));
    // Positions 0, 1 and 3 push a screen, which is popped before the next tap.
    for (int item : {0, 1, 3}) {
        ASSERT_TRUE(driver.tap(older->collectionView()->cellForItem({0, item}))) << item;
        settle(1);
        EXPECT_NE(navigation->topViewController(), older) << item;
        navigation->pop(false);
        settle();
    }
}

// The older home lays out by the window's width: four tiles a row, each whole inside the window,
// and the picture, the grid and the lists follow a person who resizes the window.
TEST_F(HomeScreenTest, OlderHomeKeepsToTheWindowsWidth) {
    window->resize(320, 568);
    auto* older = new HomeTableViewController;
    window->setRootViewController(new ui::NavigationController(older));
    waitForReplies(1);
    // Shrinking, growing and shrinking again shows the layout follows both ways. 320 goes with
    // height 568, and 375 with 812.
    for (const int width : {320, 375, 320}) {
        window->resize(width, width == 320 ? 568 : 812);
        settle();
        EXPECT_EQ(older->collectionView()->width(), width);
        EXPECT_EQ(older->tableViewa()->width(), width);
        older->collectionView()->layoutIfNeeded();
        for (ui::CollectionViewCell* tile : older->collectionView()->visibleCells())
            EXPECT_TRUE(test::Driver::shownWhole(tile)) << width;
        EXPECT_EQ(older->collectionView()->visibleCells().size(), 8) << width;
    }
}

TEST(HomeCategoriesTest, ReadsTheResourceAndRefusesBrokenFiles) {
    const auto tiles = readCategories();
    ASSERT_TRUE(tiles.has_value());
    ASSERT_GE(tiles->size(), 8);
    for (const Categorycy& tile : *tiles) {
        EXPECT_FALSE(tile.imageicon.value_or("").isEmpty());
        EXPECT_FALSE(tile.labeltext.value_or("").isEmpty());
    }
    // A missing file gives no value, instead of an empty list.
    EXPECT_FALSE(readCategories(QStringLiteral("/nonexistent/categorycy.json")).has_value());

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Valid JSON whose entry readCategories does not accept is refused just like a missing file.
    file.write(R"([{"pic": "a.png", "name": 3}])");
    // Flushed so the content is on disk when the file is read back by name.
    file.flush();
    EXPECT_FALSE(readCategories(file.fileName()).has_value());
}

} // namespace
