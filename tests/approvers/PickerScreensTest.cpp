/*
 * Tests the screens that pick and manage frequently used reviewers and agents, the address book
 * and employee directory used to add them, and the voiding of returned forms. store and stored
 * write and read a model's saved list directly, so a test sets storage up before pushing a screen
 * and checks it afterwards; stored renders each person as name/number. A pageflag of "2" gives
 * managing mode, with add and delete. A screen pushed with "1" or no pageflag picks and hands its
 * result back to the delegate, the opener, which records each hand-back. Voiding is driven through
 * a minimal ReturnedList that hosts a ReturnedFormVoiding.
 */
#include "ApproverScreensFixture.h"

#include "app/settings/MyInfoViewController.h"
#include "approvers/AllhremployeeViewController.h"
#include "approvers/ChangyongDataModel.h"
#include "approvers/ChangyongagentDataModel.h"
#include "approvers/ChangyongagentViewController.h"
#include "approvers/ChangyongfuheViewController.h"
#include "approvers/ContactViewController.h"
#include "approvers/ReturnedFormVoiding.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"

#include <QFontMetrics>

#include <QPushButton>

#include <functional>

using test::FakeReply;

class PickerScreensTest : public ApproverScreensFixture {
protected:
    // The list is written through the model's own save, so the screens read it back the same way
    // they would in use.
    template <class Model> static void store(const QList<ChangyongBook>& people) {
        Model model;
        model.changyongList = people;
        ASSERT_TRUE(model.save());
    }
    // Each person becomes "name/number". A person without a name therefore shows as "/A9".
    template <class Model> static QStringList stored() {
        Model model;
        model.load();
        QStringList names;
        for (const ChangyongBook& b : model.changyongList)
            names << b.nameText() + "/" + b.numberText();
        return names;
    }
    // The fourth person has no name. It still lists and stores, but cannot be picked.
    static QList<ChangyongBook> reviewers() {
        return {ChangyongBook("王建国", "华东制造", "A10002", "总装一厂"),
                ChangyongBook("赵敏", "华东制造", "A10003", "厂长室"),
                ChangyongBook("陈明", "华东制造", "A10004", "质量管理部"),
                ChangyongBook("", "华东制造", "A9", "")};
    }
};

TEST_F(PickerScreensTest, ReviewerPickMarksNamesInTapOrderAndHandsThemBack) {
    store<ChangyongDataModel>(reviewers());
    auto* picker = new ChangyongfuheViewController;
    // The preselection includes a name not in the stored list. That name is kept and stays at the
    // front of the result.
    picker->selectedchangyong = {"赵敏", "外部人员"};
    picker->changyongdelegate = opener;
    picker->pageflag = "1";
    push(picker);
    EXPECT_EQ(picker->title(), "常用复核人员");
    EXPECT_EQ(picker->rightBarButton()->title(), "挑选");
    ui::TableView* table = picker->tableView();
    ASSERT_EQ(table->numberOfRows(0), 4);
    // Row 1 is marked because its name is preselected.
    EXPECT_EQ(markOf(table, {0, 1}), AddressTableViewCell::selectedImage);
    EXPECT_EQ(markOf(table, {0, 0}), AddressTableViewCell::unselectedImage);
    EXPECT_EQ(cellAt(table, {0, 2})->username->text(), "陈明");
    EXPECT_EQ(cellAt(table, {0, 2})->jobnumber->text(), "A10004");
    driver.screenshot("approvers-reviewer-picker");

    tapRow(table, {0, 2}); // 陈明 picked
    tapRow(table, {0, 1}); // 赵敏 unpicked
    EXPECT_EQ(markOf(table, {0, 1}), AddressTableViewCell::unselectedImage);
    tapRow(table, {0, 1}); // and picked again: now last
    tapRow(table, {0, 3}); // a person without a name cannot be picked
    // The kept outside name comes first, then picks in tap order. Unpicking and picking again
    // moves a name to the end.
    EXPECT_EQ(picker->selectedchangyong, QStringList({"外部人员", "陈明", "赵敏"}));

    // Picking mode offers no deletion.
    swipeRow(table, {0, 0});
    EXPECT_FALSE(table->deleteConfirmationRow());

    ASSERT_TRUE(driver.tap(picker->rightBarButton()));
    settle();
    // Exactly one hand-back, carrying the full ordered list.
    ASSERT_EQ(opener->reviewers.size(), 1);
    EXPECT_EQ(opener->reviewers.first(), QStringList({"外部人员", "陈明", "赵敏"}));
    EXPECT_EQ(top(), opener);

    // Leaving by the back button hands nothing back.
    auto* again = new ChangyongfuheViewController;
    again->changyongdelegate = opener;
    push(again);
    // A pick made without confirming must not reach the opener.
    tapRow(again->tableView(), {0, 0});
    navigation->pop(false);
    settle();
    EXPECT_EQ(opener->reviewers.size(), 1);
}

// With nothing stored, the pick button still hands back the preselected names as they were.
TEST_F(PickerScreensTest, EmptyReviewerListHandsBackTheFormsNamesUnchanged) {
    auto* picker = new ChangyongfuheViewController;
    picker->selectedchangyong = {"王建国"};
    picker->changyongdelegate = opener;
    push(picker);
    EXPECT_EQ(picker->tableView()->numberOfRows(0), 0);
    ASSERT_TRUE(driver.tap(picker->rightBarButton()));
    settle();
    ASSERT_EQ(opener->reviewers.size(), 1);
    EXPECT_EQ(opener->reviewers.first(), QStringList({"王建国"}));
}

// An empty pick list offers neither rows nor "新增": one grey line in its middle says where people
// are added. Managing mode and a list with people show no such line.
TEST_F(PickerScreensTest, AnEmptyPickListSaysWherePeopleAreAdded) {
    // Each case pairs a list kind with its hint text and a way to store one person, so the same
    // checks run for reviewers and for agents.
    const struct {
        const char* name;
        std::function<ChangyongListViewController*()> make;
        QString hint;
        std::function<void()> storeOne;
    } cases[] = {
        {"reviewers", [] { return new ChangyongfuheViewController; }, "请在 我的 → 常用复核人员 中新增人员",
         [] { store<ChangyongDataModel>({ChangyongBook("王建国", "华东制造", "A10002", "")}); }},
        {"agents", [] { return new ChangyongagentViewController; }, "请在 我的 → 常用代理人员 中新增人员",
         [] { store<ChangyongagentDataModel>({ChangyongBook("刘洋", "华东制造", "A10135", "")}); }},
    };
    for (const auto& c : cases) {
        ChangyongListViewController* picker = push(c.make());
        ui::Label* hint = picker->emptyHint();
        ASSERT_NE(hint, nullptr) << c.name;
        EXPECT_TRUE(hint->isVisible()) << c.name;
        EXPECT_EQ(hint->text(), c.hint) << c.name;
        EXPECT_EQ(hint->textColor(), ui::Style::systemGray()) << c.name;
        // One line, whole, centred in the list's area between the bar and the bottom.
        EXPECT_LE(QFontMetrics(hint->font()).horizontalAdvance(hint->text()), hint->width()) << c.name;
        EXPECT_TRUE(test::Driver::shownWhole(hint)) << c.name;
        const QRect list = picker->tableView()->geometry();
        EXPECT_EQ(hint->geometry().center().x(), list.center().x()) << c.name;
        // GT against top - 1 means the hint's top is at or below the list's top, not above it.
        EXPECT_GT(hint->geometry().top(), list.top() - 1) << c.name;
        // Vertically the hint only has to be within 40 points of the list's middle.
        EXPECT_NEAR(hint->geometry().center().y(), list.center().y(), 40) << c.name;
        driver.screenshot(QStringLiteral("approvers-empty-pick-list-") + c.name);
        navigation->pop(false);
        settle();

        // A new screen each time, because managing mode has to be set before the push.
        ChangyongListViewController* manager = c.make();
        manager->pageflag = "2";
        push(manager);
        EXPECT_FALSE(manager->emptyHint()->isVisible()) << c.name;
        navigation->pop(false);
        settle();

        // The same picking screen with one stored person shows rows instead of the hint.
        c.storeOne();
        ChangyongListViewController* filled = push(c.make());
        EXPECT_FALSE(filled->emptyHint()->isVisible()) << c.name;
        navigation->pop(false);
        settle();
    }
}

// The agent picker has no confirm button: one tap hands back the name and company and returns to
// the opener. The stored preselection plays no part in the result.
TEST_F(PickerScreensTest, AgentPickTakesOneTapAndGivesNameAndCompany) {
    store<ChangyongagentDataModel>(
        {ChangyongBook("刘洋", "华东制造", "A10135", "物流部"), ChangyongBook("王芳", "", "A10081", "")});
    // A person stored only among reviewers must not appear among agents, so the list shows just
    // the two agents.
    store<ChangyongDataModel>({ChangyongBook("只在复核", "", "X1", "")});
    auto* picker = new ChangyongagentViewController;
    picker->selectedchangyong = {"刘洋", "华东制造"};
    picker->changyongdelegate = opener;
    push(picker);
    EXPECT_EQ(picker->title(), "常用代理人员");
    EXPECT_FALSE(picker->rightBarButton()->isVisible());
    EXPECT_EQ(picker->tableView()->numberOfRows(0), 2);
    EXPECT_EQ(markOf(picker->tableView(), {0, 0}), ""); // agents carry no marks
    tapRow(picker->tableView(), {0, 1});
    ASSERT_EQ(opener->agents.size(), 1);
    // An empty stored company is handed back as an empty text.
    EXPECT_EQ(opener->agents.first(), QStringList({"王芳", ""}));
    EXPECT_EQ(top(), opener);
}

// In managing mode, a swipe shows the delete button and the alert names the person. Cancelling
// keeps both the table and storage; confirming removes the person from both.
TEST_F(PickerScreensTest, ManagingDeletesAfterConfirmationAndOpensDetails) {
    store<ChangyongDataModel>(reviewers());
    auto* list = new ChangyongfuheViewController;
    list->pageflag = "2";
    push(list);
    EXPECT_EQ(list->rightBarButton()->title(), "新增");
    ui::TableView* table = list->tableView();
    EXPECT_EQ(markOf(table, {0, 0}), ""); // no marks when managing

    swipeRow(table, {0, 0});
    ASSERT_EQ(table->deleteConfirmationRow(), (ui::IndexPath{0, 0}));
    EXPECT_EQ(table->deleteConfirmationButton()->text(), "左滑删除");
    ASSERT_TRUE(driver.tap(table->deleteConfirmationButton()));
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "是否删除王建国");
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    settle();
    EXPECT_EQ(table->numberOfRows(0), 4);
    EXPECT_EQ(stored<ChangyongDataModel>().size(), 4);

    swipeRow(table, {0, 0});
    ASSERT_TRUE(driver.tap(table->deleteConfirmationButton()));
    settle();
    ASSERT_TRUE(driver.tapAlertAction("删除"));
    settle(1);
    EXPECT_EQ(table->numberOfRows(0), 3);
    // The order of the people left is kept.
    EXPECT_EQ(stored<ChangyongDataModel>(), QStringList({"赵敏/A10003", "陈明/A10004", "/A9"}));

    // A row opens the person's details.
    tapRow(table, {0, 1});
    auto* detail = qobject_cast<MyInfoViewController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->shownValues(), QStringList({"陈明", "华东制造", "质量管理部", "A10004", "", "", ""}));
}

// The first visit to the address book preselects by job number from storage and shows the stored
// names. Leaving by back saves nothing. Choosing replaces the stored list with exactly the picks:
// the stored person tapped off is dropped.
TEST_F(PickerScreensTest, AddingThroughTheAddressBookSavesOnlyOnChoose) {
    store<ChangyongDataModel>({ChangyongBook("王建国", "华东制造", "A10002", "总装一厂")});
    reply("/main/allHREmployee", staffReply(smallStaff()));
    auto* list = new ChangyongfuheViewController;
    list->pageflag = "2";
    push(list);

    ASSERT_TRUE(driver.tap(list->rightBarButton()));
    settle();
    auto* book = qobject_cast<ContactViewController*>(top());
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->isPicking());
    waitForReplies(1);
    EXPECT_EQ(book->selectedempnos, QStringList({"A10002"}));
    EXPECT_EQ(book->textview()->text(), "王建国");

    // Back without choosing: nothing changes.
    navigation->pop(false);
    settle();
    EXPECT_EQ(list->tableView()->numberOfRows(0), 1);

    ASSERT_TRUE(driver.tap(list->rightBarButton()));
    settle();
    book = qobject_cast<ContactViewController*>(top());
    ASSERT_NE(book, nullptr);
    // The second visit fetches the staff list again.
    waitForReplies(2);
    // Groups: D (David Chen), W (王建国, 无工号 without a job number), Z (张伟, 赵敏), # (no name).
    EXPECT_EQ(book->indexDataSource(), QStringList({"D", "W", "Z", "#"}));
    ui::TableView* table = book->tableView();
    EXPECT_EQ(markOf(table, {1, 0}), AddressTableViewCell::selectedImage);
    tapRow(table, {2, 1}); // 赵敏
    tapRow(table, {0, 0}); // David Chen
    tapRow(table, {1, 0}); // 王建国 off the list
    tapRow(table, {3, 0}); // no name: cannot be picked
    tapRow(table, {1, 1}); // no job number: cannot be picked
    // The text lists the picks in tap order. Taps on people without a name or job number are
    // ignored.
    EXPECT_EQ(book->textview()->text(), "赵敏,David Chen");
    ASSERT_TRUE(driver.tap(book->rightBarButton()));
    settle();
    EXPECT_EQ(top(), list);
    EXPECT_EQ(stored<ChangyongDataModel>(), QStringList({"赵敏/A10003", "David Chen/B1"}));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
}

// Agents are added through a different staff path than reviewers, fetched once, and saved only to
// the agent store.
TEST_F(PickerScreensTest, AgentsAreAddedThroughTheEmployeeDirectory) {
    reply("/main/allHRnEmployee", staffReply(smallStaff()));
    auto* list = new ChangyongagentViewController;
    list->pageflag = "2";
    push(list);
    ASSERT_TRUE(driver.tap(list->rightBarButton()));
    settle();
    auto* directory = qobject_cast<AllhremployeeViewController*>(top());
    ASSERT_NE(directory, nullptr);
    waitForReplies(1);
    EXPECT_EQ(server.requestCount(api("/main/allHRnEmployee")), 1);
    EXPECT_EQ(directory->rightBarButton()->title(), "选择");
    EXPECT_EQ(directory->rightBarButtonr()->title(), "更新数据");
    tapRow(directory->tableView(), {2, 0}); // 张伟
    ASSERT_TRUE(driver.tap(directory->rightBarButton()));
    settle();
    EXPECT_EQ(stored<ChangyongagentDataModel>(), QStringList({"张伟/A10023"}));
    EXPECT_TRUE(stored<ChangyongDataModel>().isEmpty());
    EXPECT_EQ(list->tableView()->numberOfRows(0), 1);
}

// ---- Voiding a returned form -----------------------------------------------------------------

namespace {

// A returned list as the workflows build it, reduced to what voiding needs.
class ReturnedList : public ui::ViewController {
public:
    // The list path is passed to the voiding helper, which uses it to fetch the void target.
    ReturnedList() : voiding(this, QStringLiteral("/notes2/checkQJForApplyMan")) {}
    ReturnedFormVoiding voiding;
    // Counts calls to the callback passed to confirmVoid.
    int refetches = 0;
};

} // namespace

// With no target known, confirmVoid refuses with a toast and opens no alert. fetchVoidTarget asks
// with key "3" and keeps one db/server pair from the reply.
TEST_F(PickerScreensTest, VoidingTakesTheIdentifiersAtTheTap) {
    auto* list = push(new ReturnedList);
    reply("/notes2/checkQJForApplyMan",
          {{"code", 1}, {"db", "qj.nsf"}, {"server", "n1"}, {"checkitems", QJsonArray()}});
    reply("/notesccd/notessetzuofei", {{"code", 1}, {"msg", "ok"}});

    // Nothing known yet: refused with a toast, nothing sent.
    list->voiding.confirmVoid(QStringLiteral("QJ-1"), [] {});
    settle();
    EXPECT_EQ(test::Driver::lastToast(), ReturnedFormVoiding::missingTargetMessage());
    EXPECT_EQ(driver.alert(), nullptr);

    list->voiding.fetchVoidTarget();
    waitForReplies(1);
    ASSERT_EQ(list->voiding.alldata.size(), 1);
    EXPECT_EQ(server.lastRequest(api("/notes2/checkQJForApplyMan"))->param("key"), "3");

    // A missing form number is refused too.
    test::Driver::clearToasts();
    // A missing form number gets the same refusal as a missing target.
    list->voiding.confirmVoid(std::nullopt, [] {});
    settle();
    EXPECT_EQ(test::Driver::lastToast(), ReturnedFormVoiding::missingTargetMessage());

    // The tap takes db and server now; a later list reply does not change this void.
    list->voiding.confirmVoid(QStringLiteral("QJ-7"), [list] { ++list->refetches; });
    settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "确定作废此单吗？单号QJ-7");
    // Replacing the targets while the alert is open must not change what is sent: the body carries
    // the pair captured when confirmVoid was called.
    list->voiding.alldata = {ZuofeiForm{QString("other.nsf"), QString("n2")}};
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(2);
    const auto sent = server.lastRequest(api("/notesccd/notessetzuofei"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->jsonObject().value("db"), "qj.nsf");
    EXPECT_EQ(sent->jsonObject().value("server"), "n1");
    EXPECT_EQ(sent->jsonObject().value("fromno"), "QJ-7");
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "提示");
    EXPECT_EQ(driver.alert()->message(), "QJ-7 作废成功！");
    // The callback waits until the success alert is dismissed, then runs once.
    EXPECT_EQ(list->refetches, 0);
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    settle();
    EXPECT_EQ(list->refetches, 1);
    EXPECT_FALSE(busy(list));
}

// Cancel sends nothing. A code 0 reply shows its message as a toast and leaves the list not busy.
// Code 9 marks the user signed out, and confirming the alert presents the sign-in screen over the
// list.
TEST_F(PickerScreensTest, VoidFailuresShowTheirMessageOrTheSignedInElsewhereAlert) {
    auto* list = push(new ReturnedList);
    list->voiding.alldata = {ZuofeiForm{QString("qj.nsf"), QString("n1")}};

    // "取消" sends nothing.
    list->voiding.confirmVoid(QStringLiteral("QJ-1"), [] {});
    settle();
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    settle();
    EXPECT_EQ(server.requestCount(api("/notesccd/notessetzuofei")), 0);

    server.replyOnce(api("/notesccd/notessetzuofei"),
                     FakeReply::json(QJsonObject{{"code", 0}, {"msg", "已作废"}}));
    list->voiding.confirmVoid(QStringLiteral("QJ-1"), [] {});
    settle();
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(1);
    EXPECT_EQ(test::Driver::lastToast(), "已作废");
    EXPECT_FALSE(busy(list));

    server.replyOnce(api("/notesccd/notessetzuofei"),
                     FakeReply::json(QJsonObject{{"code", 9}, {"msg", "x"}}));
    list->voiding.confirmVoid(QStringLiteral("QJ-1"), [] {});
    settle();
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(2);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "异地登录提醒");
    EXPECT_EQ(User::shared().islogin(), "false");
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    settle(1);
    ASSERT_NE(list->presentedViewController(), nullptr);
    EXPECT_STREQ(list->presentedViewController()->metaObject()->className(), "LoginViewController");
}
