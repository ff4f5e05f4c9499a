/*
 * Fills a read-only label row at each update: the title, the value (empty when unset) and the
 * colours for the enabled state. Selection runs the action only while enabled, and deselects in
 * both cases.
 */
#include "formkit/LabelRowMaker.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelRowMaker::LabelRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()) {}

void LabelRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<LabelFormableRow*>(cellInstance());
    ui::Label* titleLabel = cell->rowTitleLabel();
    ui::Label* valueLabel = cell->rowSubTitleLabel();
    writeTitle(titleLabel);
    // Text from an earlier update is cleared when subTitle becomes unset.
    if (valueLabel)
        valueLabel->setText(subTitle.value_or(QString()));
    applyColorRule(enabled(), titleColor, titleDisabledColor, titleLabel);
    applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, valueLabel);
}

void LabelRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

} // namespace formkit
