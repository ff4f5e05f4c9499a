#include "hr/DismissKeyboardTap.h"

#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QPointer>

DismissKeyboardTap::DismissKeyboardTap(QWidget* view, std::function<void()> dismiss)
    : ui::TapRecognizer(view, [guard = QPointer<QWidget>(view), dismiss](const QPoint& position) {
          // A tap on a field starts its editing; ending it there would close what just opened.
          if (guard && !isTextInputAt(guard, position))
              dismiss();
      }) {}

bool DismissKeyboardTap::isTextInputAt(QWidget* view, const QPoint& position) {
    for (QWidget* hit = view->childAt(position); hit && hit != view; hit = hit->parentWidget())
        if (qobject_cast<ui::TextField*>(hit) || qobject_cast<ui::TextView*>(hit))
            return true;
    return false;
}
