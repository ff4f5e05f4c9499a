#pragma once

#include "formkit/BaseRowMaker.h"
#include "ui/StyledText.h"

namespace ui {
class Label;
class TextField;
} // namespace ui

namespace formkit {

class TextFieldFormableRow : public virtual FormableRow {
public:
    virtual ui::TextField* rowTextField() = 0;
    virtual ui::Label* rowTitleLabel() = 0;
};

// A one-line input row. `text` follows the typing; a limit cuts what is typed beyond it (never
// while an input method composes) and reports it; the return key moves editing to the next
// editable row. The field takes touches only from a selection of the row to the end of that edit;
// the keyboard focus reaches it while the row is enabled and takes typing.
class TextFieldRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = TextFieldFormableRow;
    explicit TextFieldRowMaker(CellFactory cellType);

    std::optional<QString> text;
    std::optional<QString> placeholder;
    std::optional<ui::StyledText> attributedPlaceholder;
    std::optional<QColor> textDisabledColor;
    std::optional<QColor> titleEditingColor;
    bool returnToNextRow = true;
    // The text comes only from a picker (a wheel, a list screen): the field takes no typing and no
    // keyboard focus, and selecting the row starts no editing.
    bool filledByPicker = false;
    std::function<void(const QString&)> onReturn;
    std::function<void(const QString&)> onTextChanged;
    std::function<void(int)> onLimitAlert;
    // Applied once at the next update of an enabled row; while disabled, the field's normal colour.
    std::optional<QColor> textColor;
    int textLimit = 0;

    TextFieldRowMaker& setOnReturn(std::function<void(const QString&)> closure);
    TextFieldRowMaker& setOnTextChanged(std::function<void(const QString&)> closure);
    TextFieldRowMaker& setOnLimitAlert(std::function<void(int)> closure);

    bool canStartEditing() const override { return enabled() && !filledByPicker; }
    void didInitialize() override { rowHeight = 40; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
    // A selection starts editing the field, which the keyboard focus reaches by itself.
    bool opensOnSelection() const override { return false; }

    void textChanged(ui::TextField* field);
    void editingDidBegin(ui::TextField* field);
    void editingDidEnd(ui::TextField* field);
    // Answers whether the field should run its own handling of the key.
    bool textFieldShouldReturn(ui::TextField* field);

protected:
    TextFieldFormableRow* textFieldCell();
    // Placeholder, text, title and colours: the part of the update the button row shares.
    void updateTextField();
};

} // namespace formkit
