/*
 * Turns a date mode into a row of PickerWheel columns and keeps one integer per column in values_:
 * the selected year, month, day, hour or minute. Every change follows the same order: set the
 * values, clampFrom a column to pull each later value into range(), then refillFrom that column to
 * rebuild its rows and reselect. That order is needed because a column's allowed rows depend on
 * the columns before it and on the bounds. User turns come in through userTurned and report
 * onChange; setDateTime, selectText and the bound setters report nothing. With custom values the
 * single column holds an index into those texts instead of a year.
 */
#include "ui/DateWheel.h"

#include "ui/Dates.h"
#include "ui/RunLoop.h"

#include <QDate>

#include <algorithm>

namespace ui {
namespace {

QString unitOf(int field) {
    static const QString units[] = {"年", "月", "日", "时", "分"};
    // field is the Field enum as an integer, and the array follows the enum's order from Year to
    // Minute.
    return units[field];
}

// Pads to two digits: 5 becomes "05", 12 stays "12".
QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

DateWheel::DateWheel(Mode mode, QWidget* parent) : QWidget(parent), mode_(mode) {
    setFocusPolicy(Qt::NoFocus);
    switch (mode) {
    case Mode::YearMonthDay:
        fields_ = {Field::Year, Field::Month, Field::Day};
        break;
    case Mode::YearMonth:
        fields_ = {Field::Year, Field::Month};
        break;
    case Mode::Year:
        fields_ = {Field::Year};
        break;
    case Mode::DateAndTime:
        fields_ = {Field::Year, Field::Month, Field::Day, Field::Hour, Field::Minute};
        break;
    case Mode::HourMinute:
        fields_ = {Field::Hour, Field::Minute};
        break;
    }
    for (int column = 0; column < fields_.size(); ++column) {
        auto* wheel = new PickerWheel(this);
        // Each wheel reports its row together with its captured column index, so userTurned knows
        // which value changed.
        wheel->setOnSelect([this, column](int row) { userTurned(column, row); });
        wheels_.append(wheel);
        // Placeholder values, one per column; setDateTime below fills them.
        values_.append(0);
    }
    // Units are set before the first fill. The first selection is the run loop's current time,
    // clamped to the bounds.
    setShowsUnits(true);
    setDateTime(RunLoop::now());
}

QDateTime DateWheel::effectiveMinimum() const {
    // Bounds are moved into the run loop's time zone so that their field values match the wheels';
    // with no minimum the earliest date is midnight on 1 January 1900.
    return minimum_.isValid() ? minimum_.toTimeZone(RunLoop::timeZone()) : dates::make(1900, 1, 1);
}

QDateTime DateWheel::effectiveMaximum() const {
    const QDateTime latest = maximum_.isValid()
                                 ? maximum_.toTimeZone(RunLoop::timeZone())
                                 : QDateTime(QDate(2099, 12, 31), QTime(23, 59), RunLoop::timeZone());
    // A maximum earlier than the minimum is raised to the minimum.
    return std::max(latest, effectiveMinimum());
}

void DateWheel::setMinimumDate(const QDateTime& date) {
    // The shown date is read before the bound changes and applied again after it, so it is clamped
    // into the new bounds and every column is refilled.
    const QDateTime shown = dateTime();
    minimum_ = date;
    setDateTime(shown);
}

void DateWheel::setMaximumDate(const QDateTime& date) {
    const QDateTime shown = dateTime();
    maximum_ = date;
    setDateTime(shown);
}

void DateWheel::setCyclic(bool cyclic) {
    for (auto* wheel : wheels_)
        wheel->setCyclic(cyclic);
}

void DateWheel::setShowsUnits(bool shows) {
    showsUnits_ = shows;
    // Custom values hide the default units even while units are switched on.
    for (int column = 0; column < fields_.size(); ++column)
        wheels_[column]->setUnit(shows && customValues_.isEmpty() ? unitOf(int(fields_[column])) : QString());
}

// Columns beyond the end of the list get an empty unit and show bare numbers.
void DateWheel::setUnits(const QStringList& units) {
    for (int column = 0; column < wheels_.size(); ++column)
        wheels_[column]->setUnit(units.value(column));
}

void DateWheel::setCustomValues(const QStringList& values) {
    // Only the year mode takes custom values; the call does nothing in other modes.
    if (mode_ != Mode::Year)
        return;
    customValues_ = values;
    // The selection goes back to the first custom value, and units are recomputed because custom
    // values hide the default ones.
    values_[0] = 0;
    setShowsUnits(showsUnits_);
    refillFrom(0);
}

int DateWheel::fieldValue(Field field, const QDateTime& date) const {
    switch (field) {
    case Field::Year:
        return date.date().year();
    case Field::Month:
        return date.date().month();
    case Field::Day:
        return date.date().day();
    case Field::Hour:
        return date.time().hour();
    case Field::Minute:
        return date.time().minute();
    }
    return 0;
}

// The rows a column may offer, given what the columns before it hold: a column is bounded by
// the earliest (latest) date only while every column before it shows that date's value.
std::pair<int, int> DateWheel::range(int column) const {
    // With custom values the column offers indexes into them, for example 0 to 3 for four texts.
    if (!customValues_.isEmpty())
        return {0, int(customValues_.size()) - 1};
    const QDateTime lowest = effectiveMinimum();
    const QDateTime highest = effectiveMaximum();
    bool onLowest = true;
    bool onHighest = true;
    for (int before = 0; before < column; ++before) {
        // Once any earlier column differs from the bound's value, the bound stops limiting this
        // column. With minimum 2021-05-20, year 2021 starts the months at 5, while year 2022
        // offers months 1 to 12.
        onLowest = onLowest && values_[before] == fieldValue(fields_[before], lowest);
        onHighest = onHighest && values_[before] == fieldValue(fields_[before], highest);
    }

    int lo = 0;
    int hi = 0;
    switch (fields_[column]) {
    case Field::Year:
        lo = lowest.date().year();
        hi = highest.date().year();
        break;
    case Field::Month:
        lo = 1;
        hi = 12;
        break;
    case Field::Day: {
        // The day count reads the year and month columns' current values, so those must already be
        // clamped; year 2024 with month 2 gives days 1 to 29.
        const int year = values_[fields_.indexOf(Field::Year)];
        const int month = values_[fields_.indexOf(Field::Month)];
        lo = 1;
        hi = QDate(year, month, 1).daysInMonth();
        break;
    }
    case Field::Hour:
        lo = 0;
        hi = 23;
        break;
    case Field::Minute:
        lo = 0;
        hi = 59;
        break;
    }
    // Hour and minute wheels without a date take the bounds' times of day.
    if (mode_ == Mode::HourMinute && !minimum_.isValid())
        onLowest = false;
    // In the hour-minute mode an unset bound limits nothing. A set bound limits the hour column
    // directly, and the minute column only while the hour equals the bound's hour.
    if (mode_ == Mode::HourMinute && !maximum_.isValid())
        onHighest = false;
    if (onLowest)
        lo = std::max(lo, fieldValue(fields_[column], lowest));
    if (onHighest)
        hi = std::min(hi, fieldValue(fields_[column], highest));
    // hi is raised to lo when the bounds cross, so a column always offers at least one row. An
    // hour-minute wheel with minimum 18:00 and maximum 09:00 offers only hour 18.
    return {lo, std::max(lo, hi)};
}

// Goes left to right because each column's range depends on the values already clamped before it.
void DateWheel::clampFrom(int column) {
    for (int c = column; c < fields_.size(); ++c) {
        const auto [lo, hi] = range(c);
        values_[c] = std::clamp(values_[c], lo, hi);
    }
}

void DateWheel::refillFrom(int column) {
    for (int c = column; c < fields_.size(); ++c) {
        const auto [lo, hi] = range(c);
        QStringList rows;
        if (!customValues_.isEmpty()) {
            rows = customValues_;
        } else {
            // Years are written in full and other fields with two digits; the rows run from lo to
            // hi.
            for (int v = lo; v <= hi; ++v)
                rows.append(fields_[c] == Field::Year ? QString::number(v) : twoDigits(v));
        }
        wheels_[c]->setItems(rows);
        // values_ holds the real field value, and the wheel row is its distance from the column's
        // lowest value: month 7 in a column that starts at 5 is row 2.
        wheels_[c]->selectRow(values_[c] - lo);
    }
}

void DateWheel::userTurned(int column, int row) {
    // The row is mapped back through this column's range, which depends only on earlier columns,
    // so it stays valid while this value changes.
    values_[column] = range(column).first + row;
    // Only columns to the right are clamped and refilled; the turned column keeps its rows.
    clampFrom(column + 1);
    refillFrom(column + 1);
    if (onChange_)
        onChange_();
}

void DateWheel::setDateTime(const QDateTime& dateTime) {
    // With custom values the selection is an index rather than a date, so dates are ignored.
    if (!customValues_.isEmpty())
        return;
    QDateTime local = dateTime.toTimeZone(RunLoop::timeZone());
    if (mode_ == Mode::HourMinute) {
        // Only the time of day of the bounds counts.
        if (minimum_.isValid() && local.time() < effectiveMinimum().time())
            local.setTime(effectiveMinimum().time());
        if (maximum_.isValid() && local.time() > effectiveMaximum().time())
            local.setTime(effectiveMaximum().time());
    } else {
        // Other modes clamp the whole date and time: 2019-03-10 with minimum 2021-05-20 becomes
        // 2021-05-20 00:00 in the zone.
        local = std::clamp(local, effectiveMinimum(), effectiveMaximum());
    }
    // Each column takes its field from the adjusted date, then clampFrom fixes anything the column
    // ranges still exclude, and refillFrom rebuilds every wheel.
    for (int c = 0; c < fields_.size(); ++c)
        values_[c] = fieldValue(fields_[c], local);
    clampFrom(0);
    refillFrom(0);
}

bool DateWheel::selectText(const QString& text) {
    if (!customValues_.isEmpty()) {
        // Only an exact match selects a custom value; its index becomes the selection.
        const int index = int(customValues_.indexOf(text));
        if (index < 0)
            return false;
        values_[0] = index;
        refillFrom(0);
        return true;
    }
    QStringList formats;
    switch (mode_) {
    case Mode::YearMonthDay:
        formats = {"yyyy-MM-dd", "yyyy/MM/dd"};
        break;
    case Mode::YearMonth:
        formats = {"yyyy-MM", "yyyy/MM"};
        break;
    case Mode::Year:
        formats = {"yyyy"};
        break;
    case Mode::DateAndTime:
        formats = {"yyyy-MM-dd HH:mm", "yyyy/MM/dd HH:mm"};
        break;
    case Mode::HourMinute:
        formats = {"HH:mm"};
        break;
    }
    // The dash form is tried before the slash form, and the first form that parses wins.
    for (const QString& format : formats) {
        QDateTime parsed;
        if (mode_ == Mode::HourMinute) {
            // A fixed date is put in front so that a bare time can go through the date-time
            // parser; the parsed time is then placed on today's date in the run loop's zone.
            const QDateTime time = dates::parseDateTime("2000-01-01 " + text, "yyyy-MM-dd " + format);
            if (time.isValid())
                parsed = QDateTime(RunLoop::now().date(), time.time(), RunLoop::timeZone());
        } else if (mode_ == Mode::DateAndTime) {
            parsed = dates::parseDateTime(text, format);
        } else {
            // Date-only modes take midnight of the parsed day; "2021" in year mode reads as 1
            // January 2021.
            const QDate date = dates::parseDate(text, format);
            if (date.isValid())
                parsed = dates::startOfDay(date);
        }
        if (parsed.isValid()) {
            // setDateTime still clamps, so a text outside the bounds returns true but selects the
            // nearest allowed date.
            setDateTime(parsed);
            return true;
        }
    }
    return false;
}

DateComponents DateWheel::components() const {
    DateComponents parts;
    if (!customValues_.isEmpty()) {
        bool ok = false;
        // The chosen custom text is read as a whole number, so "3" gives year 3; text that does
        // not read as a number leaves year absent.
        const int value = customValues_.value(values_[0]).toInt(&ok);
        if (ok)
            parts.year = value;
        return parts;
    }
    for (int c = 0; c < fields_.size(); ++c) {
        // A column with no rows adds no part, so that part stays absent.
        if (wheels_[c]->count() == 0)
            continue;
        switch (fields_[c]) {
        case Field::Year:
            parts.year = values_[c];
            break;
        case Field::Month:
            parts.month = values_[c];
            break;
        case Field::Day:
            parts.day = values_[c];
            break;
        case Field::Hour:
            parts.hour = values_[c];
            break;
        case Field::Minute:
            parts.minute = values_[c];
            break;
        }
    }
    return parts;
}

QString DateWheel::text() const {
    if (!customValues_.isEmpty())
        return customValues_.value(values_[0]);
    // Any wheel without rows gives an empty text; past this check, every part the mode formats
    // below has a value.
    for (auto* wheel : wheels_) {
        if (wheel->count() == 0)
            return {};
    }
    const DateComponents parts = components();
    switch (mode_) {
    case Mode::YearMonthDay:
        return QString("%1-%2-%3").arg(*parts.year).arg(twoDigits(*parts.month), twoDigits(*parts.day));
    case Mode::YearMonth:
        return QString("%1-%2").arg(*parts.year).arg(twoDigits(*parts.month));
    case Mode::Year:
        return QString::number(*parts.year);
    case Mode::DateAndTime:
        return QString("%1-%2-%3 %4:%5")
            .arg(*parts.year)
            .arg(twoDigits(*parts.month), twoDigits(*parts.day), twoDigits(*parts.hour),
                 twoDigits(*parts.minute));
    case Mode::HourMinute:
        return twoDigits(*parts.hour) + ":" + twoDigits(*parts.minute);
    }
    return {};
}

QDateTime DateWheel::dateTime() const {
    const DateComponents parts = components();
    const QDate today = RunLoop::now().date();
    // The hour-minute mode always uses today's date. Other modes fill missing parts with this
    // year, January, day 1 and midnight, so year mode with 2021 gives 2021-01-01 00:00.
    const QDate date = mode_ == Mode::HourMinute ? today
                                                 : QDate(parts.year.value_or(today.year()),
                                                         parts.month.value_or(1), parts.day.value_or(1));
    return QDateTime(date, QTime(parts.hour.value_or(0), parts.minute.value_or(0)), RunLoop::timeZone());
}

void DateWheel::setSelectedFont(const QFont& font) {
    for (auto* wheel : wheels_)
        wheel->setSelectedFont(font);
}

void DateWheel::setSelectedTextColor(const QColor& color) {
    for (auto* wheel : wheels_)
        wheel->setSelectedTextColor(color);
}

void DateWheel::setSeparatorColor(const QColor& color) {
    for (auto* wheel : wheels_)
        wheel->setSeparatorColor(color);
}

QSize DateWheel::sizeHint() const {
    // A fixed width of 375, and the height of one wheel's visible rows.
    return {375, PickerWheel::rowHeight * PickerWheel::visibleRows};
}

void DateWheel::resizeEvent(QResizeEvent*) {
    layoutWheels();
}

void DateWheel::layoutWheels() {
    const int n = int(wheels_.size());
    for (int c = 0; c < n; ++c) {
        // Integer division spreads the width so that leftover pixels go to later columns: a width
        // of 100 across three columns gives 33, 33 and 34.
        const int left = width() * c / n;
        const int right = width() * (c + 1) / n;
        wheels_[c]->setGeometry(left, 0, right - left, height());
    }
}

} // namespace ui
