/*
 * Drives the info module's screens (meeting bookings, announcements, the questionnaire list and
 * the two-page rules screen) through the module screen fixture. Each test queues a canned JSON
 * reply for an endpoint, shows the screen and waits for the server's reply count. It then checks
 * the request body the fake server recorded and what the table shows. Reloads go through the
 * table's refresh control, and the wait takes a running total, so each reload must raise the count
 * it waits for. Taps go through the driver, and a pushed page is read back as the fixture's
 * recorded web page.
 */
#include "support/ModuleScreenFixture.h"

#include "core/AppConstants.h"
#include "info/GSGuizhangViewController.h"
#include "info/GongaoViewController.h"
#include "info/GzzdViewController.h"
#include "info/MeetingManagerViewController.h"
#include "info/MeetingTableViewCell.h"
#include "info/QuestionViewController.h"
#include "info/ZBGuizhangViewController.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationItem.h"
#include "ui/PagedTabView.h"
#include "ui/QrScannerViewController.h"
#include "ui/RefreshControl.h"
#include "ui/Storyboard.h"

using test::FakeReply;

namespace {

// The success shape the list screens accept: code 1, a message, and the entries under
// "checkitems".
QJsonObject listReply(const QJsonArray& items) {
    return {{"code", 1}, {"msg", QStringLiteral("成功")}, {"checkitems", items}};
}

// Only id and topic vary, so two bookings in one reply can be told apart while every field the
// cell shows is present.
QJsonObject booking(const QString& id, const QString& topic) {
    return {{"id", id},
            {"topic", topic},
            {"reservedfor", QStringLiteral("张伟")},
            {"resourcename", QStringLiteral("一号会议室")},
            {"startdate", "2026/03/16 09:30"},
            {"enddate", "2026/03/16 11:00"}};
}

// The subject doubles as the id, so entries with distinct subjects stay distinct items.
QJsonObject notice(const QString& subject, const QString& date, const QString& url) {
    return {{"id", subject}, {"subject", subject}, {"composedateforapp", date}, {"url", url}};
}

QString shownText(ui::TableViewCell* cell, int tag) {
    auto* label = cell ? qobject_cast<ui::Label*>(cell->viewWithTag(tag)) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class InfoScreensTest : public test::ModuleScreenFixture {
protected:
    // Null unless the top screen is the fixture's recorded web page, which is why each use is
    // guarded by ASSERT_NE first.
    test::RecordedWebPage* openedPage() const { return dynamic_cast<test::RecordedWebPage*>(top()); }
};

TEST_F(InfoScreensTest, MeetingsLoadWithTheirFiveKeysAndShowFourLinesPerBooking) {
    // Two bookings, so the count check below tells a full decode from a partial one.
    reply("/noteshygl/managemeet", listReply({booking("1", QStringLiteral("生产例会")), booking("2", "B")}));
    auto* screen = show(new MeetingManagerViewController);
    waitForReplies(1);
    EXPECT_EQ(screen->title(), QStringLiteral("会议管理"));
    // The body joins the signed-in user's values (employee number, cost centre, company, token)
    // with the view and table names the screen fixes itself.
    const QJsonObject body = server.lastRequest(api("/noteshygl/managemeet"))->jsonObject();
    EXPECT_EQ(body.value("empno"), "A10023");
    EXPECT_EQ(body.value("db_vw"), "ResByDateForAPP");
    EXPECT_EQ(body.value("costCenter"), "C1020");
    EXPECT_EQ(body.value("tableName"), "managemeeting");
    EXPECT_EQ(body.value("companyString"), QStringLiteral("华东制造"));
    EXPECT_EQ(body.value("token"), "tok-1");

    ASSERT_EQ(screen->meetings().size(), 2);
    // The spinner must stop once the reply is applied, not only when a person lets go of the pull.
    EXPECT_FALSE(screen->tableView()->refreshControl()->isRefreshing());
    // Cells exist only after layout, so cellForRow would return null without this.
    screen->tableView()->layoutIfNeeded();
    auto* cell = qobject_cast<MeetingTableViewCell*>(screen->tableView()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    // Each line is a caption plus the booking's value; the captions are compared with their inner
    // spaces exactly.
    EXPECT_EQ(cell->reservedForLabel()->text(), QStringLiteral("预约人: 张伟"));
    EXPECT_EQ(cell->resourceNameLabel()->text(), QStringLiteral("资    源: 一号会议室"));
    EXPECT_EQ(cell->topicLabel()->text(), QStringLiteral("主    题: 生产例会"));
    // The time line joins the start and the end with " - ", which makes it the longest line and
    // the one at risk in a narrow window.
    EXPECT_EQ(cell->timeLabel()->text(), QStringLiteral("时    间: 2026/03/16 09:30 - 2026/03/16 11:00"));
    driver.screenshot(QStringLiteral("info-meetings"));
}

// In the smallest window a booking's time goes on in a second line, its row growing with it,
// rather than losing the end of its range.
TEST_F(InfoScreensTest, InTheSmallestWindowAMeetingShowsItsWholeTime) {
    // 320 by 568 is the smallest window these tests use.
    window->resize(320, 568);
    reply("/noteshygl/managemeet", listReply({booking("1", QStringLiteral("生产例会"))}));
    auto* screen = show(new MeetingManagerViewController);
    waitForReplies(1);
    screen->tableView()->layoutIfNeeded();
    auto* cell = qobject_cast<MeetingTableViewCell*>(screen->tableView()->cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    // U+2026 is the ellipsis an elided label shows, so its absence means the whole range is drawn.
    EXPECT_FALSE(cell->timeLabel()->shownText().contains(QChar(0x2026)))
        << cell->timeLabel()->shownText().toStdString();
    // Both checks walk the whole window, so a row that grew must not push another control out of
    // view.
    EXPECT_TRUE(driver.everyTextFits());
    EXPECT_TRUE(driver.everyControlWhole());
    driver.screenshot(QStringLiteral("info-meetings-smallest-window"));
}

TEST_F(InfoScreensTest, AFailedMeetingRefreshEmptiesTheList) {
    reply("/noteshygl/managemeet", listReply({booking("1", "A")}));
    auto* screen = show(new MeetingManagerViewController);
    waitForReplies(1);
    ASSERT_EQ(screen->meetings().size(), 1);

    // Each case pairs a reply that must empty the list with the toast it must raise.
    struct Case {
        QJsonObject reply;
        QString toast;
    };
    // A booking with every field but its id.
    QJsonObject bad = booking("2", "B");
    bad.remove("id");
    // First, the items sit under "response" so no top-level "checkitems" exists. Second, one bad
    // booking beside a good one rejects the whole reply, not just the bad item. Third, a failure
    // code whose own message is toasted as sent.
    const Case cases[] = {
        {{{"code", 1}, {"response", QJsonObject{{"checkitems", QJsonArray{booking("1", "A")}}}}},
         QStringLiteral("数据错误!!!")},
        {listReply({booking("1", "A"), bad}), QStringLiteral("数据错误!!!")},
        {{{"code", 3}, {"msg", QStringLiteral("查询失败")}}, QStringLiteral("查询失败")},
    };
    // Running total of replies handled, as waitForReplies expects.
    int replies = 1;
    for (const Case& c : cases) {
        // A good reload before each case puts one booking back, so every case is seen emptying a
        // non-empty list.
        reply("/noteshygl/managemeet", listReply({booking("1", "A")}));
        screen->tableView()->refreshControl()->beginRefreshing();
        waitForReplies(++replies);
        ASSERT_EQ(screen->meetings().size(), 1);
        reply("/noteshygl/managemeet", c.reply);
        screen->tableView()->refreshControl()->beginRefreshing();
        waitForReplies(++replies);
        EXPECT_TRUE(screen->meetings().isEmpty());
        EXPECT_EQ(test::Driver::lastToast(), c.toast);
        // The table is checked as well as the model, so the emptied list is also reloaded on
        // screen.
        EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    }
}

TEST_F(InfoScreensTest, CompanyAnnouncementsLoadForFlagTwoAndOpenTheirPage) {
    // The second entry carries only a date: no subject, no url and no id.
    reply("/main/notesreceiveGsgg",
          listReply({notice(QStringLiteral("检修计划"), "2026/03/10", "http://example.test/gs1"),
                     QJsonObject{{"composedateforapp", "2026/03/01"}}}));
    auto* screen = new GongaoViewController;
    // Flag and title are set before the screen is shown and loads.
    screen->flag = 2;
    screen->titles = QStringLiteral("公司公告");
    show(screen);
    waitForReplies(1);
    EXPECT_EQ(screen->title(), QStringLiteral("公司公告"));
    // Flag 2 selects the Gsgg endpoint, and the Zbgg endpoint is never asked.
    EXPECT_EQ(server.requestCount(api("/main/notesreceiveZbgg")), 0);
    const QJsonObject body = server.lastRequest(api("/main/notesreceiveGsgg"))->jsonObject();
    EXPECT_EQ(body.value("empno"), "A10023");
    EXPECT_EQ(body.value("db_vw"), "vw-ByZBComposeDateALLForAPP");
    EXPECT_EQ(body.value("costCenter"), "C1020");
    EXPECT_EQ(body.value("companyString"), QStringLiteral("华东制造"));
    // Entries land in gsgongao and the other list stays untouched.
    ASSERT_EQ(screen->gsgongao().size(), 2);
    EXPECT_TRUE(screen->gongao().isEmpty());

    screen->tableView()->layoutIfNeeded();
    // Tag 1000 shows the subject and tag 1002 the date.
    EXPECT_EQ(shownText(screen->tableView()->cellForRow({0, 0}), 1000), QStringLiteral("检修计划"));
    EXPECT_EQ(shownText(screen->tableView()->cellForRow({0, 1}), 1000), QString());
    EXPECT_EQ(shownText(screen->tableView()->cellForRow({0, 1}), 1002), "2026/03/01");
    driver.screenshot(QStringLiteral("info-announcements"));

    // Tapping the entry that has no url still pushes a page, with an empty address.
    ASSERT_TRUE(driver.tap(screen->tableView()->cellForRow({0, 1})));
    test::Driver::advance(1);
    ASSERT_NE(openedPage(), nullptr);
    EXPECT_EQ(openedPage()->address, QString());
}

TEST_F(InfoScreensTest, QuestionnaireOpensItsFormWithTheUserEncodedAndKeepsItsListOnBadReplies) {
    // With no ou2 the link still carries "ou2=" with an empty value, as the address below shows.
    User::shared().setOu2(std::nullopt);
    // A space, an ampersand and an equals sign, each of which must be percent-encoded to stay
    // inside one query value.
    User::shared().setUsername(QStringLiteral("张 伟&A=1"));
    reply("/main/notesreceiveQuestion", listReply({QJsonObject{{"applydate", "2026/03/02"},
                                                               {"id", "q1"},
                                                               {"key", "k1"},
                                                               {"project", QStringLiteral("食堂满意度")},
                                                               {"url1", "http://example.test/q?id=1"}}}));
    auto* screen = show(new QuestionViewController);
    waitForReplies(1);
    EXPECT_EQ(screen->title(), QStringLiteral("问卷调查"));
    const QJsonObject body = server.lastRequest(api("/main/notesreceiveQuestion"))->jsonObject();
    EXPECT_EQ(body.value("db"), "APDB/report/Questionnaire.nsf");
    EXPECT_EQ(body.value("db_vw"), "vw-ProjectByName1");
    ASSERT_EQ(screen->questions().size(), 1);

    screen->tableView()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(screen->tableView()->cellForRow({0, 0})));
    test::Driver::advance(1);
    ASSERT_NE(openedPage(), nullptr);
    // Traced: the space becomes %20, "&" becomes %26 and "=" becomes %3D, non-ASCII characters
    // appear as percent-encoded UTF-8 bytes, and ou1 is the company value.
    EXPECT_EQ(openedPage()->address,
              QStringLiteral("http://example.test/q?id=1&username=%E5%BC%A0%20%E4%BC%9F%26A%"
                             "3D1&ou1=%E5%8D%8E%E4%B8%9C%E5%88%B6%E9%80%A0&ou2="));
    // Back to the list without animation before the reloads.
    stack->pop(false);
    test::Driver::settle();

    // The item lacks "url1", which makes the reply bad as a whole.
    reply("/main/notesreceiveQuestion",
          listReply({QJsonObject{{"applydate", "d"}, {"id", "q2"}, {"key", "k"}, {"project", "p"}}}));
    screen->tableView()->refreshControl()->beginRefreshing();
    waitForReplies(2);
    // Unlike the meeting screen, a bad reply keeps the previous list and still stops the refresh.
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("数据错误!!!"));
    EXPECT_EQ(screen->questions().size(), 1);
    EXPECT_FALSE(screen->tableView()->refreshControl()->isRefreshing());

    // Code 9 with any message: the alert shows its own fixed text, not the message sent.
    reply("/main/notesreceiveQuestion", {{"code", 9}, {"msg", "elsewhere"}});
    screen->tableView()->refreshControl()->beginRefreshing();
    waitForReplies(3);
    EXPECT_EQ(alertMessage(), QStringLiteral("账号在其他设备登录，请重新登录！"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    test::Driver::advance(1);
    // The login screen may be presented by the screen or by the stack, so both are asked.
    ui::ViewController* presented = screen->presentedViewController() ? screen->presentedViewController()
                                                                      : stack->presentedViewController();
    EXPECT_NE(dynamic_cast<test::StandInLoginScreen*>(presented), nullptr);
}

TEST_F(InfoScreensTest, RulesPagesSendTheirKeysAndTheCompanyPageShowsTheLatestFirst) {
    // Four entries in no date order, one of them without a date.
    reply("/main/notesreceiveGzzd",
          listReply({notice("old", "2025/10/20", "http://example.test/old"),
                     notice("new", "2026/01/08", "http://example.test/new"),
                     QJsonObject{{"subject", "undated"}, {"url", "http://example.test/undated"}},
                     notice("mid", "2025/12/22", "http://example.test/mid")}));
    auto* screen = show(new GzzdViewController);
    waitForReplies(1);
    EXPECT_EQ(screen->title(), QStringLiteral("规章制度"));
    EXPECT_EQ(screen->pagedView()->titles(),
              (QStringList{QStringLiteral("总部规章"), QStringLiteral("公司规章")}));
    // Each page is its own controller, reached through viewControllers in title order.
    auto* head = qobject_cast<ZBGuizhangViewController*>(screen->viewControllers().at(0));
    auto* company = qobject_cast<GSGuizhangViewController*>(screen->viewControllers().at(1));
    ASSERT_TRUE(head && company);
    ASSERT_TRUE(head->data());
    // The first page keeps the order the server sent, so "old" stays first.
    EXPECT_EQ(head->data()->first().subject, "old");
    const QJsonObject body = server.lastRequest(api("/main/notesreceiveGzzd"))->jsonObject();
    // The first page sends key "1" and the second, when shown, sends "2" to the same endpoint.
    EXPECT_EQ(body.value("key"), "1");
    EXPECT_EQ(body.value("db"), "APDB/report/Xzkrools.NSF");
    EXPECT_EQ(body.value("OU1"), QStringLiteral("华东制造"));
    driver.screenshot(QStringLiteral("info-rules"));

    // Only tapping the second title loads that page; the running total of requests becomes 2.
    screen->pagedView()->tapTitle(1);
    waitForReplies(2);
    EXPECT_EQ(server.lastRequest(api("/main/notesreceiveGzzd"))->jsonObject().value("key"), "2");
    ASSERT_TRUE(company->data());
    QStringList order;
    for (const GzZhidu& rule : *company->data())
        order << rule.subject.value_or(QString());
    // The company page sorts by date, newest first, and puts the entry with no date last.
    EXPECT_EQ(order, (QStringList{"new", "mid", "old", "undated"}));
    company->tableView()->layoutIfNeeded();
    // The first row opens the newest rule, so taps follow the sorted order and not the reply's
    // order.
    ASSERT_TRUE(driver.tap(company->tableView()->cellForRow({0, 0})));
    test::Driver::advance(1);
    ASSERT_NE(openedPage(), nullptr);
    EXPECT_EQ(openedPage()->address, "http://example.test/new");
}

// The user values go into the questionnaire link's own query, also when it has none or carries a
// fragment; the scan button opens the general scanner with the light-green line.
TEST_F(InfoScreensTest, QuestionnaireLinksTakeTheUserValuesInTheirQueryAndTheScanLineIsGreen) {
    User::shared().setUsername(QStringLiteral("a&b=c"));
    // "+" must become %2B, since a bare "+" in a query is commonly read as a space.
    User::shared().setOu2(QStringLiteral("x+y"));
    // Three link forms: with a query, without one, and with a fragment.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/q?id=1",
         "http://h/q?id=1&username=a%26b%3Dc&ou1=%E5%8D%8E%E4%B8%9C%E5%88%B6%E9%80%A0&ou2=x%2By"},
        {"http://h/q", "http://h/q?username=a%26b%3Dc&ou1=%E5%8D%8E%E4%B8%9C%E5%88%B6%E9%80%A0&ou2=x%2By"},
        {"http://h/q?id=1#part",
         "http://h/q?id=1&username=a%26b%3Dc&ou1=%E5%8D%8E%E4%B8%9C%E5%88%B6%E9%80%A0&ou2=x%2By#part"},
    };
    // questionnaireAddress is static, so the links are checked without a screen.
    for (const auto& [url1, address] : cases) {
        Question question;
        question.url1 = QString::fromUtf8(url1);
        // The user values follow any existing query with "&", start a new one with "?", and stay
        // before the fragment.
        EXPECT_EQ(QuestionViewController::questionnaireAddress(question).toStdString(), address) << url1;
    }

    // Registered under the name the screen asks the main storyboard for.
    mainStoryboard().add<ui::QrScannerViewController>(QStringLiteral("GeneralScanViewController"));
    // No camera, so the scanner screen opens without starting one.
    ui::Camera::setAvailabilityForTesting(false);
    // An empty list still loads, which is all the scan button needs.
    reply("/main/notesreceiveQuestion", listReply({}));
    auto* screen = show(new QuestionViewController);
    waitForReplies(1);
    ASSERT_EQ(screen->navigationItem()->rightItems().size(), 1);
    ui::Button* scan = nullptr; // the bar's one image button
    // Takes the bar's visible buttons other than the back button; with the one right item checked
    // above, only the scan button remains.
    for (ui::Button* button : stack->navigationBar()->findChildren<ui::Button*>())
        if (button->isVisible() && button != stack->navigationBar()->backButton())
            scan = button;
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(driver.tap(scan));
    test::Driver::advance(1);
    auto* scanner = qobject_cast<ui::QrScannerViewController*>(top());
    ASSERT_NE(scanner, nullptr);
    EXPECT_EQ(scanner->style().animationImage, QStringLiteral("scan/qrcode_scan_light_green"));
    // Only the line image differs from the default style; the centre offset stays the default's.
    EXPECT_EQ(scanner->style().centerUpOffset, ui::ScanStyle().centerUpOffset);
    // Restores camera availability so later tests see the real state.
    ui::Camera::setAvailabilityForTesting(std::nullopt);
}
