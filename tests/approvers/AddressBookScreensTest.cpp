/*
 * Tests the address book screen and the agent picker against the fake server. Each test scripts
 * the replies for `/main/allHREmployee` before the screen asks, pushes a freshly instantiated
 * screen, and waits on the server's cumulative request count before it checks anything. The cases
 * cover failed or malformed refreshes, the signed-in-elsewhere reply, a stale reply racing a newer
 * one, keyboard focus through the search bar and the band of picked names, and the download the
 * agent picker keeps between pickers.
 */
#include "ApproverScreensFixture.h"

#include "app/settings/MyInfoViewController.h"
#include "approvers/AgentKYPViewController.h"
#include "approvers/ChangyongDataModel.h"
#include "approvers/ContactViewController.h"
#include "support/UndeletableSecretStore.h"
#include "ui/Button.h"
#include "ui/SearchBar.h"
#include "ui/SectionIndexBar.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QScrollBar>

using test::FakeReply;

// Adds helpers that push the two screens configured the way an opener would, plus a reader of the
// names the table actually shows.
class AddressBookScreensTest : public ApproverScreensFixture {
protected:
    // With pageflagc "2" and no delegate, the screen shows "更新数据" on its right button and has no
    // band of picked names. Leaving pageflagc unset instead gives picking mode.
    ContactViewController* openBook(const QString& pageflagc) {
        auto* book = mainStoryboard().instantiateAs<ContactViewController>("ContactViewController");
        book->pageflagc = pageflagc;
        book->delegate = nullptr;
        return push(book);
    }
    // The opener is the delegate, so each pick handed back lands in `opener->delegates` as a name
    // and typeflag pair.
    AgentKYPViewController* openAgentPicker(const QString& typeflag) {
        auto* picker = mainStoryboard().instantiateAs<AgentKYPViewController>("AgentKYPViewController");
        picker->delegate = opener;
        picker->typeflag = typeflag;
        return push(picker);
    }
    // Only rows near the viewport have cells, so each row is scrolled to the top and laid out
    // before its cell is read. A row without a cell reads as "?". Names come in section order,
    // then row order.
    static QStringList shownNames(ui::TableView* table) {
        QStringList names;
        for (int s = 0; s < table->numberOfSections(); ++s)
            for (int r = 0; r < table->numberOfRows(s); ++r) {
                table->scrollToRow({s, r}, ui::TableView::ScrollPosition::Top);
                table->layoutIfNeeded();
                auto* cell = qobject_cast<AddressTableViewCell*>(table->cellForRow({s, r}));
                names << (cell ? cell->username->text() : "?");
            }
        return names;
    }
};

TEST_F(AddressBookScreensTest, RepliesThatGiveNoListShowWhyAndKeepTheLists) {
    const struct {
        const char* name;
        FakeReply reply;
        QString toast; // empty: the empty-list alert instead
    } cases[] = {
        {"connection lost", FakeReply::connectionDropped(), "网络错误!"},
        {"not JSON", FakeReply::raw("<html>busy</html>"), "网络错误!"},
        {"not an object", FakeReply::raw("[1,2]", "application/json"), "返回数据错误"},
        {"no usable code", FakeReply::json(QJsonObject{{"msg", "x"}}), "返回数据错误"},
        {"refused", FakeReply::json(QJsonObject{{"code", 0}, {"msg", "查询失败"}}), "查询失败"},
        {"no checkitems", FakeReply::json(QJsonObject{{"code", 1}}), "数据错误!!!"},
        {"a job number as a number",
         FakeReply::json(QJsonObject{{"code", 1}, {"checkitems", QJsonArray{QJsonObject{{"jobnumber", 5}}}}}),
         "数据错误!!!"},
        {"checkitems not a list", FakeReply::json(QJsonObject{{"code", 1}, {"checkitems", "x"}}),
         "数据错误!!!"},
        {"empty list", FakeReply::json(staffReply({})), ""},
    };
    // The server's request count never resets between cases. Each case makes two requests, the
    // load and the refresh, so the counter is bumped twice per case.
    int requests = 0;
    for (const auto& c : cases) {
        test::Driver::clearToasts();
        // `replyOnce` answers only the next request. The first load therefore gets the six-person
        // list, and the case's reply goes to the refresh queued below.
        server.replyOnce(api("/main/allHREmployee"), FakeReply::json(staffReply(smallStaff())));
        auto* book = openBook("2");
        waitForReplies(++requests);
        ASSERT_EQ(book->addressSource().size(), 6) << c.name;
        server.replyOnce(api("/main/allHREmployee"), c.reply);
        // Refreshing asks for confirmation first. The reply is only requested once "确认" is tapped.
        ASSERT_TRUE(driver.tap(book->rightBarButton())) << c.name; // "更新数据"
        settle();
        ASSERT_NE(driver.alert(), nullptr) << c.name;
        EXPECT_EQ(driver.alert()->message(), "更新数据将会花费较长时间,是否进行更新?");
        ASSERT_TRUE(driver.tapAlertAction("确认"));
        waitForReplies(++requests);
        EXPECT_FALSE(busy(book)) << c.name;
        // An empty toast marks the empty-list case. It alone clears the lists and raises an alert;
        // every failure keeps the six persons already loaded.
        if (c.toast.isEmpty()) {
            ASSERT_NE(driver.alert(), nullptr) << c.name;
            EXPECT_EQ(driver.alert()->message(), "数据源不能为空");
            EXPECT_TRUE(book->indexDataSource().isEmpty());
            EXPECT_EQ(book->tableView()->numberOfSections(), 0);
            driver.tapAlertAction("确定");
        } else {
            EXPECT_EQ(test::Driver::lastToast(), c.toast) << c.name;
            EXPECT_EQ(book->addressSource().size(), 6) << c.name;
        }
        // Each case pops its screen, so the next one starts from a fresh load.
        navigation->pop(false);
        settle();
    }
}

TEST_F(AddressBookScreensTest, SignedInElsewhereClearsTheSessionAndStaysOpen) {
    // Code 9 makes the screen clear the session but stay where it is with no alert. The checks on
    // the sent parameters show what the fixture's signed-in user adds to the request.
    reply("/main/allHREmployee", {{"code", 9}, {"msg", "账号在其他设备登录"}});
    auto* book = openBook("2");
    waitForReplies(1);
    EXPECT_EQ(test::Driver::lastToast(), "账号在其他设备登录");
    EXPECT_FALSE(User::shared().token().has_value());
    EXPECT_EQ(User::shared().islogin(), "false");
    EXPECT_EQ(top(), book);
    EXPECT_EQ(driver.alert(), nullptr);
    const auto sent = server.lastRequest(api("/main/allHREmployee"));
    EXPECT_EQ(sent->param("verson"), "ios");
    EXPECT_EQ(sent->param("mobile"), "13800138001");
    EXPECT_EQ(sent->param("token"), "tok-1");
    EXPECT_FALSE(sent->hasParam("PhoneAppType"));
}

TEST_F(AddressBookScreensTest, SignedInElsewhereWithATokenTheStoreKeepsSaysSo) {
    // A store that refuses deletion keeps the token. The screen then warns with an alert that
    // signing out failed.
    ui::SecureStore::useBackend(std::make_unique<test::UndeletableSecretStore>());
    User::resetShared();
    User::shared().setToken(QStringLiteral("tok-1"));
    reply("/main/allHREmployee", {{"code", 9}, {"msg", "账号在其他设备登录"}});
    auto* book = openBook("2");
    waitForReplies(1);
    EXPECT_EQ(test::Driver::lastToast(), "账号在其他设备登录");
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "退出登录失败");
    EXPECT_EQ(driver.alert()->message(), "无法清除本机保存的登录信息，请稍后重试");
    EXPECT_EQ(User::shared().token(), "tok-1") << "kept where the store keeps it";
    EXPECT_EQ(top(), book);
}

TEST_F(AddressBookScreensTest, OnlyTheNewestLoadFillsTheLists) {
    // Both replies are held until released. The initial load and the confirmed refresh are
    // therefore in flight together.
    server.replyOnce(api("/main/allHREmployee"), FakeReply::json(staffReply(smallStaff())).held());
    server.replyOnce(api("/main/allHREmployee"), FakeReply::json(staffReply({person("新人", "N1")})).held());
    auto* book = openBook("2");
    ASSERT_TRUE(server.waitForHeld(api("/main/allHREmployee"), 1));
    ASSERT_TRUE(driver.tap(book->rightBarButton()));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    ASSERT_TRUE(server.waitForHeld(api("/main/allHREmployee"), 2));
    // Both replies are released at once, so the older six-person answer may arrive after the newer
    // one. The lists must still end with only the newer single person.
    server.releaseAll();
    // The test waits for both replies to be sent and handled. Otherwise it could pass only because
    // the older reply had not yet arrived.
    ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() >= 2; }));
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    ASSERT_EQ(book->addressSource().size(), 1);
    EXPECT_EQ(book->addressSource().first().nameText(), "新人");
    EXPECT_FALSE(busy(book));
}

// Tab passes the list of persons without scrolling it: the list stays where the person left it, its
// delegate hears of no scroll (which would end the search's editing), and the search stays as
// typed, both ways.
TEST_F(AddressBookScreensTest, TabPassesTheListOfPersonsWithoutScrollingIt) {
    // 2000 persons make the list tall enough for an offset of 3000.
    QJsonArray staff;
    for (int i = 0; i < 2000; ++i)
        staff.append(person(QStringLiteral("张%1").arg(i), QStringLiteral("A%1").arg(i)));
    reply("/main/allHREmployee", staffReply(staff));
    auto* book = openBook("2");
    waitForReplies(1);
    test::Driver::activate(window.get());
    ui::SearchBar* search = book->searchBar();
    ASSERT_TRUE(driver.tap(search->textField()));
    ASSERT_TRUE(driver.type(search->textField(), "张"));
    settle();
    ASSERT_TRUE(book->isSearch());
    ui::TableView* table = book->tableView();
    table->setContentOffset({0, 3000}); // as a drag, which ends the editing
    table->layoutIfNeeded();
    // Setting the offset ended the editing, so the field is tapped again to resume the search.
    ASSERT_TRUE(driver.tap(search->textField()));
    // The Tab chain starts from the cancel button. The next Tab must leave the search bar and pass
    // over the list.
    ASSERT_TRUE(driver.tabTo(search->cancelButton()));
    int scrolls = 0;
    // Any scroll signal from here on would mean Tab moved the list.
    QObject::connect(table, &ui::ScrollView::didScroll, table, [&scrolls] { ++scrolls; });
    const QList<ui::TableViewCell*> cells = table->visibleCells();

    driver.press(Qt::Key_Tab);
    // Tab from the cancel button skips the list and lands in the navigation bar.
    QWidget* afterList = QApplication::focusWidget();
    EXPECT_TRUE(afterList && navigation->navigationBar()->isAncestorOf(afterList));
    driver.press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), search->cancelButton());
    EXPECT_EQ(table->contentOffset().y(), 3000);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(table->visibleCells(), cells);
    EXPECT_EQ(search->text(), QStringLiteral("张"));
    EXPECT_TRUE(book->isSearch());
    EXPECT_TRUE(search->showsCancelButton());
}

TEST_F(AddressBookScreensTest, BrowsingGroupsSearchesAndOpensDetails) {
    reply("/main/allHREmployee", staffReply(smallStaff()));
    auto* book = openBook("2");
    waitForReplies(1);
    EXPECT_EQ(book->title(), "通讯录");
    EXPECT_EQ(book->rightBarButton()->title(), "更新数据");
    EXPECT_EQ(book->textview(), nullptr);
    ui::TableView* table = book->tableView();
    EXPECT_EQ(table->sectionIndexBar()->isVisible(), true);
    // The six persons of `smallStaff` fall into four sections. The one with no name shows an empty
    // label, and a row shows no mark by default.
    EXPECT_EQ(shownNames(table), QStringList({"David Chen", "王建国", "无工号", "张伟", "赵敏", ""}));
    EXPECT_EQ(markOf(table, {0, 0}), "");
    driver.screenshot("approvers-address-book");

    ui::SearchBar* search = book->searchBar();
    ASSERT_TRUE(driver.tap(search->textField()));
    EXPECT_TRUE(search->showsCancelButton());
    EXPECT_EQ(search->cancelButtonTitle(), " 取 消 ");
    // The initials "ZM" find 赵敏. While searching, the section index and the headers are gone.
    ASSERT_TRUE(driver.type(search->textField(), "ZM"));
    settle();
    EXPECT_TRUE(book->isSearch());
    EXPECT_EQ(shownNames(table), QStringList({"赵敏"}));
    EXPECT_FALSE(table->sectionIndexBar()->isVisible());
    EXPECT_EQ(table->headerView(0), nullptr);
    driver.screenshot("approvers-address-book-search");

    ASSERT_TRUE(driver.tap(search->cancelButton()));
    settle();
    EXPECT_FALSE(book->isSearch());
    EXPECT_EQ(search->text(), "");
    EXPECT_TRUE(table->sectionIndexBar()->isVisible());
    EXPECT_EQ(table->numberOfSections(), 4);

    // Section 2 holds 张伟 then 赵敏, so row {2, 1} is 赵敏.
    tapRow(table, {2, 1}); // 赵敏
    auto* detail = qobject_cast<MyInfoViewController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->shownValues(), QStringList({"赵敏", "华南电子", "厂长室", "A10003", "", "", ""}));
}

TEST_F(AddressBookScreensTest, PickingWithoutADelegateSavesAndCloses) {
    reply("/main/allHREmployee", staffReply(smallStaff()));
    auto* book = mainStoryboard().instantiateAs<ContactViewController>("ContactViewController");
    // In picking mode the right button becomes "选择", and the update action moves to
    // `rightBarButtonr`.
    push(book); // the opener set nothing: picking mode
    waitForReplies(1);
    EXPECT_EQ(book->rightBarButton()->title(), "选择");
    EXPECT_EQ(book->rightBarButtonr()->title(), "更新数据");
    tapRow(book->tableView(), {2, 0});
    driver.screenshot("approvers-address-book-pick");
    ASSERT_TRUE(driver.tap(book->rightBarButton()));
    settle();
    // Choosing pops back to the opener and saves the pick. A freshly loaded `ChangyongDataModel`
    // reads it back.
    EXPECT_EQ(top(), opener);
    ChangyongDataModel saved;
    saved.load();
    ASSERT_EQ(saved.changyongList.size(), 1);
    EXPECT_EQ(saved.changyongList.first().nameText(), "张伟");
}

// In picking mode the band of picked names under the search bar offers the keyboard nothing while it
// shows all it holds: a round of Tab passes it by, empty or with a name. Once the names run past it,
// Tab stops there, and Shift+Space and Space scroll them.
TEST_F(AddressBookScreensTest, TheBandOfPickedNamesTakesTabOnlyOnceItsNamesRunPastIt) {
    // Twenty picks are enough to overflow the band and give it a vertical scroll range.
    QJsonArray staff;
    for (int i = 10; i < 30; ++i)
        staff.append(person(QStringLiteral("张伟%1").arg(i), QStringLiteral("A%1").arg(i)));
    reply("/main/allHREmployee", staffReply(staff));
    auto* book = mainStoryboard().instantiateAs<ContactViewController>("ContactViewController");
    push(book); // picking mode
    waitForReplies(1);
    test::Driver::activate(window.get());
    ui::TextView* band = book->textview();
    ASSERT_NE(band, nullptr);
    ui::TextField* search = book->searchBar()->textField();
    // Whether a round of Tab from the search field stops on the band.
    const auto tabStopsOnBand = [&] {
        // Typing nothing puts focus in the search field as the round's start. The round ends when
        // Tab comes back to the field; the 20-press cap keeps a focus loop from hanging the test.
        EXPECT_TRUE(driver.type(search, QString()));
        bool stopped = false;
        for (int press = 0; press < 20; ++press) {
            driver.press(Qt::Key_Tab);
            stopped = stopped || QApplication::focusWidget() == band;
            if (QApplication::focusWidget() == search)
                break;
        }
        EXPECT_EQ(QApplication::focusWidget(), search) << "one round of Tab";
        return stopped;
    };
    EXPECT_FALSE(tabStopsOnBand()) << "empty";
    tapRow(book->tableView(), {0, 0});
    ASSERT_FALSE(band->text().isEmpty());
    // A single pick adds no separator to the band.
    ASSERT_FALSE(band->text().contains(QLatin1Char(',')));
    EXPECT_FALSE(tabStopsOnBand()) << "one name";

    for (int row = 1; row < 20; ++row)
        tapRow(book->tableView(), {0, row});
    // A scroll maximum above zero proves the names now run past the band.
    ASSERT_GT(band->verticalScrollBar()->maximum(), 0) << band->text().toStdString();
    EXPECT_TRUE(tabStopsOnBand()) << "names past the band";
    ASSERT_TRUE(driver.tabTo(band));
    // After tabbing in, the band is at its scrolled end. Shift+Space scrolls back up, and Space
    // returns to that end.
    const int atEnd = band->verticalScrollBar()->value();
    driver.press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_LT(band->verticalScrollBar()->value(), atEnd);
    driver.press(Qt::Key_Space);
    EXPECT_EQ(band->verticalScrollBar()->value(), atEnd);
}

TEST_F(AddressBookScreensTest, TheAgentPickerDownloadsOnceAndKeepsTheCopy) {
    reply("/main/allHREmployee", staffReply(smallStaff()));
    auto* first = openAgentPicker("2");
    waitForReplies(1);
    ASSERT_NE(first->cache(), nullptr);
    EXPECT_EQ(first->addressSource().size(), 6);
    // One, a second, the first again: only the second is handed back.
    tapRow(first->tableView(), {2, 0}); // 张伟
    tapRow(first->tableView(), {2, 1}); // 赵敏
    tapRow(first->tableView(), {2, 0});
    // Picking the same person again takes that person off, so only 赵敏 stays.
    EXPECT_EQ(first->textview()->text(), "赵敏");
    ASSERT_TRUE(driver.tap(first->rightBarButton()));
    settle();
    ASSERT_EQ(opener->delegates.size(), 1);
    // The picker hands back the picked name with its own typeflag.
    EXPECT_EQ(opener->delegates.first(), (QPair<QString, QString>{"赵敏", "2"}));

    // The next picker shows the kept copy without asking.
    auto* second = openAgentPicker("1");
    settle();
    // Still one request: the second picker reads the copy the first one kept.
    EXPECT_EQ(server.requestCount(api("/main/allHREmployee")), 1);
    EXPECT_EQ(second->addressSource().size(), 6);
    EXPECT_FALSE(busy(second));
    ASSERT_TRUE(driver.tap(second->rightBarButton())); // nothing picked
    settle();
    // With nothing picked, an empty name is handed back with the picker's typeflag.
    EXPECT_EQ(opener->delegates.last(), (QPair<QString, QString>{"", "1"}));

    // An update goes past the copy and replaces it; an empty download is kept as well.
    reply("/main/allHREmployee", staffReply({person("新人", "N1")}));
    auto* third = openAgentPicker("3");
    // In the picker the update action sits on `rightBarButtonr` and goes past the kept copy.
    ASSERT_TRUE(driver.tap(third->rightBarButtonr()));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    // The count is cumulative, so the second request overall is this update.
    waitForReplies(2);
    EXPECT_EQ(third->addressSource().size(), 1);
    reply("/main/allHREmployee", staffReply({}));
    ASSERT_TRUE(driver.tap(third->rightBarButtonr()));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    waitForReplies(3);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), "数据源不能为空");
    driver.tapAlertAction("确定");
    navigation->pop(false);
    settle();

    // The kept empty copy reads as empty: no request, the empty-list alert, an empty table.
    auto* fourth = openAgentPicker("1");
    settle();
    // Still three requests: the empty copy is served from the cache yet still raises the
    // empty-list alert.
    EXPECT_EQ(server.requestCount(api("/main/allHREmployee")), 3);
    EXPECT_TRUE(fourth->addressSource().isEmpty());
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), "数据源不能为空");
    EXPECT_TRUE(driver.tapAlertAction("确定"));
}
