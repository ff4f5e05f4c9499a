#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// The mark a control shows while it has the keyboard focus, so that a person sees where Space and
// Return will act: a ring in the button blue, drawn inside the control's own box so that nothing
// moves or gets cut when the focus comes.
class FocusMark {
public:
    static constexpr double ringWidth = 2;

    static QColor color();
    // Draws the ring inside `control` when it has the focus; `cornerRadius` follows its shape.
    static void paint(QPainter& painter, const QWidget* control, double cornerRadius = 6);
    // Style sheet rules that mark the focus of the widgets `selector` picks with the same colour,
    // as a tint of their background (a border would move their contents).
    static QString styleSheet(const QString& selector);
};

} // namespace ui
