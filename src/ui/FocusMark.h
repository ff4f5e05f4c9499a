#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace ui {

// The mark a control shows while it has the keyboard focus, so that a person sees where Space,
// Return or typing will act. As desktop toolkits do, it shows only while the keyboard is in use in
// the control's window: from the moment the focus moves by Tab, Shift+Tab or a shortcut until the
// next press of a mouse or finger there. A tap never leaves a mark, even where it gives the focus.
//
// Controls that paint themselves draw a ring in the button blue along their edge (with a white ring
// inside it, so that it shows on a blue button too), leaving their text and icon clear; controls
// styled by style sheets (text boxes, tab bar items) take a tint of that blue over their
// background. Neither moves nor cuts what the control shows. A control that leaves no room for the
// ring inside (an image that fills its button) has it drawn just outside its edge (FocusFrame).
class FocusMark {
public:
    static constexpr double ringWidth = 2;
    // How far the ring drawn outside a control reaches past its edge: a gap as wide as a ring,
    // which keeps it off the control's own edge, the ring, and a point to spare.
    static constexpr double outsideMargin = 3 * ringWidth;

    // Starts following, for every window of the app, whether its keyboard is in use. Done once;
    // later calls do nothing.
    static void followKeyboardUse();
    static bool keyboardInUse(const QWidget* inWindow);
    // Sets whether the keyboard is in use in the window of `inWindow`; the control with the focus
    // there shows or drops its mark at once.
    static void setKeyboardInUse(QWidget* inWindow, bool inUse);
    // Whether `control` shows the mark now: it has the focus while the keyboard is in use.
    static bool isShown(const QWidget* control);

    static QColor color();
    // Draws the ring inside `control` when it shows the mark; `cornerRadius` follows its shape.
    // The ring leaves `content` (the box of its text and icon) untouched.
    static void paint(QPainter& painter, const QWidget* control, double cornerRadius = 6,
                      const QRectF& content = QRectF());
    // Draws the ring around `control`, the box of a control whose corners have `cornerRadius`, within
    // `outsideMargin` of it and leaving the box itself untouched. The caller checks that the control
    // shows the mark.
    static void paintAround(QPainter& painter, const QRectF& control, double cornerRadius);
    // `background` with the focus tint laid over it; a transparent one gives the tint alone.
    static QColor tinted(const QColor& background);
    // The style sheet rule that tints the background of the widgets `selector` picks while they
    // show the mark.
    static QString styleSheet(const QString& selector, const QColor& background = Qt::transparent);
};

} // namespace ui
