/*
 * Builds the image cell's blue title, rounded picture and right button on the content view, and
 * places them on each layout: the picture follows the title's fitted width and the button keeps to
 * the right edge.
 */
#include "formkit/ImageCell.h"

#include "ui/Style.h"

namespace formkit {

ImageCell::ImageCell(QWidget* parent) : BaseCell(parent) {
    setup();
}

void ImageCell::setup() {
    BaseCell::setup();
    titleLabel = new ui::Label(contentView());
    titleLabel->setTextColor(QColor(0, 0, 255));
    titleLabel->setFont(ui::Style::systemFont17());
    coverImageView = new ui::ImageView(contentView());
    // Clipping to bounds lets the 10-point corner radius cut the picture itself.
    coverImageView->setClipsToBounds(true);
    coverImageView->setCornerRadius(10);
    coverImageView->setBackgroundColor(Qt::transparent);
    coverImageView->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    rightButton = new ui::Button(contentView());
}

void ImageCell::layoutContent() {
    const QRect bounds = contentView()->rect();
    // For example, a title fitting 80 points puts the picture at x 16 + 80 + 16 = 112; in a
    // 100-point-high view its top is (100 - 60) / 2 = 20.
    const int titleWidth = int(fittingWidth(titleLabel));
    titleLabel->setGeometry(16, 0, titleWidth, bounds.height());
    // Centred in the row, which is also the title's top at the forms' 60-point height.
    coverImageView->setGeometry(16 + titleWidth + 16, (bounds.height() - 60) / 2, 60, 60);
    rightButton->setGeometry(bounds.width() - 16 - 30, (bounds.height() - 30) / 2, 30, 30);
}

} // namespace formkit
