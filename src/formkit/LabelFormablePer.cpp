/*
 * Row maker for label rows whose value the screen writes itself. Each update writes only the title
 * and colours both labels for the enabled state. Selection runs the action only while enabled,
 * then deselects.
 */
#include "formkit/LabelFormablePer.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelFormablePer::LabelFormablePer(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()) {}

void LabelFormablePer::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<LabelFormablePerRow*>(cellInstance());
    writeTitle(cell->rowTitleLabel());
    applyColorRule(enabled(), titleColor, titleDisabledColor, cell->rowTitleLabel());
    applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, cell->rowSubTitleLabel());
}

void LabelFormablePer::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

} // namespace formkit
