#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace ui {
class Label;
}

// Opens a year-month-day picker over the label's window, preselecting the label's date when it
// reads as one. A pick writes the date as "yyyy/MM/dd" into the label; cancelling puts back the
// text the label had when the picker opened. Returns at once. `written` (optional) gets the text
// the label shows afterwards, so a screen can keep it where a refresh will not erase it.
void showDatePicker(ui::Label* label, const QDateTime& minDate, const QDateTime& maxDate,
                    std::function<void(const QString&)> written = {});
