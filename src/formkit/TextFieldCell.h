#pragma once

#include "formkit/BaseCell.h"
#include "formkit/TextFieldRowMaker.h"
#include "ui/Label.h"
#include "ui/TextField.h"

#include <QPointer>

namespace formkit {

// A title keeping the width of its text, and a right-aligned field filling the rest of the row;
// without a title the field takes the whole width less 16 on each side.
class TextFieldCell : public BaseCell, public TextFieldFormableRow {
    Q_OBJECT
public:
    explicit TextFieldCell(QWidget* parent = nullptr);

    ui::TextField* rowTextField() override { return textField; }
    ui::Label* rowTitleLabel() override { return titleLabel; }

    void setup() override;
    void refresh(RowMaker& rowMaker) override;
    void layoutContent() override;

    QPointer<ui::TextField> textField;
    QPointer<ui::Label> titleLabel;

private:
    bool hasTitle_ = true;
};

} // namespace formkit
