#pragma once

#include <QString>

#include <optional>

// The minutes arithmetic of the overtime form.
namespace overtimeminutes {

// Minutes since midnight of an "HH:mm" text: the first two non-empty pieces split at ":", each a
// whole decimal number. None when the text does not read so.
std::optional<int> minutesOfDay(const QString& hhmm);

// The overtime from start to end; an end before the start runs past midnight (22:00 to 02:00 is
// 240). None when either text is empty or does not read.
std::optional<int> overtimeMinutes(const QString& start, const QString& end);

// Today as "yyyy/MM/dd" on the run loop's clock.
QString todayText();

} // namespace overtimeminutes
