/*
 * Tests the attendance application screen against a fake server. Opening a new form loads the
 * shift list, then the department supervisor. Picking a part of the day and a shift asks for the
 * hours, and the reply fills the time and hours rows. The checks run in a fixed order before
 * sending. A sign of "0" from the create call asks whether to send again with flag "1". A filed
 * record opens read-only and loads nothing. The last test checks the list cards built from a
 * record. A reply set for a path answers each later request to it until another reply replaces it.
 */
#include "FormsFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/attendance/ChuqingCell.h"
#include "forms/attendance/ChuqingCellBH.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/OptionPicker.h"
#include "ui/TextView.h"

namespace attendancetest {

// Paths are matched through api(). The last one is where the screen sends when the user is their
// own supervisor, and it carries no reviewers.
const QString kCqShifts = QStringLiteral("/notescq/getScheduleDefineDWSA01");
const QString kCqHours = QStringLiteral("/notescq/setScheduleDefineDWSAHours");
const QString kCqCreate = QStringLiteral("/notescq/notescreateCQD");
const QString kCqOwnCreate = QStringLiteral("/notescq/notescreatedwzgCQD");

// The code is always 1 and the shift name always 常日班. In these tests "hourrang" goes with the part
// of the day: "0" with 上半天, "1" with 下半天 and "2" with 全天.
QJsonObject cqHoursReply(const QString& d, const QString& start, const QString& end, const QString& hours,
                         const QString& range) {
    return {{"code", 1},          {"d", d},         {"dc", QStringLiteral("常日班")},
            {"starttime", start}, {"endtime", end}, {"hours", hours},
            {"hourrang", range}};
}

} // namespace attendancetest

using namespace attendancetest;

class AttendanceFormTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        // The second shift has no "d", and the screen keeps it as an empty code (see banbievalues
        // below).
        reply(kCqShifts,
              ok({{"details", QJsonArray{QJsonObject{{"d", "D1"}, {"dc", QStringLiteral("常日班")}},
                                         QJsonObject{{"dc", QStringLiteral("无代码")}}}}}));
    }
    // The supervisor look-up is sent only after a good shift list, so waiting for it means both
    // replies have been handled.
    ChuqingShenqingViewController* open() {
        auto* form = new ChuqingShenqingViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // Picks the part of the day and the shift and waits for the hours reply.
    void pickShift(ChuqingShenqingViewController* form, const QString& label, const QString& shift,
                   int replies) {
        // The count given is the total number of hours requests so far, not the number for this
        // pick.
        form->didPickShift(label, shift);
        waitFor(kCqHours, replies);
    }
    // Everything but the reviewers.
    void fill(ChuqingShenqingViewController* form) {
        form->reasontextviewRow->text = QStringLiteral("设备保养");
        form->chuqingdateRow->subTitle = QStringLiteral("2026/03/21");
        reply(kCqHours, cqHoursReply("D1", "08:00", "17:00", "8", "2"));
        // Reading the current count first lets fill run after any number of earlier picks.
        pickShift(form, QStringLiteral("全  天"), QStringLiteral("D1"),
                  server.requestCount(api(kCqHours)) + 1);
    }
};

TEST_F(AttendanceFormTest, ShiftsFeedThePickerAndTheHoursReplyFillsTheRows) {
    ChuqingShenqingViewController* form = open();
    EXPECT_EQ(form->title(), QStringLiteral("填写出勤单"));
    // One value per shift, in reply order; the entry without a code gives "".
    EXPECT_EQ(form->banbievalues, (QStringList{"D1", ""}));
    const auto shiftRequest = server.lastRequest(api(kCqShifts));
    EXPECT_EQ(shiftRequest->param("costCenter"), QStringLiteral("C1020"));
    EXPECT_EQ(shiftRequest->param("OU1"), QStringLiteral("华东制造"));
    EXPECT_EQ(shiftRequest->param("empno"), QStringLiteral("A10023"));

    form->openShiftPicker();
    auto* picker = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title(), QStringLiteral("选择时段班别"));
    // Confirming the picker sends the hours request; the reply is set first so that it is ready.
    picker->selectValues({QStringLiteral("上半天"), QStringLiteral("D1")});
    reply(kCqHours, cqHoursReply("D1", "08:00", "12:00", "4", "0"));
    picker->confirm();
    waitFor(kCqHours, 1);
    const auto hoursRequest = server.lastRequest(api(kCqHours));
    // 上半天 is sent as hourRang "0".
    EXPECT_EQ(hoursRequest->param("hourRang"), QStringLiteral("0"));
    EXPECT_EQ(hoursRequest->param("DWSText"), QStringLiteral("D1"));
    // The shift row reads as the part of the day, two spaces, the code and the shift name in
    // brackets.
    EXPECT_EQ(form->chuqingshiduanRow->subTitle, QStringLiteral("上半天  D1 (常日班)"));
    EXPECT_EQ(form->chuqingtimeRow->subTitle, QStringLiteral("08:00 - 12:00"));
    EXPECT_EQ(form->chuqinghourRow->subTitle, QStringLiteral("4"));
    EXPECT_EQ(form->selrang, QStringLiteral("0"));

    // A failed look-up and a reply without times keep the earlier pick; the screen stays.
    reply(kCqHours, refused(0, QStringLiteral("无此班别")));
    // A refusal shows its message under 提示.
    pickShift(form, QStringLiteral("下半天"), QStringLiteral("D9"), 2);
    EXPECT_EQ(alertText(), QStringLiteral("提示|无此班别"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    // A reply with empty times counts as a failed look-up even with code 1.
    reply(kCqHours, cqHoursReply("X1", "", "", "", "1"));
    pickShift(form, QStringLiteral("下半天"), QStringLiteral("X1"), 3);
    EXPECT_EQ(alertText(), QStringLiteral("提示|未获取到时数信息,请重新登录或咨询资讯处!"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    EXPECT_EQ(stack->topViewController(), form);
    // Neither failure overwrote the 上半天/D1 pick.
    EXPECT_EQ(form->selrangs, QStringLiteral("上半天"));
    EXPECT_EQ(form->d, QStringLiteral("D1"));
    EXPECT_EQ(form->chuqinghourRow->subTitle, QStringLiteral("4"));
    driver.screenshot(QStringLiteral("forms-attendance-create"));
}

TEST_F(AttendanceFormTest, OnlyTheLatestHoursReplyApplies) {
    ChuqingShenqingViewController* form = open();
    // The first hours reply is held back until releaseAll, so the second pick's reply arrives
    // first.
    server.replyOnce(api(kCqHours),
                     test::FakeReply::json(cqHoursReply("D1", "08:00", "17:00", "8", "2")).held());
    form->didPickShift(QStringLiteral("全  天"), QStringLiteral("D1"));
    ASSERT_TRUE(server.waitForHeld(api(kCqHours), 1));
    reply(kCqHours, cqHoursReply("D2", "06:00", "10:00", "4", "0"));
    form->didPickShift(QStringLiteral("上半天"), QStringLiteral("D2"));
    // Every request but the held one has been answered.
    ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() >= server.requestCount() - 1; }));
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    EXPECT_EQ(form->d, QStringLiteral("D2"));
    // The late reply for D1 must not overwrite the D2 pick.
    server.releaseAll(); // the older reply comes last and changes nothing
    waitFor(kCqHours, 2);
    EXPECT_EQ(form->chuqinghourRow->subTitle, QStringLiteral("4"));
    EXPECT_EQ(form->d, QStringLiteral("D2"));
}

TEST_F(AttendanceFormTest, ChecksRunInOrder) {
    ChuqingShenqingViewController* form = open();
    EXPECT_EQ(form->checkFailure(), QStringLiteral("出勤事由不可为空"));
    form->reasontextviewRow->text = QStringLiteral("设备保养");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("出勤日期不可为空"));
    form->chuqingdateRow->subTitle = QStringLiteral("2026/03/21");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("时段班别不可为空"));
    // A shift row written without a look-up has no times behind it.
    form->chuqingshiduanRow->subTitle = QStringLiteral("全  天  D1 ()");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("起讫时间为空，请重新挑选时段班别"));
    // Times but no hours trip the next check.
    reply(kCqHours, cqHoursReply("D1", "08:00", "17:00", "", "2"));
    pickShift(form, QStringLiteral("全  天"), QStringLiteral("D1"), 1);
    EXPECT_EQ(form->checkFailure(), QStringLiteral("出勤时数为空，请重新挑选时段班别"));
    fill(form);
    EXPECT_EQ(form->checkFailure(), QStringLiteral("请挑选复核人员"));
    form->didPickChangyong({QStringLiteral("王建国"), QStringLiteral("李娜")});
    // The last reviewer must be the supervisor from the look-up, 王建国 here; order matters, since
    // the single-name list that follows passes.
    EXPECT_EQ(form->checkFailure(), QStringLiteral("最后一位复核人员不是单位主管 王建国，请重新挑选"));
    form->didPickChangyong({QStringLiteral("王建国")});
    EXPECT_EQ(form->checkFailure(), QString());
}

TEST_F(AttendanceFormTest, OverLimitAnswerAsksAndResendsTheSameValuesWithFlagOne) {
    ChuqingShenqingViewController* form = open();
    fill(form);
    form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
    ui::Button* button = form->cundangsongqianRow->view()->button;

    // This sign-0 reply stays set for the first two sends.
    reply(kCqCreate, ok({{"sign", "0"}}));
    form->validateForm();
    // The first 确定 confirms sending; the button stays off while the over-limit question is open.
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(alert()->title(), QStringLiteral("出勤已达上限，是否继续送签？"));
    // Cancelling the question gives the button back.
    ASSERT_TRUE(tapAlert(QStringLiteral("取消")));
    EXPECT_TRUE(button->isEnabled());

    form->validateForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 2);
    // The resend gets this success reply.
    reply(kCqCreate, ok({{"frmname", QStringLiteral("出勤单")}, {"frmno", "CQ9"}}));
    // Confirming the over-limit question resends with flag "1", as the third create request.
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 3);
    const QJsonObject body = server.lastRequest(api(kCqCreate))->jsonObject();
    const QJsonObject expected{{"username", "张伟"},
                               {"costCenter", "C1020"},
                               {"empno", "A10023"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"overTimeDate", "2026/03/21"},
                               {"reason", "设备保养"},
                               {"selrang", "2"},
                               {"D", "D1"},
                               {"DC", "常日班"},
                               {"startTime", "08:00"},
                               {"endTime", "17:00"},
                               {"hours", "8"},
                               {"deptflow", "李娜,王建国"},
                               {"flag", "1"}};
    // Only the listed keys are compared, so the body may carry other fields.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    // After success the button stays off until the screen is left.
    EXPECT_EQ(alertText(), QStringLiteral("出勤单开立成功|单号为：CQ9"));
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    EXPECT_NE(stack->topViewController(), form);
}

TEST_F(AttendanceFormTest, RefusedResendAndFailedSubmissionGiveTheButtonBack) {
    ChuqingShenqingViewController* form = open();
    fill(form);
    form->didPickChangyong({QStringLiteral("王建国")});
    ui::Button* button = form->cundangsongqianRow->view()->button;
    // The resend also gets sign 0; its msg is shown as a toast and the button comes back.
    reply(kCqCreate, ok({{"sign", "0"}, {"msg", QStringLiteral("本月出勤已达上限")}}));
    form->validateForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 1);
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 2);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("本月出勤已达上限"));
    EXPECT_TRUE(button->isEnabled());

    // Code 9 gives the other-device login alert instead of the message.
    reply(kCqCreate, refused(9, QStringLiteral("异地")));
    form->validateForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqCreate, 3);
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登陆，请重新登录！"));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(AttendanceFormTest, OwnSupervisorSendsWithoutReviewersOnTheirOwnPath) {
    // The supervisor is read from "domainzg"; here it is the user, so the reviewer row is hidden
    // and the own-path call is used.
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("/张伟/总装一厂")}}));
    ChuqingShenqingViewController* form = open();
    EXPECT_EQ(form->zhuguan, QStringLiteral("张伟"));
    EXPECT_TRUE(form->setfuheRow1->cellInstance()->isHidden());
    fill(form);
    reply(kCqOwnCreate, ok({{"frmno", "CQ1"}}));
    form->validateForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCqOwnCreate, 1);
    // No reviewers are sent, and flag stays "0".
    EXPECT_EQ(server.lastRequest(api(kCqOwnCreate))->param("deptflow"), QString());
    EXPECT_EQ(server.lastRequest(api(kCqOwnCreate))->param("flag"), QStringLiteral("0"));
}

TEST_F(AttendanceFormTest, FailedShiftListShowsItsMessageAndSkipsTheSupervisor) {
    reply(kCqShifts, refused(0, QStringLiteral("排班未维护")));
    auto* form = new ChuqingShenqingViewController;
    push(form);
    waitFor(kCqShifts, 1);
    EXPECT_EQ(alertText(), QStringLiteral("提示|排班未维护"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    EXPECT_EQ(stack->topViewController(), form);
    // After a failed shift list the supervisor is never asked for.
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
}

TEST_F(AttendanceFormTest, FiledRecordShowsReadOnlyWithItsPeriod) {
    // Period codes and the text shown for each; "3" and an empty code show nothing.
    const struct {
        const char* selrang;
        const char* shown;
    } cases[] = {{"2", "全  天  D1 (常日班)"},
                 {"0", "上半天  D1 (常日班)"},
                 {"1", "下半天  D1 (常日班)"},
                 {"3", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        ChuqingData record;
        record.frmno = QStringLiteral("CQ5");
        record.frmstate = QStringLiteral("已归档");
        record.selrang = QString::fromUtf8(c.selrang);
        record.d = QStringLiteral("D1");
        record.dc = QStringLiteral("常日班");
        record.starttime = QStringLiteral("08:00");
        record.reason = QStringLiteral("春节值班");
        auto* form = new ChuqingShenqingViewController;
        form->formType = ChuqingShenqingViewController::FormType::detail;
        form->chuqingdetailmodel = record;
        push(form);
        EXPECT_EQ(form->title(), QStringLiteral("CQ5"));
        EXPECT_EQ(form->chuqingshiduanRow->subTitle, QString::fromUtf8(c.shown)) << c.selrang;
        // No end time is set, so only the start shows before " - ".
        EXPECT_EQ(form->chuqingtimeRow->subTitle, QStringLiteral("08:00 - "));
        EXPECT_FALSE(form->reasontextviewRow->cell()->textView->isEditable());
        if (QByteArray(c.selrang) == "2")
            driver.screenshot(QStringLiteral("forms-attendance-detail"));
        // Popped without animation and settled, so each case starts from a clean stack.
        stack->pop(false);
        settle();
    }
    // A detail form asks the server for nothing.
    EXPECT_EQ(server.requestCount(api(kCqShifts)), 0);
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
}

TEST(AttendanceCellsTest, CardsShowFirstPiecesAndBlankWithoutApplicant) {
    ChuqingData record;
    // An empty applicant still counts as set; only reset() in the last case blanks the card.
    record.applyman = QString();
    record.frmno = QStringLiteral("CQ1");
    record.reason = QStringLiteral("盘点");
    // The expected texts show the first non-empty piece of each list; only the ASCII comma splits,
    // so "06:00，07:00" stays whole.
    record.overtimedate = QStringLiteral(",2026/03/22,2026/03/29");
    record.starttime = QStringLiteral("06:00，07:00,08:00");
    record.d = QStringLiteral("D2");
    record.nextsigner = QString();
    const struct {
        std::function<void(ChuqingData&)> change;
        QStringList texts;
    } cases[] = {
        {[](ChuqingData&) {},
         {"出勤事由: 盘点", "", "时数:D2 - ", "出勤时间: 2026/03/22 06:00，07:00 - ", "CQ1", ""}},
        {[](ChuqingData& r) {
             r.nextsigner = QStringLiteral("王建国");
             // With no date, the time label keeps its space before the start time.
             r.overtimedate.reset();
             r.d.reset();
         },
         {"出勤事由: 盘点", "", "时数: - ", "出勤时间:  06:00，07:00 - ", "CQ1", "下一签办: 王建国"}},
        {[](ChuqingData& r) { r.applyman.reset(); }, QStringList(6, QString())},
    };
    ChuqingCell cell;
    // Changes pile up, since every case edits the same record.
    for (const auto& c : cases) {
        c.change(record);
        cell.setModel(record);
        QStringList texts;
        for (ui::Label* label : cell.shownLabels())
            texts.append(label->text());
        EXPECT_EQ(texts, c.texts);
    }
    // A returned card has no next-signer label, but it does have the return button.
    ChuqingCellBH returned;
    EXPECT_EQ(returned.nextsigner, nullptr);
    EXPECT_NE(returned.bohuibutton, nullptr);
}
