/*
 * Drives the one-line text field row. cellCreated hooks the field's return check and editing
 * signals to this maker. update and updateTextField push placeholder, interaction, title, text and
 * colours into the cell. The signal handlers bring typed text back into `text` and the callbacks.
 * Touches reach the field only after rowSelected switches off fall-through and focuses it, and
 * editingDidEnd switches fall-through back on.
 */
#include "formkit/TextFieldRowMaker.h"

#include "formkit/FormMaker.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextLimit.h"

namespace formkit {

TextFieldRowMaker::TextFieldRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), textDisabledColor(ui::Style::lightGray()) {}

TextFieldRowMaker& TextFieldRowMaker::setOnReturn(std::function<void(const QString&)> closure) {
    onReturn = std::move(closure);
    return *this;
}

TextFieldRowMaker& TextFieldRowMaker::setOnTextChanged(std::function<void(const QString&)> closure) {
    onTextChanged = std::move(closure);
    return *this;
}

TextFieldRowMaker& TextFieldRowMaker::setOnLimitAlert(std::function<void(int)> closure) {
    onLimitAlert = std::move(closure);
    return *this;
}

TextFieldFormableRow* TextFieldRowMaker::textFieldCell() {
    return dynamic_cast<TextFieldFormableRow*>(cellInstance());
}

void TextFieldRowMaker::cellCreated(BaseCell* cell) {
    ui::TextField* field = dynamic_cast<TextFieldFormableRow*>(cell)->rowTextField();
    QPointer<TextFieldRowMaker> self = this;
    // The field keeps this closure, so the QPointer makes it answer false once the maker is gone
    // instead of calling into it.
    field->setShouldReturn([self, field] { return self ? self->textFieldShouldReturn(field) : false; });
    connect(field, &ui::TextField::editingChanged, this, [this, field] { textChanged(field); });
    connect(field, &ui::TextField::didBeginEditing, this, [this, field] { editingDidBegin(field); });
    connect(field, &ui::TextField::didEndEditing, this, [this, field] { editingDidEnd(field); });
}

void TextFieldRowMaker::update() {
    RowMaker::update();
    cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    updateTextField();
}

void TextFieldRowMaker::updateTextField() {
    ui::TextField* field = textFieldCell()->rowTextField();
    ui::Label* titleLabel = textFieldCell()->rowTitleLabel();
    if (placeholder)
        field->setPlaceholder(*placeholder);
    if (attributedPlaceholder)
        field->setStyledPlaceholder(*attributedPlaceholder);
    field->setFilledByPicker(filledByPicker);
    // Taps reach the field through the row's selection. A field being edited stays as it is until
    // the edit ends.
    if (!field->isEditing()) {
        // canStartEditing is false for a disabled or picker-filled row, which keeps such a field
        // from taking touches.
        field->setUserInteractionEnabled(canStartEditing());
        // Taps go to the row so that rowSelected runs; rowSelected clears this flag just before it
        // focuses the field.
        field->setTapsFallThrough(true);
    }
    writeTitle(titleLabel);
    // Written only when it differs, and never over a composition, so the caret and the input
    // method's marked text stay as they are.
    if (!field->isComposing())
        field->updateText(text.value_or(QString()));

    applyTitleColor(titleEditingColor, titleLabel);
    applyColorRule(
        enabled(), textColor, textDisabledColor, [field] { return field->textColor(); },
        [field](const QColor& color) { field->setTextColor(color); });
}

void TextFieldRowMaker::rowSelected(const ui::IndexPath&) {
    ui::TextField* field = textFieldCell()->rowTextField();
    // A picker-filled row never takes focus, and a field that is already editing needs nothing
    // more.
    if (filledByPicker || field->isEditing())
        return;
    field->setTapsFallThrough(false);
    field->becomeFirstResponder();
}

void TextFieldRowMaker::textChanged(ui::TextField* field) {
    if (!enabled())
        return;
    // Only committed text is cut and reported; while an input method composes, the limit is not
    // checked.
    if (!field->isComposing() && ui::TextLimit::exceeds(field->text(), textLimit)) {
        field->updateText(ui::TextLimit::truncated(field->text(), textLimit));
        if (onLimitAlert)
            onLimitAlert(textLimit);
    }
    // While composing, `text` takes the displayed text rather than text(), so onTextChanged sees
    // what is on screen.
    text = field->isComposing() ? field->displayedText() : field->text();
    if (onTextChanged)
        onTextChanged(*text);
}

void TextFieldRowMaker::editingDidBegin(ui::TextField*) {
    ui::Label* titleLabel = textFieldCell()->rowTitleLabel();
    // rememberColor gets titleColor before the editing colour goes on, and editingDidEnd puts
    // titleColor back.
    rememberColor(titleColor, titleLabel);
    if (titleEditingColor && titleLabel)
        titleLabel->setTextColor(*titleEditingColor);
}

void TextFieldRowMaker::editingDidEnd(ui::TextField* field) {
    ui::Label* titleLabel = textFieldCell()->rowTitleLabel();
    if (enabled()) {
        if (titleColor && titleLabel)
            titleLabel->setTextColor(*titleColor);
        titleColor.reset();
    } else {
        // A row that was disabled during the edit shows titleDisabledColor at the end, if one is
        // set.
        rememberColor(titleColor, titleLabel);
        if (titleLabel && titleDisabledColor)
            titleLabel->setTextColor(*titleDisabledColor);
    }
    // Hands taps back to the row, so the next selection goes through rowSelected again.
    field->setTapsFallThrough(true);
}

bool TextFieldRowMaker::textFieldShouldReturn(ui::TextField* field) {
    // An onReturn closure takes over the key: it gets the field's text, and returning false stops
    // both the field's own handling and any move to the next row.
    if (onReturn) {
        onReturn(field->text());
        return false;
    }
    if (!returnToNextRow)
        return true;
    // Without a form maker the key is still swallowed.
    if (maker) {
        if (maker->canEditNextRow())
            maker->editNextRow();
        else
            maker->endRowEditing();
    }
    return false;
}

} // namespace formkit
