#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// The mark a control shows while it has the keyboard focus, so that a person sees where Space,
// Return or typing will act. Controls that paint themselves draw a ring in the button blue inside
// their own box (with a white ring inside it, so that it shows on a blue button too); controls
// styled by style sheets (text boxes, tab bar items) take a tint of that blue over their
// background. Neither moves nor cuts what the control shows.
class FocusMark {
public:
    static constexpr double ringWidth = 2;

    static QColor color();
    // Draws the ring inside `control` when it has the focus; `cornerRadius` follows its shape.
    static void paint(QPainter& painter, const QWidget* control, double cornerRadius = 6);
    // `background` with the focus tint laid over it; a transparent one gives the tint alone.
    static QColor tinted(const QColor& background);
    // The style sheet rule that tints the background of the focused widgets `selector` picks.
    static QString styleSheet(const QString& selector, const QColor& background = Qt::transparent);
};

} // namespace ui
