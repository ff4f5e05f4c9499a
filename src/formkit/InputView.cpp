/*
 * Links a tagged text field's editing to the colour of a tagged underline. When the widget's
 * parent changes, it finds the field by tag, connects its begin-editing and end-editing signals,
 * and sets the field's font and clear button. Beginning an edit paints the underline in the
 * style's highlight red, and ending it paints the style's white at 171/255.
 */
#include "formkit/InputView.h"

#include "ui/Style.h"
#include "ui/TextField.h"

#include <QEvent>

namespace formkit {

InputView::InputView(QWidget* parent) : QWidget(parent) {}

bool InputView::event(QEvent* event) {
    // A parent change is the set-up hook; the event still goes on to QWidget so that its normal
    // handling is kept.
    if (event->type() == QEvent::ParentChange)
        didMoveToSuperview();
    return QWidget::event(event);
}

QWidget* InputView::viewWithTag(int tag) const {
    // findChildren searches recursively, so nested widgets count and the first match in its order
    // wins. A TextField matches on its own tag and any other widget on a dynamic "tag" property; a
    // widget without that property reads as 0.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* field = qobject_cast<ui::TextField*>(child); field && field->tag() == tag)
            return field;
        if (child->property("tag").toInt() == tag)
            return child;
    }
    return nullptr;
}

void InputView::didMoveToSuperview() {
    auto* field = qobject_cast<ui::TextField*>(viewWithTag(textFieldTag));
    // If the field is not a child yet, nothing is connected; calling didMoveToSuperview again once
    // it is present completes the set-up.
    if (!field)
        return;
    // Unique connections: a repeated set-up keeps one of each.
    connect(field, &ui::TextField::didBeginEditing, this, &InputView::textFieldDidBeginEditing,
            Qt::UniqueConnection);
    connect(field, &ui::TextField::didEndEditing, this, &InputView::textFieldDidEndEditing,
            Qt::UniqueConnection);
    field->setFont(ui::Style::systemFont(16));
    field->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
}

void InputView::textFieldDidBeginEditing() {
    if (QWidget* line = viewWithTag(underlineTag)) {
        // Auto-fill must be on for the Window colour of the palette to paint the line's
        // background.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, ui::Style::highlightRedColor());
        line->setPalette(palette);
    }
}

void InputView::textFieldDidEndEditing() {
    if (QWidget* line = viewWithTag(underlineTag)) {
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, ui::Style::white(171.0 / 255));
        line->setPalette(palette);
    }
}

} // namespace formkit
