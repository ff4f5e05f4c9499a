/*
 * Walks the HR screens end to end against a demo server that runs on its own thread. SetUp points
 * the API base at that server, signs in a demo employee and stores the token on the shared User
 * before any screen is shown. The single walk edits the contact address and adds a family member
 * through the dialog's wheels. It then opens the salary, attendance, training and schedule screens
 * in turn, waits for each reply to land and saves a screenshot at each stage. Several steps
 * advance the driver's clock by 3.1 seconds before tapping again.
 */
#include "support/ModuleScreenFixture.h"

#include "DemoServer.h"
#include "hr/ContactInfoCell.h"
#include "hr/EmployeeTableViewController.h"
#include "hr/KaoqingViewController.h"
#include "hr/PickerToolbar.h"
#include "hr/SalaryInfoViewController.h"
#include "hr/ScheduleViewController.h"
#include "hr/TrainingViewController.h"
#include "support/DemoServerThread.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/Label.h"
#include "ui/PickerWheel.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QScrollBar>

#include <thread>

using test::Driver;

class HrWalkTest : public test::ModuleScreenFixture {
protected:
    // The base URL and token must be in place before show or open, because the record, training
    // and schedule screens fetch as soon as they appear. A zero port or an empty token stops the
    // test here.
    void SetUp() override {
        test::ModuleScreenFixture::SetUp();
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
        const QString token = demo.signInDemoEmployee();
        ASSERT_FALSE(token.isEmpty());
        User::shared().setToken(token);
    }

    // Pushes without animation, then settles so the screen has laid out and started any load
    // before the test touches it.
    void open(ui::ViewController* screen) {
        stack->push(screen, false);
        Driver::settle();
    }

    // As a fixture member, the server outlives every step of the test body.
    test::DemoServerThread demo;
};

TEST_F(HrWalkTest, RecordEditFamilyMemberAndTheFourQueries) {
    auto* record = show(new EmployeeTableViewController);
    ASSERT_TRUE(waitUntil([&] { return record->employeeData().has_value(); }));
    driver.screenshot(QStringLiteral("hr-walk-1-record"));

    // Advancing half a second lets the switch into edit mode run before the row is reached.
    record->editButton()->trigger();
    Driver::advance(0.5);
    // The contact row is scrolled up to where the keyboard leaves it in view.
    record->tableView()->scrollToRow({2, 0}, ui::TableView::ScrollPosition::Top);
    record->tableView()->layoutIfNeeded();
    // The cell for section 2, row 0 exists only after the scroll and layout, so the cast result is
    // checked before it is used.
    auto* contact = qobject_cast<ContactInfoCell*>(record->tableView()->cellForRow({2, 0}));
    ASSERT_NE(contact, nullptr);
    ASSERT_TRUE(driver.tap(contact->addressTextView));
    // Selecting all first makes the typed text replace the current address instead of appending to
    // it.
    contact->addressTextView->selectAll();
    ASSERT_TRUE(driver.type(contact->addressTextView, QStringLiteral("上海市浦东新区张江路99号")));
    driver.screenshot(QStringLiteral("hr-walk-2-editing"));
    // Long addresses wrap inside their frame: their start is never scrolled off to the side.
    for (ui::TextView* view : {contact->cityTextView, contact->addressTextView})
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0) << view->text().toStdString();
    Driver::advance(3.1); // past the repeat-tap guard
    ASSERT_TRUE(driver.tapStartsWork(QStringLiteral("保存")));
    ASSERT_TRUE(waitUntil([&] { return ui::Alert::current() != nullptr; }));
    EXPECT_EQ(alertMessage(), QStringLiteral("个人信息修改成功"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return record->editButton()->title() == QStringLiteral("编辑"); }));
    // The edit counts only once the reloaded record carries the new address in the "locat" of the
    // first subproject entry of section 2.
    ASSERT_TRUE(waitUntil([&] {
        return record->employeeData() && record->employeeData()->at(2).subproject.first().locat ==
                                             QStringLiteral("上海市浦东新区张江路99号");
    }));

    record->tableView()->scrollToRow({3, 0}, ui::TableView::ScrollPosition::Top); // as a person scrolls
    Driver::settle();
    // The add button is found by its object name inside the header of section 3.
    ASSERT_TRUE(driver.tap(
        record->tableView()->headerView(3)->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
    Driver::settle();
    ASSERT_NE(record->familyDialog(), nullptr);
    // values[i] pairs with fields[i] by index, in the dialog's field order.
    const QList<ui::TextField*> fields = record->familyDialog()->textFields();
    const QStringList values{QStringLiteral("母亲"), QStringLiteral("王"), QStringLiteral("秀英"),
                             QStringLiteral("女"),   "1962/04/03",         QStringLiteral("母亲"),
                             QStringLiteral("退休"), QStringLiteral("存"), "13600003333"};
    // The relationship, gender, birth date and living fields take their values from their wheels.
    for (int i = 0; i < fields.size(); ++i) {
        // A field without an input view is typed into directly. A field with a wheel is tapped,
        // set on that wheel, and committed with its toolbar's done button, after which its text
        // must equal the chosen value.
        QWidget* wheel = fields[i]->inputView();
        if (!wheel) {
            ASSERT_TRUE(driver.type(fields[i], values[i])) << i;
            continue;
        }
        ASSERT_TRUE(driver.tap(fields[i])) << i;
        if (auto* options = qobject_cast<ui::PickerWheel*>(wheel))
            ASSERT_TRUE(options->userSelectValue(values[i])) << i;
        else
            ASSERT_TRUE(qobject_cast<ui::DateWheel*>(wheel)->selectText(values[i])) << i;
        auto* toolbar = qobject_cast<PickerToolbar*>(fields[i]->inputAccessoryView());
        ASSERT_TRUE(driver.tap(toolbar->doneButton())) << i;
        EXPECT_EQ(fields[i]->text(), values[i]);
    }
    driver.screenshot(QStringLiteral("hr-walk-3-family-dialog"));
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确认")));
    ASSERT_TRUE(waitUntil([&] { return alertMessage() == QStringLiteral("家庭成员新增成功"); }));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    // Saving the new member and reloading the record must bring the family section to four
    // entries.
    ASSERT_TRUE(waitUntil([&] { return record->employeeData()->at(3).subproject.size() == 4; }));

    auto* salary = new SalaryInfoViewController;
    open(salary);
    ASSERT_TRUE(driver.tapStartsWork(salary->salaryQuery()));
    ASSERT_TRUE(waitUntil([&] { return salary->salarydetails().has_value(); }));
    // Opening the first row shows the statement's detail before the screenshot.
    salary->tableView()->openRow({0, 0}, false);
    Driver::settle();
    driver.screenshot(QStringLiteral("hr-walk-4-salary"));

    auto* attendance = new KaoqingViewController;
    open(attendance);
    ASSERT_TRUE(driver.tapStartsWork(attendance->salaryQuery()));
    ASSERT_TRUE(waitUntil([&] { return attendance->salarydetails().has_value(); }));
    EXPECT_GT(attendance->tableView()->numberOfRows(0), 0);
    driver.screenshot(QStringLiteral("hr-walk-5-attendance"));

    auto* training = new TrainingViewController;
    open(training);
    // The training screen loads without a tap. The advance that follows clears the guard before
    // the query button is tapped.
    ASSERT_TRUE(waitUntil([&] { return training->querySalary().has_value(); }));
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tapStartsWork(training->salaryQuery()));
    // The query button turning disabled is the sign the test waits on. After it, the demo data is
    // expected to give two rows.
    ASSERT_TRUE(waitUntil([&] { return !training->salaryQuery()->isEnabled(); }));
    EXPECT_EQ(training->tableView()->numberOfRows(0), 2);
    driver.screenshot(QStringLiteral("hr-walk-6-training"));

    auto* schedule = new ScheduleViewController;
    open(schedule);
    ASSERT_TRUE(waitUntil([&] { return !schedule->schedules().isEmpty(); }));
    // The schedule is expected to hold 31 entries. Going to the next month and back must return to
    // a 31-entry month.
    EXPECT_EQ(schedule->schedules().size(), 31);
    driver.screenshot(QStringLiteral("hr-walk-7-schedule"));
    Driver::advance(3.1);
    // Each month switch is preceded by a 3.1-second advance, so the repeat-tap guard lets the tap
    // through.
    ASSERT_TRUE(driver.tapStartsWork(QStringLiteral("下个月")));
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tapStartsWork(QStringLiteral("上个月")));
    EXPECT_EQ(schedule->schedules().size(), 31);
}
