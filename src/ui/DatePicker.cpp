/*
 * Puts a styled DateWheel into a picker sheet; confirming passes the wheel's parts and text to the
 * result callback, if set.
 */
#include "ui/DatePicker.h"

#include "ui/Style.h"

namespace ui {

DatePicker::DatePicker(Mode mode, QWidget* screen) : PickerSheet(screen), wheel_(new DateWheel(mode)) {
    for (auto* wheel : wheel_->wheels())
        styleWheel(wheel);
    setContent(wheel_);
}

void DatePicker::confirmed() {
    if (onResult_)
        onResult_(wheel_->components(), wheel_->text());
}

} // namespace ui
