/*
 * Drives the Notes agent settings screen through a fake server and a UI driver, checking what it
 * loads, how it validates and saves, and how it reacts to failures and to overlapping company
 * picks. open() registers the company-list and settings replies, pushes the screen and waits for
 * both replies, so each test starts from a loaded screen. item() and settings() build the settings
 * reply. setText and setOn write straight into row widgets, so validation sees exactly the text
 * set. tapSave scrolls first because the save button lies below the rows. Between taps, several
 * tests advance the run loop by three to get past the screen's repeat-tap guard.
 */
#include "ApproverScreensFixture.h"

#include "approvers/AgentKYPViewController.h"
#include "approvers/NotesagentViewController.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelPerRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/SwitchRow.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"
#include "ui/OptionPicker.h"
#include "ui/Switch.h"

using test::FakeReply;

class NotesagentScreenTest : public ApproverScreensFixture {
protected:
    // All twelve keys go in first as empty texts, so every reply carries the full key set; the
    // four keys the tests read are then overwritten, because a second insert under the same key
    // replaces the value.
    static QJsonObject item(const QString& magent, const QString& msdate, const QString& medate,
                            const QString& on) {
        QJsonObject i;
        for (const char* key :
             {"agentname", "agentstart", "magent", "magtswitch", "medate", "msdate", "pubedate", "pubsdate",
              "subagedate", "subagsdate", "subagtswitch", "submitagent"})
            i.insert(key, "");
        i.insert("magent", magent);
        i.insert("msdate", msdate);
        i.insert("medate", medate);
        i.insert("magtswitch", on);
        return i;
    }
    // Code 1 marks success; an empty items array gives a screen with nothing stored, which leaves
    // every kind off and every text empty.
    static QJsonObject settings(const QJsonArray& items) {
        return {{"code", 1}, {"msg", ""}, {"server", "s"}, {"db", "d"}, {"checkitems", items}};
    }
    // Both replies must be registered before the push, because the screen asks for both as it
    // appears. The tests read the first listed company as the user's own and use rows 1 and 2 of
    // the company picker for the other two.
    NotesagentViewController* open(const QJsonObject& current) {
        reply("/notesdlr/checkDLRCompany",
              {{"code", 1}, {"msg", ""}, {"companies", QJsonArray{"华东制造", "华南电子", "华北精工"}}});
        reply("/notesdlr/checkDLRForApplyMan", current);
        auto* screen = push(new NotesagentViewController);
        waitForReplies(2);
        return screen;
    }
    // A text set this way bypasses the date picker, so it can hold forms the picker never
    // produces, such as dashed dates.
    static void setText(const std::shared_ptr<formkit::LabelPerRow>& row, const QString& text) {
        row->cell()->subTitleLabel->setText(text);
    }
    static void setOn(const std::shared_ptr<formkit::SwitchRow>& row, bool on) {
        row->cell()->switchButton->setOn(on);
    }
    // The buttons lie below the rows: scroll down first, as a person would.
    static void scrollToBottom(NotesagentViewController* screen) {
        // Laying out first makes contentSize current. The offset is clamped at zero when the rows
        // fit in the viewport: content 600 high in a 700 viewport gives max(0, -100) = 0. The
        // second layout builds the cells that scrolled into view.
        ui::TableView* table = screen->maker()->tableView();
        table->layoutIfNeeded();
        table->setContentOffset(
            {0, std::max(0.0, table->contentSize().height() - table->viewport()->height())});
        table->layoutIfNeeded();
    }
    void tapSave(NotesagentViewController* screen) {
        scrollToBottom(screen);
        settle();
        ASSERT_TRUE(driver.tap(screen->saveRow->view()->button));
        settle();
    }
};

TEST_F(NotesagentScreenTest, OpeningShowsTheOwnCompanysSettings) {
    // The second stored item is switched off and must not override the first.
    auto* screen =
        open(settings({item("刘洋,王芳", "2026/03/20", "2026/03/27", "1"), item("x", "", "", "")}));
    EXPECT_EQ(screen->title(), "Notes代理人");
    EXPECT_FALSE(busy(screen));
    EXPECT_EQ(screen->company(), "华东制造");
    EXPECT_EQ(screen->agentsText(0), "刘洋,王芳"); // only the first stored item counts
    EXPECT_EQ(screen->beginText(0), "2026/03/20");
    EXPECT_TRUE(screen->isOn(0));
    EXPECT_FALSE(screen->isOn(1));
    // On first load, both company and usercompany carry the user's own company, and username
    // carries the signed-in user.
    const auto sent = server.lastRequest(api("/notesdlr/checkDLRForApplyMan"));
    EXPECT_EQ(sent->param("username"), "张伟");
    EXPECT_EQ(sent->param("company"), "华东制造");
    EXPECT_EQ(sent->param("usercompany"), "华东制造");
    ASSERT_TRUE(screen->queryCompanyModel);
    EXPECT_EQ(screen->queryCompanyModel->companies.size(), 3);
    driver.screenshot("approvers-notes-delegates");
    scrollToBottom(screen);
    settle();
    driver.screenshot("approvers-notes-delegates-bottom");

    // The arrow button in place of the back button leads back to the opener.
    const QList<ui::BarButtonItem*> left = screen->navigationItem()->leftItems();
    ASSERT_EQ(left.size(), 1);
    auto* back = qobject_cast<ui::Button*>(left.first()->customView());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title(), "返回");
    // Both images go through toImage because QImage equality compares pixel content.
    EXPECT_EQ(back->image().toImage(), ui::ImageView::imageNamed("navi_go_back.png").toImage());
    EXPECT_EQ(back->image(ui::Button::State::Highlighted).toImage(),
              ui::ImageView::imageNamed("naviback-4.png").toImage());
    ASSERT_TRUE(driver.tap(back));
    settle();
    EXPECT_EQ(top(), opener);
}

// A company list with code 9 shows the server's message. Code 1 without a companies array shows
// the generic data-error text. Either way the screen stays on top until the alert is dismissed,
// and only then returns to the opener.
TEST_F(NotesagentScreenTest, LoadFailuresCloseTheScreenAfterTheAlert) {
    const struct {
        const char* name;
        QJsonObject companies;
        QString message;
    } cases[] = {
        {"signed in elsewhere", {{"code", 9}, {"msg", "账号在其他设备登录"}}, "账号在其他设备登录"},
        {"not a company list", {{"code", 1}, {"msg", ""}}, "数据错误!!!"},
    };
    for (const auto& c : cases) {
        reply("/notesdlr/checkDLRCompany", c.companies);
        reply("/notesdlr/checkDLRForApplyMan", settings({}));
        // Clearing makes each round's requests its own.
        server.clearRequests();
        auto* screen = push(new NotesagentViewController);
        waitForReplies(2);
        ASSERT_NE(driver.alert(), nullptr) << c.name;
        EXPECT_EQ(driver.alert()->title(), "提示");
        EXPECT_EQ(driver.alert()->message(), c.message) << c.name;
        EXPECT_EQ(top(), screen);
        ASSERT_TRUE(driver.tapAlertAction("确定"));
        settle(1);
        EXPECT_EQ(top(), opener) << c.name;
    }
}

// Each round switches on only the kind under test, and the toast names that kind. Because the
// dashed begin date does not fit the fixed slash form, it is reported as begin after end rather
// than as empty. An end on the same day as the begin passes.
TEST_F(NotesagentScreenTest, SaveChecksEachEnabledKindInOrder) {
    const struct {
        const char* name;
        int kind;
        QString begin;
        QString end;
        QString toast; // empty: the check passes and the question shows
    } cases[] = {
        {"no begin", 0, "", "2026/03/27", "一般代理人开始日期不可为空"},
        {"no end", 1, "2026/03/20", "", "公文代理人结束日期不可为空"},
        {"end before begin", 2, "2026/03/20", "2026/03/19", "签呈代理人开始日期大于结束日期，请重新挑选日期"},
        {"not in the fixed form", 0, "2026-03-20", "2026/03/27",
         "一般代理人开始日期大于结束日期，请重新挑选日期"},
        {"the same day", 2, "2026/03/20", "2026/03/20", ""},
    };
    auto* screen = open(settings({}));
    for (const auto& c : cases) {
        test::Driver::clearToasts();
        for (int k = 0; k < 3; ++k)
            setOn(screen->kinds()[k].toggleRow, k == c.kind);
        setText(screen->kinds()[c.kind].beginRow, c.begin);
        setText(screen->kinds()[c.kind].endRow, c.end);
        tapSave(screen);
        // A passing check opens the save question; cancelling it sends nothing.
        if (c.toast.isEmpty()) {
            ASSERT_NE(driver.alert(), nullptr) << c.name;
            EXPECT_EQ(driver.alert()->title(), "确定保存吗？");
            driver.tapAlertAction("取消");
            settle();
        } else {
            EXPECT_EQ(test::Driver::lastToast(), c.toast) << c.name;
            EXPECT_EQ(driver.alert(), nullptr) << c.name;
        }
        ui::RunLoop::advance(3); // the repeat-tap guard
    }
    // No round reached the server: four rounds stop at a toast, and the passing one is cancelled.
    EXPECT_EQ(server.requestCount(api("/notesdlr/notessetDLR")), 0);
}

// The type flag maps to kind index plus one: "3" fills the third kind's agents (agentsText(2)).
// Flag "9" matches no kind and changes nothing.
TEST_F(NotesagentScreenTest, SavingForAllCompaniesSendsEveryValueAndCloses) {
    auto* screen = open(settings({item("刘洋", "2026/03/20", "2026/03/27", "1")}));
    screen->didPickAgents("陈静,赵强", "3");
    screen->didPickAgents("无效", "9"); // no such setting
    EXPECT_EQ(screen->agentsText(2), "陈静,赵强");
    // With the all-companies switch on, the save question asks about copying to every company, and
    // the body sends company "all".
    setOn(screen->alltoggleRow, true);
    // The reply is held so the test can see the save button disabled while the request is in
    // flight.
    server.reply(api("/notesdlr/notessetDLR"),
                 test::FakeReply::json(QJsonObject{{"code", 0}, {"msg", "服务器忙"}}).held());
    tapSave(screen);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "确定将所有公司的代理人都设定跟该公司的代理人一致 ?");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    ASSERT_TRUE(
        test::spinUntil([&] { return server.requestCount(api("/notesdlr/notessetDLR")) == 1; }, 5000));
    EXPECT_FALSE(screen->saveRow->view()->button->isEnabled());
    server.releaseAll();
    // The third reply of the test, after the two the opening took. A code 0 reply shows its
    // message as a toast and re-enables the button.
    waitForReplies(3);
    EXPECT_EQ(test::Driver::lastToast(), "服务器忙");
    EXPECT_TRUE(screen->saveRow->view()->button->isEnabled());
    const QJsonObject body = server.lastRequest(api("/notesdlr/notessetDLR"))->jsonObject();
    EXPECT_EQ(body.value("company"), "all");
    EXPECT_EQ(body.value("usercompany"), "华东制造");
    EXPECT_EQ(body.value("magent"), "刘洋");
    EXPECT_EQ(body.value("magtswitch"), "1");
    EXPECT_EQ(body.value("submitagent"), "陈静,赵强");
    // The stored item had agentstart empty, and the body carries it as an empty text.
    EXPECT_EQ(body.value("agentstart"), "");

    // Cleared agents go as empty texts; dates and switches stay.
    screen->clearAgents();
    setOn(screen->alltoggleRow, false);
    reply("/notesdlr/notessetDLR", {{"code", 1}, {"msg", "设定成功"}});
    // Moves past the repeat-tap guard so the second save tap counts.
    ui::RunLoop::advance(3);
    tapSave(screen);
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    // The fourth reply. Code 1 shows a success alert with the server's message, and dismissing it
    // closes the screen.
    waitForReplies(4);
    const QJsonObject cleared = server.lastRequest(api("/notesdlr/notessetDLR"))->jsonObject();
    EXPECT_EQ(cleared.value("company"), "华东制造");
    EXPECT_EQ(cleared.value("magent"), "");
    EXPECT_EQ(cleared.value("msdate"), "2026/03/20");
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "保存成功");
    EXPECT_EQ(driver.alert()->message(), "设定成功");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    settle(1);
    EXPECT_EQ(top(), opener);
}

// Nothing stored means every kind is off, so validation passes and the save goes straight to the
// question. Code 9 on save shows the signed-in-elsewhere alert.
TEST_F(NotesagentScreenTest, SignedInElsewhereWhileSavingLeadsToSignIn) {
    auto* screen = open(settings({}));
    reply("/notesdlr/notessetDLR", {{"code", 9}, {"msg", "x"}});
    tapSave(screen);
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(3);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "异地登录提醒");
}

// Picking two companies in quick succession sends two settings queries, each held until released.
// Only the reply to the latest pick may fill the screen, even if the older one arrives second.
TEST_F(NotesagentScreenTest, ACompanyPickLoadsThatCompanyAndOnlyTheNewestReplyCounts) {
    auto* screen = open(settings({item("刘洋", "2026/03/20", "2026/03/27", "1")}));
    const QString path = api("/notesdlr/checkDLRForApplyMan");
    server.replyOnce(path, FakeReply::json(settings({})).held());
    server.replyOnce(path, FakeReply::json(settings({})).held());
    for (int row : {1, 2}) {
        // Row {0, 0} is the company row. Rows 1 then 2 in the picker select the second and third
        // companies.
        tapRow(screen->maker()->tableView(), {0, 0});
        auto* picker = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->title(), "选择公司");
        picker->selectRows({row});
        picker->confirm();
        settle();
        ui::RunLoop::advance(3);
    }
    EXPECT_EQ(screen->company(), "华北精工");
    ASSERT_TRUE(server.waitForHeld(path, 2));
    // The two travel on parallel connections and may arrive in either order: each is answered for
    // the company it asked about, the newest first.
    const auto requests = server.requests(path);
    // Finds the recorded request by the company it asked about, whatever order the requests
    // arrived in.
    const auto asked = [&](const QString& company) {
        return std::find_if(requests.begin(), requests.end(),
                            [&](const test::RecordedRequest& r) { return r.param("company") == company; });
    };
    const auto newest = asked(QStringLiteral("华北精工"));
    const auto older = asked(QStringLiteral("华南电子"));
    ASSERT_NE(newest, requests.end());
    ASSERT_NE(older, requests.end());
    EXPECT_EQ(newest->param("usercompany"), "华东制造");
    // The newest gets its queued empty settings. The older one is released second with a stored
    // item, which the screen must drop as stale.
    server.releaseRequest(newest->id);
    server.releaseRequest(older->id, FakeReply::json(settings({item("旧", "", "", "")})));
    // Waits until every request has a reply and the app has handled it, so the checks below see
    // the final state.
    ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() >= server.requestCount(); }));
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    EXPECT_EQ(screen->company(), "华北精工");
    EXPECT_EQ(screen->agentsText(0), ""); // the newest reply: nothing stored there
    EXPECT_FALSE(screen->isOn(0));
    EXPECT_FALSE(busy(screen));
}

// The picker's dashed value is shown and kept with slashes. It is also stored in startdate, which
// the end-date picker uses as its lower bound.
TEST_F(NotesagentScreenTest, PickedDatesAreKeptWithSlashesAndBoundTheEndDate) {
    auto* screen = open(settings({}));
    tapRow(screen->maker()->tableView(), {0, 3}); // general begin
    auto* picker = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->setSelectedValue("2026-04-02"));
    picker->confirm();
    settle();
    EXPECT_EQ(screen->beginText(0), "2026/04/02");
    EXPECT_EQ(screen->startdate, "2026/04/02");
    ui::RunLoop::advance(3);
    tapRow(screen->maker()->tableView(), {0, 4}); // general end: not before the begin date
    picker = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    // Cancelling leaves the end text as it was, empty.
    picker->cancel();
    settle();
    EXPECT_EQ(screen->endText(0), "");
    ui::RunLoop::advance(3);
    // Today (2026/03/16) lies before the begin date: the wheel starts on the earliest date allowed.
    tapRow(screen->maker()->tableView(), {0, 4});
    picker = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    // Confirming without turning the wheel takes the wheel's starting date, which here is the
    // begin date.
    picker->confirm();
    settle();
    EXPECT_EQ(screen->endText(0), "2026/04/02");
}

// Row {0, 7} opens the agent picker with type flag "2", the second kind's flag. The third reply
// awaited is the staff list.
TEST_F(NotesagentScreenTest, AnAgentsRowOpensThePickerForItsKind) {
    reply("/main/allHREmployee", staffReply(smallStaff()));
    auto* screen = open(settings({}));
    tapRow(screen->maker()->tableView(), {0, 7}); // official-document agents
    auto* picker = qobject_cast<AgentKYPViewController*>(top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->typeflag, "2");
    waitForReplies(3);
    // The picks are joined in tap order, not row order: the row in section 2 comes first.
    tapRow(picker->tableView(), {2, 0});
    tapRow(picker->tableView(), {1, 0});
    driver.screenshot("approvers-agent-picker");
    ASSERT_TRUE(driver.tap(picker->rightBarButton()));
    settle();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(screen->agentsText(1), "张伟,王建国");
}
