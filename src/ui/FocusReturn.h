#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// The control that had the keyboard focus when something opened over it (an alert, a pushed or
// presented screen), and the focus given back to it when that closes, as Qt's dialogs do. Without
// it the focus is nowhere once the cover is gone.
//
// A text field or text view is not given the focus back: its editing ended when the cover came,
// and focusing it again would begin a new one (its keyboard or wheel coming up by itself). The next
// Tab goes on from it (see FocusStart).
class FocusReturn {
public:
    // Notes the control that has the focus now, when it lies in `area` (anywhere when null) and is
    // no text input.
    void remember(const QWidget* area = nullptr);
    // Gives the focus back to that control, while it can still take it and nothing else in its
    // window has taken the focus meanwhile; its focus mark shows again only when it had the focus
    // by keyboard.
    void restore();

    // Takes the focus out of `area` before it hides: hiding a view that holds the focus would hand
    // it on to whatever control follows in the window.
    static void releaseFrom(const QWidget* area);

private:
    QPointer<QWidget> control_;
    // Whether the keyboard was in use when that control was noted.
    bool byKeyboard_ = false;
};

} // namespace ui
