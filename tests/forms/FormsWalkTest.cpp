/*
 * Runs whole filing flows against a demo API server: each test opens a form kind's entry screen,
 * waits for its in-signing list, files a new form through the real widgets and pickers, and checks
 * that the form number from the success alert shows up in that list. Each test then voids the
 * single returned form the demo data holds for that kind. The fixture's window, navigation stack
 * and signed-in user are reused, but SetUp points the API at the demo server and signs in there.
 * Helpers keep the order a person would follow: tap a control, settle, act on the sheet or alert
 * that opened, then wait on server work with `waitUntil`.
 */
#include "FormsFixture.h"

#include "DemoServer.h"
#include "approvers/ChangyongDataModel.h"
#include "approvers/ChangyongfuheViewController.h"
#include "approvers/ReturnedFormVoiding.h"
#include "core/AccountModel.h"
#include "formkit/ButtonFooter.h"
#include "formkit/ButtonFooterView.h"
#include "formkit/LabelRow.h"
#include "formkit/RadioButtonCell.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/RadioGroupView.h"
#include "formkit/TextFieldButtonCell.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewCell.h"
#include "formkit/TextViewRow.h"
#include "forms/attendance/ChuqingSendViewController.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/common/StateListViewController.h"
#include "forms/common/WorkflowListCell.h"
#include "forms/leave/QingjiaSendViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/overtime/JiabanViewController.h"
#include "forms/ticket/CostcenterViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/ticket/DingpiaoViewController.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/trip/ChuchaiViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "forms/tripext/ChuchaiyanqiViewController.h"
#include "forms/tripext/CostcenterccyqViewController.h"
#include "forms/vehicle/PaicheSendViewController.h"
#include "forms/vehicle/PaicheShenqingViewController.h"
#include "support/DemoServerThread.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"
#include "ui/OptionPicker.h"
#include "ui/PagedTabView.h"
#include "ui/TableTestSupport.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <thread>

// Adds the demo server, a real sign-in and helpers for lists, alerts, pickers and reviewers to the
// fixture.
class FormsWalkTest : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        // The demo server thread must have a bound port, or nothing below can reach it; an
        // assertion failure here ends the test before the test body runs.
        ASSERT_GT(demo.port, 0);
        // Replaces the fake server's base URL set by the fixture, so every later request goes to
        // the demo server.
        setBaseURL(demo.apiBase());
        bool signedIn = false;
        QObject context; // a late reply goes with the flag it would set
        // The failure callback ignores its arguments, so a refused sign-in only shows up as the
        // timeout of the wait below.
        requestLogin(
            QStringLiteral("zhangwei"), QStringLiteral("Demo@2026"), [&](User&) { signedIn = true; },
            [](qint64, const QString&) {}, &context);
        // The flag is set only by the success callback, so `signedIn` can only turn true through a
        // successful sign-in reply.
        ASSERT_TRUE(waitUntil([&] { return signedIn; }));
    }
    // Spins with the virtual clock until `done` is true or `timeoutMs` passes (10 seconds by
    // default), and returns false on timeout; callers wrap it in ASSERT_TRUE so a timeout fails
    // the test.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        return test::spinWithClock(done, timeoutMs);
    }
    // Taps the paged title first so that page is shown and loads, then reads the child at the same
    // index. The cast yields null when that child is not a StateListViewController. The tests use
    // index 0 for the in-signing list and 2 for the returned list.
    static StateListViewController* tab(WorkflowEntryViewController* entry, int index) {
        entry->pagedTabView()->tapTitle(index);
        return qobject_cast<StateListViewController*>(entry->viewControllers().at(index));
    }
    // Reads each row's form number in row order. Each row is scrolled into view and laid out
    // before its cell is asked for, and a row whose cell is still null is skipped, so the result
    // can be shorter than the row count. Each cell is assumed to be a WorkflowListCell.
    static QStringList formNumbers(StateListViewController* list) {
        list->tableView()->layoutIfNeeded();
        QStringList numbers;
        for (int row = 0; row < list->tableView()->numberOfRows(0); ++row) {
            list->tableView()->scrollToRow({0, row}, ui::TableView::ScrollPosition::None);
            list->tableView()->layoutIfNeeded();
            if (auto* cell = static_cast<WorkflowListCell*>(list->tableView()->cellForRow({0, row})))
                numbers.append(cell->formno->text());
        }
        return numbers;
    }
    // Taps "确定" on the confirmation and waits for the result alert; answers the form number.
    QString confirmAndFile() {
        // On a failed tap this records a non-fatal failure and returns an empty number, which
        // callers catch with ASSERT_FALSE(isEmpty()).
        if (auto filing = driver.tapAlertActionStartsWork(QStringLiteral("确定")); !filing) {
            ADD_FAILURE() << filing.message();
            return {};
        }
        // A timeout here records nothing itself; the empty number it returns makes the caller's
        // check fail.
        if (!waitUntil([&] { return alert() && alert()->title().endsWith(QStringLiteral("开立成功")); }))
            return {};
        // Cuts off the prefix by its length: the prefix is four characters, so a message
        // "单号为：AB12" yields "AB12".
        const QString number = alert()->message().mid(QStringLiteral("单号为：").size());
        // The result of this tap is not checked here; a missed tap shows up later, when the caller
        // checks the top screen or looks for the number in the list.
        tapAlert(QStringLiteral("确定"));
        // A full second lets the screen go back to the entry list, which callers then check with
        // the top view controller.
        settle(1);
        return number;
    }
    // Voids the first returned form of the entry screen, which then leaves the list.
    void voidFirstReturned(WorkflowEntryViewController* entry, const QString& frmno) {
        // Tab 2 is the returned list, and its `voiding()` object holds the loaded rows in
        // `alldata`.
        StateListViewController* returned = tab(entry, 2);
        // Requires exactly one returned form, so this helper can run only once per entry screen
        // against the demo data.
        ASSERT_TRUE(waitUntil([&] { return returned->voiding()->alldata.size() == 1; }));
        settle();
        // `value(0)` gives an empty string on an empty list, so a missing row fails the comparison
        // instead of reading out of range.
        ASSERT_EQ(formNumbers(returned).value(0), frmno);
        // With a single row, row 0 is the last row `formNumbers` scrolled into view, so its cell
        // exists. It is cast without a null check.
        auto* card = static_cast<WorkflowListCell*>(returned->tableView()->cellForRow({0, 0}));
        // The card's button starts voiding and brings up a confirmation, which the next step
        // confirms.
        ASSERT_TRUE(driver.tap(card->bohuibutton));
        settle();
        ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
        // The result alert is told apart from the confirmation by its title.
        ASSERT_TRUE(waitUntil([&] { return alert() && alert()->title() == QStringLiteral("提示"); }));
        EXPECT_EQ(alert()->message(), frmno + QStringLiteral(" 作废成功！"));
        ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
        // Voiding reloads the list, so this waits until the form number is gone rather than
        // checking at once.
        ASSERT_TRUE(waitUntil([&] { return !formNumbers(returned).contains(frmno); }));
    }

    // The frequently used reviewers a person set up beforehand.
    static void keepReviewers(const QStringList& names) {
        // Each reviewer gets the same organisation, code and department, so only the name tells
        // the entries apart in the picker.
        ChangyongDataModel reviewers;
        for (const QString& name : names)
            reviewers.changyongList.append(ChangyongBook(name, QStringLiteral("华东制造"),
                                                         QStringLiteral("A1"), QStringLiteral("C1020")));
        // `save()` must report ok, or the reviewer picker used later would not list these names.
        ASSERT_TRUE(reviewers.save().ok);
    }
    // Taps the reviewer button `open`, then `name` in the picker and its "确定".
    void pickReviewer(QWidget* open, const QString& name) {
        // Tapping the button pushes the reviewer picker, which must end up on top of the stack.
        ASSERT_TRUE(driver.tap(open));
        settle(1);
        auto* picker = qobject_cast<ChangyongfuheViewController*>(stack->topViewController());
        ASSERT_NE(picker, nullptr);
        picker->tableView()->layoutIfNeeded();
        // The driver finds the label showing `name`. Walking up its parents reaches the table
        // cell, so the tap lands on a whole row. `row` ends null when no ancestor is a cell.
        QWidget* row = driver.find(name);
        while (row && !qobject_cast<ui::TableViewCell*>(row))
            row = row->parentWidget();
        ASSERT_TRUE(driver.tap(row));
        settle();
        ui::RunLoop::advance(3); // past the repeat-tap guard
        // The right bar button confirms the choice, and the picker goes back to the form.
        ASSERT_TRUE(driver.tap(picker->rightBarButton()));
        settle(1);
    }
    // The date picker `open` brings up takes `value`.
    void pickDate(QWidget* open, const QString& value) {
        // Unlike `pickShownDateAndTime`, this confirms with `confirm()` rather than a tap on the
        // button, and only one sheet is involved. `value` can carry a time when the picker shows
        // one.
        ASSERT_TRUE(driver.tap(open));
        settle();
        auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
        ASSERT_NE(dates, nullptr);
        dates->setSelectedValue(value);
        dates->confirm();
        settle();
    }
    // Pulls the list down and lets go.
    static void pullToRefresh(StateListViewController* list) {
        // Drags straight down 200 points at the same x, from y 100 to y 300, which is the pull
        // that starts a refresh.
        tabletest::drag(*list->tableView(), {180, 100}, {180, 300});
        settle();
    }

    // A member of the test object, so it is built before SetUp runs and checks its port.
    test::DemoServerThread demo;
};

// Leave form, then overtime form: each is filed and found in its in-signing list, and the leave
// kind's returned form is voided.
TEST_F(FormsWalkTest, FileALeaveAndAnOvertimeFormSeeThemInSigningAndVoidAReturnedOne) {
    // Leave: the in-signing list, then a new leave form filed against the stand-in server.
    auto* leave = new QingjiaSendViewController;
    push(leave);
    StateListViewController* pending = tab(leave, 0);
    // The demo data seeds two in-signing leave forms, so two rows means the first load has
    // finished.
    ASSERT_TRUE(waitUntil([&] { return pending->tableView()->numberOfRows(0) == 2; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-1-leave-list"));

    ASSERT_TRUE(driver.tap(leave->rightBarButton()));
    settle();
    // The right bar button offers the form kinds as alert actions, and the leave action pushes the
    // form.
    ASSERT_TRUE(tapAlert(QStringLiteral("请假单")));
    settle(1);
    auto* form = qobject_cast<QingjiaShenqingViewController*>(stack->topViewController());
    ASSERT_NE(form, nullptr);
    // The form fetches the supervisor and company name when it opens, and the pickers need them
    // loaded first.
    ASSERT_TRUE(waitUntil([&] { return !form->zhuguan.isEmpty() && !form->companyname.isEmpty(); }));
    // Delegate callbacks are called directly here, in place of driving the agent and reviewer
    // pickers.
    form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
    pickDateAndTime(form->line(0).starttimebutton, QStringLiteral("2026/03/17"), QStringLiteral("08"),
                    QStringLiteral("00"));
    pickDateAndTime(form->line(0).endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("17"),
                    QStringLiteral("00"));
    ASSERT_TRUE(driver.tap(form->line(0).selectqingjiatypebutton));
    settle();
    auto* types = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
    ASSERT_NE(types, nullptr);
    types->selectValues({QStringLiteral("事假")});
    types->confirm();
    // The hours button starts a request, and `hourstotal` stays empty until the reply is handled.
    ASSERT_TRUE(driver.tapStartsWork(form->jisuanshishuqjbutton));
    ASSERT_TRUE(waitUntil([&] { return !form->hourstotal->text().isEmpty(); }));
    EXPECT_EQ(form->hourstotal->text(), QStringLiteral("8"));
    form->reasonPicked(QStringLiteral("家事"));
    form->didPickChangyong({QStringLiteral("王建国")});
    settle();
    driver.screenshot(QStringLiteral("forms-walk-2-leave-form"));
    // The save-and-send button first asks for confirmation, and the next step answers it.
    ASSERT_TRUE(driver.tap(form->cundangsongqianbutton));
    settle();
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return alert() && alert()->title().endsWith(QStringLiteral("开立成功")); }));
    const QString leaveNumber = alert()->message().mid(QStringLiteral("单号为：").size());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    // After filing, the form leaves the stack and the entry screen is back on top.
    ASSERT_EQ(stack->topViewController(), leave);
    ASSERT_TRUE(waitUntil([&] { return formNumbers(pending).contains(leaveNumber); }));

    // The returned list voids a form, which then leaves the list.
    voidFirstReturned(leave, QStringLiteral("QJ20260304005"));
    // The entry screen is popped before the next kind is pushed, so each entry screen starts its
    // own load.
    stack->pop(false);
    settle();

    // Overtime: an application over the demo limit is sent again beyond it and then listed.
    auto* overtime = new JiabanViewController;
    push(overtime);
    StateListViewController* overtimePending = tab(overtime, 0);
    ASSERT_TRUE(waitUntil([&] { return overtimePending->tableView()->numberOfRows(0) == 2; }));
    ASSERT_TRUE(driver.tap(overtime->rightBarButton()));
    settle();
    ASSERT_TRUE(tapAlert(QStringLiteral("加班申请单")));
    settle(1);
    auto* application = qobject_cast<JiabanSendViewController*>(stack->topViewController());
    ASSERT_NE(application, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !application->zhuguan.isEmpty(); }));
    ASSERT_TRUE(
        driver.type(application->reasontextviewRow->cell()->textView, QStringLiteral("产线换型调试")));
    // The date row's subtitle is set by hand and redrawn with `update()`, with no date picker
    // involved.
    application->selectdateRow->subTitle = QStringLiteral("2026/03/17");
    application->selectdateRow->update();
    application->didPickChangyong({QStringLiteral("王建国")});
    settle();
    driver.screenshot(QStringLiteral("forms-walk-3-overtime-form"));
    // Times and hours are written straight into the form, and `validateOvertimeForm()` then raises
    // the confirmation alert without a tap on the send button.
    application->startTime = QStringLiteral("17:00");
    application->endTime = QStringLiteral("23:00");
    application->chuqinghourRow->subTitle = QStringLiteral("360");
    application->validateOvertimeForm();
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    // The demo server answers with the over-limit question, and confirming it files the form
    // anyway.
    ASSERT_TRUE(waitUntil(
        [&] { return alert() && alert()->title() == QStringLiteral("加班已达上限，是否继续送签？"); }));
    driver.screenshot(QStringLiteral("forms-walk-3-overtime-limit-question"));
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return alert() && alert()->title().endsWith(QStringLiteral("开立成功")); }));
    const QString overtimeNumber = alert()->message().mid(QStringLiteral("单号为：").size());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    ASSERT_TRUE(waitUntil([&] { return formNumbers(overtimePending).contains(overtimeNumber); }));
    settle(1);
    driver.screenshot(QStringLiteral("forms-walk-4-overtime-list"));
}

// Attendance form that runs over the limit: both the confirmation and the over-limit question are
// answered, then a returned form is voided.
TEST_F(FormsWalkTest, FileAnAttendanceFormBeyondTheLimitSeeItInSigningAndVoidAReturnedOne) {
    auto* entry = new ChuqingSendViewController;
    push(entry);
    StateListViewController* pending = tab(entry, 0);
    ASSERT_TRUE(waitUntil([&] { return pending->tableView()->numberOfRows(0) == 2; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-5-attendance-list"));

    ASSERT_TRUE(driver.tap(entry->rightBarButton()));
    settle(1);
    auto* form = qobject_cast<ChuqingShenqingViewController*>(stack->topViewController());
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !form->zhuguan.isEmpty() && !form->companyname.isEmpty(); }));
    ASSERT_TRUE(driver.type(form->reasontextviewRow->cell()->textView, QStringLiteral("春节值班")));
    // Tapping the date row's cell opens a date picker sheet.
    ASSERT_TRUE(driver.tap(form->chuqingdateRow->cellInstance()));
    settle();
    auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(dates, nullptr);
    dates->setSelectedValue(QStringLiteral("2027/02/06"));
    dates->confirm();
    settle();
    ASSERT_TRUE(driver.tap(form->chuqingshiduanRow->cellInstance()));
    settle();
    auto* shifts = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
    ASSERT_NE(shifts, nullptr);
    // The shift sheet has two columns, so two values are selected in column order.
    shifts->selectValues({QStringLiteral("全  天"), QStringLiteral("N1")});
    shifts->confirm();
    // Hours and times come from the shift choice after a round trip, so this waits for the hours
    // row instead of checking at once.
    ASSERT_TRUE(waitUntil([&] { return form->chuqinghourRow->subTitle == QStringLiteral("11"); }));
    EXPECT_EQ(form->chuqingtimeRow->subTitle, QStringLiteral("20:00 - 08:00"));
    form->didPickChangyong({QStringLiteral("王建国")});
    settle();
    driver.screenshot(QStringLiteral("forms-walk-6-attendance-form"));
    ASSERT_TRUE(driver.tap(form->cundangsongqianRow->view()->button));
    settle();
    // This answers the first confirmation; `confirmAndFile` below answers the over-limit question
    // that follows it.
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil(
        [&] { return alert() && alert()->title() == QStringLiteral("出勤已达上限，是否继续送签？"); }));
    const QString number = confirmAndFile();
    ASSERT_FALSE(number.isEmpty());
    ASSERT_EQ(stack->topViewController(), entry);
    ASSERT_TRUE(waitUntil([&] { return formNumbers(pending).contains(number); }));
    voidFirstReturned(entry, QStringLiteral("CQ20260305005"));
}

// Trip form, then an extension of an earlier trip: each is filed, found in its in-signing list,
// and a returned one is voided.
TEST_F(FormsWalkTest, FileATripAndAnExtensionOfItSeeThemInSigningAndVoidReturnedOnes) {
    auto* trips = new ChuchaiViewController;
    push(trips);
    StateListViewController* pending = tab(trips, 0);
    ASSERT_TRUE(waitUntil([&] { return pending->tableView()->numberOfRows(0) == 2; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-7-trip-list"));
    ASSERT_TRUE(driver.tap(trips->rightBarButton()));
    settle(1);
    auto* trip = qobject_cast<ChuchaiSendViewController*>(stack->topViewController());
    ASSERT_NE(trip, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !trip->zhuguan.isEmpty() && !trip->companyname.isEmpty(); }));
    ASSERT_TRUE(driver.type(trip->reasontextviewRow->cell()->textView, QStringLiteral("供应商现场审核")));
    ASSERT_TRUE(driver.type(trip->addresstextviewRow->cell()->textView, QStringLiteral("苏州")));
    ASSERT_TRUE(driver.tap(trip->startdatetimeRow->cellInstance()));
    settle();
    pickShownDateAndTime(QStringLiteral("2026/04/20"), QStringLiteral("08"), QStringLiteral("30"));
    ASSERT_TRUE(driver.tap(trip->enddatetimeRow->cellInstance()));
    settle();
    pickShownDateAndTime(QStringLiteral("2026/04/22"), QStringLiteral("17"), QStringLiteral("00"));
    // The row shows the picked date and time joined by one space.
    EXPECT_EQ(trip->enddatetimeRow->subTitle, QStringLiteral("2026/04/22 17:00"));
    ASSERT_TRUE(driver.tapStartsWork(trip->jisuandaysRow->view()->button));
    // `subTitle` is optional here, so an unset value counts as empty while the days are computed.
    ASSERT_TRUE(waitUntil([&] { return !trip->daysRow->subTitle.value_or(QString()).isEmpty(); }));
    EXPECT_EQ(trip->daysRow->subTitle, QStringLiteral("3"));
    trip->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
    trip->didPickChangyong({QStringLiteral("王建国")});
    settle();
    driver.screenshot(QStringLiteral("forms-walk-8-trip-form"));
    ASSERT_TRUE(driver.tap(trip->cundangsongqianRow->view()->button));
    settle();
    const QString tripNumber = confirmAndFile();
    ASSERT_FALSE(tripNumber.isEmpty());
    ASSERT_EQ(stack->topViewController(), trips);
    ASSERT_TRUE(waitUntil([&] { return formNumbers(pending).contains(tripNumber); }));
    // Voids the returned trip before the entry screen is popped.
    voidFirstReturned(trips, QStringLiteral("CC20260304005"));
    stack->pop(false);
    settle();

    // An extension of an archived trip, picked from the server's list.
    auto* extensions = new ChuchaiyanqiViewController;
    push(extensions);
    StateListViewController* extPending = tab(extensions, 0);
    // The wait looks for a seeded form number instead of a row count, which is what shows the
    // extension list has loaded.
    ASSERT_TRUE(waitUntil([&] { return formNumbers(extPending).contains(QStringLiteral("YQ20260312001")); }));
    ASSERT_TRUE(driver.tap(extensions->rightBarButton()));
    settle(1);
    auto* extension = qobject_cast<ChuchaiyanqiSendViewController*>(stack->topViewController());
    ASSERT_NE(extension, nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return !extension->zhuguan.isEmpty() && !extension->companyname.isEmpty(); }));
    // The cost centre button opens the list of earlier trips the server returns.
    ASSERT_TRUE(driver.tap(extension->costcenterRow->cell()->rightButton));
    settle(1);
    auto* picker = qobject_cast<CostcenterccyqViewController*>(stack->topViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([&] { return picker->tableView()->numberOfRows(0) > 0; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-9-earlier-trips"));
    picker->tableView()->layoutIfNeeded();
    // Picking a row goes back to the form and puts the chosen trip's number into the cost centre
    // row.
    ASSERT_TRUE(driver.tap(picker->tableView()->cellForRow({0, 0})));
    settle(1);
    ASSERT_EQ(stack->topViewController(), extension);
    EXPECT_EQ(extension->costcenterRow->text, QStringLiteral("CC20260302003"));
    ASSERT_TRUE(driver.type(extension->reasontextviewRow->cell()->textView, QStringLiteral("客户追加验收")));
    ASSERT_TRUE(driver.tap(extension->startdatetimeRow->cellInstance()));
    settle();
    pickShownDateAndTime(QStringLiteral("2026/04/27"), QStringLiteral("08"), QStringLiteral("00"));
    ASSERT_TRUE(driver.tap(extension->enddatetimeRow->cellInstance()));
    settle();
    pickShownDateAndTime(QStringLiteral("2026/04/28"), QStringLiteral("12"), QStringLiteral("00"));
    ASSERT_TRUE(driver.tapStartsWork(extension->jisuandaysRow->view()->button));
    // Waits on `zdaysRow`, then checks both day rows.
    ASSERT_TRUE(waitUntil([&] { return !extension->zdaysRow->subTitle.value_or(QString()).isEmpty(); }));
    EXPECT_EQ(extension->daysRow->subTitle, QStringLiteral("1.5"));
    EXPECT_EQ(extension->zdaysRow->subTitle, QStringLiteral("3.5"));
    extension->didPickChangyong({QStringLiteral("王建国")});
    settle();
    driver.screenshot(QStringLiteral("forms-walk-10-extension-form"));
    ASSERT_TRUE(driver.tap(extension->cundangsongqianRow->view()->button));
    settle();
    const QString extensionNumber = confirmAndFile();
    ASSERT_FALSE(extensionNumber.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return formNumbers(extPending).contains(extensionNumber); }));
    voidFirstReturned(extensions, QStringLiteral("YQ20260306003"));
}

// Ticket booking, then a vehicle dispatch: the reviewer picker relies on reviewers saved
// beforehand, and a returned form is voided for each kind.
TEST_F(FormsWalkTest, FileATicketBookingAndAVehicleDispatchSeeThemInSigningAndVoidReturnedOnes) {
    // Saved before the ticket form opens, so its reviewer picker has these names to list.
    keepReviewers({QStringLiteral("李娜"), QStringLiteral("王建国")});
    auto* tickets = new DingpiaoViewController;
    push(tickets);
    StateListViewController* pending = tab(tickets, 0);
    ASSERT_TRUE(waitUntil([&] { return pending->tableView()->numberOfRows(0) == 2; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-11-ticket-list"));

    ASSERT_TRUE(driver.tap(tickets->rightBarButton()));
    settle(1);
    auto* ticket = qobject_cast<DingpiaoSendViewController*>(stack->topViewController());
    ASSERT_NE(ticket, nullptr);
    // The save-and-send button being enabled is what shows the form has finished loading.
    ASSERT_TRUE(waitUntil([&] { return ticket->cundangsongqianRow->view()->button->isEnabled(); }));
    ASSERT_TRUE(driver.tap(ticket->tpyeRow->cell()->radioGroupView->butAry.at(1))); // 火车票
    ASSERT_TRUE(driver.tap(ticket->costcenterRow->cell()->rightButton));
    settle(1);
    auto* centres = qobject_cast<CostcenterViewController*>(stack->topViewController());
    ASSERT_NE(centres, nullptr);
    // 240 rows is the full cost centre list the demo server returns.
    ASSERT_TRUE(waitUntil([&] { return centres->tableView()->numberOfRows(0) == 240; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-12-cost-centres"));
    centres->tableView()->layoutIfNeeded();
    // Row 3 is the fourth centre, whose code and name then fill the text field.
    ASSERT_TRUE(driver.tap(centres->tableView()->cellForRow({0, 3})));
    settle(1);
    ASSERT_EQ(stack->topViewController(), ticket);
    EXPECT_EQ(ticket->costcenterRow->cell()->textField->text(), QStringLiteral("C1004 总装一厂技术课"));
    ASSERT_TRUE(driver.tap(ticket->reasonRow->cell()->radioGroupView->butAry.at(1))); // 返台
    pickDate(ticket->begindateRow->cellInstance(), QStringLiteral("2026/04/02"));
    pickDate(ticket->enddateRow->cellInstance(), QStringLiteral("2026/04/08"));
    ASSERT_TRUE(driver.tap(ticket->routingextviewRow->cellInstance()));
    ASSERT_TRUE(driver.type(ticket->routingextviewRow->cell()->textView, QStringLiteral("上海-台北，探亲")));
    // Fills the first reviewer field through the picker.
    pickReviewer(ticket->setfuheRow1->cell()->rightButton, QStringLiteral("王建国"));
    EXPECT_EQ(ticket->setfuheRow1->cell()->textField->text(), QStringLiteral("王建国"));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-13-ticket-form"));
    ASSERT_TRUE(driver.tap(ticket->cundangsongqianRow->view()->button));
    settle();
    const QString ticketNumber = confirmAndFile();
    ASSERT_FALSE(ticketNumber.isEmpty());
    ASSERT_EQ(stack->topViewController(), tickets);
    // The in-signing list loads again whenever it comes on screen.
    ASSERT_TRUE(waitUntil([&] { return formNumbers(pending).contains(ticketNumber); }));
    voidFirstReturned(tickets, QStringLiteral("DP20260305005"));
    stack->pop(false);
    settle();

    auto* dispatches = new PaicheSendViewController;
    push(dispatches);
    // The in-signing tab is kept, because the pull-to-refresh below acts on it.
    StateListViewController* inSigning = tab(dispatches, 0);
    ASSERT_TRUE(waitUntil([&] { return inSigning->tableView()->numberOfRows(0) == 2; }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-14-vehicle-list"));
    ASSERT_TRUE(driver.tap(dispatches->rightBarButton()));
    settle(1);
    auto* dispatch = qobject_cast<PaicheShenqingViewController*>(stack->topViewController());
    ASSERT_NE(dispatch, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !dispatch->zhuguan.isEmpty() && !dispatch->companyname.isEmpty(); }));
    ASSERT_TRUE(driver.type(dispatch->applyResions, QStringLiteral("客户来访接送")));
    // The same helper serves date-and-time values, because the dispatch picker takes both in one
    // value.
    pickDate(dispatch->startdatetimebutton, QStringLiteral("2026/04/20 08:30"));
    pickDate(dispatch->enddatetimebutton, QStringLiteral("2026/04/20 11:00"));
    ASSERT_TRUE(driver.tap(dispatch->jierencheck));
    ASSERT_TRUE(driver.type(dispatch->jierenaddress, QStringLiteral("虹桥机场T2")));
    ASSERT_TRUE(driver.type(dispatch->songrenaddress, QStringLiteral("总装一厂")));
    ASSERT_TRUE(driver.type(dispatch->chengcherenyuan, QStringLiteral("李娜")));
    ASSERT_TRUE(driver.type(dispatch->jiaobanshixiang, QStringLiteral("携带样品")));
    dispatch->dismissKeyboard();
    // Fills `fuherenyuan` through the picker that the `shedingzhuguan` button opens.
    pickReviewer(dispatch->shedingzhuguan, QStringLiteral("王建国"));
    EXPECT_EQ(dispatch->fuherenyuan->text(), QStringLiteral("王建国"));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-15-vehicle-form"));
    ASSERT_TRUE(driver.tap(dispatch->cundangsongqian));
    settle();
    const QString dispatchNumber = confirmAndFile();
    ASSERT_FALSE(dispatchNumber.isEmpty());
    ASSERT_EQ(stack->topViewController(), dispatches);
    // The vehicle lists show a new form once pulled down.
    pullToRefresh(inSigning);
    ASSERT_TRUE(waitUntil([&] { return formNumbers(inSigning).contains(dispatchNumber); }));
    settle();
    driver.screenshot(QStringLiteral("forms-walk-16-vehicle-in-signing"));
    // Voids the returned dispatch last, once the new form is found in the in-signing list.
    voidFirstReturned(dispatches, QStringLiteral("GW20260305005"));
}
