#pragma once

#include "formkit/BaseRowMaker.h"
#include "ui/StyledText.h"

#include <QPointer>

namespace ui {
class Label;
class TextView;
} // namespace ui

namespace formkit {

class TextViewFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::TextView* rowTextView() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
};

// A multi-line input row, 80 points high, with a placeholder inside the empty text view and a
// small subtitle (the screens' character count) at its bottom right corner. `text` and
// `onTextChanged` follow the typing once no input method is composing.
class TextViewRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = TextViewFormableRow;
    explicit TextViewRowMaker(CellFactory cellType);

    std::optional<QString> subTitle;
    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;
    std::optional<QString> text;
    std::optional<QString> placeholder;
    std::optional<ui::StyledText> attributedPlaceholder;
    std::optional<QColor> textDisabledColor;
    std::optional<QColor> titleEditingColor;
    std::function<void(const QString&)> onTextChanged;
    std::function<void(int)> onLimitAlert;
    std::optional<QColor> textColor;
    // The attributed placeholder while it is taken off the label because the view has text.
    std::optional<ui::StyledText> attributedString;
    QPointer<ui::Label> placeholderLabel;
    int textLimit = 0;

    // The faint colour of a visible plain placeholder.
    static QColor placeholderColor();

    bool canStartEditing() const override { return enabled(); }
    void didInitialize() override { rowHeight = 80; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
    // A selection starts editing the field, which the keyboard focus reaches by itself.
    bool opensOnSelection() const override { return false; }

    void textViewDidChange(ui::TextView* textView);
    void textViewDidBeginEditing(ui::TextView* textView);
    void textViewDidEndEditing(ui::TextView* textView);

protected:
    TextViewFormableRow* textViewCell();
    void refreshPlaceholder(const QString& text);
    // Keeps a change within the limit (cut to it, or refused where the text was already past it)
    // and reports it.
    void applyLimit(ui::TextView* textView);
};

} // namespace formkit
