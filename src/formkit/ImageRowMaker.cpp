/*
 * Drives an image row's cell. On creation it connects the cell's right button to rightButtonAction
 * and starts loading the picture from imageUrl. On each update it writes the title and the held
 * image, loads from the address again, turns off the selection highlight, enables the button with
 * the row and colours the title. Selection runs the selection action only while enabled, and
 * deselects in both cases.
 */
#include "formkit/ImageRowMaker.h"

#include "ui/Button.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QUrl>

namespace formkit {

ImageRowMaker& ImageRowMaker::setOnRightButtonClick(std::function<void()> closure) {
    onRightButtonClick = std::move(closure);
    return *this;
}

// Does nothing without an address or a view, or when the address is empty or fails strict URL
// parsing; the loader's callback puts the loaded image on the view.
void ImageRowMaker::loadImageUrl(ui::ImageView* view) {
    if (!imageUrl || !view)
        return;
    const QUrl url(*imageUrl, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return;
    ui::ImageLoader::shared().load(
        *imageUrl, view, [view](const QImage& image) { view->setImage(QPixmap::fromImage(image)); });
}

void ImageRowMaker::cellCreated(BaseCell* cell) {
    auto* rowCell = dynamic_cast<ImageFormableRow*>(cell);
    if (ui::Button* button = rowCell->rowRightButton())
        button->addTarget(this, &ImageRowMaker::rightButtonAction);
    loadImageUrl(rowCell->rowCoverImageView());
}

void ImageRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<ImageFormableRow*>(cellInstance());
    ui::Label* titleLabel = cell->rowTitleLabel();
    if (title && titleLabel)
        titleLabel->setText(*title);
    // When both are set, the held image goes in first and the image loaded from imageUrl then
    // replaces it through the loader's callback.
    if (coverImage && cell->rowCoverImageView())
        cell->rowCoverImageView()->setImage(*coverImage);
    loadImageUrl(cell->rowCoverImageView());
    cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (ui::Button* button = cell->rowRightButton())
        button->setEnabled(enabled());
    applyColorRule(enabled(), titleColor, titleDisabledColor, titleLabel);
}

void ImageRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    // Deselects even while disabled, so a tap on a disabled row does not leave it selected.
    deselectInForm();
}

void ImageRowMaker::rightButtonAction() {
    if (onRightButtonClick)
        onRightButtonClick();
}

} // namespace formkit
