/*
 * After the shared row update, writes the title into the cell's label and colours it by the
 * enabled state; every tap deselects the row, but only an enabled row runs its action.
 */
#include "formkit/LabelTitleRowMaker.h"

#include "ui/Label.h"

namespace formkit {

void LabelTitleRowMaker::update() {
    RowMaker::update();
    ui::Label* label = dynamic_cast<LabelTitleFormableRow*>(cellInstance())->rowTitleLabel();
    writeTitle(label);
    applyColorRule(enabled(), titleColor, titleDisabledColor, label);
}

void LabelTitleRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

} // namespace formkit
