/*
 * Drives QingjiaShenqingViewController through FormsFixture's fake server and UI driver. The tests
 * cover how a filed record is shown, how hours are counted and dropped, the order of the submit
 * checks, what filing sends, which fields take focus, keyboard lift, scrolling in the smallest
 * window and row layout. New forms come from open(), which waits for the department-manager
 * request. Filed records come from openDetail(), which sends nothing. pickType, fillLine and
 * calculate tap the form's own buttons and pickers, so they take the same path as a finger. A
 * reply is queued with reply() or replyOnce() before the tap that sends its request. A held reply
 * keeps a request open while the test changes the form.
 */
#include "FormsFixture.h"

#include "forms/leave/QingjiaShenqingViewController.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/ContentScrollView.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/OptionPicker.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

namespace {

// kCalc is the hours count. In these tests the form files to kOwnCreate when the
// department-manager reply hides the reviewer picker. Otherwise it files to kCreateLeave.
const QString kCalc = QStringLiteral("/notes2/calculateHrScheduleHours");
const QString kCreateLeave = QStringLiteral("/notes2/notescreateQJ");
const QString kOwnCreate = QStringLiteral("/notes2/notescreatedwzgQJ");

} // namespace

class LeaveFormTest : public FormsFixture {
protected:
    // formmain "0" opens the leave form and "1" the outing form, as the checks test shows. Waiting
    // for the first department-manager request makes sure its reply has been applied before the
    // test acts. The supervisor check and the reviewer picker's visibility depend on that reply.
    QingjiaShenqingViewController* open(const QString& formmain = QStringLiteral("0")) {
        auto* form = new QingjiaShenqingViewController;
        form->formmain = formmain;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // Returns without waiting, because a detail form sends no department-manager request; the
    // first test asserts a count of 0.
    QingjiaShenqingViewController* openDetail(const QingjiaData& record) {
        auto* form = new QingjiaShenqingViewController;
        form->formType = QingjiaShenqingViewController::FormType::detail;
        form->qingjiadetailmodel = record;
        push(form);
        return form;
    }
    // Each settle lets a step finish: the first lets the sheet open so PickerSheet::current()
    // finds it, and the second lets it close before the next step. An ASSERT failing here returns
    // from this helper only, so the calling test goes on.
    void pickType(int index, const QString& type, QingjiaShenqingViewController* form) {
        ASSERT_TRUE(driver.tap(form->line(index).selectqingjiatypebutton));
        settle();
        auto* picker = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
        ASSERT_NE(picker, nullptr);
        picker->selectValues({type});
        picker->confirm();
        settle();
    }
    // The start minute is always 00 and the end minute 30, so hours 08 and 11 give 08:00 and
    // 11:30. Those are the startTime and endTime values the calculation test expects. An empty
    // type leaves the line's type picker untouched.
    void fillLine(QingjiaShenqingViewController* form, int index, const QString& date, const QString& from,
                  const QString& to, const QString& type) {
        const auto& line = form->line(index);
        pickDateAndTime(line.starttimebutton, date, from, QStringLiteral("00"));
        pickDateAndTime(line.endtimebutton, date, to, QStringLiteral("30"));
        if (!type.isEmpty())
            pickType(index, type, form);
    }
    // count is the running total of kCalc requests expected so far, not the number this call adds,
    // because waitFor compares against the server's whole count.
    void calculate(QingjiaShenqingViewController* form, int count) {
        ASSERT_TRUE(driver.tap(form->jisuanshishuqjbutton));
        waitFor(kCalc, count);
    }
};

TEST_F(LeaveFormTest, FiledRecordShowsEachLineAndEmptyTextsForMissingPieces) {
    QingjiaData record;
    record.frmno = QStringLiteral("QJ20240301");
    record.form = QStringLiteral("frmMain");
    record.agentman = QStringLiteral("李娜");
    record.fdate = QStringLiteral("2024/03/01,,2024/03/04");
    record.ftime = QStringLiteral("08:00,13:30");
    record.tdate = QStringLiteral("2024/03/01,2024/03/04");
    record.ttime = QStringLiteral("17:00,17:00");
    record.type = QStringLiteral("事假,病假");
    record.hours = QStringLiteral("8"); // fewer pieces than lines
    record.cancelabsence = QStringLiteral("1");
    QingjiaShenqingViewController* form = openDetail(record);
    // A filed record is titled by its frmno, and form "frmMain" picks the leave caption.
    EXPECT_EQ(form->title(), QStringLiteral("QJ20240301"));
    EXPECT_EQ(form->frmnamelabel->text(), QStringLiteral("请假单"));
    EXPECT_EQ(form->line(0).starttimetextfield->text(), QStringLiteral("2024/03/01 08:00"));
    EXPECT_EQ(form->line(0).endtimetextfield->text(), QStringLiteral("2024/03/01 17:00"));
    EXPECT_EQ(form->line(1).starttimetextfield->text(), QStringLiteral("2024/03/04 13:30"));
    EXPECT_EQ(form->line(1).qingjiatypetextfield->text(), QStringLiteral("病假"));
    EXPECT_EQ(form->line(1).hourstextfield->text(), QString());
    EXPECT_TRUE(form->line(1).view->isVisible());
    EXPECT_FALSE(form->line(2).view->isVisible());
    EXPECT_EQ(form->steppervaluelabel->text(), QStringLiteral("2行"));
    // cancelabsence "1" shows the check as selected but disabled, yet still on screen and
    // reachable by the driver.
    EXPECT_TRUE(form->xiaojiacheckbutton->isSelected());
    EXPECT_FALSE(form->xiaojiacheckbutton->isEnabled());
    EXPECT_TRUE(test::Driver::reachable(form->xiaojiacheckbutton));
    EXPECT_EQ(form->xiaojiacheckbutton->title(), QStringLiteral(" 销假"));
    // A filed record offers no filing button and sends no department-manager request.
    EXPECT_FALSE(form->cundangsongqianbutton->isVisible());
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
    EXPECT_EQ(form->agentmantextfield->text(), QStringLiteral("李娜"));
    driver.screenshot(QStringLiteral("forms-leave-detail"));
    // Popping without animation and settling leaves the stack clean before the same record is
    // reopened with other fields.
    stack->pop(false);
    settle();

    // Without the cancel-absence mark its row takes no room.
    record.cancelabsence = QStringLiteral("0");
    // "frmGC" picks the outing caption. With cancelabsence "0", the cancel-absence row collapses
    // to zero height instead of keeping empty space.
    record.form = QStringLiteral("frmGC");
    record.daysdescription = QStringLiteral("拜访客户");
    form = openDetail(record);
    EXPECT_EQ(form->frmnamelabel->text(), QStringLiteral("公出单"));
    EXPECT_FALSE(form->xiaojiacheckbutton->isVisible());
    EXPECT_EQ(form->xiaojiaview->height(), 0);
    driver.screenshot(QStringLiteral("forms-leave-detail-outing"));
}

// Two lines filled through the pickers; the reply's details array gives hours by line index.
TEST_F(LeaveFormTest, CalculationSendsTheLinesInOrderAndOnlyTheLatestReplyWrites) {
    QingjiaShenqingViewController* form = open();
    ASSERT_TRUE(driver.tap(form->addstepqjbutton));
    fillLine(form, 0, QStringLiteral("2026/03/17"), QStringLiteral("08"), QStringLiteral("11"),
             QStringLiteral("事假"));
    fillLine(form, 1, QStringLiteral("2026/03/18"), QStringLiteral("13"), QStringLiteral("16"),
             QStringLiteral("病假"));
    // Ticking the cancel-absence check is what makes the count send cancelAbsence "1".
    ASSERT_TRUE(driver.tap(form->xiaojiacheckbutton));
    // "offdays" of the wrong type must not stop the hours and total from being written. This reply
    // keeps answering later kCalc requests, which the end of the test relies on.
    reply(kCalc, ok({{"details", QJsonArray{QJsonObject{{"hours", "3.5"}}, QJsonObject{{"hours", "3.5"}}}},
                     {"totalhours", "7"},
                     {"offdays", "not a list"},
                     {"msg", QStringLiteral("计算完成")}}));
    calculate(form, 1);
    // Line values are joined with commas in line order, for example startTime "08:00,13:00" from
    // the two lines' start hours.
    const auto sent = server.lastRequest(api(kCalc));
    const QList<std::pair<QString, QString>> expected{{"empno", "A10023"},
                                                      {"costCenter", "C1020"},
                                                      {"OU1", "华东制造"},
                                                      {"cancelAbsence", "1"},
                                                      {"startTimeymd", "2026/03/17,2026/03/18"},
                                                      {"endTimeymd", "2026/03/17,2026/03/18"},
                                                      {"startTime", "08:00,13:00"},
                                                      {"endTime", "11:30,16:30"},
                                                      {"type", "事假,病假"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent->param(key), value) << key.toStdString();
    EXPECT_EQ(form->line(1).hourstextfield->text(), QStringLiteral("3.5"));
    EXPECT_EQ(form->hourstotal->text(), QStringLiteral("7"));
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("计算完成"));

    // A changed line loses its hours and the total; a slower older reply does not write them back.
    pickType(1, QStringLiteral("事假"), form);
    EXPECT_EQ(form->line(1).hourstextfield->text(), QString());
    EXPECT_EQ(form->hourstotal->text(), QString());
    // The next kCalc request gets this reply but is held. Request 2 therefore stays open with
    // hours 9 while request 3 is sent.
    server.replyOnce(
        api(kCalc),
        test::FakeReply::json(ok({{"details", QJsonArray{QJsonObject{{"hours", "9"}}}}, {"totalhours", "9"}}))
            .held());
    ASSERT_TRUE(driver.tap(form->jisuanshishuqjbutton));
    ASSERT_TRUE(server.waitForHeld(api(kCalc), 1));
    // The second tap sends request 3, answered at once by the standing reply with total 7.
    // spinUntil and waitUntilHandled make sure it was both sent and answered before checking.
    ASSERT_TRUE(driver.tap(form->jisuanshishuqjbutton));
    ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api(kCalc)) >= 3; }));
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    // Request 3's answer wrote the total 7. When the held request 2 is released with 9, it must
    // not overwrite it, so the total stays 7.
    EXPECT_EQ(form->hourstotal->text(), QStringLiteral("7"));
    server.releaseAll();
    waitFor(kCalc, 3);
    EXPECT_EQ(form->hourstotal->text(), QStringLiteral("7"));
}

// A count under way when its line changes was asked for the old line: its answer is dropped with
// its busy indicator, and the form is not filed with those hours.
TEST_F(LeaveFormTest, ALineChangedWhileItsHoursAreCountedDropsThatCount) {
    QingjiaShenqingViewController* form = open();
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
    fillLine(form, 0, QStringLiteral("2026/03/17"), QStringLiteral("08"), QStringLiteral("11"),
             QStringLiteral("事假"));
    const auto& line = form->line(0);
    const std::function<void()> changes[] = {
        [&] { pickType(0, QStringLiteral("病假"), form); },
        [&] {
            pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("12"),
                            QStringLiteral("00"));
        },
    };
    int counts = 0;
    for (const auto& change : changes) {
        // Each round holds its own kCalc reply, so the change happens while the count is still
        // under way.
        server.replyOnce(api(kCalc),
                         test::FakeReply::json(
                             ok({{"details", QJsonArray{QJsonObject{{"hours", "3"}}}}, {"totalhours", "3"}}))
                             .held());
        ASSERT_TRUE(driver.tap(form->jisuanshishuqjbutton));
        ASSERT_TRUE(server.waitForHeld(api(kCalc), 1));
        settle();
        // The busy indicator shows while the count is held, and the change must take it away at
        // once, before the reply arrives.
        EXPECT_TRUE(ui::BusyIndicator::isShowing(form));
        change();
        EXPECT_FALSE(ui::BusyIndicator::isShowing(form));
        server.releaseAll();
        // counts runs 1 then 2, because waitFor checks the server's total across rounds.
        waitFor(kCalc, ++counts);
        EXPECT_EQ(line.hourstextfield->text(), QString());
        EXPECT_EQ(form->hourstotal->text(), QString());
        test::Driver::clearToasts();
        // Filing fails on empty hours, which proves the released reply's hours did not reach the
        // line.
        form->cundangsongqian();
        EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("第一行请假时数不能为空，请点击计算时数"));
        settle(3); // past the calculate button's repeat-tap guard
    }
}

// Each step fills only what the previous toast asked for, so each toast proves that check comes
// before all the ones after it.
TEST_F(LeaveFormTest, ChecksRunInOrderWithTheFirstFailureAsToast) {
    // formmain "1" opens the outing form, with the line's type already set.
    QingjiaShenqingViewController* form = open(QStringLiteral("1"));
    EXPECT_EQ(form->title(), QStringLiteral("填写公出单"));
    EXPECT_EQ(form->line(0).qingjiatypetextfield->text(), QStringLiteral("公出"));
    // Clearing toasts first means an empty result shows that no check failed.
    const auto submitToast = [&] {
        test::Driver::clearToasts();
        form->cundangsongqian();
        return test::Driver::lastToast();
    };
    EXPECT_EQ(submitToast(), QStringLiteral("代理人不能为空"));
    // Picking an agent sends Dlrjiandang with the agent's name as AgentName.
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
    waitFor(QStringLiteral("/notes2/Dlrjiandang"), 1);
    EXPECT_EQ(server.lastRequest(api(QStringLiteral("/notes2/Dlrjiandang")))->param("AgentName"),
              QStringLiteral("李娜"));
    EXPECT_EQ(submitToast(), QStringLiteral("第一行请假起始时间不能为空"));
    const auto& line = form->line(0);
    // Start and end both set to 09:00 on the same day fail the start-before-end check.
    pickDateAndTime(line.starttimebutton, QStringLiteral("2026/03/17"), QStringLiteral("09"),
                    QStringLiteral("00"));
    pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("09"),
                    QStringLiteral("00"));
    EXPECT_EQ(submitToast(), QStringLiteral("第一行开始时间必须小于结束时间"));
    // An end on the next day fails the same-day rule. Moving the end back to 10:00 the same day
    // passes both checks and reaches the hours check.
    pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/18"), QStringLiteral("10"),
                    QStringLiteral("00"));
    EXPECT_EQ(submitToast(), QStringLiteral("日期不可以跨天"));
    pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("10"),
                    QStringLiteral("00"));
    EXPECT_EQ(submitToast(), QStringLiteral("第一行请假时数不能为空，请点击计算时数"));
    // A second, empty line leaves the first line's hours as the first failure; the first line is
    // checked before the second.
    ASSERT_TRUE(driver.tap(form->addstepqjbutton));
    EXPECT_EQ(submitToast(), QStringLiteral("第一行请假时数不能为空，请点击计算时数"));
    ASSERT_TRUE(driver.tap(form->deletestepqjbutton));
    EXPECT_GE(form->xiaojiacheckbutton->height(), 30); // room for a finger
    ASSERT_TRUE(driver.tap(form->xiaojiacheckbutton)); // an outing form may cancel an absence too
    reply(kCalc, ok({{"details", QJsonArray{QJsonObject{{"hours", "1"}}}}, {"totalhours", "1"}}));
    // The outing form counts through jisuanshishugcbutton, and the cancel-absence tick still goes
    // out as cancelAbsence "1".
    ASSERT_TRUE(driver.tap(form->jisuanshishugcbutton));
    waitFor(kCalc, 1);
    EXPECT_EQ(server.lastRequest(api(kCalc))->param("cancelAbsence"), QStringLiteral("1"));
    driver.screenshot(QStringLiteral("forms-leave-create-outing"));
    EXPECT_EQ(submitToast(), QStringLiteral("请假事由不能为空"));
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("拜访客户")));
    EXPECT_EQ(submitToast(), QStringLiteral("请挑选复核人员"));
    // Picked reviewers are shown joined by commas in picking order.
    form->didPickChangyong({QStringLiteral("陈明"), QStringLiteral("刘洋")});
    EXPECT_EQ(form->fuherenyuantextfield->text(), QStringLiteral("陈明,刘洋"));
    // The last reviewer must be the unit supervisor from the department-manager reply. Picking
    // that supervisor alone passes, and the confirm alert opens.
    EXPECT_EQ(submitToast(), QStringLiteral("最后一位复核人员不是单位主管 王建国，请重新挑选"));
    form->didPickChangyong({QStringLiteral("王建国")});
    EXPECT_EQ(submitToast(), QString());
    EXPECT_EQ(alert()->title(), QStringLiteral("确定存档送签吗？"));
    driver.screenshot(QStringLiteral("forms-leave-create"));
    reply(kCreateLeave, ok({{"frmname", QStringLiteral("公出单")}, {"frmno", "GC8"}}));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateLeave, 1);
    const QJsonObject body = server.lastRequest(api(kCreateLeave))->jsonObject();
    EXPECT_EQ(body.value("CancelAbsence"), QStringLiteral("1"));
    // The outing form files frm "2"; the leave form in the submission test files "1".
    EXPECT_EQ(body.value("frm"), QStringLiteral("2"));
}

TEST_F(LeaveFormTest, SubmissionSendsEveryKeyAndClosesOnSuccessAfterAFailureUnlocked) {
    // A domainzg of the form "/name/unit" hides the reviewer picker. The name goes out as username
    // and the unit as applyUnit and ou2, as the expected body shows.
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("/张伟/总装一厂")}}));
    QingjiaShenqingViewController* form = open();
    EXPECT_FALSE(form->selectfuherenyuanbutton->isVisible());
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("质量管理部")});
    fillLine(form, 0, QStringLiteral("2026/03/17"), QStringLiteral("08"), QStringLiteral("11"),
             QStringLiteral("事假"));
    reply(kCalc, ok({{"details", QJsonArray{QJsonObject{{"hours", "3.5"}}}}, {"totalhours", "3.5"}}));
    calculate(form, 1);
    // Picking a reason fills the box and its counter; four characters give "4/30".
    form->reasonPicked(QStringLiteral("身体不适"));
    EXPECT_EQ(form->maxLengthNum->text(), QStringLiteral("4/30"));

    // A refusal with code 9 brings the filing button back and shows the alert whose title and
    // message alertText joins with "|".
    reply(kOwnCreate, refused(9, QStringLiteral("异地")));
    form->cundangsongqian();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kOwnCreate, 1);
    EXPECT_TRUE(form->cundangsongqianbutton->isEnabled());
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登陆，请重新登录！"));
    alert()->dismiss();
    settle();

    // A filed form whose reply has a member of the wrong type still counts as filed.
    reply(kOwnCreate, ok({{"frmname", QStringLiteral("请假单")}, {"frmno", "QJ77"}, {"docid", 12}}));
    form->cundangsongqian();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kOwnCreate, 2);
    const QJsonObject body = server.lastRequest(api(kOwnCreate))->jsonObject();
    // With the reviewer picker hidden, deptflow goes out empty, and the hours and total come from
    // the single counted line.
    const QJsonObject expected{{"applyUnit", "总装一厂"},
                               {"username", "张伟"},
                               {"costCenter", "C1020"},
                               {"empno", "A10023"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"agentMan", "李娜"},
                               {"daysDescription", "身体不适"},
                               {"CancelAbsence", "0"},
                               {"TotalRestHours", "3.5"},
                               {"type", "事假"},
                               {"fDate", "2026/03/17"},
                               {"fTime", "08:00"},
                               {"tDate", "2026/03/17"},
                               {"tTime", "11:30"},
                               {"hours", "3.5"},
                               {"PositionGrade", "0"},
                               {"deptflow", ""},
                               {"Decision", ""},
                               {"frm", "1"},
                               {"AgentManCompany", "质量管理部"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(alertText(), QStringLiteral("请假单开立成功|单号为：QJ77"));
    // After filing the button stays disabled. Confirming the success alert pops the form off the
    // stack.
    EXPECT_FALSE(form->cundangsongqianbutton->isEnabled());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    EXPECT_NE(stack->topViewController(), form);
}

// 代理人, 设定主管 and a line's times and type are written by their pickers only: no tap, Tab or
// Shift+Tab gives them the focus, so nothing typed or pasted reaches what the form sends.
TEST_F(LeaveFormTest, PickedFieldsTakeNoFocusSoNothingTypedIsSent) {
    QingjiaShenqingViewController* form = open();
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("质量管理部")});
    form->didPickChangyong({QStringLiteral("王建国")});
    fillLine(form, 0, QStringLiteral("2026/03/17"), QStringLiteral("08"), QStringLiteral("11"),
             QStringLiteral("事假"));
    reply(kCalc, ok({{"details", QJsonArray{QJsonObject{{"hours", "3.5"}}}}, {"totalhours", "3.5"}}));
    calculate(form, 1);
    form->reasonPicked(QStringLiteral("身体不适"));

    const auto& line = form->line(0);
    // Each picked field is paired with the button that opens its picker, so Tab can start from
    // that button.
    const std::pair<ui::TextField*, ui::Button*> picked[] = {
        {form->agentmantextfield, form->selectagentmanbutton},
        {line.starttimetextfield, line.starttimebutton},
        {line.endtimetextfield, line.endtimebutton},
        {line.qingjiatypetextfield, line.selectqingjiatypebutton},
        {form->fuherenyuantextfield, form->selectfuherenyuanbutton}};
    for (const auto& [field, button] : picked) {
        const QString shown = field->text();
        // Neither typing into the field nor tabbing into it from its button may change it. The
        // shown text labels any failure.
        EXPECT_FALSE(driver.type(field, QStringLiteral("xyz"))) << shown.toStdString();
        EXPECT_EQ(driver.tabInAndType(button, field, QStringLiteral("xyz")), 0) << shown.toStdString();
        EXPECT_EQ(field->text(), shown);
    }

    reply(kCreateLeave, ok({{"frmname", QStringLiteral("请假单")}, {"frmno", "QJ78"}}));
    form->cundangsongqian();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateLeave, 1);
    const QJsonObject body = server.lastRequest(api(kCreateLeave))->jsonObject();
    // What goes out is what the pickers wrote; the reviewer picked earlier becomes deptflow.
    const QJsonObject expected{{"agentMan", "李娜"},    {"deptflow", "王建国"}, {"type", "事假"},
                               {"fDate", "2026/03/17"}, {"fTime", "08:00"},     {"tDate", "2026/03/17"},
                               {"tTime", "11:30"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
}

// The keyboard moves the form up only while the reason is edited, and only as far as keeps the
// reason row's top plus 60 points above it (both in the window's coordinates).
TEST_F(LeaveFormTest, KeyboardLiftsTheReasonRowOnlyWhileTheReasonIsEdited) {
    QingjiaShenqingViewController* form = open();
    QWidget* reasonRow = driver.byName(QStringLiteral("applyreasonview"));
    ASSERT_NE(reasonRow, nullptr);
    const int rowTop = reasonRow->mapTo(window.get(), QPoint(0, 0)).y();
    // A 336-high keyboard has its top at the window height minus 336. The assertion below makes
    // sure the reason row reaches past it, so a lift is needed.
    const int keyboardTop = window->height() - 336;
    ASSERT_GT(rowTop + QingjiaShenqingViewController::viewh, keyboardTop);
    driver.screenshot(QStringLiteral("forms-leave-create-leave"));

    ASSERT_TRUE(driver.tap(form->qingjiashiyoutextview));
    EXPECT_EQ(form->jiaodian(), QStringLiteral("1"));
    driver.showKeyboard(336);
    // The shift is keyboardTop - (rowTop + viewh), a negative offset. In an 800-high window the
    // keyboard top is 464; a row top of 450 with viewh 60 gives 464 - 510 = -46.
    EXPECT_EQ(form->keyboardShift(), keyboardTop - (rowTop + QingjiaShenqingViewController::viewh));
    // The shift is worked out from the layout, not added to the previous one, so a repeated
    // keyboard frame leaves it as it is.
    driver.showKeyboard(336); // the same frame again moves nothing further
    EXPECT_EQ(form->keyboardShift(), keyboardTop - (rowTop + QingjiaShenqingViewController::viewh));

    // An hours field being edited: its keyboard puts the form back.
    ASSERT_TRUE(driver.tap(form->line(0).hourstextfield));
    EXPECT_TRUE(form->jiaodian().isEmpty());
    driver.showKeyboard(260);
    EXPECT_EQ(form->keyboardShift(), 0);

    // A tap beside the fields closes the keyboard and puts the form back.
    ASSERT_TRUE(driver.tap(form->qingjiashiyoutextview));
    driver.showKeyboard(336);
    EXPECT_LT(form->keyboardShift(), 0);
    // Tapping the cancel-absence row, which holds no field, ends the editing and clears both the
    // shift and jiaodian.
    ASSERT_TRUE(driver.tap(form->xiaojiaview)); // beside the check
    EXPECT_EQ(form->keyboardShift(), 0);
    EXPECT_TRUE(form->jiaodian().isEmpty());
    EXPECT_FALSE(form->qingjiashiyoutextview->hasFocus());

    // Return ends the editing with its focus.
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("家事")));
    EXPECT_EQ(form->jiaodian(), QStringLiteral("1"));
    // Return ends the editing instead of adding a line break, so the text stays as typed.
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("\n")));
    EXPECT_TRUE(form->jiaodian().isEmpty());
    EXPECT_EQ(form->qingjiashiyoutextview->text(), QStringLiteral("家事"));
    driver.hideKeyboard();
    EXPECT_EQ(form->keyboardShift(), 0);
}

TEST_F(LeaveFormTest, ReasonStopsAtThirtyCharactersAndReturnEndsEditing) {
    QingjiaShenqingViewController* form = open();
    // 29 characters leave room for one more; of "甲乙\n" only the first character fits. The second
    // is refused with the limit toast, and Return is not kept.
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QString(29, QChar(u'假'))));
    EXPECT_EQ(form->maxLengthNum->text(), QStringLiteral("29/30"));
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("甲乙\n")));
    EXPECT_EQ(form->qingjiashiyoutextview->text(), QString(29, QChar(u'假')) + QStringLiteral("甲"));
    EXPECT_EQ(form->maxLengthNum->text(), QStringLiteral("30/30"));
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("已到字数限制"));
}

// In the smallest window the form runs below the window's edge. A finger dragged from a caption, or
// from a field not being edited, moves it up without starting any editing; a tap on the field then
// edits it, and the filing button comes into reach.
TEST_F(LeaveFormTest, InTheSmallestWindowAFingerFromACaptionOrAFieldScrollsTheForm) {
    // 320 × 568 is the smallest window; the asserts below make sure the form is longer than it,
    // with the filing button out of reach.
    window->resize(320, 568);
    QingjiaShenqingViewController* form = open();
    auto* column = form->findChild<ui::ContentScrollView*>();
    ASSERT_NE(column, nullptr);
    ASSERT_GT(column->maxOffset(), 0);
    ASSERT_FALSE(test::Driver::reachable(form->cundangsongqianbutton));

    // A 60-point drag must move the content more than 40, which allows for the distance a drag
    // needs before it scrolls.
    ASSERT_TRUE(driver.drag(form->frmnamelabel, {0, -60}));
    const double afterCaption = column->contentOffset().y();
    EXPECT_GT(afterCaption, 40);

    // A drag starting on a field scrolls too and gives that field no focus.
    ASSERT_TRUE(driver.drag(form->line(0).hourstextfield, {0, -60}));
    EXPECT_GT(column->contentOffset().y(), afterCaption + 40);
    EXPECT_FALSE(form->line(0).hourstextfield->hasFocus());
    // A 400-point drag goes past the end, and the offset stops at maxOffset.
    ASSERT_TRUE(driver.drag(form->qingjiashiyoutextview, {0, -400}));
    EXPECT_EQ(column->contentOffset().y(), column->maxOffset());
    EXPECT_FALSE(form->qingjiashiyoutextview->hasFocus());
    EXPECT_TRUE(form->jiaodian().isEmpty());
    driver.screenshot(QStringLiteral("forms-leave-smallest-window-scrolled"));

    // A drag of no distance acts as a tap: it focuses the reason, sets jiaodian and leaves the
    // filing button in reach.
    ASSERT_TRUE(driver.drag(form->qingjiashiyoutextview, {}));
    EXPECT_TRUE(form->qingjiashiyoutextview->hasFocus());
    EXPECT_EQ(form->jiaodian(), QStringLiteral("1"));
    EXPECT_TRUE(test::Driver::reachable(form->cundangsongqianbutton));
}

// In the smallest window, a tap on the caption 请假总时数 ends the editing of 公出事由 and leaves the
// form where it is: the next Tab goes on from the reason, to where Tab from the reason itself goes,
// not up to the form's first 挑选.
TEST_F(LeaveFormTest, InTheSmallestWindowATapOnACaptionLeavesTabGoingOnFromTheReason) {
    window->resize(320, 568);
    QingjiaShenqingViewController* form = open(QStringLiteral("1"));
    auto* column = form->findChild<ui::ContentScrollView*>();
    ASSERT_NE(column, nullptr);
    // Scrolls to the bottom so the reason and the caption are both in view.
    ASSERT_TRUE(driver.drag(form->frmnamelabel, {0, -400}));
    ASSERT_EQ(form->qingjiashiyoulabel->text(), QStringLiteral("公出事由"));
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("外出")));
    // First notes where Tab goes straight from the reason, to compare with Tab after the caption
    // tap.
    driver.press(Qt::Key_Tab);
    QWidget* afterReason = QApplication::focusWidget();
    ASSERT_NE(afterReason, nullptr);
    ASSERT_NE(afterReason, form->qingjiashiyoutextview);

    // Typing an empty string puts the focus back in the reason without changing its text.
    ASSERT_TRUE(driver.type(form->qingjiashiyoutextview, QString()));
    const double offset = column->contentOffset().y();
    ASSERT_TRUE(driver.tap(QStringLiteral("请假总时数")));
    EXPECT_FALSE(form->qingjiashiyoutextview->hasFocus());
    // The caption tap must neither scroll the form nor move the Tab position away from the reason.
    EXPECT_EQ(column->contentOffset().y(), offset);
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), afterReason);
    EXPECT_GE(column->contentOffset().y(), offset) << "the form stays clear of its top";
    EXPECT_EQ(form->qingjiashiyoutextview->text(), QStringLiteral("外出"));
}

// Each field and button of the form sits whole inside the row that holds it, its border never cut
// by the row's edge or drawn over the next row: the leave lines give each of their four rows only
// 30 points.
TEST_F(LeaveFormTest, EveryFieldAndButtonSitsWholeInsideItsRowAndTakesAFinger) {
    // Both kinds of form, each with two lines, so the rows of a second line are checked too.
    for (const QString& formmain : {QStringLiteral("0"), QStringLiteral("1")}) {
        QingjiaShenqingViewController* form = open(formmain);
        ASSERT_TRUE(driver.tap(form->addstepqjbutton));
        EXPECT_TRUE(driver.everyTapTargetLargeEnough()) << "formmain " << formmain.toStdString();
        driver.screenshot(QStringLiteral("forms-leave-create-two-lines-") + formmain);
        QStringList cut;
        // Collects every visible field, button or text box whose geometry does not fit inside its
        // parent's rect, with text, position and heights for the failure message.
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const bool fieldOrButton = qobject_cast<ui::TextField*>(control) ||
                                       qobject_cast<ui::Button*>(control) ||
                                       qobject_cast<ui::TextView*>(control);
            if (fieldOrButton && control->isVisible() &&
                !control->parentWidget()->rect().contains(control->geometry()))
                cut << QStringLiteral("\"%1\" at y %2, %3 high in a row %4 high")
                           .arg(test::Driver::textOf(control))
                           .arg(control->y())
                           .arg(control->height())
                           .arg(control->parentWidget()->height());
        }
        EXPECT_TRUE(cut.isEmpty()) << "formmain " << formmain.toStdString() << ": "
                                   << cut.join(QStringLiteral(", ")).toStdString();
        // The form is popped before the next kind opens, so findChildren sees only one form.
        stack->pop(false);
        settle();
    }
}
