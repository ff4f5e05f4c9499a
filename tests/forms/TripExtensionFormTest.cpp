/*
 * Drives the trip-extension form, its earlier-trip picker, the pending-approval list and the list
 * card against a fake server. Each fixture test pushes a form, waits for the supervisor lookup
 * that the push starts, and queues a canned reply before the call that consumes it. It then checks
 * row values, sent parameters and toasts. The earlier-trip picker is reached only through the
 * row's button, and its list is reloaded on each opening, so waits pass a running request total.
 * The period is set through the form's own picker callbacks rather than by writing the rows, so
 * the form's derived state follows.
 */
#include "FormsFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/tripext/ChuchaiyanqiCell.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "forms/tripext/CostcenterccyqCell.h"
#include "forms/tripext/CostcenterccyqViewController.h"
#include "forms/tripext/DaishenpiCCYQViewController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RefreshControl.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace tripexttest {

// Endpoint paths the tests queue replies for; request counts and bodies are looked up through
// api() on the same path.
const QString kYqTrips = QStringLiteral("/notesccyq/getCCDNo");
const QString kYqDays = QStringLiteral("/notesccyq/setCCYQdays");
const QString kYqCreate = QStringLiteral("/notesccyq/notescreateCCYQ");
const QString kYqList = QStringLiteral("/notesccyq/checkCCYQForApplyMan");

// One earlier-trip entry with every key the picker reads. The summary key joins the number and the
// place, and that is the text a picker card shows. The two date keys become the range the form
// shows, joined by a dash.
QJsonObject earlierTrip(const QString& frmno) {
    return {{"ccyqfrmno", frmno},         {"ccyqtotaldays", "3"},      {"ccyqplace", QStringLiteral("上海")},
            {"ccyqdate_3", "2026/03/05"}, {"ccyqzdate", "2026/03/07"}, {"ccyqzdhlb", frmno + " 上海"}};
}

} // namespace tripexttest

using namespace tripexttest;

class TripExtensionFormTest : public FormsFixture {
protected:
    // Waits for the single supervisor lookup the push issues, so later request counts start from a
    // known point.
    ChuchaiyanqiSendViewController* open() {
        auto* form = new ChuchaiyanqiSendViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // The earlier-trip picker, pushed by the row's button, with its list loaded.
    CostcenterccyqViewController* openPicker(ChuchaiyanqiSendViewController* form, int loads) {
        test::Driver::advance(3.1); // past the repeat-tap guard
        EXPECT_TRUE(driver.tap(form->costcenterRow->cell()->rightButton));
        settle(1);
        // A null result means the tap pushed nothing. The list wait is then skipped so the helper
        // does not hang, and callers assert on the null.
        auto* picker = qobject_cast<CostcenterccyqViewController*>(stack->topViewController());
        if (picker)
            waitFor(kYqTrips, loads);
        return picker;
    }
    // Sets start, then end, through the period callbacks: flag selects which end the next date and
    // time go to. Each string must be 'yyyy/MM/dd HH:mm', since it is cut at fixed offsets: the
    // date is the first ten characters, the hour is characters 11–12 and the minute is 14–15.
    static void setPeriod(ChuchaiyanqiSendViewController* form, const QString& start, const QString& end) {
        form->period.flag = QStringLiteral("01");
        form->period.didPickDate(start.left(10));
        form->period.didPickTime(start.mid(11, 2), start.mid(14, 2));
        form->period.flag = QStringLiteral("02");
        form->period.didPickDate(end.left(10));
        form->period.didPickTime(end.mid(11, 2), end.mid(14, 2));
        // Closes any picker sheet the callbacks left open, so it cannot catch later taps.
        ui::PickerSheet::current() ? ui::PickerSheet::current()->cancel() : void();
    }
};

// Picks the second entry first, then reopens the picker and picks the first. After each pick, the
// number, days, place and range must follow the chosen entry, and both day counts set beforehand
// must be cleared.
TEST_F(TripExtensionFormTest, EarlierTripPickFillsItsRowsAndClearsTheCounts) {
    // The second entry has no place or dates, so its pick leaves the place empty and the range a
    // lone dash.
    reply(kYqTrips, ok({{"details", QJsonArray{earlierTrip("CC1"),
                                               QJsonObject{{"ccyqfrmno", "CC2"}, {"ccyqtotaldays", "2"}}}}}));
    ChuchaiyanqiSendViewController* form = open();
    EXPECT_EQ(form->title(), QStringLiteral("填写出差延期单"));
    form->daysRow->subTitle = QStringLiteral("2");
    form->zdaysRow->subTitle = QStringLiteral("5");
    CostcenterccyqViewController* picker = openPicker(form, 1);
    ASSERT_NE(picker, nullptr);
    // The picker opened from this creation form carries page flag 2.
    EXPECT_EQ(picker->pageflag, QStringLiteral("2"));
    picker->tableView()->layoutIfNeeded();
    ASSERT_EQ(picker->tableView()->numberOfRows(0), 2);
    ASSERT_TRUE(driver.tap(picker->tableView()->cellForRow({0, 1})));
    settle(1);
    EXPECT_EQ(stack->topViewController(), form);
    // The first case checks the pick already made above; the second reopens the picker, which is
    // the second list load, and taps row 0.
    const struct {
        const char* frmno;
        int row;
        const char* days;
        const char* place;
        const char* dates;
    } cases[] = {{"CC2", 1, "2", "", "-"}, {"CC1", 0, "3", "上海", "2026/03/05-2026/03/07"}};
    for (const auto& c : cases) {
        if (QByteArray(c.frmno) == "CC1") {
            picker = openPicker(form, 2);
            ASSERT_NE(picker, nullptr);
            picker->tableView()->layoutIfNeeded();
            ASSERT_TRUE(driver.tap(picker->tableView()->cellForRow({0, c.row})));
            settle(1);
        }
        EXPECT_EQ(form->costcenterRow->text, QString::fromUtf8(c.frmno));
        EXPECT_EQ(form->ccdaysRow->subTitle, QString::fromUtf8(c.days));
        EXPECT_EQ(form->addresstextviewRow->subTitle, QString::fromUtf8(c.place));
        EXPECT_EQ(form->ccrqRow->subTitle, QString::fromUtf8(c.dates));
        // Both counts were set before the first pick and must be empty after either pick.
        EXPECT_EQ(form->daysRow->subTitle, QString());
        EXPECT_EQ(form->zdaysRow->subTitle, QString());
    }
    // The picked trip is the row's own: a reload of the table keeps it.
    form->tableView()->reloadData();
    form->tableView()->layoutIfNeeded();
    // Reads the cell rebuilt by the reload, not just the row model, so the pick must be stored on
    // the row.
    EXPECT_EQ(form->costcenterRow->cell()->textField->text(), QStringLiteral("CC1"));
    driver.screenshot(QStringLiteral("forms-tripext-create"));
}

TEST_F(TripExtensionFormTest, TheEarlierTripNumberTakesNoTypingButItsButtonStillPicks) {
    reply(kYqTrips, ok({{"details", QJsonArray{earlierTrip("CC1")}}}));
    ChuchaiyanqiSendViewController* form = open();
    ui::TextField* number = form->costcenterRow->cell()->textField;
    // The field refuses typed text: type() reports failure, the field never starts editing, and
    // neither the field nor the row value changes.
    EXPECT_FALSE(driver.type(number, QStringLiteral("CC9")));
    settle(1);
    EXPECT_FALSE(number->isEditing());
    EXPECT_EQ(number->text(), QString());
    EXPECT_EQ(form->costcenterRow->text.value_or(QString()), QString());
    EXPECT_NE(openPicker(form, 1), nullptr);
}

TEST_F(TripExtensionFormTest, PickerEmptiesOnAFailedLoadAndShowsOnlyTheServersSummary) {
    // The second entry has a summary but no number, and its card is blank.
    reply(kYqTrips, ok({{"details", QJsonArray{earlierTrip("CC1"), QJsonObject{{"ccyqzdhlb", "X"}}}}}));
    ChuchaiyanqiSendViewController* form = open();
    CostcenterccyqViewController* picker = openPicker(form, 1);
    ASSERT_NE(picker, nullptr);
    picker->tableView()->layoutIfNeeded();
    auto* first = static_cast<CostcenterccyqCell*>(picker->tableView()->cellForRow({0, 0}));
    auto* second = static_cast<CostcenterccyqCell*>(picker->tableView()->cellForRow({0, 1}));
    EXPECT_EQ(first->ccyqformno->text(), QStringLiteral("CC1 上海"));
    EXPECT_EQ(second->ccyqformno->text(), QString());
    driver.screenshot(QStringLiteral("forms-tripext-picker"));
    // This reply has no details array, and the picker treats it as a failed load: the table
    // empties and the error toast appears.
    reply(kYqTrips, ok({{"checkitems", QJsonArray{earlierTrip("CC1")}}}));
    picker->loadList();
    waitFor(kYqTrips, 2);
    EXPECT_EQ(picker->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("数据错误!!!"));
}

TEST_F(TripExtensionFormTest, DayCountNeedsTheEarlierTripAndSendsItsDays) {
    reply(kYqTrips, ok({{"details", QJsonArray{earlierTrip("CC1")}}}));
    ChuchaiyanqiSendViewController* form = open();
    setPeriod(form, QStringLiteral("2026/03/08 08:00"), QStringLiteral("2026/03/09 17:00"));
    // Before an earlier trip is picked, the count is refused by toast and no request is sent.
    form->jisuandays();
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("请选择前次单号"));
    form->didPickCostcenterccyq(QStringLiteral("CC1"), QStringLiteral("3"), QStringLiteral("上海"),
                                QStringLiteral("2026/03/05-2026/03/07"));
    reply(kYqDays, ok({{"days", "2"}, {"totaldays", "5"}}));
    form->jisuandays();
    waitFor(kYqDays, 1);
    EXPECT_EQ(form->daysRow->subTitle, QStringLiteral("2"));
    EXPECT_EQ(form->zdaysRow->subTitle, QStringLiteral("5"));
    // The user values come from the fixture's signed-in user. CCTS is the picked trip's day count,
    // 3.
    const auto sent = server.lastRequest(api(kYqDays));
    const QList<QPair<QString, QString>> expected{
        {"empno", "A10023"},     {"costCenter", "C1020"}, {"OU1", "华东制造"}, {"FDate", "2026/03/08"},
        {"TDate", "2026/03/09"}, {"FTime", "08:00"},      {"TTime", "17:00"},  {"CCTS", "3"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent->param(key), value) << key.toStdString();
    // A refusal with code 9 shows the server's message as a toast and raises no alert.
    reply(kYqDays, refused(9, QStringLiteral("异地登录")));
    form->jisuandays();
    waitFor(kYqDays, 2);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("异地登录"));
    EXPECT_EQ(alert(), nullptr);
}

// checkFailure() returns the first failing message, so filling one field at a time exposes the
// next.
TEST_F(TripExtensionFormTest, ChecksRunInOrderAndTheFormSendsEveryKey) {
    ChuchaiyanqiSendViewController* form = open();
    EXPECT_EQ(form->checkFailure(), QStringLiteral("延期事由不可为空"));
    form->reasontextviewRow->text = QStringLiteral("客户追加审核");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("开始日期时间不可为空"));
    form->didPickCostcenterccyq(QStringLiteral("CC1"), QStringLiteral("3"), QStringLiteral("上海"),
                                QStringLiteral("2026/03/05-2026/03/07"));
    // Start equals end, but the missing-count check comes first, so the order message appears only
    // once a count is set.
    setPeriod(form, QStringLiteral("2026/03/08 08:00"), QStringLiteral("2026/03/08 08:00"));
    EXPECT_EQ(form->checkFailure(), QStringLiteral("出差延期天数为空，请点击计算天数"));
    form->daysRow->subTitle = QStringLiteral("1");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("开始时间大于结束时间，请重新挑选起讫时间"));
    setPeriod(form, QStringLiteral("2026/03/08 08:00"), QStringLiteral("2026/03/09 17:00"));
    // This reply has no totaldays, which is why TotalDays is sent empty below.
    reply(kYqDays, ok({{"days", "2"}}));
    form->jisuandays();
    waitFor(kYqDays, 1);
    EXPECT_EQ(form->checkFailure(), QStringLiteral("请挑选复核人员"));
    form->didPickChangyong({QStringLiteral("王建国")});
    EXPECT_EQ(form->checkFailure(), QString());

    // The grade is read from the shared user when the body is built, so it is set before
    // confirming; Position stays empty.
    User::shared().setPositiongrade(QStringLiteral("P5"));
    reply(kYqCreate, ok({{"frmname", QStringLiteral("出差延期单")}, {"frmno", "YQ3"}}));
    form->validateAndConfirm();
    // Submission waits on a confirmation alert; the create request follows only the confirm tap.
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kYqCreate, 1);
    const QJsonObject body = server.lastRequest(api(kYqCreate))->jsonObject();
    const QJsonObject expected{
        {"username", "张伟"},        {"costCenter", "C1020"},     {"empno", "A10023"},
        {"ou1", "华东制造"},         {"ou2", "总装一厂"},         {"Position", ""},
        {"PositionGrade", "P5"},     {"QCNumber", "CC1"},         {"Place", "上海"},
        {"summary", "客户追加审核"}, {"startdate", "2026/03/08"}, {"startTime", "08:00"},
        {"enddate", "2026/03/09"},   {"endTime", "17:00"},        {"days", "2"},
        {"TotalDays", ""},           {"deptflow", "王建国"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    // The success alert joins the returned form name and number.
    EXPECT_EQ(alertText(), QStringLiteral("出差延期单开立成功|单号为：YQ3"));
}

// Detail mode shows a stored record without any picker: the title is the form number, and the
// earlier-trip pick button is hidden.
TEST_F(TripExtensionFormTest, FiledExtensionShowsReadOnly) {
    ChuchaiyanqiData record;
    record.frmno = QStringLiteral("YQ5");
    record.qcnumber = QStringLiteral("CC1");
    record.chucrq = QStringLiteral("2026/03/05-2026/03/07");
    record.chucts = QStringLiteral("3");
    record.place = QStringLiteral("上海");
    record.startdate = QStringLiteral("2026/03/08");
    record.totaldays = QStringLiteral("5");
    auto* form = new ChuchaiyanqiSendViewController;
    form->formType = ChuchaiyanqiSendViewController::FormType::detail;
    form->chuchaiyanqidetailmodel = record;
    push(form);
    EXPECT_EQ(form->title(), QStringLiteral("YQ5"));
    EXPECT_EQ(form->costcenterRow->text, QStringLiteral("CC1"));
    // Date and time are joined by a space, so a missing start time leaves a trailing space.
    EXPECT_EQ(form->startdatetimeRow->subTitle, QStringLiteral("2026/03/08 "));
    // Neither end date nor end time is set, so only the joining space remains.
    EXPECT_EQ(form->enddatetimeRow->subTitle, QStringLiteral(" "));
    EXPECT_EQ(form->zdaysRow->subTitle, QStringLiteral("5"));
    EXPECT_TRUE(form->costcenterRow->cell()->rightButton->isHidden());
    settle();
    driver.screenshot(QStringLiteral("forms-tripext-detail"));
}

TEST_F(TripExtensionFormTest, PendingListShowsTheBundledFormsUntilTheReplyComes) {
    // The list reply is held, so the table's state before the reply can be checked.
    server.reply(api(kYqList), test::FakeReply::json(listReply({})).held());
    auto* list = new DaishenpiCCYQViewController;
    push(list);
    ASSERT_TRUE(server.waitForHeld(api(kYqList), 1));
    settle();
    // While the reply is held, the table shows bundled rows and no refresh spinner; the empty
    // reply then replaces them.
    EXPECT_GT(list->tableView()->numberOfRows(0), 0);
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());
    server.releaseAll();
    waitFor(kYqList, 1);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
}

// Card labels fill only when the record has an applicant number. With one, labels carry their
// prefixes around empty values; without one, every label is blank even when a reason is set.
TEST(TripExtensionCellsTest, CardsBlankWithoutApplicantNumber) {
    ChuchaiyanqiData record;
    record.applyno = QStringLiteral("A10023");
    ChuchaiyanqiCell cell;
    cell.setModel(record);
    QStringList texts;
    for (ui::Label* label : cell.shownLabels())
        texts.append(label->text());
    // The period label pads empty start and end around a dash.
    EXPECT_EQ(texts, (QStringList{"延期事由: ", "", "出差地点: ", "延期天数: ", "延期时间:    -  ", "", ""}));
    record.applyno.reset();
    record.delaydesc = QStringLiteral("追加");
    cell.setModel(record);
    texts.clear();
    for (ui::Label* label : cell.shownLabels())
        texts.append(label->text());
    EXPECT_EQ(texts, QStringList(7, QString()));
}
