/*
 * Adds a right button to the text view cell. The base constructor builds the title and text view,
 * this setup only creates the button, and layoutContent centres the button vertically, 16 from the
 * right edge.
 */
#include "formkit/TextViewScanCell.h"

namespace formkit {

TextViewScanCell::TextViewScanCell(QWidget* parent) : TextViewCell(parent) {
    setup();
}

void TextViewScanCell::setup() {
    if (!rightButton)
        rightButton = new ui::Button(contentView());
}

void TextViewScanCell::layoutContent() {
    TextViewCell::layoutContent();
    if (rightButton) {
        const QRect bounds = contentView()->rect();
        rightButton->setGeometry(bounds.width() - 16 - 30, (bounds.height() - 30) / 2, 30, 30);
    }
}

} // namespace formkit
