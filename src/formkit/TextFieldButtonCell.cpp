#include "formkit/TextFieldButtonCell.h"

#include "ui/Style.h"

namespace formkit {

TextFieldButtonCell::TextFieldButtonCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void TextFieldButtonCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    textField = new ui::TextField(contentView());
    textField->setBackgroundColor(Qt::transparent);
    textField->setAlignment(Qt::AlignLeft);
    textField->setTextColor(Qt::black);
    textField->setFont(ui::Style::systemFont16());
    rightButton = new ui::Button(contentView());
    leftButton = new ui::Button(contentView());
}

void TextFieldButtonCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int fieldLeft = 16 + titleWidth + 16;
    // With neither button shown (a read-only form), the text has the room they would take.
    const bool showsButton = !rightButton->isHidden() || !leftButton->isHidden();
    const int fieldRight = bounds.width() - (showsButton ? 66 : 16);
    textField->setGeometry(fieldLeft, 0, std::max(0, fieldRight - fieldLeft), bounds.height());
    rightButton->setGeometry(bounds.width() - 16 - 30, (bounds.height() - 30) / 2, 30, 30);
    // The left button's 20-point icon sits over the field's last 10 points; a finger gets 30 x 30
    // points around the icon's centre.
    leftButton->setGeometry(fieldRight - 15, (bounds.height() - 30) / 2, 30, 30);
}

} // namespace formkit
