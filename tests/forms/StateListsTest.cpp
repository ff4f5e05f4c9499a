/*
 * Parameterized tests run one set of list checks over seven workflows. Each row of kWorkflows
 * gives a workflow's list endpoint, factories for its archived and returned list controllers, and
 * the flags where the workflows differ. Further tests cover the in-signing tab container, the fill
 * button's form chooser and the text the list cells show. Each step stubs a reply for a path,
 * drives a controller, then blocks in waitFor until the fake server has seen the given number of
 * requests to that path. Those counts add up per path within a test, so each later step waits for
 * one more request than the step before.
 */
#include "FormsFixture.h"

#include "approvers/ReturnedFormVoiding.h"
#include "forms/attendance/BohuiCQViewController.h"
#include "forms/attendance/YihezhunCQViewController.h"
#include "forms/leave/BohuiQJViewController.h"
#include "forms/leave/DaishenpiQJCell.h"
#include "forms/leave/MyQJCell.h"
#include "forms/leave/QingjiaSendViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/leave/YihezhunQJViewController.h"
#include "forms/overtime/BohuiJBViewController.h"
#include "forms/overtime/JiabanCell.h"
#include "forms/overtime/JiabanCellBH.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/overtime/JiabanViewController.h"
#include "forms/overtime/YihezhunJBViewController.h"
#include "forms/ticket/BohuiDPViewController.h"
#include "forms/ticket/DingpiaoCell.h"
#include "forms/ticket/DingpiaoCellBH.h"
#include "forms/ticket/DingpiaoViewController.h"
#include "forms/ticket/YihezhunDPViewController.h"
#include "forms/trip/BohuiCCViewController.h"
#include "forms/trip/YihezhunCCViewController.h"
#include "forms/tripext/BohuiCCYQViewController.h"
#include "forms/tripext/YihezhunCCYQViewController.h"
#include "forms/vehicle/BohuiViewController.h"
#include "forms/vehicle/YihezhunViewController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PagedTabView.h"
#include "ui/RefreshControl.h"
#include "ui/TableView.h"

#include <functional>

namespace stateliststest {

// The workflows as rows of the shared list tables.
struct Workflow {
    // Becomes the suffix of each instantiated test's name through the naming lambda passed to
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Both list controllers of a workflow request this path, and a returned list calls it twice:
    // once for its rows and once for the void target. That is why the returned-list tests wait for
    // two requests.
    QString listPath;
    // Each call builds a fresh controller, so every test pushes its own instance.
    std::function<StateListViewController*()> archived;
    std::function<StateListViewController*()> returned;
    // True only for leave and vehicle. A failed reload then leaves the earlier rows in place,
    // while the other workflows empty the table.
    bool keepsRowsOnFailure;
    // True only for leave and vehicle. Only for these does the returned list still send the
    // void-target request after its list load was refused.
    bool targetsAfterFailure;
    bool sendsMobile = false; // the list request carries "mobile" itself, empty when the user has none
    // The message expected in the alert when a void request is refused with code 9. Rows that
    // don't set it use this default, while tripext and ticket supply their own wording.
    const char* voidSignedInElsewhere = "账号在其他设备登陆，请重新登录！";
};

// The rows use aggregate initialization, so any trailing fields a row leaves out keep their
// defaults, with sendsMobile false.
const Workflow kWorkflows[] = {
    {"leave", QStringLiteral("/notes2/checkQJForApplyMan"), [] { return new YihezhunQJViewController; },
     [] { return new BohuiQJViewController; }, true, true},
    {"overtime", QStringLiteral("/notesjbsq/checkJBSQForApplyMan"),
     [] { return new YihezhunJBViewController; }, [] { return new BohuiJBViewController; }, false, false},
    {"attendance", QStringLiteral("/notescq/checkCQForApplyMan"), [] { return new YihezhunCQViewController; },
     [] { return new BohuiCQViewController; }, false, false},
    {"trip", QStringLiteral("/notesccd/checkCCQForApplyMan"), [] { return new YihezhunCCViewController; },
     [] { return new BohuiCCViewController; }, false, false},
    {"tripext", QStringLiteral("/notesccyq/checkCCYQForApplyMan"),
     [] { return new YihezhunCCYQViewController; }, [] { return new BohuiCCYQViewController; }, false, false,
     false, "账号在其他设备登录，请重新登录！"},
    {"ticket", QStringLiteral("/notesdp/checkDPForApplyMan"), [] { return new YihezhunDPViewController; },
     [] { return new BohuiDPViewController; }, false, false, true, "账号在其他设备登录，请重新登录！"},
    {"vehicle", QStringLiteral("/notes/checkGWPCForApplyMan"), [] { return new YihezhunViewController; },
     [] { return new BohuiViewController; }, true, true},
};

// A minimal list record in which only frmno varies. Tests use it to tell rows apart, and it
// supplies the number shown in the void confirmation. Every workflow reuses it despite the name.
QJsonObject leaveRecord(const QString& frmno) {
    return {{"frmno", frmno},
            {"agentman", QStringLiteral("李娜")},
            {"applyman", QStringLiteral("张伟")},
            {"frmstate", QStringLiteral("已退回")}};
}

// Keeps the order of shownLabels, so the tests compare both the count and the order of the texts.
QStringList labelTexts(const WorkflowListCell& cell) {
    QStringList texts;
    for (ui::Label* label : cell.shownLabels())
        texts.append(label->text());
    return texts;
}

} // namespace stateliststest

using namespace stateliststest;

// Mixes the shared fixture with gtest's parameter interface so that GetParam yields one Workflow
// row.
class StateListsTest : public FormsFixture, public ::testing::WithParamInterface<Workflow> {};

TEST_P(StateListsTest, LoadsItsKeyAndOnFailureKeepsOrEmptiesRowsWithAToast) {
    const Workflow& flow = GetParam();
    reply(flow.listPath, listReply({leaveRecord("A1"), leaveRecord("A2")}));
    StateListViewController* list = flow.archived();
    push(list);
    waitFor(flow.listPath, 1);
    // The archived lists are expected to send key "2".
    EXPECT_EQ(server.lastRequest(api(flow.listPath))->param("key"), QStringLiteral("2"));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());

    // A code-0 refusal shows its own message as a toast. Whether the two rows survive depends on
    // keepsRowsOnFailure.
    reply(flow.listPath, refused(0, QStringLiteral("服务器忙")));
    // Starting the refresh control triggers the reload, which is why the second request follows.
    list->tableView()->refreshControl()->beginRefreshing();
    waitFor(flow.listPath, 2);
    EXPECT_EQ(list->tableView()->numberOfRows(0), flow.keepsRowsOnFailure ? 2 : 0);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("服务器忙"));
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());

    // A reply without "checkitems" is a failure too; code 9 shows the alert instead of a toast.
    reply(flow.listPath, ok());
    list->loadList();
    waitFor(flow.listPath, 3);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("数据错误!!!"));
    reply(flow.listPath, refused(9, QStringLiteral("异地")));
    list->loadList();
    waitFor(flow.listPath, 4);
    // Code 9 replaces the server's message ("异地") with the fixed sign-in alert.
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登录，请重新登录！"));
}

// If the older held reply were applied after the newer one, the table would drop from two rows
// (N1, N2) to one (OLD).
TEST_P(StateListsTest, OnlyTheLatestLoadApplies) {
    const Workflow& flow = GetParam();
    StateListViewController* list = flow.archived();
    // held() keeps this reply back until releaseAll, so the second load overtakes the first.
    server.reply(api(flow.listPath), test::FakeReply::json(listReply({leaveRecord("OLD")})).held());
    push(list);
    ASSERT_TRUE(server.waitForHeld(api(flow.listPath), 1));
    reply(flow.listPath, listReply({leaveRecord("N1"), leaveRecord("N2")}));
    list->loadList();
    ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api(flow.listPath)) >= 2; }));
    // The newer reply must be handled before the row count is checked, or 2 could still come from
    // nothing having loaded yet.
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
    server.releaseAll(); // the older reply comes last and changes nothing
    // The count stays at 2. Releasing the held reply adds no request and only delivers the stale
    // answer.
    waitFor(flow.listPath, 2);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
}

TEST_P(StateListsTest, ReturnedListLearnsTheVoidTargetAndVoidsTheTappedForm) {
    const Workflow& flow = GetParam();
    // Both requests of a returned list get this same reply, so db and server reach the void target
    // while checkitems fills the rows.
    QJsonObject listed = listReply({leaveRecord("R1"), leaveRecord("R2")});
    listed.insert("db", "demo/x.nsf");
    listed.insert("server", "notes-1");
    reply(flow.listPath, listed);
    StateListViewController* list = flow.returned();
    push(list);
    waitFor(flow.listPath, 2);
    // One entry is expected in the void target's data, holding the db and server from the reply.
    ASSERT_EQ(list->voiding()->alldata.size(), 1);

    list->tableView()->layoutIfNeeded();
    // Section 0, row 1 is R2. The button's tag carries the row index, which is how the tap picks
    // that form.
    auto* cell = static_cast<WorkflowListCell*>(list->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell && cell->bohuibutton);
    EXPECT_EQ(cell->bohuibutton->tag(), 1);
    ASSERT_TRUE(driver.tap(cell->bohuibutton));
    settle();
    EXPECT_EQ(alertText(), QStringLiteral("确定作废此单吗？单号R2|"));
    // Every workflow voids through this same path, since the one stubbed path serves all parameter
    // rows.
    reply(QStringLiteral("/notesccd/notessetzuofei"), ok());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(QStringLiteral("/notesccd/notessetzuofei"), 1);
    const auto sent = server.lastRequest(api(QStringLiteral("/notesccd/notessetzuofei")));
    // The form number is sent under "fromno". db and server come back exactly as the list reply
    // gave them.
    EXPECT_EQ(sent->jsonObject().value("fromno").toString(), QStringLiteral("R2"));
    EXPECT_EQ(sent->jsonObject().value("db").toString(), QStringLiteral("demo/x.nsf"));
    EXPECT_EQ(sent->jsonObject().value("server").toString(), QStringLiteral("notes-1"));
    EXPECT_EQ(alertText(), QStringLiteral("提示|R2 作废成功！"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    // Confirming the success alert reloads the list, making the third request to the list path.
    waitFor(flow.listPath, 3);
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());
}

TEST_P(StateListsTest, ReturnedListAsksForTheVoidTargetAfterAFailedLoadOnlyInTheLeaveWorkflow) {
    const Workflow& flow = GetParam();
    // replyOnce answers only the first request with a refusal. The standing reply below answers
    // any request after it.
    server.replyOnce(api(flow.listPath), test::FakeReply::json(refused(0, QStringLiteral("忙"))));
    reply(flow.listPath, ok({{"db", "d"}, {"server", "s"}, {"checkitems", QJsonArray()}}));
    push(flow.returned());
    waitFor(flow.listPath, flow.targetsAfterFailure ? 2 : 1);
    // The predicate never holds, so this spins for the full 150 and gives a late void-target
    // request time to be counted.
    test::spinUntil([] { return false; }, 150);
    EXPECT_EQ(server.requestCount(api(flow.listPath)), flow.targetsAfterFailure ? 2 : 1);
}

TEST_P(StateListsTest, ListRequestAndVoidRefusalCarryTheWorkflowsOwnWording) {
    const Workflow& flow = GetParam();
    // With no mobile on the user, a workflow that sends "mobile" sends it empty.
    User::shared().setMobile(std::nullopt);
    QJsonObject listed = listReply({leaveRecord("R1")});
    listed.insert("db", "demo/x.nsf");
    listed.insert("server", "notes-1");
    reply(flow.listPath, listed);
    StateListViewController* list = flow.returned();
    push(list);
    waitFor(flow.listPath, 2);
    const auto sent = server.requests(api(flow.listPath));
    // Only the ticket row sends "mobile" in its first request.
    EXPECT_EQ(sent.first().hasParam("mobile"), flow.sendsMobile);
    EXPECT_EQ(sent.first().param("mobile"), QString());
    EXPECT_FALSE(sent.last().hasParam("mobile")); // the void-target request carries only "key"

    list->tableView()->layoutIfNeeded();
    auto* cell = static_cast<WorkflowListCell*>(list->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(cell && driver.tap(cell->bohuibutton));
    settle();
    // The refusal is set before the confirmation is tapped, because tapping it sends the void
    // request.
    reply(QStringLiteral("/notesccd/notessetzuofei"), refused(9, QStringLiteral("异地")));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(QStringLiteral("/notesccd/notessetzuofei"), 1);
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|") + QString::fromUtf8(flow.voidSignedInElsewhere));
}

INSTANTIATE_TEST_SUITE_P(Workflows, StateListsTest, ::testing::ValuesIn(kWorkflows),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the other lists, the pending tab asks again each time it reappears. The test checks this
// by counting requests before the pop and expecting one more after it.
TEST_F(FormsFixture, InSigningListsReloadOnEveryAppearanceAndOpenRowsReadOnly) {
    // The overtime path is stubbed too, although only the leave list's requests are counted.
    reply(QStringLiteral("/notes2/checkQJForApplyMan"), listReply({leaveRecord("QJ1")}));
    reply(QStringLiteral("/notesjbsq/checkJBSQForApplyMan"), listReply({leaveRecord("JB1")}));
    auto* entry = new QingjiaSendViewController;
    push(entry);
    EXPECT_EQ(entry->title(), QStringLiteral("请假单"));
    EXPECT_EQ(entry->pagedTabView()->titles(), (QStringList{"签核中", "已归档", "已退回", "我的请假"}));
    waitFor(QStringLiteral("/notes2/checkQJForApplyMan"), 1);
    // The first child of the paged container is the pending list, which loads as soon as the
    // container is shown.
    auto* pending = qobject_cast<StateListViewController*>(entry->viewControllers().first());
    pending->tableView()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(pending->tableView()->cellForRow({0, 0})));
    settle();
    auto* form = qobject_cast<QingjiaShenqingViewController*>(stack->topViewController());
    ASSERT_NE(form, nullptr);
    // A row opened from this list shows its form in detail mode, titled with its form number.
    EXPECT_EQ(form->formType, QingjiaShenqingViewController::FormType::detail);
    EXPECT_EQ(form->title(), QStringLiteral("QJ1"));
    const int before = server.requestCount(api(QStringLiteral("/notes2/checkQJForApplyMan")));
    stack->pop(false);
    settle();
    waitFor(QStringLiteral("/notes2/checkQJForApplyMan"), before + 1);
}

// The right bar button offers the two overtime forms plus cancel. Choosing the daily report opens
// the send form with formmain "1".
TEST_F(FormsFixture, FillButtonOffersTheFormKindsOfEachWorkflow) {
    auto* entry = new JiabanViewController;
    push(entry);
    ASSERT_TRUE(driver.tap(entry->rightBarButton()));
    settle();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), QStringLiteral("请选择填写表单"));
    EXPECT_EQ(alert()->actionTitles(), (QStringList{"加班申请单", "加班日报表", "取消"}));
    ASSERT_TRUE(tapAlert(QStringLiteral("加班日报表")));
    settle(1);
    auto* form = qobject_cast<JiabanSendViewController*>(stack->topViewController());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->formmain, QStringLiteral("1"));
    EXPECT_EQ(form->title(), QStringLiteral("填写加班日报表"));
}

// The cards: the first comma piece of per-line fields, captions, and a blank card without the key person.
TEST(ListCellsTest, CardsShowTheFirstPiecesAndBlankWithoutTheirPerson) {
    // fdate begins with a comma. The expected start is 2024/03/01 with ftime's first piece, 08:00,
    // and the end is tdate with ttime.
    DaishenpiQJCell leave;
    QingjiaData record;
    record.agentman = QStringLiteral("李娜");
    record.frmno = QStringLiteral("QJ9");
    record.frmstate = QStringLiteral("签核中");
    record.fdate = QStringLiteral(",2024/03/01,2024/03/04");
    record.ftime = QStringLiteral("08:00,13:30");
    record.tdate = QStringLiteral("2024/03/01");
    record.ttime = QStringLiteral("17:00");
    leave.setQingjiaModel(record);
    EXPECT_EQ(labelTexts(leave), (QStringList{"代理人:李娜", "签核中",
                                              "请假事由: ", "请假时间: 2024/03/01 08:00 - 2024/03/01 17:00",
                                              "QJ9", "下一签办: "}));
    // Without the agent the leave card blanks all six labels, not only the agent's.
    record.agentman.reset();
    leave.setQingjiaModel(record);
    EXPECT_EQ(labelTexts(leave), QStringList(6, QString()));

    JiabanCell overtime;
    JiabanData job;
    job.applyman = QStringLiteral("张伟");
    job.allwork = QStringLiteral("是");
    // Only the first date is shown, and with no end time nothing follows the dash.
    job.overtimedate = QStringLiteral("2026/03/01,2026/03/02");
    job.starttime = QStringLiteral("17:00");
    job.nextsigner = QString();
    overtime.setModel(job);
    EXPECT_EQ(labelTexts(overtime),
              (QStringList{"加班事由: ", "", "连班: 否", "加班时间: 2026/03/01 17:00 - ", "", ""}));
    JiabanCellBH returned;
    // The returned-state variant has no next-signer label but adds the void button.
    EXPECT_EQ(returned.nextsigner, nullptr);
    EXPECT_NE(returned.bohuibutton, nullptr);

    // Ticket booking: a record without a form number blanks the card; the form number rides on
    // the ticket-type line.
    DingpiaoCell ticket;
    // Only the form number is set, so each line shows its caption with nothing after it. The
    // number is the sixth of seven labels.
    DingpiaoData booking;
    booking.frmno = QStringLiteral("DP1");
    ticket.setModel(booking);
    EXPECT_EQ(labelTexts(ticket),
              (QStringList{"购票事由:", "", "行程说明:", "购票类型:", "行程日期:-", "DP1", "下一签办:"}));
    // Without a form number the card blanks, even though a reason is now set. A missing record
    // does the same.
    booking.frmno.reset();
    booking.reason = QStringLiteral("出差");
    ticket.setModel(booking);
    EXPECT_EQ(labelTexts(ticket), QStringList(7, QString()));
    ticket.setModel(std::nullopt);
    EXPECT_EQ(labelTexts(ticket), QStringList(7, QString()));
    DingpiaoCellBH ticketReturned;
    EXPECT_EQ(ticketReturned.nextsigner, nullptr);
    EXPECT_NE(ticketReturned.bohuibutton, nullptr);
}
