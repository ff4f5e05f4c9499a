/*
 * Tests overtimeMinutes on its own, then JiabanSendViewController's time rules, check order,
 * over-limit resend, supervisor case and read-only detail. Further FormsFixture tests run the same
 * checks across the attendance, ticket, trip and trip-extension screens: focus after picker
 * wheels, the back button and the reviewer delete icon. The time rules compare against "now", so
 * tests install a virtual clock with setClock before opening or checking a form. fill() writes the
 * rows and times directly instead of through the pickers, so checkFailure can be asked again and
 * again on one form. Filing goes through validateOvertimeForm and an alert, whose reply decides
 * whether a resend with flag "1" is offered.
 */
#include "FormsFixture.h"
#include "approvers/ChangyongDataModel.h"
#include "approvers/ChangyongfuheViewController.h"

#include "formkit/ButtonFooter.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonCell.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewCell.h"
#include "formkit/TextViewRow.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/overtime/OvertimeMinutes.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationItem.h"
#include "ui/ScrollIndicator.h"
#include "ui/Style.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>
#include <QJsonArray>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

// The overtime filing path; the over-limit test sends to it several times and reads the flag of
// each request.
const QString kCreateOvertime = QStringLiteral("/notesjbsq/notescreateJBSQD");

} // namespace

// An end before the start wraps past midnight: 22:00 to 02:00 gives 240, and 08:30 to 08:29 gives
// 1439. Equal times give 0. One-digit parts such as "8:5" are read, while a non-digit, a missing
// colon or an empty time gives no value.
TEST(OvertimeMinutesTest, MinutesRunPastMidnightAndUnreadableTimesGiveNone) {
    const struct {
        const char* start;
        const char* end;
        std::optional<int> minutes;
    } cases[] = {{"17:00", "20:30", 210},
                 {"22:00", "02:00", 240},
                 {"23:59", "00:00", 1},
                 {"08:30", "08:30", 0},
                 {"08:30", "08:29", 1439},
                 {"8:5", "9:05", 60},
                 {"08:3a", "09:00", std::nullopt},
                 {"0830", "09:00", std::nullopt},
                 {"", "09:00", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(overtimeminutes::overtimeMinutes(QString::fromUtf8(c.start), QString::fromUtf8(c.end)),
                  c.minutes)
            << c.start << " " << c.end;
}

class OvertimeFormTest : public FormsFixture {
protected:
    // With formmain "0" the form starts on today's date with a 210-minute span; with "1" the date
    // starts empty, as the tests below show.
    JiabanSendViewController* open(const QString& formmain) {
        auto* form = new JiabanSendViewController;
        form->formmain = formmain;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // A form that passes every check but the time rules: reason and reviewers filled.
    static void fill(JiabanSendViewController* form, const QString& date, const QString& start,
                     const QString& end) {
        // The reviewer is picked here so that only the date and time rules are left to fail. The "
        // -  " separator matches what the time picker writes.
        form->reasontextviewRow->text = QStringLiteral("设备调试");
        form->selectdateRow->subTitle = date;
        form->startTime = start;
        form->endTime = end;
        form->selecthmRow->subTitle = start + QStringLiteral("  -  ") + end;
        form->didPickChangyong({QStringLiteral("王建国")});
    }
    static void setClock(const QString& dateTime) {
        // The string is read as a local date and time and placed in the run loop's time zone, so
        // "now" is the same on every machine.
        const QDateTime local = QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm"));
        ui::RunLoop::useVirtualClock(QDateTime(local.date(), local.time(), ui::RunLoop::timeZone()));
    }
};

// Only the reviewer picker writes the reviewers that the form sends: a tap on the row types nothing.
TEST_F(OvertimeFormTest, ReviewerRowTakesNoTyping) {
    JiabanSendViewController* form = open(QStringLiteral("1"));
    ui::TextField* field = form->setfuheRow1->cell()->textField;
    EXPECT_FALSE(driver.type(field, QStringLiteral("王五")));
    settle();
    EXPECT_FALSE(field->isEditing());
    // The row's text is optional; an unset value counts as empty, and nothing typed may set it.
    EXPECT_EQ(form->setfuheRow1->text.value_or(QString()), QString());
}

// The keyboard alone: back from the reviewer list the focus is on the button that opened it, so the
// next Tab stays in the form and not on the bar's back button, which would drop the typed reason.
TEST_F(OvertimeFormTest, AfterTheReviewerListTheKeyboardGoesOnInTheForm) {
    // One saved entry gives the reviewer list a row to tap.
    ChangyongDataModel kept;
    kept.changyongList.append(ChangyongBook(QStringLiteral("王建国"), QStringLiteral("华东制造"),
                                            QStringLiteral("A1"), QStringLiteral("C1020")));
    ASSERT_TRUE(kept.save().ok);
    JiabanSendViewController* form = open(QStringLiteral("1"));
    formkit::TextViewCell* reason = form->reasontextviewRow->cell();
    // The phrase is 15 characters, so three times gives 45, the reason's full length.
    const QString typed = QStringLiteral("加班处理设备故障并完成调试验收").repeated(3);
    ASSERT_TRUE(driver.tap(reason));
    ASSERT_TRUE(driver.type(reason->textView, typed));
    ui::Button* openList = form->setfuheRow1->cell()->rightButton;
    // Reaching the list button by Tab and opening it with Space keeps the whole path on the
    // keyboard.
    ASSERT_TRUE(driver.tabTo(openList));
    driver.press(Qt::Key_Space);
    settle(1);
    auto* picker = qobject_cast<ChangyongfuheViewController*>(stack->topViewController());
    ASSERT_NE(picker, nullptr);
    picker->tableView()->layoutIfNeeded();
    // The text found belongs to a label inside the row, so the loop climbs to the TableViewCell
    // that takes the tap.
    QWidget* row = driver.find(QStringLiteral("王建国"));
    while (row && !qobject_cast<ui::TableViewCell*>(row))
        row = row->parentWidget();
    ASSERT_TRUE(driver.tap(row));
    // Moves time past the repeat-tap guard, so the bar button tap that confirms the pick is not
    // ignored.
    test::Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(picker->rightBarButton()));
    settle(1);
    ASSERT_EQ(stack->topViewController(), form);
    // Back on the form, the focus must sit on the button that opened the list.
    EXPECT_EQ(QApplication::focusWidget(), openList);

    driver.press(Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(form->isAncestorOf(next)) << "Tab stays in the form, clear of the bar's back button";
    EXPECT_EQ(stack->topViewController(), form);
    EXPECT_EQ(reason->textView->text(), typed);
}

// A tap on the label 加班分钟 ends the reason's editing and gives the focus to no list: the next Tab
// goes on from the reason box, to where Tab from the box itself goes, and what is typed then stays
// out of the reason.
TEST_F(OvertimeFormTest, ATapOnALabelLeavesTabGoingOnFromTheReason) {
    JiabanSendViewController* form = open(QStringLiteral("1"));
    ui::TextView* reason = form->reasontextviewRow->cell()->textView;
    ASSERT_TRUE(driver.type(reason, QStringLiteral("test")));
    driver.press(Qt::Key_Tab);
    QWidget* afterReason = QApplication::focusWidget();
    ASSERT_NE(afterReason, nullptr);
    ASSERT_NE(afterReason, reason);

    // Typing an empty string refocuses the reason without changing its text.
    ASSERT_TRUE(driver.type(reason, QString()));
    ASSERT_TRUE(driver.tap(QStringLiteral("加班分钟")));
    EXPECT_FALSE(reason->hasFocus());
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), afterReason);
    // A key typed after the Tab must land in the next control, not in the reason.
    driver.typeKeys(QStringLiteral("Z"));
    EXPECT_EQ(reason->text(), QStringLiteral("test"));
}

// The reason box shows two lines whole at either window size, clear of its counter: a reason of two
// lines shows no scroll indicator; the reason at its limit in Chinese runs past the box, shows a thin
// indicator at the box's edge clear of the "45/45" counter, and no desktop scroll bar, scrolled to
// its top and to its end, and so too once the window has changed size.
TEST_F(OvertimeFormTest, TheReasonBoxShowsTwoLinesWholeClearOfItsCounter) {
    JiabanSendViewController* form = open(QStringLiteral("1"));
    formkit::TextViewCell* cell = form->reasontextviewRow->cell();
    ui::TextView* box = cell->textView;
    const auto onScreen = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const ui::ScrollIndicator* indicator = box->scrollIndicator();
    const QSize size = window->size();
    // The window goes from its starting size to the smallest and back, so a resize in either
    // direction is covered.
    for (const QSize& windowSize : {size, QSize(320, 568), size}) {
        SCOPED_TRACE(windowSize.width());
        window->resize(windowSize);
        test::Driver::advance(0.5);
        ASSERT_TRUE(driver.tap(cell));
        // Ctrl+A selects all, so each round replaces the text instead of adding to it.
        driver.press(Qt::Key_A, Qt::ControlModifier);
        driver.typeKeys(QStringLiteral("设备调试\nTag 加班"));
        EXPECT_TRUE(test::Driver::textBoxReads(box, 2));
        EXPECT_FALSE(indicator->isVisible());
        driver.screenshot(QStringLiteral("overtime-reason-two-lines-%1").arg(windowSize.width()));

        driver.press(Qt::Key_A, Qt::ControlModifier);
        driver.typeKeys(QStringLiteral("加班处理设备故障并完成调试验收").repeated(3));
        // 45 characters fill the box, and the counter shows "45/45".
        EXPECT_EQ(cell->subTitleLabel->text(), QStringLiteral("45/45"));
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(test::Driver::textBoxReads(box, 2));
        const QRect atTop = onScreen(indicator);
        driver.screenshot(QStringLiteral("overtime-reason-at-its-limit-%1").arg(windowSize.width()));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(test::Driver::textBoxReads(box, 2));
        const QRect atEnd = onScreen(indicator);
        // At the end the indicator sits lower than at the top but keeps its height, and it ends
        // above the counter.
        EXPECT_LT(atEnd.bottom(), onScreen(cell->subTitleLabel).top());
        EXPECT_GT(atEnd.top(), atTop.top());
        EXPECT_EQ(atEnd.height(), atTop.height());
        for (const QScrollBar* bar : window->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->isVisible());
        EXPECT_TRUE(driver.everyTextFits());
        // Ends the editing so the next window size starts from a tap on a cell that is not being
        // edited.
        form->endEditing();
    }
}

// The date and time sheets by the keyboard: the arrows turn, Return confirms, Esc closes the sheet
// as 取消 does and puts back what the row showed.
TEST_F(OvertimeFormTest, TheDateAndTimeSheetsAnswerTheKeyboard) {
    // The clock is fixed at 09:00 so the date picker starts on a known day.
    setClock(QStringLiteral("2026-03-16 09:00"));
    JiabanSendViewController* form = open(QStringLiteral("0"));
    ASSERT_TRUE(driver.tap(form->selectdateRow->cell()));
    ASSERT_NE(qobject_cast<ui::DatePicker*>(ui::PickerSheet::current()), nullptr);
    // From the clock's date, these keys give the next day, and Return closes the sheet and writes
    // it.
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(ui::PickerSheet::current(), nullptr);
    EXPECT_EQ(form->selectdateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/03/17"));

    // Without moving time past the guard, the next tap on the row would be ignored.
    ui::RunLoop::advance(3); // past the repeat-tap guard
    ASSERT_TRUE(driver.tap(form->selectdateRow->cell()));
    driver.press(Qt::Key_Down);
    ASSERT_EQ(form->selectdateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/03/17"));
    // Esc closes the sheet and keeps the date that was shown before the Down key turned it.
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(ui::PickerSheet::current(), nullptr);
    EXPECT_EQ(form->selectdateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/03/17"));

    // Start, then end: each sheet turned by a key and confirmed by Return.
    ASSERT_TRUE(driver.tap(form->selecthmRow->cell()));
    driver.press(Qt::Key_Down); // 18:00
    driver.press(Qt::Key_Return);
    ASSERT_EQ(ui::PickerSheet::current()->title(), QStringLiteral("请挑选加班结束时间"));
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Down); // 20:31
    driver.press(Qt::Key_Return);
    EXPECT_EQ(form->selecthmRow->cell()->subTitleLabel->text(), QStringLiteral("18:00  -  20:31"));
    // 18:00 to 20:31 is 2 hours 31 minutes, so the minutes row shows 151.
    EXPECT_EQ(form->chuqinghourRow->cell()->subTitleLabel->text(), QStringLiteral("151"));
}

TEST_F(OvertimeFormTest, DailyReportTimeRulesFollowTheClock) {
    JiabanSendViewController* form = open(QStringLiteral("1"));
    // Form "1" starts with no date; each case below fills it.
    EXPECT_EQ(form->selectdateRow->subTitle, QString());
    const struct {
        const char* date;
        const char* start;
        const char* end;
        const char* toast;
    } cases[] = {
        {"2026/03/16", "08:00", "08:00", "加班开始时间大于结束时间，请重新挑选起讫时间"},
        {"2026/03/16", "06:00", "08:00", ""},
        {"2026/03/16", "08:00", "09:30", "加班结束时间大于当前时间，请重新挑选起讫时间"},
        {"2026/03/15", "18:00", "21:00", ""},
        {"2026/03/15", "22:00", "02:00", ""},
        {"2026/03/15", "22:00", "09:30", "跨天加班结束时间大于当前时间，请重新挑选起讫时间"},
        {"2026/3/15", "18:00", "21:00", "加班日期不可为空"},
    };
    // With the clock at 09:00, a same-day end of 09:30 is later than now, while a start of 06:00
    // in the past is allowed on this form. A span across midnight from the day before may end at
    // 02:00 but not at 09:30. A date whose month is not zero-padded counts as empty.
    setClock(QStringLiteral("2026-03-16 09:00"));
    for (const auto& c : cases) {
        fill(form, QString::fromUtf8(c.date), QString::fromUtf8(c.start), QString::fromUtf8(c.end));
        EXPECT_EQ(form->checkFailure(), QString::fromUtf8(c.toast))
            << c.date << " " << c.start << "-" << c.end;
    }
}

TEST_F(OvertimeFormTest, ApplicationStartingBeforeNowTodayIsRefusedAndEmptyFieldsComeFirst) {
    setClock(QStringLiteral("2026-03-16 09:00"));
    JiabanSendViewController* form = open(QStringLiteral("0"));
    EXPECT_EQ(form->selectdateRow->subTitle, QStringLiteral("2026/03/16"));
    EXPECT_EQ(form->chuqinghourRow->subTitle, QStringLiteral("210"));
    EXPECT_EQ(form->checkFailure(), QStringLiteral("加班事由不可为空"));
    fill(form, QStringLiteral("2026/03/16"), QStringLiteral("09:00"), QStringLiteral("12:00"));
    // On form "0" a start equal to now is refused; the next day with the same times passes.
    EXPECT_EQ(form->checkFailure(), QStringLiteral("加班开始时间小于当前时间，请重新挑选起讫时间"));
    fill(form, QStringLiteral("2026/03/17"), QStringLiteral("09:00"), QStringLiteral("12:00"));
    EXPECT_EQ(form->checkFailure(), QString());
    // Clearing the reviewers makes the reviewer check the only failure.
    form->clearReviewers();
    EXPECT_EQ(form->checkFailure(), QStringLiteral("请挑选复核人员"));
    driver.screenshot(QStringLiteral("forms-overtime-create"));
}

TEST_F(OvertimeFormTest, OverLimitAnswerAsksAndResendsWithFlagOne) {
    setClock(QStringLiteral("2026-03-16 09:00"));
    JiabanSendViewController* form = open(QStringLiteral("0"));
    fill(form, QStringLiteral("2026/03/17"), QStringLiteral("17:00"), QStringLiteral("23:00"));
    // Setting 360 minutes directly matches the 17:00 to 23:00 span and is sent as totalTime.
    form->chuqinghourRow->subTitle = QStringLiteral("360");
    ui::Button* button = form->cundangsongqianRow->view()->button;

    // sign "0" means the limit is reached. The form then asks whether to go on, and 取消 leaves the
    // button enabled.
    reply(kCreateOvertime, ok({{"sign", "0"}}));
    form->validateOvertimeForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 1);
    EXPECT_EQ(alert()->title(), QStringLiteral("加班已达上限，是否继续送签？"));
    ASSERT_TRUE(tapAlert(QStringLiteral("取消")));
    EXPECT_TRUE(button->isEnabled());

    form->validateOvertimeForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 2);
    // The resend answered "0" again: not filed, the button comes back for another try.
    reply(kCreateOvertime, ok({{"sign", "0"}, {"msg", QStringLiteral("本月加班已达上限")}}));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 3);
    EXPECT_EQ(server.lastRequest(api(kCreateOvertime))->param("flag"), QStringLiteral("1"));
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("本月加班已达上限"));
    EXPECT_TRUE(button->isEnabled());

    reply(kCreateOvertime, ok({{"sign", "0"}}));
    form->validateOvertimeForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 4);
    // The third try files: after the sign "0" answer, the resend gets a frmno, and the body holds
    // flag "1" with every form key.
    reply(kCreateOvertime, ok({{"frmname", QStringLiteral("加班申请单")}, {"frmno", "JB9"}}));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 5);
    const QJsonObject body = server.lastRequest(api(kCreateOvertime))->jsonObject();
    const QJsonObject expected{{"applyUnit", "总装一厂"},
                               {"username", "张伟"},
                               {"costCenter", "C1020"},
                               {"empno", "A10023"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"overTimeDate", "2026/03/17"},
                               {"reason", "设备调试"},
                               {"startTime", "17:00"},
                               {"endTime", "23:00"},
                               {"totalTime", "360"},
                               {"allWork", "0"},
                               {"deptflow", "王建国"},
                               {"frm", "1"},
                               {"flag", "1"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(alertText(), QStringLiteral("加班申请单开立成功|单号为：JB9"));
}

TEST_F(OvertimeFormTest, OwnSupervisorHidesTheReviewerRowAndSendsTheirOwnName) {
    // A department-manager reply naming the user hides the reviewer row. With the reviewers
    // cleared, the user's own name goes out as deptflow, and the first send carries flag "0".
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("张伟")}}));
    setClock(QStringLiteral("2026-03-16 09:00"));
    JiabanSendViewController* form = open(QStringLiteral("0"));
    EXPECT_TRUE(form->setfuheRow1->cellInstance()->isHidden());
    fill(form, QStringLiteral("2026/03/17"), QStringLiteral("17:00"), QStringLiteral("18:00"));
    form->clearReviewers();
    reply(kCreateOvertime, ok({{"frmno", "JB1"}}));
    form->validateOvertimeForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOvertime, 1);
    EXPECT_EQ(server.lastRequest(api(kCreateOvertime))->param("deptflow"), QStringLiteral("张伟"));
    EXPECT_EQ(server.lastRequest(api(kCreateOvertime))->param("flag"), QStringLiteral("0"));
}

TEST_F(OvertimeFormTest, FiledRecordShowsReadOnly) {
    JiabanData record;
    record.frmno = QStringLiteral("JB5");
    record.form = QStringLiteral("frmOverTimeApply");
    record.starttime = QStringLiteral("17:30");
    record.endtime = QStringLiteral("20:30");
    record.allwork = QStringLiteral("1");
    auto* form = new JiabanSendViewController;
    form->formType = JiabanSendViewController::FormType::detail;
    form->jiabandetailmodel = record;
    push(form);
    EXPECT_EQ(form->title(), QStringLiteral("JB5"));
    EXPECT_EQ(form->formNameRow->title, QStringLiteral("加班申请单"));
    // A filed record joins the times with single spaces around the dash, where the picker writes
    // two; the reason row is 40 high.
    EXPECT_EQ(form->selecthmRow->subTitle, QStringLiteral("17:30 - 20:30"));
    EXPECT_EQ(form->reasontextviewRow->rowHeight, 40);
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
    driver.screenshot(QStringLiteral("forms-overtime-detail"));
}

// A row that opens its wheels by a tap (出勤's 时段班别, overtime's 起讫时间) keeps the keyboard's place
// once they close: Tab goes on from the row and Shift+Tab back from it, to where they go from the row
// reached by Tab; not from the reason typed in before the tap.
TEST_F(FormsFixture, AfterTheWheelsOfATappedRowCloseTabGoesOnFromTheRow) {
    reply(QStringLiteral("/notescq/getScheduleDefineDWSA01"),
          ok({{"details", QJsonArray{QJsonObject{{"d", "D1"}, {"dc", QStringLiteral("常日班")}}}}}));
    const struct {
        const char* name;
        std::function<ui::ViewController*()> make;
        std::function<formkit::TextViewRow*(ui::ViewController*)> reason;
        std::function<formkit::LabelRow*(ui::ViewController*)> row;
        // The wheels differ: the attendance row closes with one 取消, while the overtime row has a
        // start wheel and then an end wheel, each confirmed.
        QStringList closingTaps; // on each wheel in turn
    } cases[] = {
        {"attendance 时段班别",
         [] { return new ChuqingShenqingViewController; },
         [](ui::ViewController* form) {
             return static_cast<ChuqingShenqingViewController*>(form)->reasontextviewRow.get();
         },
         [](ui::ViewController* form) {
             return static_cast<ChuqingShenqingViewController*>(form)->chuqingshiduanRow.get();
         },
         {QStringLiteral("取消")}},
        {"overtime 起讫时间",
         [] {
             auto* form = new JiabanSendViewController;
             form->formmain = QStringLiteral("1");
             return form;
         },
         [](ui::ViewController* form) {
             return static_cast<JiabanSendViewController*>(form)->reasontextviewRow.get();
         },
         [](ui::ViewController* form) {
             return static_cast<JiabanSendViewController*>(form)->selecthmRow.get();
         },
         {QStringLiteral("确认"), QStringLiteral("确认")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests add up across cases, so the wait is for one more than were counted before this
        // form opened.
        const int asked = server.requestCount(api(QStringLiteral("/common/getDeptManager")));
        ui::ViewController* form = c.make();
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), asked + 1);
        ui::TextView* reason = c.reason(form)->cell()->textView;
        QWidget* row = c.row(form)->cell();
        // Notes where Tab and Shift+Tab go from the row itself when it is reached by Tab, to
        // compare with the focus after its wheels close.
        ASSERT_TRUE(driver.tabTo(row));
        driver.press(Qt::Key_Tab);
        QWidget* afterRow = QApplication::focusWidget();
        driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), row);
        driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* beforeRow = QApplication::focusWidget();

        for (const bool next : {true, false}) {
            SCOPED_TRACE(next ? "Tab" : "Shift+Tab");
            // Moves time past the repeat-tap guard so the tap on the row opens its wheels each
            // round.
            ui::RunLoop::advance(3.1); // past the repeat-tap guard
            ASSERT_TRUE(driver.type(reason, QStringLiteral("调试")));
            ASSERT_TRUE(driver.tap(row));
            for (const QString& title : c.closingTaps) {
                ASSERT_NE(ui::PickerSheet::current(), nullptr);
                ASSERT_TRUE(driver.tap(title));
                settle();
            }
            ASSERT_EQ(ui::PickerSheet::current(), nullptr);
            // After the wheels close, the focus must be on the row, not back in the reason typed
            // before the tap.
            EXPECT_EQ(QApplication::focusWidget(), row);
            driver.press(next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), next ? afterRow : beforeRow);
        }
        stack->pop(false);
        settle();
    }
}

// The table screens' own left bar button: the arrow images and a blue "返回" that shows on the light
// bar; a tap goes back.
TEST_F(FormsFixture, FillInScreensGoBackThroughTheArrowButton) {
    const struct {
        const char* name;
        std::function<ui::ViewController*()> make;
    } cases[] = {
        {"overtime", [] { return new JiabanSendViewController; }},
        {"ticket", [] { return new DingpiaoSendViewController; }},
        {"trip", [] { return new ChuchaiSendViewController; }},
        {"trip extension", [] { return new ChuchaiyanqiSendViewController; }},
    };
    // The screens that ask getdeptapprove need this reply; the others ignore it.
    reply(QStringLiteral("/notesdp/getdeptapprove"), ok({{"bmzszg", QStringLiteral("赵敏/人力资源部")}}));
    const QImage arrow = ui::ImageView::imageNamed(QStringLiteral("navi_go_back.png")).toImage();
    const QImage pressed = ui::ImageView::imageNamed(QStringLiteral("naviback-4.png")).toImage();
    ASSERT_FALSE(arrow.isNull());
    ASSERT_FALSE(pressed.isNull());
    for (const auto& c : cases) {
        ui::ViewController* screen = c.make();
        push(screen);
        // Each screen must have exactly one left bar item, a Button with the arrow images and the
        // title.
        const QList<ui::BarButtonItem*> left = screen->navigationItem()->leftItems();
        ASSERT_EQ(left.size(), 1) << c.name;
        auto* back = qobject_cast<ui::Button*>(left.first()->customView());
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->title(), QStringLiteral("返回")) << c.name;
        EXPECT_EQ(back->titleColor(), ui::Style::systemBlue()) << c.name;
        EXPECT_EQ(back->font().pointSizeF(), ui::Style::systemFont(17).pointSizeF()) << c.name;
        EXPECT_EQ(back->image().toImage(), arrow) << c.name;
        EXPECT_EQ(back->image(ui::Button::State::Highlighted).toImage(), pressed) << c.name;
        ASSERT_TRUE(driver.tap(back)) << c.name;
        settle();
        // A tap on the button pops the screen, leaving only the root on the stack.
        EXPECT_EQ(stack->viewControllers().size(), 1) << c.name;
    }
}

// Picked reviewers clear with a finger anywhere on 30 × 30 points around the delete icon, which keeps
// its size and its place at the end of the reviewer field.
TEST_F(FormsFixture, PickedReviewersClearFromThirtyPointsAroundTheDeleteIcon) {
    struct Screen {
        ui::ViewController* screen;
        changyongDelegate* picks;
        formkit::TextFieldButtonRow* row;
        ReviewerChain* chain;
    };
    const struct {
        const char* name;
        std::function<Screen()> make;
    } cases[] = {
        {"overtime",
         [] {
             auto* form = new JiabanSendViewController;
             return Screen{form, form, form->setfuheRow1.get(), &form->reviewers};
         }},
        {"attendance",
         [] {
             auto* form = new ChuqingShenqingViewController;
             return Screen{form, form, form->setfuheRow1.get(), &form->reviewers};
         }},
        {"ticket",
         [] {
             auto* form = new DingpiaoSendViewController;
             return Screen{form, form, form->setfuheRow1.get(), &form->reviewers};
         }},
    };
    reply(QStringLiteral("/notesdp/getdeptapprove"), ok({{"bmzszg", QStringLiteral("赵敏/人力资源部")}}));
    reply(QStringLiteral("/notescq/getScheduleDefineDWSA01"), ok({{"details", QJsonArray{}}}));
    const QSize drawn = ui::ImageView::imageNamed(QStringLiteral("delete.png")).size();
    for (const auto& c : cases) {
        const Screen form = c.make();
        push(form.screen);
        formkit::TextFieldButtonCell* cell = form.row->cell();
        ui::Button* clear = cell->leftButton;
        const QRect field = cell->textField->geometry();
        // The icon is 20 × 20, centred on the field's right edge and its vertical middle. A field
        // at x 100 and 200 wide gives an icon from 290 to 310, centred on 300.
        const QRect icon(field.x() + field.width() - 10, (field.height() - 20) / 2, 20, 20);
        EXPECT_EQ(QRectF(clear->geometry()).center(), QRectF(icon).center()) << c.name;
        EXPECT_EQ(clear->image().size(), drawn) << c.name;
        QWidget* top = clear->window();
        // Offsets from -14 to +15 reach the corners of a 30 × 30 square around the icon's centre;
        // childAt must find the clear button at each of them.
        for (const QPoint corner : {QPoint(-14, -14), QPoint(15, -14), QPoint(-14, 15), QPoint(15, 15)}) {
            // A click clears the reviewers, so each corner picks two again before clicking.
            form.picks->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
            settle();
            ASSERT_TRUE(test::Driver::reachable(clear)) << c.name;
            const QPoint point = clear->mapTo(top, clear->rect().center()) + corner;
            QWidget* hit = top->childAt(point);
            ASSERT_EQ(hit, clear) << c.name << " " << corner.x() << "," << corner.y();
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, point));
            settle(3.5); // past the repeat-tap guard
            EXPECT_EQ(cell->textField->text(), QString()) << c.name << " " << corner.x() << "," << corner.y();
            // Clearing empties both the field and the chain's selected numbers, and hides the
            // button.
            EXPECT_TRUE(form.chain->selectednumbers.isEmpty()) << c.name;
            EXPECT_TRUE(clear->isHidden()) << c.name;
        }
        stack->popToRoot(false);
        settle();
    }
}
