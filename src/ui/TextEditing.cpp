/*
 * Helpers for text editing widgets: a grey placeholder label in the owner's font, a rule for which
 * focus changes end editing, and swapping in hidden views the owner keeps.
 */
#include "ui/TextEditing.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace ui {

Label* TextEditing::makePlaceholder(QWidget* owner) {
    auto* placeholder = new Label(owner);
    placeholder->setFont(owner->font());
    placeholder->setTextColor(Style::rgb(199, 199, 205));
    return placeholder;
}

bool TextEditing::focusChangeEndsEditing(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void TextEditing::adoptHidden(QWidget* owner, QPointer<QWidget>& slot, QWidget* view) {
    // Setting the same view again keeps it; a replaced view is deleted later rather than at once.
    if (slot && slot != view)
        slot->deleteLater();
    slot = view;
    if (view) {
        view->hide();
        view->setParent(owner);
    }
}

} // namespace ui
