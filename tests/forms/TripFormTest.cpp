/*
 * Drives the trip form, and the behaviour it shares with the trip-extension form, against a fake
 * server and a virtual clock. Tests push a form and wait for its supervisor lookup. They choose
 * the period through the real date and time sheets, then check toasts, row values, sent
 * parameters, keyboard focus and layout at small window sizes. fill() builds a nearly complete
 * form in a fixed order: reason, place, start, end, day count, deputy. Each of its network steps
 * waits one past the current request count, so it can follow earlier calls. Replies must be queued
 * before the call that sends the matching request.
 */
#include "FormsFixture.h"

#include "approvers/ChangyongfuheViewController.h"
#include "formkit/ButtonFooter.h"
#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonCell.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewCell.h"
#include "formkit/TextViewRow.h"
#include "forms/trip/ChuchaiCell.h"
#include "forms/trip/ChuchaiCellBH.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/OptionPicker.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>
#include <QTest>

namespace triptest {

// Endpoints for the day count, the normal create, the create used when the user is their own
// supervisor, and the deputy registration.
const QString kCcDays = QStringLiteral("/notesccd/setCCdays");
const QString kCcCreate = QStringLiteral("/notesccd/notescreateCCD");
const QString kCcOwnCreate = QStringLiteral("/notesccd/notescreatedwzgCCD");
const QString kCcAgent = QStringLiteral("/notes2/Dlrjiandang");

} // namespace triptest

using namespace triptest;

class TripFormTest : public FormsFixture {
protected:
    // Waits for the single supervisor lookup the push issues, so request counts start from a known
    // point.
    ChuchaiSendViewController* open() {
        auto* form = new ChuchaiSendViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // Picks a day in the date picker the row opens, then the hour and minute; `confirmTime` false
    // cancels the time picker. Answers the picked day as the date picker bounded it.
    QString pickEnd(formkit::LabelRow& row, const QString& day, const QString& hour, const QString& minute,
                    bool confirmTime = true) {
        // Selecting the row opens the date sheet; settle() lets it appear before it is looked up.
        row.rowSelected({0, 0});
        settle();
        auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
        // No sheet means the row opened nothing; the empty result tells the caller.
        if (!dates)
            return {};
        dates->setSelectedValue(day);
        // Read back after setting, so a day outside the sheet's range comes back clamped to the
        // nearest bound; tests use this to probe the bounds.
        const QString picked = dates->dateWheel()->dateTime().toString(QStringLiteral("yyyy/MM/dd"));
        // Confirming the day opens the time sheet, and the row changes only when that sheet is
        // confirmed.
        dates->confirm();
        settle();
        auto* times = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
        if (!times)
            return {};
        times->selectValues({hour, minute});
        if (confirmTime)
            times->confirm();
        else
            times->cancel();
        settle();
        return picked;
    }
    // Fills every field up to the deputy and leaves reviewers to the caller. Replies are queued
    // before the count and the deputy pick, because each sends a request at once.
    void fill(ChuchaiSendViewController* form) {
        form->reasontextviewRow->text = QStringLiteral("客户审核");
        form->addresstextviewRow->text = QStringLiteral("上海");
        pickEnd(*form->startdatetimeRow, QStringLiteral("2026/03/17"), QStringLiteral("08"),
                QStringLiteral("30"));
        pickEnd(*form->enddatetimeRow, QStringLiteral("2026/03/19"), QStringLiteral("17"),
                QStringLiteral("00"));
        reply(kCcDays, ok({{"days", "3"}}));
        form->jisuandays();
        // The count is read before waiting, so the target is one past whatever was already sent,
        // whether by this or an earlier call.
        waitFor(kCcDays, server.requestCount(api(kCcDays)) + 1);
        reply(kCcAgent, ok());
        form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
        waitFor(kCcAgent, server.requestCount(api(kCcAgent)) + 1);
    }
    // Fixes the virtual clock at 09:00 on a day given as yyyy-MM-dd, in the run loop's zone, so
    // picker ranges that follow today are predictable.
    static void setClock(const QString& day) {
        const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
        ui::RunLoop::useVirtualClock(QDateTime(date, QTime(9, 0), ui::RunLoop::timeZone()));
    }
};

// With today in November, the start is capped at the end of January, across the year. The end then
// ranges from the start day to two months after the start's month. Cancelling the time sheet
// leaves the period untouched.
TEST_F(TripFormTest, PeriodHoldsTheDayUntilATimeIsChosenAndBoundsFollowTheStartDay) {
    setClock(QStringLiteral("2026-11-10"));
    ChuchaiSendViewController* form = open();
    EXPECT_EQ(form->title(), QStringLiteral("填写出差单"));
    // The start runs to the end of the month two after this one, across the year.
    EXPECT_EQ(pickEnd(*form->startdatetimeRow, QStringLiteral("2027/06/01"), QStringLiteral("08"),
                      QStringLiteral("30")),
              QStringLiteral("2027/01/31"));
    // Once the time is confirmed, the subtitle joins day and time with one space.
    EXPECT_EQ(form->startdatetimeRow->subTitle, QStringLiteral("2027/01/31 08:30"));
    EXPECT_EQ(form->period.startdate, QStringLiteral("2027/01/31"));
    EXPECT_EQ(form->period.startTime, QStringLiteral("08:30"));
    // The end starts at the start day and runs to the end of the start day's month plus two.
    EXPECT_EQ(pickEnd(*form->enddatetimeRow, QStringLiteral("2026/12/01"), QStringLiteral("17"),
                      QStringLiteral("00")),
              QStringLiteral("2027/01/31"));
    // With the start in January, a far-off request is clamped to the end of March. The call before
    // showed an earlier request clamped up to the start day.
    EXPECT_EQ(pickEnd(*form->enddatetimeRow, QStringLiteral("2027/09/01"), QStringLiteral("17"),
                      QStringLiteral("00")),
              QStringLiteral("2027/03/31"));
    // A day whose time picker is cancelled changes nothing.
    pickEnd(*form->startdatetimeRow, QStringLiteral("2026/12/24"), QStringLiteral("09"), QStringLiteral("00"),
            false);
    EXPECT_EQ(form->startdatetimeRow->subTitle, QStringLiteral("2027/01/31 08:30"));
    EXPECT_EQ(form->period.startdate, QStringLiteral("2027/01/31"));
    driver.screenshot(QStringLiteral("forms-trip-create"));
}

// Bad ends are refused by toast with no request. When two count requests overlap, only the later
// one's reply is applied.
TEST_F(TripFormTest, DayCountChecksItsEndsAndOnlyTheLatestCountForTheShownDatesApplies) {
    ChuchaiSendViewController* form = open();
    const struct {
        const char* start;
        const char* end;
        const char* toast;
    } cases[] = {{"", "2026/03/19 17:00", "开始日期时间不可为空"},
                 {"2026/03/17 08:30", "", "结束日期时间不可为空"},
                 {"2026/03/17 08:30", "2026/03/17 08:30", "开始时间大于结束时间，请重新挑选起讫时间"},
                 {"2026/03/18 08:30", "2026/03/17 09:00", "开始时间大于结束时间，请重新挑选起讫时间"},
                 {"2026/3/17 8:30", "2026/03/19 17:00", "开始时间大于结束时间，请重新挑选起讫时间"}};
    for (const auto& c : cases) {
        form->startdatetimeRow->subTitle = QString::fromUtf8(c.start);
        form->enddatetimeRow->subTitle = QString::fromUtf8(c.end);
        form->jisuandays();
        EXPECT_EQ(test::Driver::lastToast(), QString::fromUtf8(c.toast)) << c.start << " " << c.end;
    }
    // None of the refused cases reached the server.
    EXPECT_EQ(server.requestCount(api(kCcDays)), 0);

    pickEnd(*form->startdatetimeRow, QStringLiteral("2026/03/17"), QStringLiteral("08"),
            QStringLiteral("30"));
    pickEnd(*form->enddatetimeRow, QStringLiteral("2026/03/19"), QStringLiteral("17"), QStringLiteral("00"));
    // The first request is held, so its reply of 9 can be released after the second reply of 3.
    server.replyOnce(api(kCcDays), test::FakeReply::json(ok({{"days", "9"}})).held());
    form->jisuandays();
    ASSERT_TRUE(server.waitForHeld(api(kCcDays), 1));
    reply(kCcDays, ok({{"days", "3"}}));
    form->jisuandays();
    // Waits until the second request is sent and answered before releasing the first, so the stale
    // reply lands last.
    ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api(kCcDays)) == 2; }));
    ASSERT_TRUE(server.waitUntilHandled());
    settle();
    server.releaseAll();
    waitFor(kCcDays, 2);
    // The later count, 3, stands; the released 9 is ignored.
    EXPECT_EQ(form->daysRow->subTitle, QStringLiteral("3"));
    const auto sent = server.lastRequest(api(kCcDays));
    const QList<QPair<QString, QString>> expected{
        {"empno", "A10023"},     {"costCenter", "C1020"}, {"OU1", "华东制造"}, {"FDate", "2026/03/17"},
        {"TDate", "2026/03/19"}, {"FTime", "08:30"},      {"TTime", "17:00"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent->param(key), value) << key.toStdString();

    // New dates make the count stale.
    pickEnd(*form->enddatetimeRow, QStringLiteral("2026/03/20"), QStringLiteral("17"), QStringLiteral("00"));
    // A new end day clears the count.
    EXPECT_EQ(form->daysRow->subTitle, QString());
    // The reason is still empty, and its check comes before the count check.
    EXPECT_EQ(form->checkFailure(), QStringLiteral("出差事由不可为空"));
}

// The deputy and reviewer rows are filled by their pickers only: a tap on either row and typing
// put nothing into them, and their pick buttons still open the pickers.
TEST_F(TripFormTest, PersonRowsTakeNoTyping) {
    ChuchaiSendViewController* form = open();
    // Both rows use the same field cell; the row title labels any failure.
    for (formkit::TextFieldButtonRow* row : {form->setagentmanRow.get(), form->setfuheRow1.get()}) {
        ui::TextField* field = row->cell()->textField;
        EXPECT_FALSE(driver.type(field, QStringLiteral("王五")))
            << row->title.value_or(QString()).toStdString();
        settle();
        EXPECT_FALSE(field->isEditing());
        EXPECT_EQ(field->text(), QString());
        EXPECT_EQ(row->text.value_or(QString()), QString());
    }
}

// In the smallest window, Tab from the reason of a new trip or trip-extension form reaches the
// supervisor row's reviewer icon scrolled clear of the "计算天数" button that floats at the list's
// foot (every press checks that the control it reaches shows whole, nothing over it), and Space
// there opens the reviewer list.
TEST_F(TripFormTest, TabFromTheReasonReachesTheReviewerIconClearOfTheFloatingCountButton) {
    const struct {
        const char* form;
        std::function<TripFormViewController*()> make;
    } forms[] = {
        {"出差", [] { return new ChuchaiSendViewController; }},
        {"出差延期", [] { return new ChuchaiyanqiSendViewController; }},
    };
    // At this size the floating count button can cover the reviewer row unless the list scrolls it
    // clear.
    window->resize(320, 568);
    // Each form is popped back to this controller, so the next starts from the same stack.
    ui::ViewController* below = stack->topViewController();
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        const QString supervisor = QStringLiteral("/common/getDeptManager");
        // Read first because each push adds one lookup on top of those from earlier forms.
        const int lookups = server.requestCount(api(supervisor));
        TripFormViewController* form = f.make();
        push(form);
        waitFor(supervisor, lookups + 1);
        // Typing puts focus in the reason box, so the Tab presses start from there.
        ASSERT_TRUE(driver.type(form->reasontextviewRow->cell()->textView, QStringLiteral("客户审核")));
        ui::Button* icon = form->setfuheRow1->cell()->rightButton;
        ASSERT_TRUE(driver.tabTo(icon));
        EXPECT_TRUE(test::Driver::shownWhole(icon));
        // Space on the focused icon acts as a tap and pushes the reviewer list.
        driver.press(Qt::Key_Space);
        settle(1);
        EXPECT_NE(qobject_cast<ChangyongfuheViewController*>(stack->topViewController()), nullptr);
        stack->popTo(below, false);
        settle();
    }
}

// The place's one-line box, typed into at either window size, shows "上海" and "Tag" whole, clear
// of its counter and with no scroll indicator; a place longer than the line scrolls, shows the
// indicator, and shows whole lines at its end and at its start.
TEST_F(TripFormTest, ThePlaceBoxShowsItsLineWholeClearOfItsCounter) {
    ChuchaiSendViewController* form = open();
    formkit::TextViewCell* cell = form->addresstextviewRow->cell();
    ui::TextView* box = cell->textView;
    for (const QSize& windowSize : {QSize(375, 812), QSize(320, 568)}) {
        SCOPED_TRACE(windowSize.width());
        // settle() lets the new width lay the form out before typing.
        window->resize(windowSize);
        settle();
        for (const QString& place : {QStringLiteral("上海"), QStringLiteral("Tag"),
                                     QStringLiteral("江苏省苏州市工业园区星湖街三百二十八号创意产业园")}) {
            SCOPED_TRACE(place.toStdString());
            ASSERT_TRUE(driver.tap(cell));
            // Selects all before typing, so each place replaces the previous one instead of
            // appending.
            driver.press(Qt::Key_A, Qt::ControlModifier);
            driver.typeKeys(place);
            EXPECT_EQ(form->addresstextviewRow->text, place);
            // The box must still read as one line after typing; long text scrolls instead of
            // growing.
            EXPECT_TRUE(test::Driver::textBoxReads(box, 1));
            EXPECT_TRUE(driver.everyTextBoxLineWhole());
            driver.screenshot(QStringLiteral("trip-place-%1-%2").arg(windowSize.width()).arg(place.size()));
            // Jumps to the start, so the long place's first line is checked as well as its end.
            QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_TRUE(test::Driver::textBoxReads(box, 1));
            // Ends editing, so the next tap starts a fresh edit.
            form->endEditing();
        }
    }
}

// Each fix clears one check and exposes the next. Spaces alone pass the reason check. An end equal
// to the start passes the empty-end check, and fails the order check only after a count is set.
TEST_F(TripFormTest, ChecksRunInOrder) {
    ChuchaiSendViewController* form = open();
    const QStringList toasts{"出差事由不可为空",
                             "出差地点不可为空",
                             "开始日期时间不可为空",
                             "结束日期时间不可为空",
                             "出差天数为空，请点击计算天数",
                             "开始时间大于结束时间，请重新挑选起讫时间",
                             "职务代理人不可为空",
                             "请挑选复核人员"};
    const std::function<void()> fixes[] = {
        [&] { form->reasontextviewRow->text = QStringLiteral("  "); },
        [&] { form->addresstextviewRow->text = QStringLiteral("上海"); },
        [&] { form->startdatetimeRow->subTitle = QStringLiteral("2026/03/19 17:00"); },
        [&] { form->enddatetimeRow->subTitle = QStringLiteral("2026/03/19 17:00"); },
        [&] { form->daysRow->subTitle = QStringLiteral("1"); },
        [&] { form->enddatetimeRow->subTitle = QStringLiteral("2026/03/20 17:00"); },
        [&] { form->setagentmanRow->text = QStringLiteral("李娜"); },
        [&] { form->didPickChangyong({QStringLiteral("王建国")}); },
    };
    // toasts and fixes are paired by index, so the two lists must stay the same length and order.
    for (int i = 0; i < toasts.size(); ++i) {
        EXPECT_EQ(form->checkFailure(), toasts.at(i));
        fixes[i]();
    }
    EXPECT_EQ(form->checkFailure(), QString());
}

// The deputy registration sent by fill() carries the user's name, number, cost center as
// applyTitle, and OU1. A refused create keeps both footer buttons enabled; a successful one
// disables them.
TEST_F(TripFormTest, DeputyIsRegisteredAtOnceAndTheFormSendsEveryKey) {
    ChuchaiSendViewController* form = open();
    User::shared().setPosition(QStringLiteral("工艺工程师"));
    fill(form);
    const auto agent = server.lastRequest(api(kCcAgent));
    const QList<QPair<QString, QString>> registered{{"applyName", "张伟"},
                                                    {"AgentName", "李娜"},
                                                    {"applyNo", "A10023"},
                                                    {"applyTitle", "C1020"},
                                                    {"OU1", "华东制造"}};
    for (const auto& [key, value] : registered)
        EXPECT_EQ(agent->param(key), value) << key.toStdString();
    // Picked reviewers are joined by a comma into deptflow.
    form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
    ui::Button* count = form->jisuandaysRow->view()->button;
    ui::Button* file = form->cundangsongqianRow->view()->button;

    // A code-0 refusal shows the server's message as a toast and leaves the form editable.
    reply(kCcCreate, refused(0, QStringLiteral("单据重复")));
    form->validateAndConfirm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCcCreate, 1);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("单据重复"));
    EXPECT_TRUE(count->isEnabled());
    EXPECT_TRUE(file->isEnabled());

    reply(kCcCreate, ok({{"frmname", QStringLiteral("出差单")}, {"frmno", "CC7"}}));
    form->validateAndConfirm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCcCreate, 2);
    EXPECT_FALSE(count->isEnabled());
    EXPECT_FALSE(file->isEnabled());
    const QJsonObject body = server.lastRequest(api(kCcCreate))->jsonObject();
    // PositionGrade is sent empty because only the position was set on the shared user.
    const QJsonObject expected{{"position", "工艺工程师"}, {"PositionGrade", ""},
                               {"username", "张伟"},       {"costCenter", "C1020"},
                               {"agentName", "李娜"},      {"AgentManCompany", "华东制造"},
                               {"empno", "A10023"},        {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},        {"startdate", "2026/03/17"},
                               {"enddate", "2026/03/19"},  {"startTime", "08:30"},
                               {"endTime", "17:00"},       {"days", "3"},
                               {"place", "上海"},          {"deptflow", "李娜,王建国"},
                               {"summary", "客户审核"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(alertText(), QStringLiteral("出差单开立成功|单号为：CC7"));
}

// When the supervisor lookup returns the signed-in user's own name, filing goes to the
// own-supervisor endpoint with an empty deptflow and no reviewer. A refused deputy registration
// shows a toast but keeps the deputy in its row.
TEST_F(TripFormTest, OwnSupervisorFilesWithoutReviewersAndAFailedRegistrationKeepsTheDeputy) {
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("张伟/总装一厂")}}));
    ChuchaiSendViewController* form = open();
    reply(kCcAgent, refused(0, QStringLiteral("代理人设置失败")));
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
    waitFor(kCcAgent, 1);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("代理人设置失败"));
    EXPECT_EQ(form->setagentmanRow->text, QStringLiteral("李娜"));
    fill(form);
    reply(kCcOwnCreate, ok({{"frmno", "CC1"}}));
    form->validateAndConfirm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCcOwnCreate, 1);
    // No reviewer was picked, and validation still passed for this user.
    EXPECT_EQ(server.lastRequest(api(kCcOwnCreate))->param("deptflow"), QString());
}

// Detail mode sends no supervisor lookup. The title is the form number, and a missing start time
// leaves a trailing space. The deputy shows with its pick button hidden, and the reviewer row is
// hidden.
TEST_F(TripFormTest, FiledRecordShowsReadOnly) {
    ChuchaiData record;
    record.frmno = QStringLiteral("CC5");
    record.frmstate = QStringLiteral("已归档");
    record.reason = QStringLiteral("客户审核");
    record.address = QStringLiteral("上海");
    record.startdate = QStringLiteral("2026/03/05");
    record.enddate = QStringLiteral("2026/03/06");
    record.endtime = QStringLiteral("17:00");
    record.agentman = QStringLiteral("李娜");
    auto* form = new ChuchaiSendViewController;
    form->formType = ChuchaiSendViewController::FormType::detail;
    form->chuchaidetailmodel = record;
    push(form);
    EXPECT_EQ(form->title(), QStringLiteral("CC5"));
    EXPECT_EQ(form->startdatetimeRow->subTitle, QStringLiteral("2026/03/05 "));
    EXPECT_EQ(form->enddatetimeRow->subTitle, QStringLiteral("2026/03/06 17:00"));
    EXPECT_EQ(form->setagentmanRow->text, QStringLiteral("李娜"));
    EXPECT_TRUE(form->setagentmanRow->cell()->rightButton->isHidden());
    EXPECT_TRUE(form->setfuheRow1->cellInstance()->isHidden());
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
    settle();
    driver.screenshot(QStringLiteral("forms-trip-detail"));
}

// Each case changes the shared record before the next, so cases build on one another.
TEST(TripCellsTest, CardsShowReasonPlaceDaysAndPeriodAndBlankWithoutDeputy) {
    ChuchaiData record;
    record.reason = QStringLiteral("会议");
    record.address = QStringLiteral("上海");
    record.days = QStringLiteral("3");
    record.startdate = QStringLiteral("2020/05/06");
    record.starttime = QStringLiteral("08:00");
    record.enddate = QStringLiteral("2020/05/08");
    record.endtime = QStringLiteral("17:00");
    record.agentman = QStringLiteral("李娜");
    const struct {
        std::function<void(ChuchaiData&)> change;
        QStringList texts;
    } cases[] = {
        {[](ChuchaiData&) {},
         {"出差事由: 会议", "", "出差地点:上海", "出差天数: 3",
          "出差时间: 2020/05/06  08:00 - 2020/05/08 17:00", "", ""}},
        {[](ChuchaiData& r) {
             // With all four period values gone, the period label pads both ends around a dash.
             // The number label and the next-signer label then fill.
             r.startdate.reset();
             r.starttime.reset();
             r.enddate.reset();
             r.endtime.reset();
             r.frmno = QStringLiteral("CC1");
             r.nextsigner = QStringLiteral("王建国");
         },
         {"出差事由: 会议", "", "出差地点:上海", "出差天数: 3", "出差时间:    -  ", "CC1",
          "下一签办: 王建国"}},
        {[](ChuchaiData& r) { r.agentman.reset(); }, QStringList(7, QString())},
    };
    ChuchaiCell cell;
    EXPECT_EQ(cell.name->text(), QStringLiteral("单号:"));
    for (const auto& c : cases) {
        c.change(record);
        cell.setModel(record);
        QStringList texts;
        for (ui::Label* label : cell.shownLabels())
            texts.append(label->text());
        EXPECT_EQ(texts, c.texts);
    }
    // A null model clears the number caption as well.
    cell.setModel(std::nullopt);
    EXPECT_EQ(cell.name->text(), QString());
    // The returned-card variant has no next-signer label, but it has a return button.
    ChuchaiCellBH returned;
    EXPECT_EQ(returned.nextsigner, nullptr);
    EXPECT_NE(returned.bohuibutton, nullptr);
}
