/*
 * Runs a label row with a right button. Creation connects the cell's button to rightButtonAction.
 * Each update writes the title and value and applies the colours for the enabled state. Selection
 * runs the selection action only while enabled, then deselects.
 */
#include "formkit/LabelButtonRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelButtonRowMaker::LabelButtonRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()) {}

LabelButtonRowMaker& LabelButtonRowMaker::setOnRightButtonClick(std::function<void()> closure) {
    onRightButtonClick = std::move(closure);
    return *this;
}

void LabelButtonRowMaker::cellCreated(BaseCell* cell) {
    if (ui::Button* button = dynamic_cast<LabelButtonFormableRow*>(cell)->rowRightButton())
        button->addTarget(this, &LabelButtonRowMaker::rightButtonAction);
}

void LabelButtonRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<LabelButtonFormableRow*>(cellInstance());
    writeTitle(cell->rowTitleLabel());
    if (ui::Label* valueLabel = cell->rowSubTitleLabel())
        valueLabel->setText(subTitle.value_or(QString()));
    applyColorRule(enabled(), titleColor, titleDisabledColor, cell->rowTitleLabel());
    applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, cell->rowSubTitleLabel());
}

void LabelButtonRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    // Deselects even while disabled, so a tap on a disabled row does not leave it selected.
    deselectInForm();
}

void LabelButtonRowMaker::rightButtonAction() {
    if (onRightButtonClick)
        onRightButtonClick();
}

} // namespace formkit
