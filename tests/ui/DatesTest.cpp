/*
 * Checks the date helpers in `ui::dates`. `fromComponents` normalises months and days that fall
 * out of range with calendar arithmetic. `make` builds midnight in the app's time zone. The
 * fixed-format parse and format functions follow their pattern strictly, whatever the default
 * locale is. Each test that changes global state restores it at the end.
 */
#include "ui/Dates.h"
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct ComponentsCase {
    int year, month, day;
    QDate expected;
};

TEST(Dates, ComponentsRollOverByCalendarArithmetic) {
    // Month 13 is January of the next year and month 0 is December of the year before. Day 0 is
    // the last day of the previous month, so a leap year gives 29 rather than 28.
    const ComponentsCase cases[] = {
        {2021, 5, 6, QDate(2021, 5, 6)},
        {2021, 13, 1, QDate(2022, 1, 1)}, // December + 1
        {2021, 14, 1, QDate(2022, 2, 1)}, // start month + 2 in November
        {2021, 0, 1, QDate(2020, 12, 1)},
        {2021, -11, 1, QDate(2020, 1, 1)},
        {2021, 3, 0, QDate(2021, 2, 28)}, // day 0: last day of the month before
        {2020, 3, 0, QDate(2020, 2, 29)},
        {2021, 1, 0, QDate(2020, 12, 31)}, // day 0 of January crosses the year
        {2021, 1, 32, QDate(2021, 2, 1)},
        {2021, 2, 29, QDate(2021, 3, 1)},
        {2021, 25, 1, QDate(2023, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::dates::fromComponents(c.year, c.month, c.day), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    // If the day is left out, it defaults to the first of the month.
    EXPECT_EQ(ui::dates::fromComponents(2021, 12), QDate(2021, 12, 1));
}

TEST(Dates, BoundIsMidnightInTheAppTimeZone) {
    const auto zone = ui::RunLoop::timeZone();
    // The zone is eight hours ahead of UTC, so local midnight falls at 16:00 UTC on the day
    // before.
    ui::RunLoop::setTimeZone(QTimeZone("Asia/Shanghai"));
    const QDateTime bound = ui::dates::make(2021, 13);
    EXPECT_EQ(bound.date(), QDate(2022, 1, 1));
    EXPECT_EQ(bound.time(), QTime(0, 0));
    EXPECT_EQ(bound.toUTC(), QDateTime(QDate(2021, 12, 31), QTime(16, 0), Qt::UTC));
    ui::RunLoop::setTimeZone(zone);
}

TEST(Dates, FixedFormatsAreStrictAndIgnoreTheUserLocale) {
    const QLocale saved;
    // The default locale is switched to one with its own digits, which shows that the fixed
    // patterns ignore it.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));

    EXPECT_EQ(ui::dates::parseDate("2021/05/06", "yyyy/MM/dd"), QDate(2021, 5, 6));
    EXPECT_EQ(ui::dates::format(QDate(2021, 3, 5), "yyyy/MM/dd"), "2021/03/05");
    EXPECT_EQ(ui::dates::format(QDateTime(QDate(2024, 5, 6), QTime(7, 8), ui::RunLoop::timeZone()),
                                "yyyy/MM/dd HH:mm"),
              "2024/05/06 07:08");
    EXPECT_EQ(ui::dates::parseDateTime("2024/05/06 07:08", "yyyy/MM/dd HH:mm"),
              QDateTime(QDate(2024, 5, 6), QTime(7, 8), ui::RunLoop::timeZone()));

    // Rejects a wrong separator, unpadded fields, a day the month lacks, empty input, trailing
    // text and a two-digit year.
    for (const char* bad : {"2021-05-06", "2021/5/6", "2021/02/30", "", "2021/05/06 ", "21/05/06"})
        EXPECT_FALSE(ui::dates::parseDate(bad, "yyyy/MM/dd").isValid()) << bad;
    // A date-only string fails against a pattern that also needs a time.
    EXPECT_FALSE(ui::dates::parseDateTime("2024/05/06", "yyyy/MM/dd HH:mm").isValid());

    QLocale::setDefault(saved);
}

} // namespace
