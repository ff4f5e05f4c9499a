#pragma once

#include "ui/TapRecognizer.h"

#include <functional>

// A tap on the view pressed on no text field or text view runs `dismiss` (which ends the
// editing there and so closes the keyboard or a field's picker); the tap still reaches the button,
// row or field under the finger.
class DismissKeyboardTap : public ui::TapRecognizer {
    Q_OBJECT
public:
    DismissKeyboardTap(QWidget* view, std::function<void()> dismiss);
};
