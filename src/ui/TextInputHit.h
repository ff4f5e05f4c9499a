#pragma once

class QPoint;
class QWidget;

namespace ui {

// The text field or text view inside `view` under `position` (in `view`'s coordinates), or none.
// A tap there starts that input's editing; the caller leaves the keyboard alone for it.
QWidget* textInputAt(QWidget* view, const QPoint& position);
// The text field or text view inside `view` that is `widget` or holds it, or none.
QWidget* textInputHolding(QWidget* view, QWidget* widget);

} // namespace ui
