/*
 * Minute arithmetic on "HH:mm" text: minutesOfDay parses it, overtimeMinutes subtracts with a wrap
 * at midnight, and todayText formats the clock's date.
 */
#include "forms/overtime/OvertimeMinutes.h"

#include "ui/Dates.h"
#include "ui/RunLoop.h"

#include <QStringList>

namespace overtimeminutes {

namespace {

// Only digits 0 to 9 pass, so a sign or a space makes the piece fail before toInt runs.
std::optional<int> wholeNumber(const QString& piece) {
    if (piece.isEmpty())
        return std::nullopt;
    for (QChar c : piece)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = piece.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<int> minutesOfDay(const QString& hhmm) {
    const QStringList pieces = hhmm.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Pieces after the second are ignored, and empty pieces are skipped: "17:30:45" and "17::30"
    // both read as 1050.
    if (pieces.size() < 2)
        return std::nullopt;
    const auto hours = wholeNumber(pieces.at(0));
    const auto minutes = wholeNumber(pieces.at(1));
    if (!hours || !minutes)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

std::optional<int> overtimeMinutes(const QString& start, const QString& end) {
    const auto s = minutesOfDay(start);
    const auto e = minutesOfDay(end);
    if (!s || !e)
        return std::nullopt;
    // A day has 1440 minutes. Equal times give 0, not a full day, and 23:00 to 01:00 gives 60 + 60
    // = 120.
    return *e >= *s ? *e - *s : *e + (1440 - *s);
}

QString todayText() {
    return ui::dates::format(ui::RunLoop::now().date(), QStringLiteral("yyyy/MM/dd"));
}

} // namespace overtimeminutes
