/*
 * Builds and lays out the text field cell. refresh records whether the row maker's title is set
 * and non-empty. layoutContent then starts the field just after the title, or at the left margin
 * when there is none.
 */
#include "formkit/TextFieldCell.h"

#include "formkit/RowMaker.h"

namespace formkit {

TextFieldCell::TextFieldCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void TextFieldCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    textField = new ui::TextField(contentView());
    textField->setBackgroundColor(Qt::transparent);
    textField->setAlignment(Qt::AlignRight);
}

void TextFieldCell::refresh(RowMaker& rowMaker) {
    hasTitle_ = rowMaker.title && !rowMaker.title->isEmpty();
    layoutContent();
}

void TextFieldCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    // With an 80-wide title in a 375-wide row, the field spans 96 to 359; without a title it spans
    // 16 to 359.
    const int left = hasTitle_ ? 16 + titleWidth : 16;
    textField->setGeometry(left, 0, std::max(0, bounds.width() - 16 - left), bounds.height());
}

} // namespace formkit
