#include "ui/Dates.h"

#include "ui/RunLoop.h"

#include <QLocale>

namespace ui::dates {

QDate fromComponents(int year, int month, int day) {
    // Whole years first, so that far-out months do not walk through addMonths one by one.
    const int monthIndex = month - 1;
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int monthInYear = monthIndex - yearShift * 12 + 1;
    const QDate first(year + yearShift, monthInYear, 1);
    return first.addDays(day - 1);
}

QDateTime startOfDay(const QDate& date) {
    return date.startOfDay(RunLoop::timeZone());
}

QDateTime make(int year, int month, int day) {
    return startOfDay(fromComponents(year, month, day));
}

QDate parseDate(const QString& text, const QString& format) {
    const QDate date = QLocale::c().toDate(text, format);
    // The C locale parser also accepts texts that only resemble the format; writing the date back
    // must give the same text.
    return date.isValid() && QLocale::c().toString(date, format) == text ? date : QDate();
}

QDateTime parseDateTime(const QString& text, const QString& format) {
    QDateTime parsed = QLocale::c().toDateTime(text, format);
    if (!parsed.isValid() || QLocale::c().toString(parsed, format) != text)
        return {};
    return QDateTime(parsed.date(), parsed.time(), RunLoop::timeZone());
}

QString format(const QDate& date, const QString& format) {
    return QLocale::c().toString(date, format);
}

QString format(const QDateTime& dateTime, const QString& format) {
    return QLocale::c().toString(dateTime.toTimeZone(RunLoop::timeZone()), format);
}

} // namespace ui::dates
