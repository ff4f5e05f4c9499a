#include "ui/FocusReturn.h"

#include "ui/FocusMark.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>

namespace ui {
namespace {

bool isInside(const QWidget* widget, const QWidget* area) {
    return widget == area || area->isAncestorOf(widget);
}

bool editsText(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace

void FocusReturn::remember(const QWidget* area) {
    QWidget* focused = QApplication::focusWidget();
    control_ = focused && (!area || isInside(focused, area)) && !editsText(focused) ? focused : nullptr;
    byKeyboard_ = control_ && FocusMark::keyboardInUse(control_);
}

void FocusReturn::restore() {
    const QPointer<QWidget> control = std::exchange(control_, nullptr);
    if (!control || !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
        return;
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == control->window() && focused->isVisible())
        return;
    // The mark comes back with the focus only to a control that had it by keyboard, and only while
    // the keyboard is still in use (the cover was not closed by a tap).
    if (!byKeyboard_)
        FocusMark::setKeyboardInUse(control, false);
    control->setFocus(Qt::OtherFocusReason);
}

void FocusReturn::releaseFrom(const QWidget* area) {
    if (QWidget* focused = QApplication::focusWidget(); focused && isInside(focused, area))
        focused->clearFocus();
}

} // namespace ui
