/*
 * Fills a label header or footer: the image once when the view is made, the text at each update,
 * with an empty image or empty text when unset.
 */
#include "formkit/LabelHeaderFooterMaker.h"

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace formkit {

void LabelHeaderFooterMaker::viewCreated(QWidget* view) {
    // Views without the label interface are left unchanged.
    if (auto* formable = dynamic_cast<LabelFormableView*>(view))
        if (ui::ImageView* imageView = formable->viewTitleImageView())
            imageView->setImage(titleImage.value_or(QPixmap()));
}

void LabelHeaderFooterMaker::update() {
    ViewMaker::update();
    if (auto* formable = dynamic_cast<LabelFormableView*>(viewInstance()))
        if (ui::Label* label = formable->viewTitleLabel())
            label->setText(title.value_or(QString()));
}

} // namespace formkit
