/*
 * Exercises the date, option and wheel pickers the way a user would: each test builds a picker on
 * a 375×812 host widget, sets bounds, options or a preselected value, calls showSheet, turns
 * wheels and then confirms or cancels. The fixture's callbacks append every result to `results`
 * and count every cancel, so each test can check how many answers arrived and in what order. The
 * shown sheet is reached through PickerSheet::current(), which confirm and cancel reset to null.
 * Some tests move the virtual clock so that "now" lands on a month or year edge.
 */
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/OptionPicker.h"
#include "ui/PickerWheel.h"
#include "ui/RunLoop.h"

#include "support/Driver.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <QMouseEvent>
#include <QTest>
#include <functional>

using ui::DateComponents;
using ui::DatePicker;
using ui::PickerSheet;
using ui::dates::make;

namespace {

class PickerTest : public ::testing::Test {
protected:
    // The host has the same size as the window in the tab tests, and SheetLookButtonsAndShade
    // expects a shown sheet to cover exactly this rect.
    PickerTest() {
        screen.resize(375, 812);
        screen.show();
    }

    // The wheels of the shown picker, as texts.
    static QList<QStringList> shownRows() {
        // Dereferences PickerSheet::current() without a check, so call it only while a sheet is
        // shown. It returns one list per wheel, in wheel order.
        QList<QStringList> rows;
        for (auto* wheel : PickerSheet::current()->wheels())
            rows.append(wheel->items());
        return rows;
    }
    // Returns one string per wheel. For example, a year-month-day sheet preselected on today gives
    // {"2026", "03", "16"}.
    static QStringList selectedValues() {
        QStringList values;
        for (auto* wheel : PickerSheet::current()->wheels())
            values.append(wheel->selectedValue());
        return values;
    }
    // Uses userSelectValue, the same path as a user's turn, so dependent wheels rebuild. For
    // example, turning the month to "04" refills the days with 01–30. If the value is not on that
    // wheel, the ASSERT stops the test and prints the value.
    static void turn(int wheel, const QString& value) {
        ASSERT_TRUE(PickerSheet::current()->wheels()[wheel]->userSelectValue(value)) << value.toStdString();
    }
    // Both ends are included and each number is zero-padded to two digits: range(3, 12) gives "03"
    // … "12", and range(29, 29) gives only "29".
    static QStringList range(int from, int to) {
        QStringList list;
        for (int v = from; v <= to; ++v)
            list.append(QString::number(v).rightJustified(2, '0'));
        return list;
    }

    // Both callbacks write into the fixture, so a test checks delivery by the size of `results`
    // and by `cancels`, not through the picker itself.
    DatePicker* datePicker(DatePicker::Mode mode) {
        auto* picker = new DatePicker(mode, &screen);
        picker->setOnResult([this](const DateComponents& parts, const QString& text) {
            results.append({parts, text});
        });
        picker->setOnCancel([this] { ++cancels; });
        return picker;
    }

    test::TestHome home; // now: Monday 2026-03-16 09:00, Shanghai
    QWidget screen;
    // One entry per delivered result, in delivery order, pairing the parts with the formatted
    // text.
    QList<std::pair<DateComponents, QString>> results;
    int cancels = 0;
};

TEST_F(PickerTest, DayWheelsFollowTheBoundsAtMonthAndYearEnds) {
    // The leave date: today up to 31 December of next year.
    auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
    picker->setMinimumDate(ui::RunLoop::now());
    picker->setMaximumDate(make(2027, 12, 31));
    picker->showSheet();

    EXPECT_EQ(shownRows()[0], QStringList({"2026", "2027"}));
    EXPECT_EQ(shownRows()[1], range(3, 12));  // nothing before this month
    EXPECT_EQ(shownRows()[2], range(16, 31)); // today is selectable, yesterday is not
    EXPECT_EQ(selectedValues(), QStringList({"2026", "03", "16"}));

    // April is past the minimum month, so the whole month shows, and it ends on the 30th.
    turn(1, "04");
    EXPECT_EQ(shownRows()[2], range(1, 30));
    turn(0, "2027");
    // 2027 is not a leap year, so February ends on the 28th. In the later year every month is
    // open.
    turn(1, "02");
    EXPECT_EQ(shownRows()[1], range(1, 12));
    EXPECT_EQ(shownRows()[2], range(1, 28));
    turn(1, "12");
    turn(2, "31");
    // Back to this year on a month before this one: clamped to the earliest day.
    turn(0, "2026");
    EXPECT_EQ(selectedValues(), QStringList({"2026", "12", "31"}));
    // March is the minimum month. Day 31 lies within 16–31 and March has 31 days, so the selected
    // day is kept.
    turn(1, "03");
    EXPECT_EQ(selectedValues(), QStringList({"2026", "03", "31"}));

    // A confirm closes the sheet. In YearMonthDay mode the hour and minute parts stay empty.
    picker->confirm();
    EXPECT_EQ(PickerSheet::current(), nullptr);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].first, (DateComponents{2026, 3, 31, {}, {}}));
    EXPECT_EQ(results[0].second, "2026-03-31");
}

TEST_F(PickerTest, BoundsBuiltFromMonthThirteenAndDayZero) {
    struct Case {
        QDateTime now, min, max;
        QList<QStringList> rows;
    };
    // Builds 09:00 in the RunLoop's time zone, the same hour as the fixture's clock, so only the
    // date changes between cases.
    const auto at = [](int y, int m, int d) {
        return QDateTime(QDate(y, m, d), QTime(9, 0), ui::RunLoop::timeZone());
    };
    const Case cases[] = {
        // Overtime application in December: up to the first of January next year.
        {at(2026, 12, 16),
         at(2026, 12, 16),
         make(2026, 13),
         {{"2026", "2027"}, range(12, 12), range(16, 31)}},
        // Daily report on the first of March: yesterday is the last day of February.
        {at(2024, 3, 1), make(2024, 3, 0), at(2024, 3, 1), {{"2024"}, range(2, 3), range(1, 1)}},
    };
    // The clock is moved before each picker is built because the picker preselects "now". Each
    // case is cancelled, which accounts for the two cancels and the empty `results`.
    for (const Case& c : cases) {
        ui::RunLoop::useVirtualClock(c.now);
        auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
        picker->setMinimumDate(c.min);
        picker->setMaximumDate(c.max);
        picker->showSheet();
        EXPECT_EQ(shownRows(), c.rows) << c.now.toString().toStdString();
        picker->cancel();
    }
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(cancels, 2);

    // Yesterday of the first of March is the 29th of February in a leap year.
    ui::RunLoop::useVirtualClock(at(2024, 3, 1));
    auto* report = datePicker(DatePicker::Mode::YearMonthDay);
    report->setMinimumDate(make(2024, 3, 0));
    report->setMaximumDate(ui::RunLoop::now());
    report->showSheet();
    // The minimum resolves to 29 February 2024, so February offers only that day.
    turn(1, "02");
    EXPECT_EQ(shownRows()[2], range(29, 29));
    report->confirm();
    EXPECT_EQ(results.value(0).second, "2024-02-29");

    // The year after: January only, the first only.
    ui::RunLoop::useVirtualClock(at(2026, 12, 16));
    auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
    picker->setMinimumDate(ui::RunLoop::now());
    picker->setMaximumDate(make(2026, 13));
    picker->showSheet();
    // The maximum resolves to 1 January 2027, so choosing 2027 narrows the month and the day to
    // 01.
    turn(0, "2027");
    EXPECT_EQ(shownRows(), (QList<QStringList>{{"2026", "2027"}, range(1, 1), range(1, 1)}));
}

TEST_F(PickerTest, PreselectionReadsBothSeparatorsAndFallsBackToNow) {
    const struct {
        QString text;
        QStringList selected;
    } cases[] = {
        {"2021/05/06", {"2021", "05", "06"}}, {"2021-05-06", {"2021", "05", "06"}},
        {"2009/01/01", {"2010", "01", "01"}}, // before the earliest day
        {"6 May 2021", {"2026", "03", "16"}}, // unreadable: today
        {"", {"2026", "03", "16"}},
    };
    // Each text is preselected before showSheet. A date before the 2010-01 minimum is raised to
    // 2010-01-01. Unreadable or empty text falls back to the clock's 2026-03-16. Every case
    // confirms, so results[0] belongs to the first case.
    for (const auto& c : cases) {
        auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
        picker->setMinimumDate(make(2010, 1));
        picker->setMaximumDate(make(2026, 12, 31));
        picker->setSelectedValue(c.text);
        picker->showSheet();
        EXPECT_EQ(selectedValues(), c.selected) << c.text.toStdString();
        picker->confirm();
    }
    EXPECT_EQ(results[0].second, "2021-05-06");
}

TEST_F(PickerTest, YearMonthYearAndCustomValuesAnswerOnlyTheirParts) {
    auto* months = datePicker(DatePicker::Mode::YearMonth);
    months->setShowsUnits(false);
    months->setMinimumDate(make(2010, 1));
    months->setMaximumDate(make(2026, 12));
    months->showSheet();
    EXPECT_EQ(shownRows()[0].first(), "2010");
    EXPECT_EQ(shownRows()[1], range(1, 12)); // months after this one, up to December
    months->confirm();

    auto* years = datePicker(DatePicker::Mode::Year);
    years->setMinimumDate(make(2010, 1));
    years->setMaximumDate(ui::RunLoop::now());
    years->setSelectedValue("2015");
    years->showSheet();
    // The range runs from 2010 to the clock's 2026: 2026 − 2010 + 1 = 17 rows.
    EXPECT_EQ(shownRows()[0].size(), 17);
    years->confirm();

    auto* quarters = datePicker(DatePicker::Mode::Year);
    quarters->setCustomValues({"1", "2", "3", "4"});
    quarters->setSelectedValue("2");
    quarters->showSheet();
    EXPECT_EQ(shownRows(), (QList<QStringList>{{"1", "2", "3", "4"}}));
    turn(0, "4");
    quarters->confirm();

    auto* words = datePicker(DatePicker::Mode::Year);
    words->setCustomValues({"上", "下"});
    // Nothing was preselected, so confirming answers the first custom value.
    words->showSheet();
    words->confirm();

    ASSERT_EQ(results.size(), 4);
    EXPECT_EQ(results[0], std::make_pair(DateComponents{2026, 3, {}, {}, {}}, QString("2026-03")));
    EXPECT_EQ(results[1], std::make_pair(DateComponents{2015, {}, {}, {}, {}}, QString("2015")));
    EXPECT_EQ(results[2], std::make_pair(DateComponents{4, {}, {}, {}, {}}, QString("4")));
    EXPECT_EQ(results[3], std::make_pair(DateComponents{}, QString("上")));
}

TEST_F(PickerTest, TimePickers) {
    auto* time = datePicker(DatePicker::Mode::HourMinute);
    EXPECT_TRUE(time->setSelectedValue("08:30"));
    EXPECT_FALSE(time->setSelectedValue("8:30 pm"));
    time->showSheet();
    EXPECT_EQ(shownRows(), (QList<QStringList>{range(0, 23), range(0, 59)}));
    EXPECT_EQ(selectedValues(), QStringList({"08", "30"}));
    turn(1, "05");
    time->confirm();

    // A cancelled sheet adds to `cancels` but not to `results`, which is why two results follow
    // three sheets.
    auto* cancelled = datePicker(DatePicker::Mode::HourMinute);
    cancelled->showSheet();
    cancelled->cancel();

    auto* dateAndTime = datePicker(DatePicker::Mode::DateAndTime);
    dateAndTime->setMinimumDate(make(2026, 1));
    dateAndTime->setMaximumDate(QDateTime(QDate(2027, 12, 31), QTime(23, 59), ui::RunLoop::timeZone()));
    // Five wheels: year, month, day, hour and minute. Only the year, hour and minute are turned,
    // so the date keeps the clock's 03-16.
    dateAndTime->showSheet();
    EXPECT_EQ(shownRows().size(), 5);
    EXPECT_EQ(shownRows()[0], QStringList({"2026", "2027"}));
    turn(0, "2027");
    turn(3, "07");
    turn(4, "08");
    dateAndTime->confirm();

    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0], std::make_pair(DateComponents{{}, {}, {}, 8, 5}, QString("08:05")));
    EXPECT_EQ(results[1].second, "2027-03-16 07:08");
    EXPECT_EQ(results[1].first, (DateComponents{2027, 3, 16, 7, 8}));
    EXPECT_EQ(cancels, 1);
}

TEST_F(PickerTest, LinkedColumnsShowTheChildrenOfTheChosenRoot) {
    // Roots carry parent key "-1", and children name their root's key and value. Root "3" has no
    // value and no children. Root "2" has one child with no value.
    const QList<ui::PickerItem> items = {
        {"1", "08", "-1", ""},           {"11", "00", "1", "08"},
        {"12", "30", "1", "08"},         {"2", "09", "-1", ""},
        {"21", std::nullopt, "2", "09"}, {"3", std::nullopt, "-1", ""}, // a root without children
        {"4", "10", "-1", ""},           {"41", "15", "4", "10"},
    };
    QList<QList<ui::PickedOption>> picks;
    auto* picker = new ui::OptionPicker(&screen);
    picker->setTitle("选择时分");
    picker->setLinkedItems(items);
    picker->setOnResult([&](const QList<ui::PickedOption>& picked) { picks.append(picked); });
    picker->showSheet();

    // The first column holds the root values in order, with a missing value shown as an empty row.
    // The second column holds the children of the preselected first root.
    EXPECT_EQ(shownRows(), (QList<QStringList>{{"08", "09", "", "10"}, {"00", "30"}}));
    turn(0, "10");
    EXPECT_EQ(shownRows()[1], QStringList{"15"});
    // Without auto-select, turning a wheel reports nothing until confirm.
    EXPECT_TRUE(picks.isEmpty()); // no auto-select

    // Row 1 is root "2", whose only child has no value, so the second column shows a single empty
    // row.
    picker->wheels()[0]->userSelectRow(1);
    EXPECT_EQ(shownRows()[1], QStringList{""});
    picker->confirm();

    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0][0].key, "2");
    EXPECT_EQ(picks[0][0].value, "09");
    // Each PickedOption carries the row, key and value. A child without a value reports
    // std::nullopt, not an empty string.
    EXPECT_EQ(picks[0][1].row, 0);
    EXPECT_EQ(picks[0][1].key, "21");
    EXPECT_EQ(picks[0][1].value, std::nullopt);

    auto* empty = new ui::OptionPicker(&screen);
    empty->setLinkedItems(items);
    empty->setOnResult([&](const QList<ui::PickedOption>& picked) { picks.append(picked); });
    empty->selectValues({""}); // an empty value: the first root
    empty->wheels()[0]->selectRow(2);
    // The last call wins: row 2 is root "3", which has no value and no children, so the second
    // column is empty and reports row -1.
    empty->selectRows({2});
    empty->showSheet();
    EXPECT_TRUE(shownRows()[1].isEmpty());
    empty->confirm();
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks[1][0].value, std::nullopt);
    EXPECT_EQ(picks[1][1].row, -1);

    auto* none = new ui::OptionPicker(&screen);
    // Even with no items the result holds two columns, each reporting row -1.
    none->setLinkedItems({});
    none->setOnResult([&](const QList<ui::PickedOption>& picked) { picks.append(picked); });
    none->showSheet();
    none->confirm();
    EXPECT_EQ(picks[2][0].row, -1);
    EXPECT_EQ(picks[2][1].row, -1);
}

TEST_F(PickerTest, AutoSelectReportsEveryRestingRowAndTheConfirm) {
    QStringList reported;
    auto* picker = new ui::OptionPicker(&screen);
    picker->setOptions({"加班代休", "家事", "娩假"});
    picker->setAutoSelect(true);
    // Row 7 does not exist among three options, so the first row is taken.
    picker->selectRows({7}); // out of range: first row
    picker->setOnResult([&](const QList<ui::PickedOption>& picked) { reported.append(*picked[0].value); });
    picker->showSheet();
    EXPECT_TRUE(reported.isEmpty());

    // With auto-select each turn that comes to rest is reported, and confirm reports the current
    // row once more. Hence "家事" appears twice.
    turn(0, "娩假");
    turn(0, "家事");
    picker->confirm();
    EXPECT_EQ(reported, QStringList({"娩假", "家事", "家事"}));

    QList<QList<ui::PickedOption>> picks;
    auto* columns = new ui::OptionPicker(&screen);
    // Independent columns are selected by value per column. Cancelling reports nothing even though
    // both columns hold a selection.
    columns->setColumns({{"全  天", "上半天", "下半天"}, {"A", "B", ""}});
    columns->selectValues({"下半天", "B"});
    columns->setOnResult([&](const QList<ui::PickedOption>& picked) { picks.append(picked); });
    columns->showSheet();
    EXPECT_EQ(selectedValues(), QStringList({"下半天", "B"}));
    columns->cancel();
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(PickerTest, SheetLookButtonsAndShade) {
    auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
    picker->setConfirmTitle("确定");
    picker->showSheet();
    EXPECT_EQ(PickerSheet::current(), picker);
    EXPECT_EQ(picker->geometry(), screen.rect());
    EXPECT_EQ(picker->cancelTitle(), "取消");
    EXPECT_EQ(picker->confirmTitle(), "确定");
    for (auto* wheel : picker->wheels()) {
        EXPECT_EQ(wheel->selectedFont().bold(), true);
        EXPECT_EQ(wheel->selectedFont().pixelSize(), 20);
        EXPECT_EQ(wheel->selectedTextColor(), QColor(0, 122, 255));
    }

    // A click on the shade counts as a cancel and closes the sheet.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(100, 100)); // on the shade
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(PickerSheet::current(), nullptr);

    // Nobody is told once the screen that asked is gone.
    auto* other = new QWidget(&screen);
    auto* orphan = new DatePicker(DatePicker::Mode::Year, other);
    orphan->setOnResult([this](const DateComponents& parts, const QString& text) {
        results.append({parts, text});
    });
    orphan->showSheet();
    delete other;
    orphan->confirm();
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(PickerTest, WheelGesturesTurnAndReport) {
    ui::PickerWheel wheel;
    // The height is exactly the rows in view, so the centre point sits in the selection band. One
    // rowHeight below it is the next row.
    wheel.resize(100, ui::PickerWheel::rowHeight * ui::PickerWheel::visibleRows);
    wheel.setItems({"未婚", "初婚", "再婚", "离异", "丧偶", "其他"});
    QList<int> reported;
    wheel.setOnSelect([&](int row) { reported.append(row); });
    wheel.show();

    wheel.selectRow(1); // by code: silent
    const QPoint centre = wheel.rect().center();
    // Clicking the row below the selected row 1 selects row 2 and reports 2.
    QTest::mouseClick(&wheel, Qt::LeftButton, {}, centre + QPoint(0, ui::PickerWheel::rowHeight));
    EXPECT_EQ(wheel.selectedValue(), "再婚");

    QTest::mousePress(&wheel, Qt::LeftButton, {}, centre);
    // Dragging four rows up from row 2 would reach row 6, but the last row is 5, so the wheel
    // stops there.
    QTest::mouseMove(&wheel, centre - QPoint(0, 4 * ui::PickerWheel::rowHeight));
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, centre - QPoint(0, 4 * ui::PickerWheel::rowHeight));
    EXPECT_EQ(wheel.selectedRow(), 5); // dragged four rows up, clamped at the end

    wheel.setCyclic(true);
    // On a cyclic wheel, a click below the last row wraps to row 0. Together these explain the
    // reported list {2, 5, 0}: selectRow by code was silent.
    QTest::mouseClick(&wheel, Qt::LeftButton, {}, centre + QPoint(0, ui::PickerWheel::rowHeight));
    EXPECT_EQ(wheel.selectedRow(), 0); // after the last row comes the first
    EXPECT_EQ(reported, QList<int>({2, 5, 0}));
}

// Whether the wheel draws a pixel that `ink` accepts between rows `top` and `bottom` (y, in points).
bool drawsBetween(ui::PickerWheel* wheel, int top, int bottom,
                  const std::function<bool(const QColor&)>& ink) {
    // `scale` is the device pixel ratio, found from the image height against the widget height. At
    // ratio 2, points 0–10 scan image rows 0–19.
    const QImage image = wheel->grab().toImage();
    const double scale = double(image.height()) / wheel->height();
    for (int y = int(top * scale); y < int(bottom * scale); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel.alpha() > 200 && ink(pixel))
                return true;
    return false;
}
// The rows off the band are black, the selected one system blue.
bool blackText(const QColor& pixel) {
    // A gray level under 80 counts as dark, unselected text.
    return qGray(pixel.rgb()) < 80;
}
bool blueText(const QColor& pixel) {
    // Strong blue with little red matches the selected colour QColor(0, 122, 255) checked in
    // SheetLookButtonsAndShade.
    return pixel.blue() > 200 && pixel.red() < 80;
}

// A cyclic column loops only when it holds more rows than it shows: the leave form's start picker
// in December shows "12月" once and 2026 once, and turning stops at their ends.
TEST_F(PickerTest, AColumnLoopsOnlyWithMoreRowsThanItShows) {
    auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
    picker->setMinimumDate(make(2026, 12, 20));
    picker->setMaximumDate(make(2027, 12, 31));
    picker->setCyclic(true);
    picker->setSelectedValue("2026-12-20");
    picker->showSheet();
    // From 2026-12-20 to 2027-12-31, with 2026 preselected: the year wheel has two rows and the
    // month wheel only "12", so neither loops despite setCyclic(true).
    EXPECT_EQ(shownRows().mid(0, 2), QList<QStringList>({{"2026", "2027"}, {"12"}}));
    const QList<ui::PickerWheel*> wheels = picker->wheels();
    EXPECT_FALSE(wheels[0]->loops());
    EXPECT_FALSE(wheels[1]->loops());
    EXPECT_TRUE(wheels[2]->loops()) << "twelve days, more than the five rows in view";

    ui::PickerWheel* month = wheels[1];
    // The band is centred, so it starts half of the remaining height down.
    const int bandTop = (month->height() - ui::PickerWheel::rowHeight) / 2;
    const int bandBottom = bandTop + ui::PickerWheel::rowHeight;
    // Scanning 2 points inside the band's edges keeps the test off the band's border pixels.
    EXPECT_TRUE(drawsBetween(month, bandTop + 2, bandBottom - 2, blueText));
    EXPECT_FALSE(drawsBetween(month, 0, bandTop, blackText)) << "no \"12\" above the band";
    EXPECT_FALSE(drawsBetween(month, bandBottom, month->height(), blackText));
    EXPECT_FALSE(drawsBetween(wheels[0], 0, bandTop, blackText)) << "no 2027 above 2026";
    EXPECT_TRUE(drawsBetween(wheels[0], bandBottom, month->height(), blackText)) << "2027 below";

    wheels[0]->turnBy(-1);
    EXPECT_EQ(wheels[0]->selectedValue(), "2026") << "stops at the first year";
    // The days run 20–31 and loop, so turning back from 20 lands on 31.
    wheels[2]->turnBy(-1);
    EXPECT_EQ(wheels[2]->selectedValue(), "31") << "the days go round";
    picker->cancel();

    // Exactly as many days as rows in view (27 to 31): they show once, and turning stops.
    picker->setMinimumDate(make(2026, 12, 27));
    picker->setSelectedValue("2026-12-27");
    picker->showSheet();
    ui::PickerWheel* days = picker->wheels()[2];
    ASSERT_EQ(days->items(), range(27, 31));
    EXPECT_FALSE(days->loops());
    EXPECT_TRUE(drawsBetween(days, bandTop + 2, bandBottom - 2, blueText));
    EXPECT_FALSE(drawsBetween(days, 0, bandTop, blackText)) << "no \"31\" above \"27\"";
    EXPECT_TRUE(drawsBetween(days, bandBottom, days->height(), blackText));
    days->turnBy(-1);
    EXPECT_EQ(days->selectedValue(), "27");
}

// A shown sheet has the keyboard: the arrows turn its wheels (Left and Right take the next one),
// Return confirms as "确认" does, Esc cancels as "取消" does, and nothing reaches the screen under
// the shade.
TEST_F(PickerTest, KeysTurnTheWheelsReturnConfirmsAndEscCancels) {
    // A focused line edit sits under the sheet, so the test can show that typed keys never reach
    // it and that it keeps its focus afterwards.
    auto* below = new QLineEdit(&screen);
    below->show();
    test::Driver::activate(&screen);
    below->setFocus();
    test::Driver driver(&screen);

    auto* picker = datePicker(DatePicker::Mode::YearMonthDay);
    picker->setSelectedValue("2026-03-16");
    picker->showSheet();
    // Down moves the year to 2027. Right takes the month wheel, and Up turns it from 03 to 02.
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Up);
    EXPECT_TRUE(picker->wheels()[1]->isKeyTarget());
    EXPECT_FALSE(picker->wheels()[0]->isKeyTarget());
    driver.screenshot("picker-turned-by-keys");
    driver.press(Qt::Key_Right);
    // The day wheel is the last wheel, so the second Right keeps it. The two Downs move the day
    // from 16 to 18. "x" and Tab change nothing, and Return confirms 2027-02-18.
    driver.press(Qt::Key_Right); // the last wheel stays in hand
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Down);
    driver.typeKeys("x");
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Return);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.last().second, "2027-02-18");
    EXPECT_EQ(PickerSheet::current(), nullptr);

    auto* options = new ui::OptionPicker(&screen);
    options->setOptions({"事假", "病假", "年假"});
    QStringList picked;
    options->setOnResult([&](const QList<ui::PickedOption>& chosen) { picked << *chosen.first().value; });
    options->showSheet();
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Down);
    // The third Down stays on "年假", the last option, and Enter confirms it just as Return does.
    driver.press(Qt::Key_Down); // no further than the last
    driver.press(Qt::Key_Enter);
    EXPECT_EQ(picked, QStringList({"年假"}));

    datePicker(DatePicker::Mode::HourMinute)->showSheet();
    driver.press(Qt::Key_Down);
    // Escape cancels without adding to `results`, and the line edit keeps its focus and stays
    // empty.
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(PickerSheet::current(), nullptr);
    EXPECT_TRUE(below->text().isEmpty()) << "no key went under the shade";
    EXPECT_TRUE(below->hasFocus());
}

} // namespace
