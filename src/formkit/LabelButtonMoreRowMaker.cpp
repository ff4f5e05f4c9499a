/*
 * Extends the label-button row with two middle buttons. cellCreated lets the base connect the
 * right button first, then connects each middle button the cell provides to its action, which
 * calls the matching closure only if one is set. The setters return the maker so calls can chain.
 */
#include "formkit/LabelButtonMoreRowMaker.h"

#include "ui/Button.h"

namespace formkit {

LabelButtonMoreRowMaker::LabelButtonMoreRowMaker(CellFactory cellType)
    : LabelButtonRowMaker(std::move(cellType)) {}

LabelButtonMoreRowMaker& LabelButtonMoreRowMaker::setOnMidnoeButtonClick(std::function<void()> closure) {
    onMidnoeButtonClick = std::move(closure);
    return *this;
}

LabelButtonMoreRowMaker& LabelButtonMoreRowMaker::setOnMidtwoButtonClick(std::function<void()> closure) {
    onMidtwoButtonClick = std::move(closure);
    return *this;
}

void LabelButtonMoreRowMaker::cellCreated(BaseCell* cell) {
    // The base call comes first so the right button stays connected.
    LabelButtonRowMaker::cellCreated(cell);
    auto* row = dynamic_cast<LabelButtonMoreFormableRow*>(cell);
    if (ui::Button* button = row->rowMidnoeButton())
        button->addTarget(this, &LabelButtonMoreRowMaker::midnoeButtonAction);
    if (ui::Button* button = row->rowMidtwoButton())
        button->addTarget(this, &LabelButtonMoreRowMaker::midtwoButtonAction);
}

void LabelButtonMoreRowMaker::midnoeButtonAction() {
    if (onMidnoeButtonClick)
        onMidnoeButtonClick();
}

void LabelButtonMoreRowMaker::midtwoButtonAction() {
    if (onMidtwoButtonClick)
        onMidtwoButtonClick();
}

} // namespace formkit
