#include "hr/DismissKeyboardTap.h"

#include "ui/TextInputHit.h"

#include <QPointer>

DismissKeyboardTap::DismissKeyboardTap(QWidget* view, std::function<void()> dismiss)
    : ui::TapRecognizer(view, [guard = QPointer<QWidget>(view), dismiss](QWidget* pressedOn) {
          // A tap on a field starts its editing; ending it there would close what just opened.
          if (guard && !ui::textInputHolding(guard, pressedOn))
              dismiss();
      }) {}
