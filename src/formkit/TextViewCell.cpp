/*
 * Builds the text view cell: a blue 17-point title, a transparent text view with a 16-point font,
 * and the view's own counter label as subtitle. layoutContent sizes the title to its text and
 * gives the text view the rest of the row, less rightReserve.
 */
#include "formkit/TextViewCell.h"

#include "ui/Style.h"

namespace formkit {

TextViewCell::TextViewCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void TextViewCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    textView = new ui::TextView(contentView());
    textView->setBackgroundColor(Qt::transparent);
    textView->setFont(ui::Style::systemFont16());
    // The text view's own corner label, so that its scroll indicator keeps clear of it.
    subTitleLabel = textView->counterLabel();
    subTitleLabel->setFont(ui::Style::systemFont17());
}

void TextViewCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int left = 16 + titleWidth + 16;
    // In a 375 x 80 row with an 80-wide title, the text view sits at x 112, y 5 and is 247 x 70;
    // the scan cell's rightReserve of 46 cuts the width to 201.
    const QRect textRect(left, 5, std::max(0, bounds.width() - rightReserve() - 16 - left),
                         std::max(0, bounds.height() - 10));
    textView->setGeometry(textRect);
}

} // namespace formkit
