#pragma once

#include <QDateTime>

namespace ui {
class Label;
}

// Opens a year-month-day picker over the label's window, preselecting the label's date when it
// reads as one. A pick writes the date as "yyyy/MM/dd" into the label; cancelling puts back the
// text the label had when the picker opened. Returns at once.
void showDatePicker(ui::Label* label, const QDateTime& minDate, const QDateTime& maxDate);
