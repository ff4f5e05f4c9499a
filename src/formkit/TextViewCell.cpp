#include "formkit/TextViewCell.h"

#include "ui/Style.h"

#include <cmath>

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
    subTitleLabel = new ui::Label(contentView());
    subTitleLabel->setTextColor(ui::Style::lightGray());
    subTitleLabel->setAlignment(Qt::AlignRight);
}

void TextViewCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    const int left = 16 + titleWidth + 16;
    const QRect textRect(left, 5, std::max(0, bounds.width() - rightReserve() - 16 - left),
                         std::max(0, bounds.height() - 10));
    textView->setGeometry(textRect);
    const QSizeF subTitleSize = subTitleLabel->sizeThatFits(textRect.width());
    const int width = int(std::ceil(subTitleSize.width()));
    const int height = int(std::ceil(subTitleSize.height()));
    subTitleLabel->setGeometry(textRect.right() + 1 - 5 - width, textRect.bottom() + 1 - 2 - height, width,
                               height);
    subTitleLabel->raise();
}

} // namespace formkit
