/*
 * Drives the HR query screens (salary in two versions, attendance, training and the monthly
 * schedule) through the shared screen fixture, checking what each one shows, what it sends to the
 * fake server and how it answers replies. Each case queues a reply for a path with reply() before
 * the action that sends, then waits with waitForReplies(n), where n counts every reply sent since
 * the case began. A screen that was just answered ignores a second query for a few seconds, so
 * each repeat is preceded by Driver::advance(3.1). Every case starts from the fixture's virtual
 * clock; a case that moves the clock is reset by TearDown.
 */
#include "support/ModuleScreenFixture.h"

#include "hr/DateViewController.h"
#include "hr/ExpandableCell2.h"
#include "hr/KaoqingViewController.h"
#include "hr/KaoqingableCell2.h"
#include "hr/SalaryInfoViewController.h"
#include "hr/SalaryViewController.h"
#include "hr/ScheduleCollectionViewCell.h"
#include "hr/ScheduleViewController.h"
#include "hr/TextContentCell.h"
#include "hr/TrainingRecordsDetail.h"
#include "hr/TrainingViewController.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/DateWheel.h"
#include "ui/FocusMark.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>

#include <functional>

using test::Driver;

namespace {

// Builds one result group in the shape the salary screen parses: a title, a fixed "data" of "100",
// and its detail lines under "subproject".
QJsonObject group(const QString& title, const QJsonArray& lines) {
    return {{"title", title}, {"data", "100"}, {"subproject", lines}};
}
// Builds one detail line for group(): the label goes in "subtitle" and the value in "subdata".
QJsonObject line(const QString& subtitle, const QString& subdata) {
    return {{"subtitle", subtitle}, {"subdata", subdata}};
}

// Moves the virtual clock to nine in the morning of the given day, in the run loop's own time
// zone, so screens that derive a default month or block a query by the day of the month see that
// day.
void startClockAt(const QDate& day) {
    ui::RunLoop::useVirtualClock(QDateTime(day, QTime(9, 0), ui::RunLoop::timeZone()));
}

} // namespace

// Adds helpers shared by the query-screen cases on top of the module fixture, which supplies
// show(), reply(), server, driver and window.
class QueryScreensTest : public test::ModuleScreenFixture {
protected:
    // The base teardown runs first, and then the clock goes back to the home start date, so a case
    // that called startClockAt leaves nothing behind for the next one.
    void TearDown() override {
        test::ModuleScreenFixture::TearDown();
        startClockAt(test::TestHome::startTime().date());
    }
    // Selects a query type by its title. The ASSERT only ends this helper, not the calling case,
    // so a missing button is reported here and the case goes on.
    void tapType(QueryViewController* screen, const QString& title) {
        ASSERT_TRUE(driver.tap(screen->typeButton(title))) << title.toStdString();
        Driver::settle();
    }
    QString lastParam(const QString& path, const QString& key) const {
        const auto request = server.lastRequest(api(path));
        return request ? request->param(key) : QStringLiteral("<none>");
    }
};

// The checks run in a set order: first the staff number, then the year-month, and nothing is sent
// until both are filled. A failing reply (code 3) leaves the button usable at once. A successful
// one disables it and counts down once a second.
TEST_F(QueryScreensTest, SalaryChecksInOrderThenHoldsTheButtonThreeSecondsAfterAReply) {
    auto* screen = show(new SalaryInfoViewController);
    EXPECT_EQ(screen->title(), QStringLiteral("薪资查询"));
    EXPECT_EQ(screen->empnotext()->text(), "A10023");
    EXPECT_EQ(screen->selectdateym()->text(), "202602"); // the month before March 2026

    screen->empnotext()->setText(QString());
    screen->selectdateym()->setText(QString());
    screen->submit();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请输入工号"));
    screen->empnotext()->setText("A10023");
    screen->submit();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请选择年月"));
    // Both empty-field checks stop before any request, so the server has still seen nothing.
    EXPECT_EQ(server.requestCount(), 0);

    screen->selectdateym()->setText("202602");
    reply("/sap/ZPERSONAL_XZCX", {{"code", 3}, {"msg", QStringLiteral("无权查询")}});
    screen->submit();
    waitForReplies(1);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("无权查询"));
    // On a failing reply the button is neither disabled nor counting down, and the busy indicator
    // is already gone.
    EXPECT_TRUE(screen->salaryQuery()->isEnabled());
    EXPECT_FALSE(ui::BusyIndicator::isShowing(screen));

    reply("/sap/ZPERSONAL_XZCX", {{"code", 1}, {"details", QJsonArray{}}});
    Driver::advance(3.1); // past the repeat-tap guard
    ASSERT_TRUE(driver.tap(screen->salaryQuery()));
    // The tap goes through the real button, so the case waits for the second reply and for the
    // server to finish handling it before it reads the request.
    ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() == 2; }));
    ASSERT_TRUE(server.waitUntilHandled());
    Driver::settle();
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_XZCX", "empno"), "A10023");
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_XZCX", "year"), "202602");
    EXPECT_FALSE(screen->salaryQuery()->isEnabled());
    // The first title is read right after the reply and one more after each simulated second. That
    // gives four samples, the last of them past the three-second hold.
    QStringList titles{screen->salaryQuery()->currentTitle()};
    for (int i = 0; i < 3; ++i) {
        ui::RunLoop::advance(1);
        Driver::settle();
        titles << screen->salaryQuery()->currentTitle();
    }
    EXPECT_EQ(titles, (QStringList{"3s", "2s", "1s", QStringLiteral("查询")}));
    EXPECT_TRUE(screen->salaryQuery()->isEnabled());
}

// On the first day of a month the salary and attendance queries stop with their own toast and send
// nothing. The training screen still sends its opening query but refuses the button.
TEST_F(QueryScreensTest, NothingIsSentOnTheFirstDayOfAMonth) {
    startClockAt(QDate(2026, 4, 1));
    auto* salary = show(new SalaryInfoViewController);
    salary->submit();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("1号结账期间，不可查询薪资"));
    EXPECT_FALSE(ui::BusyIndicator::isShowing(salary));

    auto* attendance = show(new KaoqingViewController);
    // The attendance screen is switched to the clock-in type before submitting, and the first-day
    // rule still applies to it.
    tapType(attendance, QStringLiteral("打卡查询"));
    attendance->submit();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("1号结账期间，不可查询考勤"));

    // The training screen's opening query still runs on the first day; the button does not.
    reply("/sappxjl/ZHR_APP_TRAINING", {{"code", 1}, {"alltimetotal", "0"}});
    auto* training = show(new TrainingViewController);
    waitForReplies(1);
    // The opening training query sends the year of the moved clock.
    EXPECT_EQ(lastParam("/sappxjl/ZHR_APP_TRAINING", "year"), "2026");
    training->submit();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("1号结账期间，不可查询"));
    // Only the training screen's opening query reached the server; every blocked submit sent
    // nothing.
    EXPECT_EQ(server.requestCount(), 1);
}

// Each bonus type keeps its own date: the year-end bonus defaults to the previous year and the
// other two to the current year, while salary keeps its year-month. The quarterly bonus hides the
// date row and sends the last month of the chosen quarter.
TEST_F(QueryScreensTest, EachSalaryTypeKeepsItsOwnDateAndTheQuarterSendsItsLastMonth) {
    auto* screen = show(new SalaryInfoViewController);
    struct Step {
        QString type;
        QString shown;
        QString caption;
    };
    // Each step gives a type, the date it should show on arrival and the caption of the date row,
    // which reads year-month only for salary.
    const Step steps[] = {{QStringLiteral("年终奖"), "2025", QStringLiteral("年：")},
                          {QStringLiteral("奖励金"), "2026", QStringLiteral("年：")},
                          {QStringLiteral("投产奖"), "2026", QStringLiteral("年：")},
                          {QStringLiteral("薪资"), "202602", QStringLiteral("年月：")}};
    for (const Step& step : steps) {
        tapType(screen, step.type);
        EXPECT_EQ(screen->selectdateym()->text(), step.shown) << step.type.toStdString();
        EXPECT_EQ(screen->yearMonthLabel()->text(), step.caption);
    }

    // A picked year comes back with its type.
    tapType(screen, QStringLiteral("年终奖"));
    ASSERT_TRUE(driver.tap(screen->selectdateym()));
    // Tapping the date field opens the shared picker sheet, reached through PickerSheet::current()
    // and cast to the date picker.
    auto* sheet = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(sheet, nullptr);
    sheet->dateWheel()->selectText("2023");
    sheet->confirm();
    Driver::settle();
    EXPECT_EQ(screen->selectdateym()->text(), "2023");
    // Leaving for salary and coming back to the year-end bonus must bring back the picked year,
    // not its default.
    tapType(screen, QStringLiteral("薪资"));
    tapType(screen, QStringLiteral("年终奖"));
    EXPECT_EQ(screen->selectdateym()->text(), "2023");

    reply("/sap/ZPERSONAL_BONUSNEW",
          {{"code", 1}, {"empno", "A10023"}, {"msg", ""}, {"details", QJsonArray{}}});
    screen->submit();
    waitForReplies(1);
    // The year-end bonus goes to the bonus path with BType 7003 and the picked year as "year".
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSNEW", "BType"), "7003");
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSNEW", "year"), "2023");

    tapType(screen, QStringLiteral("季度奖"));
    EXPECT_FALSE(screen->yearMonthView()->isVisible());
    EXPECT_TRUE(screen->performanceView()->isVisible());
    reply("/sap/ZPERSONAL_BONUSQPB",
          {{"code", 1}, {"empno", "A10023"}, {"msg", ""}, {"details", QJsonArray{}}});
    int replies = 1;
    // Each quarter maps to its last month: 2 gives 6 and 4 gives 12, and text that is not a
    // quarter number ("x") is expected to send 3.
    for (const auto& [quarter, month] : {std::pair{"2", "6"}, {"4", "12"}, {"x", "3"}}) {
        screen->performanceQuarterText()->setText(QString::fromLatin1(quarter));
        Driver::advance(3.1);
        screen->submit();
        // The reply queued once for this path answers every submit in the loop. The reply count
        // goes up by one each time, so the wait matches the running total.
        waitForReplies(++replies);
        EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSQPB", "month"), QString::fromLatin1(month)) << quarter;
        EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSQPB", "BType"), "7007");
    }
    // An empty quarter stops at the check with a toast, and no busy indicator appears.
    screen->performanceQuarterText()->setText(QString());
    screen->submit();
    Driver::settle();
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请选择年份和季度"));
    EXPECT_FALSE(ui::BusyIndicator::isShowing(screen));
}

// Result groups become parent rows. The net-pay row has no arrow and cannot open. The remarks row
// opens to one text cell with its spaces removed, and a group with no title opens to an empty
// list.
TEST_F(QueryScreensTest, SalaryResultRowsOpenExceptTheTotalAndRemarksLoseTheirBlanks) {
    reply("/sap/ZPERSONAL_XZCX",
          {{"code", 1},
           {"details", QJsonArray{group(QStringLiteral("应发合计"), {line("基本工资", "9000")}),
                                  group(QStringLiteral("薪资实发"), {line("实发", "1")}),
                                  group(QStringLiteral("备注"), {line("说明", "本月 含 补贴")}),
                                  QJsonObject{{"subproject", QJsonArray{}}}}}});
    auto* screen = show(new SalaryInfoViewController);
    screen->submit();
    waitForReplies(1);
    ui::ExpandableTableView* table = screen->tableView();
    // All four groups are shown, including the last one, which has no title.
    ASSERT_EQ(table->numberOfRows(0), 4);
    table->layoutIfNeeded();
    auto* total = qobject_cast<ExpandableCell2*>(table->cellForParentRow({0, 1}));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->isArrowHidden());
    // expandedCells gives no value for the net-pay row, as opposed to an empty list, which means
    // the row cannot open at all.
    EXPECT_FALSE(screen->expandedCells(*table, {0, 1}));

    const auto remarks = screen->expandedCells(*table, {0, 2});
    ASSERT_TRUE(remarks && remarks->size() == 1);
    auto* text = qobject_cast<TextContentCell*>(remarks->first());
    ASSERT_NE(text, nullptr);
    // "本月 含 补贴" comes back as "本月含补贴": every space is removed from the remark text.
    EXPECT_EQ(text->suntitle()->text(), QStringLiteral("本月含补贴"));
    const auto empty = screen->expandedCells(*table, {0, 3});
    ASSERT_TRUE(empty);
    // The untitled group can open, but it has nothing under it.
    EXPECT_TRUE(empty->isEmpty());
    table->openRow({0, 0}, false);
    Driver::settle();
    driver.screenshot(QStringLiteral("hr-salary-result"));

    // Switching to a bonus type closes the open row and empties the table.
    tapType(screen, QStringLiteral("年终奖"));
    EXPECT_FALSE(table->isOpen({0, 0}));
    EXPECT_EQ(table->numberOfRows(0), 0);
}

// Each attendance type changes the panel layout and the request. Clock-in hides the date row and
// sends neither year nor btype. The yearly type sends btype 1 with a year, and the monthly type
// sends btype with an empty value.
TEST_F(QueryScreensTest, AttendanceTypesChangeTheDateRowAndWhatTheLinesShow) {
    auto* screen = show(new KaoqingViewController);
    EXPECT_EQ(screen->selectdateym()->text(), "202602");
    reply("/sapCI/ZHR_TEVEN",
          {{"code", 1},
           {"details", QJsonArray{QJsonObject{{"content", "08:21 上班"}, {"subtitle", "x"}},
                                  QJsonObject{{"subtitle", "17:30 下班"}}}}});
    tapType(screen, QStringLiteral("打卡查询"));
    EXPECT_FALSE(screen->yearMonthView()->isVisible());
    // With the date row hidden, the panel is 165 high and its second view is collapsed to 0. The
    // yearly type later makes the panel 220 high.
    EXPECT_EQ(screen->panelHeight(), 165);
    EXPECT_EQ(screen->view2Height(), 0);
    screen->submit();
    waitForReplies(1);
    const auto clockIn = server.lastRequest(api("/sapCI/ZHR_TEVEN"));
    EXPECT_FALSE(clockIn->hasParam("year"));
    EXPECT_FALSE(clockIn->hasParam("btype"));
    screen->tableView()->layoutIfNeeded();
    auto* first = qobject_cast<KaoqingableCell2*>(screen->tableView()->cellForParentRow({0, 0}));
    auto* second = qobject_cast<KaoqingableCell2*>(screen->tableView()->cellForParentRow({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->title()->text(), QStringLiteral("08:21 上班"));
    // A clock-in line with "content" shows that content as its title and leaves the second label
    // empty, even though it also has a subtitle. A line with only a subtitle uses the subtitle as
    // its title.
    EXPECT_EQ(first->suntitle()->text(), QString());
    EXPECT_EQ(second->title()->text(), QStringLiteral("17:30 下班"));

    tapType(screen, QStringLiteral("年度查询"));
    EXPECT_TRUE(screen->yearMonthView()->isVisible());
    EXPECT_EQ(screen->panelHeight(), 220);
    // The yearly type shows a four-digit year, and switching type clears the previous results.
    EXPECT_EQ(screen->selectdateym()->text(), "2026");
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    reply("/sapKQCX/ZPERSONAL_KQCX",
          {{"code", 1}, {"details", QJsonArray{QJsonObject{{"subtitle", "出勤"}}}}});
    Driver::advance(3.1);
    screen->submit();
    waitForReplies(2);
    EXPECT_EQ(lastParam("/sapKQCX/ZPERSONAL_KQCX", "btype"), "1");
    EXPECT_EQ(lastParam("/sapKQCX/ZPERSONAL_KQCX", "year"), "2026");
    screen->tableView()->layoutIfNeeded();
    auto* yearly = qobject_cast<KaoqingableCell2*>(screen->tableView()->cellForParentRow({0, 0}));
    ASSERT_NE(yearly, nullptr);
    // A yearly line with no "subdata" shows "0000", and its row opens to nothing.
    EXPECT_EQ(yearly->suntitle()->text(), "0000");
    EXPECT_EQ(screen->expandedCells(*screen->tableView(), {0, 0}), QList<ui::TableViewCell*>{});

    tapType(screen, QStringLiteral("月度查询"));
    EXPECT_EQ(screen->selectdateym()->text(), "202602");
    Driver::advance(3.1);
    screen->submit();
    waitForReplies(3);
    // The monthly request carries btype, but with an empty value, unlike the clock-in request,
    // which has none.
    EXPECT_TRUE(server.lastRequest(api("/sapKQCX/ZPERSONAL_KQCX"))->hasParam("btype"));
    EXPECT_EQ(lastParam("/sapKQCX/ZPERSONAL_KQCX", "btype"), QString());
}

// The training screen queries by year as soon as it appears, with no countdown afterwards. Tapping
// an entry opens a detail screen filled from the entry and its first sub-item only. An entry
// without sub-items leaves those fields empty.
TEST_F(QueryScreensTest, TrainingOpensWithTheYearAndAnEntryOpensItsFirstSubItem) {
    reply("/sappxjl/ZHR_APP_TRAINING",
          {{"code", 1},
           {"alltimetotal", "24"},
           {"details", QJsonArray{QJsonObject{{"enddate", "2026/01/15"},
                                              {"real_time", "8"},
                                              {"trainname", QStringLiteral("安全生产")},
                                              {"subproject", QJsonArray{QJsonObject{{"company", "华东制造"},
                                                                                    {"lecturer", "陈刚"}},
                                                                        QJsonObject{{"company", "other"}}}}},
                                  QJsonObject{{"trainname", QStringLiteral("精益")}, {"real_time", ""}}}}});
    auto* screen = show(new TrainingViewController);
    waitForReplies(1);
    EXPECT_EQ(screen->alltimetotal()->text(), "24");
    EXPECT_EQ(screen->salaryQuery()->currentTitle(), QStringLiteral("查询")); // no count-down
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 2);
    driver.screenshot(QStringLiteral("hr-training"));

    screen->tableView()->layoutIfNeeded();
    // Tapping the first entry pushes the detail screen. It becomes top() after one simulated
    // second.
    ASSERT_TRUE(driver.tap(screen->tableView()->cellForRow({0, 0})));
    Driver::advance(1);
    auto* detail = dynamic_cast<TrainingRecordsDetail*>(top());
    ASSERT_NE(detail, nullptr);
    // The company comes from the first sub-item; the second sub-item's company is never shown.
    EXPECT_EQ(detail->companyNameRow->title, QStringLiteral("华东制造"));
    EXPECT_EQ(detail->formNameRow->title, QStringLiteral("安全生产"));
    EXPECT_EQ(detail->lecturerRow->subTitle, QStringLiteral("陈刚"));
    // The volume row is expected to have no subtitle at all.
    EXPECT_FALSE(detail->volRow->subTitle);
    // The detail screen always lists 13 rows, whatever the entry holds.
    EXPECT_EQ(detail->tableView()->numberOfRows(0), 13);
    driver.screenshot(QStringLiteral("hr-training-detail"));
    stack->pop(false);
    Driver::settle();

    screen->tableView()->layoutIfNeeded();
    ASSERT_TRUE(driver.tap(screen->tableView()->cellForRow({0, 1})));
    Driver::advance(1);
    detail = dynamic_cast<TrainingRecordsDetail*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->companyNameRow->title, QString());
    EXPECT_EQ(detail->lecturerRow->subTitle, QString());
    stack->pop(false);
    Driver::settle();

    tapType(screen, QStringLiteral("月度查询"));
    // The monthly type shows the current month ("202603"), while salary and attendance default to
    // the previous month. It also clears the total hours.
    EXPECT_EQ(screen->selectdateym()->text(), "202603");
    EXPECT_EQ(screen->alltimetotal()->text(), QString());
    tapType(screen, QStringLiteral("年度查询"));
    EXPECT_EQ(screen->selectdateym()->text(), "2026");
    // Switching training types sends nothing; only the opening query reached the server.
    EXPECT_EQ(server.requestCount(), 1);
}

// The schedule shows the current month and asks for it with a two-digit month and the user's unit
// and cost centre. Section 1 of the grid holds the days, offset by one blank per weekday before
// the 1st.
TEST_F(QueryScreensTest, ScheduleGridForMonthsStartingOnEachWeekday) {
    reply("/main/noteshrSchedule",
          {{"code", 1},
           {"details", QJsonArray{QJsonObject{{"schedule", QStringLiteral("休")}},
                                  QJsonObject{{"schedule", QStringLiteral("休息日")}}}}});
    auto* screen = show(new ScheduleViewController);
    waitForReplies(1);
    EXPECT_EQ(screen->currentdate()->text(), QStringLiteral("2026年3月"));
    EXPECT_EQ(lastParam("/main/noteshrSchedule", "month"), "03");
    EXPECT_EQ(lastParam("/main/noteshrSchedule", "OU1"), QStringLiteral("华东制造"));
    EXPECT_EQ(lastParam("/main/noteshrSchedule", "costCenter"), "C1020");
    auto* grid = screen->collectionView();
    grid->layoutIfNeeded();
    auto* day1 =
        static_cast<ScheduleCollectionViewCell*>(grid->cellForItem({1, 0})); // March 2026 starts on Sunday
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(day1->dateLabel()->text(), "1");
    EXPECT_EQ(day1->scheduleLabel()->text(), QStringLiteral("休"));
    // "休" is coloured red, while "休息日", which only begins with it, is dark grey. Days after the
    // last reply entry are blank.
    EXPECT_EQ(day1->scheduleLabel()->textColor(), ui::Style::systemRed());
    auto* day2 = static_cast<ScheduleCollectionViewCell*>(grid->cellForItem({1, 1}));
    EXPECT_EQ(day2->scheduleLabel()->textColor(), ui::Style::darkGray());
    EXPECT_EQ(static_cast<ScheduleCollectionViewCell*>(grid->cellForItem({1, 2}))->scheduleLabel()->text(),
              QString());
    driver.screenshot(QStringLiteral("hr-schedule"));

    struct Month {
        int year, month, blanks, cells;
    };
    // blanks is firstDayOfMonth() - 1 and cells is the length of the day section. For example, 5
    // blanks plus 31 days is 36, which rounds up to six weeks, 42 cells. A 28-day month with no
    // blanks still expects 35.
    const Month months[] = {{2015, 2, 0, 35}, {2026, 6, 1, 35}, {2025, 7, 2, 35}, {2025, 10, 3, 35},
                            {2026, 1, 4, 35}, {2026, 5, 5, 42}, {2020, 8, 6, 42}, {2026, 8, 6, 42}};
    for (const Month& m : months) {
        screen->showMonth(m.year, m.month);
        EXPECT_EQ(screen->firstDayOfMonth() - 1, m.blanks) << m.year << "-" << m.month;
        EXPECT_EQ(screen->numberOfItems(*grid, 1), m.cells) << m.year << "-" << m.month;
    }
    // A month left before its reply cancels its request, so each one is awaited before moving on.
    const auto askedSince = [&](qsizetype mark, const QString& yearMonth) {
        for (const test::RecordedRequest& request : server.requests(api("/main/noteshrSchedule")).mid(mark))
            if (request.param("year") + request.param("month") == yearMonth)
                return true;
        return false;
    };
    // Stepping back from January has to roll into December of the previous year, and stepping
    // forward has to roll back again.
    screen->showMonth(2021, 1);
    qsizetype mark = server.requests(api("/main/noteshrSchedule")).size();
    screen->lastmonthaction();
    EXPECT_EQ(screen->currentdate()->text(), QStringLiteral("2020年12月"));
    EXPECT_TRUE(test::spinUntil([&] { return askedSince(mark, "202012"); }));
    mark = server.requests(api("/main/noteshrSchedule")).size();
    screen->nextmonthaction();
    EXPECT_EQ(screen->currentdate()->text(), QStringLiteral("2021年1月"));
    EXPECT_TRUE(test::spinUntil([&] { return askedSince(mark, "202101"); }));
    // The server must finish handling before teardown, since the last month's request is still in
    // flight.
    EXPECT_TRUE(server.waitUntilHandled());
}

// In the smallest window a week still spans the grid: seven days a row under the seven weekdays.
TEST_F(QueryScreensTest, InTheSmallestWindowTheScheduleKeepsSevenDaysARow) {
    // The width is 320: 32 points go to margins and the remaining 288 are split into seven
    // columns, each about 41.1 wide and as high as it is wide.
    window->resize(320, 568);
    reply("/main/noteshrSchedule", {{"code", 1}, {"details", QJsonArray{}}});
    auto* screen = show(new ScheduleViewController);
    waitForReplies(1);
    auto* grid = screen->collectionView();
    grid->layoutIfNeeded();
    const double day = (320 - 32) / 7.0;
    EXPECT_EQ(grid->frameOfItem({0, 6}), QRectF(6 * day, 0, day, day));  // Saturday's heading
    // Item 7 of the day section is the first cell of the second row. It sits two day-heights down,
    // below the heading row and the first week, with no spacing between rows.
    EXPECT_EQ(grid->frameOfItem({1, 7}).topLeft(), QPointF(0, 2 * day)); // the second week's Sunday
    driver.screenshot(QStringLiteral("hr-schedule-smallest-window"));
}

// Each month step asks the server; the busy indicator shows until the reply, whichever it is.
TEST_F(QueryScreensTest, ScheduleMonthStepShowsTheBusyIndicatorUntilItsReply) {
    // Both the opening query and every month step go to the same schedule path.
    const QString path = QStringLiteral("/main/noteshrSchedule");
    reply(path, {{"code", 1}, {"details", QJsonArray{QJsonObject{{"schedule", QStringLiteral("早班")}}}}});
    auto* screen = show(new ScheduleViewController);
    waitForReplies(1);
    EXPECT_FALSE(driver.showsProgress());

    const QJsonObject replies[] = {{{"code", 1}, {"details", QJsonArray{}}},
                                   {{"code", 3}, {"msg", QStringLiteral("无排班资料")}}};
    for (const QJsonObject& body : replies) {
        // Each held reply is kept back until release(), so the case can see the progress indicator
        // while the request is pending. The first reply is an empty success and the second a
        // failure.
        server.replyOnce(api(path), test::FakeReply::json(body).held());
        ASSERT_TRUE(tapLater(screen->nextmonth()));
        EXPECT_TRUE(driver.showsProgress());
        driver.screenshot(QStringLiteral("hr-schedule-loading"));
        // release() reports false until the request has arrived, so the case spins until it can
        // hand the reply over.
        ASSERT_TRUE(test::spinUntil([&] { return server.release(api(path)); }));
        ASSERT_TRUE(waitUntil([&] { return !ui::BusyIndicator::isShowing(screen); }));
    }
    // The failure's message is shown as a toast once its reply arrives.
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("无排班资料"));
}

// Each type button has a hit area of at least 30 by 30 and an icon at least 18 wide. Its centre
// lies past the icon, and a tap selects the button and sets RText to its title. A tap outside the
// text fields, even on a result row, ends editing.
TEST_F(QueryScreensTest, TypeButtonsTakeATapOnTheirTitleAndATapOutsideTheFieldsEndsTyping) {
    auto* screen = show(new KaoqingViewController);
    screen->tableView()->layoutIfNeeded();
    driver.screenshot(QStringLiteral("hr-attendance-types"));
    for (const QString& title :
         {QStringLiteral("月度查询"), QStringLiteral("年度查询"), QStringLiteral("打卡查询")}) {
        ui::Button* button = screen->typeButton(title);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->width(), 30) << title.toStdString();
        EXPECT_GE(button->height(), 30) << title.toStdString();
        EXPECT_GE(button->currentImage().deviceIndependentSize().width(), 18) << title.toStdString();
        // The centre of the button lies on its title, right of the circle.
        EXPECT_GT(button->width() / 2, 20) << title.toStdString();
        ASSERT_TRUE(driver.tap(button));
        Driver::settle();
        EXPECT_TRUE(button->isSelected()) << title.toStdString();
        EXPECT_EQ(screen->RText(), title);
    }

    // A tap on a result row, which takes its own touches, still closes the keyboard.
    tapType(screen, QStringLiteral("月度查询"));
    reply("/sapKQCX/ZPERSONAL_KQCX",
          {{"code", 1},
           {"details", QJsonArray{QJsonObject{{"subtitle", "出勤"}, {"subdata", "21"}},
                                  QJsonObject{{"subtitle", "加班"}, {"subdata", "3"}}}}});
    ASSERT_TRUE(driver.tap(screen->salaryQuery()));
    waitForReplies(1);
    screen->tableView()->layoutIfNeeded();
    ASSERT_NE(screen->tableView()->cellForRow({0, 1}), nullptr);
    ASSERT_TRUE(driver.type(screen->empnotext(), QStringLiteral("9")));
    EXPECT_TRUE(screen->empnotext()->isEditing());
    // The row handles its own touches, yet editing still has to end.
    ASSERT_TRUE(driver.tap(screen->tableView()->cellForRow({0, 1})));
    Driver::settle();
    EXPECT_FALSE(screen->empnotext()->isEditing());
    // A tap on the field itself keeps it editing.
    ASSERT_TRUE(driver.tap(screen->empnotext()));
    Driver::settle();
    EXPECT_TRUE(screen->empnotext()->isEditing());
}

// The older salary screen picks a date in a presented view controller. Salary keeps the year and
// month, a bonus type keeps only the year, and Cancel empties the field. A failing reply,
// including code 9, only shows a toast: the name stays and the amounts are blanked.
TEST_F(QueryScreensTest, OlderSalaryScreenPicksTheMonthOrTheYearAndKeepsTheNameAfterAFailure) {
    auto* screen = show(new SalaryViewController);
    EXPECT_EQ(screen->title(), QStringLiteral("薪资查询"));
    EXPECT_EQ(screen->empnotext()->text(), "A10023");
    // Opens the picker and then confirms the given month or cancels. Either way the picker must be
    // dismissed after half a simulated second. EXPECT is used here instead of ASSERT, so the
    // lambda returns early when no picker was presented.
    const auto pick = [&](std::optional<QDate> month) {
        EXPECT_TRUE(driver.tap(screen->selectdateym()));
        Driver::advance(0.5);
        auto* picker = qobject_cast<DateViewController*>(screen->presentedViewController());
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return;
        if (month) {
            picker->datePicker()->setDateTime(QDateTime(*month, QTime(0, 0), ui::RunLoop::timeZone()));
            EXPECT_TRUE(driver.tap(picker->confirmButton()));
        } else {
            EXPECT_TRUE(driver.tap(picker->cancelButton()));
        }
        Driver::advance(0.5);
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    };

    // Each type says what was chosen and empties the date.
    const std::pair<QString, QString> types[] = {
        {QStringLiteral("年终奖金"), QStringLiteral("选择了年终奖金")},
        {QStringLiteral("奖励金"), QStringLiteral("选择了奖励")},
        {QStringLiteral("投产奖金"), QStringLiteral("选择了投产奖金")},
        {QStringLiteral("薪资"), QStringLiteral("选择了薪资")}};
    for (const auto& [title, toast] : types) {
        // Any date is set first so the case can see that choosing a type empties it.
        screen->selectdateym()->setText(QStringLiteral("2019"));
        tapType(screen, title);
        EXPECT_EQ(Driver::lastToast(), toast);
        EXPECT_EQ(screen->selectdateym()->text(), QString()) << title.toStdString();
    }

    // Salary: the year and month as picked, sent as "year" without a type.
    reply("/sap/ZPERSONAL_BONUSNEW",
          {{"code", 1}, {"empno", "A10023"}, {"msg", ""}, {"details", QJsonArray{}}});
    pick(QDate(2020, 3, 1));
    EXPECT_EQ(screen->selectdateym()->text(), "202003");
    ASSERT_TRUE(driver.tap(screen->salaryQuery()));
    waitForReplies(1);
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSNEW", "year"), "202003");
    // Salary sends the year-month as "year" and no BType parameter at all.
    EXPECT_FALSE(server.lastRequest(api("/sap/ZPERSONAL_BONUSNEW"))->hasParam("BType"));
    EXPECT_EQ(screen->querySalary().size(), 1);

    // A bonus kind keeps only the year of the month picked.
    tapType(screen, QStringLiteral("年终奖金"));
    pick(QDate(2020, 3, 1));
    EXPECT_EQ(screen->selectdateym()->text(), "2020");
    // tapLater is used once the button has already answered a query, because it waits out the
    // repeat-tap hold before tapping.
    ASSERT_TRUE(tapLater(screen->salaryQuery()));
    waitForReplies(2);
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSNEW", "year"), "2020");
    EXPECT_EQ(lastParam("/sap/ZPERSONAL_BONUSNEW", "BType"), "7003");

    // 取消 empties the field, so the next query stops at its check.
    pick(std::nullopt);
    EXPECT_EQ(screen->selectdateym()->text(), QString());
    Driver::clearToasts();
    ASSERT_TRUE(tapLater(screen->salaryQuery()));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请选择年/月"));
    // The empty field stops the query with a toast, and the count stays at the two earlier
    // requests.
    EXPECT_EQ(server.requestCount(), 2);

    // A failure, code 9 too, is a toast; the name stays and the six amounts become blank.
    screen->valueLabel(QStringLiteral("username"))->setText(QStringLiteral("张伟"));
    screen->valueLabel(QStringLiteral("sfhjlabel"))->setText(QStringLiteral("8000"));
    reply("/sap/ZPERSONAL_BONUSNEW",
          {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    pick(QDate(2021, 1, 1));
    ASSERT_TRUE(tapLater(screen->salaryQuery()));
    waitForReplies(3);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("账号在其他设备登录，请重新登录！"));
    // Code 9 is shown only as a toast, with no alert.
    EXPECT_EQ(ui::Alert::current(), nullptr);
    EXPECT_EQ(screen->querySalary().size(), 1); // the last statement stays
    EXPECT_EQ(screen->valueLabel(QStringLiteral("username"))->text(), QStringLiteral("张伟"));
    // Each of the six amount labels is reset to a single space, not an empty string.
    for (const char* name : {"company", "yfhjlabel", "ykhjlabel", "zxkchjlabel", "sfhjlabel", "jjjelabel"})
        EXPECT_EQ(screen->valueLabel(QString::fromLatin1(name))->text(), QStringLiteral(" ")) << name;
}

// By keyboard alone: Tab reaches 年月, which shows its mark and opens its sheet only on Space, Return
// or Down; once Esc closes it, 年月 has the focus and Tab goes on to the kinds and 查询, and Shift+Tab
// back to 工号, leaving both fields as they were.
TEST_F(QueryScreensTest, TabGoesOnPastTheMonthOnceItsSheetCloses) {
    // make builds the screen. forwardKey and backwardKey open the date sheet on the forward and
    // backward pass, so between the two screens Space, Return and Down are each tried.
    struct Case {
        std::function<QueryViewController*()> make;
        QString firstKind;
        int forwardKey;
        int backwardKey;
    };
    const Case cases[] = {
        {[] { return new SalaryInfoViewController; }, QStringLiteral("薪资"), Qt::Key_Space, Qt::Key_Return},
        {[] { return new KaoqingViewController; }, QStringLiteral("月度查询"), Qt::Key_Down, Qt::Key_Space},
    };
    // Moves focus onto the date field with Tab, plus Shift on the backward pass. Focus alone opens
    // nothing; openKey opens the sheet and Esc closes it, and focus must end on the date field.
    const auto openAndCloseTheSheetFrom = [this](QueryViewController* screen, Qt::KeyboardModifiers modifiers,
                                                 int openKey) {
        driver.press(Qt::Key_Tab, modifiers);
        Driver::settle();
        ASSERT_EQ(QApplication::focusWidget(), screen->selectdateym());
        EXPECT_TRUE(ui::FocusMark::isShown(screen->selectdateym()));
        ASSERT_EQ(ui::PickerSheet::current(), nullptr) << "Tab opens no sheet";
        driver.press(openKey);
        ASSERT_NE(ui::PickerSheet::current(), nullptr);
        driver.press(Qt::Key_Escape);
        Driver::advance(0.5);
        ASSERT_EQ(ui::PickerSheet::current(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), screen->selectdateym());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstKind.toStdString());
        QueryViewController* screen = show(c.make());
        // The window is activated so that key presses reach its focus widget.
        Driver::activate(window.get());
        // The starting date is saved so the case can check that opening and closing the sheet
        // leaves it unchanged.
        const QString month = screen->selectdateym()->text();

        ASSERT_TRUE(driver.tabTo(screen->empnotext()));
        openAndCloseTheSheetFrom(screen, Qt::NoModifier, c.forwardKey);
        // After the sheet closes, Tab continues from the date field to the first type button, not
        // back to the start.
        driver.press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), screen->typeButton(c.firstKind));
        EXPECT_TRUE(driver.tabTo(screen->salaryQuery()));

        // The second argument makes tabTo move backward, with Shift+Tab, to the first type button.
        ASSERT_TRUE(driver.tabTo(screen->typeButton(c.firstKind), true));
        openAndCloseTheSheetFrom(screen, Qt::ShiftModifier, c.backwardKey);
        // Shift+Tab from the date field lands back on the staff-number field.
        driver.press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), screen->empnotext());
        EXPECT_EQ(screen->empnotext()->text(), QStringLiteral("A10023"));
        EXPECT_EQ(screen->selectdateym()->text(), month);
    }
}
