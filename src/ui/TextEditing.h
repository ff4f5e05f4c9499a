#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

class Label;

// What the text field and the text view do alike around editing.
class TextEditing {
public:
    // The grey placeholder label, hidden until there is a placeholder to show.
    static Label* makePlaceholder(QWidget* owner);
    // Focus moving to another window or a popup does not end editing.
    static bool focusChangeEndsEditing(Qt::FocusReason reason);
    // Keeps `view` hidden inside `owner` in `slot`, deleting the view it replaces.
    static void adoptHidden(QWidget* owner, QPointer<QWidget>& slot, QWidget* view);
};

} // namespace ui
