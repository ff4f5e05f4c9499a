/*
 * Drives the multi-line text view row. cellCreated hooks the view's change and editing signals and
 * writes the title and text once. update pushes text, enabling, subtitle, placeholder and colours
 * into the cell. The handlers carry committed text back into `text` through applyLimit. The
 * placeholder is a label made once inside the text view and shown or hidden by refreshPlaceholder.
 * isEditing is set when an enabled row begins an edit and cleared at its end, and it keeps update
 * from recolouring the subtitle mid-edit.
 */
#include "formkit/TextViewRowMaker.h"

#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextChange.h"
#include "ui/TextLimit.h"
#include "ui/TextView.h"

#include <QTextCursor>

namespace formkit {

TextViewRowMaker::TextViewRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()),
      textDisabledColor(ui::Style::lightGray()) {}

QColor TextViewRowMaker::placeholderColor() {
    return QColor::fromRgbF(0, 0, 0.098f / 255, 0.22f);
}

TextViewFormableRow* TextViewRowMaker::textViewCell() {
    return dynamic_cast<TextViewFormableRow*>(cellInstance());
}

void TextViewRowMaker::cellCreated(BaseCell* cell) {
    auto* rowCell = dynamic_cast<TextViewFormableRow*>(cell);
    ui::TextView* textView = rowCell->rowTextView();
    connect(textView, &ui::TextView::didChange, this, [this, textView] { textViewDidChange(textView); });
    connect(textView, &ui::TextView::didBeginEditing, this,
            [this, textView] { textViewDidBeginEditing(textView); });
    connect(textView, &ui::TextView::didEndEditing, this,
            [this, textView] { textViewDidEndEditing(textView); });
    writeTitle(rowCell->rowTitleLabel());
    textView->setText(text.value_or(QString()));
}

void TextViewRowMaker::update() {
    RowMaker::update();
    cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    ui::TextView* textView = textViewCell()->rowTextView();
    ui::Label* titleLabel = textViewCell()->rowTitleLabel();
    ui::Label* subTitleLabel = textViewCell()->rowSubTitleLabel();
    // Written only when it differs and never over a composition, keeping caret and marked text.
    if (!textView->isComposing())
        textView->updateText(text.value_or(QString()));
    // A disabled row's text view takes neither focus nor typing: an edit under way ends first.
    if (!enabled())
        textView->resignFirstResponder(true);
    textView->setEnabled(enabled());
    // A text view being edited stays interactive; it turns non-interactive when the edit ends.
    if (!textView->isEditing())
        textView->setUserInteractionEnabled(false);
    if (subTitleLabel)
        subTitleLabel->setText(subTitle.value_or(QString()));
    // The label is created on the first update and parented to the text view, 5, 8 inside it; it
    // ignores touches so that taps reach the view.
    if (!placeholderLabel) {
        placeholderLabel = new ui::Label(textView);
        placeholderLabel->setUserInteractionEnabled(false);
        placeholderLabel->move(5, 8);
        placeholderLabel->show();
    }
    if (placeholder) {
        placeholderLabel->setText(*placeholder);
        placeholderLabel->adjustSize();
    }
    // An attributed placeholder is applied after the plain one and wins, with the label's plain
    // text cleared first.
    if (attributedPlaceholder) {
        placeholderLabel->setText(QString());
        placeholderLabel->setStyledText(*attributedPlaceholder);
        placeholderLabel->adjustSize();
    }
    // The placeholder is judged on the text plus any marked text, so it hides as soon as composing
    // starts.
    refreshPlaceholder(textView->text() + textView->markedText());

    applyTitleColor(titleEditingColor, titleLabel);
    applyColorRule(
        enabled(), textColor, textDisabledColor, [textView] { return textView->textColor(); },
        [textView](const QColor& color) { textView->setTextColor(color); });
    // While the row is edited the subtitle keeps the colour it has.
    if (!enabled() || !isEditing)
        applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, subTitleLabel);
}

void TextViewRowMaker::refreshPlaceholder(const QString& shown) {
    // A plain placeholder hides by turning transparent rather than by losing its text.
    if (!attributedPlaceholder) {
        if (placeholderLabel)
            placeholderLabel->setTextColor(shown.isEmpty() ? placeholderColor() : QColor(Qt::transparent));
        return;
    }
    if (!placeholderLabel)
        return;
    // An attributed placeholder is stashed in attributedString and the label blanked while text
    // shows, then restored when the text is empty. Typing "a" stashes it; deleting the "a" puts it
    // back and clears the stash.
    if (shown.isEmpty()) {
        if (attributedString)
            placeholderLabel->setStyledText(*attributedString);
        attributedString.reset();
        return;
    }
    // The placeholder is saved only once, so a later call while text still shows does not stash
    // the blank label over it.
    if (!attributedString)
        attributedString = placeholderLabel->styledText();
    placeholderLabel->setText(QString());
}

void TextViewRowMaker::rowSelected(const ui::IndexPath&) {
    ui::TextView* textView = textViewCell()->rowTextView();
    // Interaction is switched on just for becomeFirstResponder, then left as enabled() allows.
    textView->setUserInteractionEnabled(true);
    textView->becomeFirstResponder();
    textView->setUserInteractionEnabled(enabled());
}

void TextViewRowMaker::applyLimit(ui::TextView* textView) {
    const QString now = textView->text();
    if (!ui::TextLimit::exceeds(now, textLimit))
        return;
    // A text already past the limit came from code (a scanned number) and must stay whole: a change
    // that lengthens it is refused rather than cut, while one that shortens it is taken.
    const QString before = text.value_or(QString());
    if (ui::TextLimit::exceeds(before, textLimit)) {
        // A shortening or same-length change is taken as it is: from 15 characters with a limit of
        // 10, deleting one leaves 14.
        if (ui::TextLimit::count(now) <= ui::TextLimit::count(before))
            return;
        const ui::TextChange change = ui::TextChange::between(before, now);
        // A lengthening change is undone by restoring the last committed `text`, and the caret
        // goes to change.start + change.length.
        textView->updateText(before);
        QTextCursor caret = textView->textCursor();
        caret.setPosition(change.start + change.length);
        textView->setTextCursor(caret);
    } else {
        textView->updateText(ui::TextLimit::truncated(now, textLimit));
    }
    // Both the refusal and the cut report the limit.
    if (onLimitAlert)
        onLimitAlert(textLimit);
}

void TextViewRowMaker::textViewDidChange(ui::TextView* textView) {
    if (!enabled())
        return;
    if (textView->isComposing()) {
        // The text waits for the end of the composition; only the placeholder follows it.
        refreshPlaceholder(textView->text() + textView->markedText());
        return;
    }
    // The limit runs before `text` is taken, so `text` gets what is left after a cut or refusal.
    applyLimit(textView);
    text = textView->text();
    if (onTextChanged)
        onTextChanged(*text);
    refreshPlaceholder(*text);
}

void TextViewRowMaker::textViewDidBeginEditing(ui::TextView*) {
    // A disabled row keeps its title colour and leaves isEditing false.
    if (!enabled())
        return;
    ui::Label* titleLabel = textViewCell()->rowTitleLabel();
    rememberColor(titleColor, titleLabel);
    if (titleEditingColor && titleLabel)
        titleLabel->setTextColor(*titleEditingColor);
    isEditing = true;
}

void TextViewRowMaker::textViewDidEndEditing(ui::TextView* textView) {
    // Dropping interaction makes the next touch go through rowSelected again.
    textView->setUserInteractionEnabled(false);
    ui::Label* titleLabel = textViewCell()->rowTitleLabel();
    if (enabled()) {
        if (titleColor && titleLabel)
            titleLabel->setTextColor(*titleColor);
        titleColor.reset();
    } else {
        rememberColor(titleColor, titleLabel);
        if (titleLabel && titleDisabledColor)
            titleLabel->setTextColor(*titleDisabledColor);
    }
    isEditing = false;
}

} // namespace formkit
