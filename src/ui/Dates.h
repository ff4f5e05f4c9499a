#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Fixed-format dates of the app ("yyyy/MM/dd", "yyyy-MM-dd HH:mm", ...) are always read and
// written with the Gregorian calendar and the C locale, whatever the user's settings are.
namespace ui::dates {

// The day `day` of month `month` of `year`, counted by calendar arithmetic: month 13 is January
// of the next year, month 0 December of the year before, day 0 the last day of the previous
// month, day 32 of January the first of February.
QDate fromComponents(int year, int month, int day = 1);

// Midnight at the start of `date` in the run loop's time zone.
QDateTime startOfDay(const QDate& date);

// fromComponents at midnight, as the picker bounds take it.
QDateTime make(int year, int month, int day = 1);

// An invalid date or date-time when `text` is not exactly in `format`.
QDate parseDate(const QString& text, const QString& format);
QDateTime parseDateTime(const QString& text, const QString& format);

QString format(const QDate& date, const QString& format);
QString format(const QDateTime& dateTime, const QString& format);

} // namespace ui::dates
