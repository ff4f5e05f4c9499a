#include "formkit/RadioButtonRowMaker.h"

#include "formkit/RadioGroupView.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

RadioButtonRowMaker::RadioButtonRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()) {}

double RadioButtonRowMaker::heightFor(ui::TableView* table, const ui::IndexPath& indexPath) {
    const double height = RowMaker::heightFor(table, indexPath);
    if (!hasCell())
        return height;
    RadioGroupView* group = dynamic_cast<RadioButtonFormableRow*>(cellInstance())->rowRadioGroupView();
    // The table measures its rows again when its width changes, as the window's does.
    if (group)
        group->followScreenWidth();
    // The buttons start 5 points down the group; keep the same margin under the last row.
    return group && group->contentHeight() > 0 ? std::max(height, group->contentHeight() + 5) : height;
}

void RadioButtonRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<RadioButtonFormableRow*>(cellInstance());
    writeTitle(cell->rowTitleLabel());
    if (ui::Label* subTitleLabel = cell->rowSubTitleLabel())
        subTitleLabel->setText(subTitle.value_or(QString()));
    applyColorRule(enabled(), titleColor, titleDisabledColor, cell->rowTitleLabel());
    applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, cell->rowSubTitleLabel());
}

void RadioButtonRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

} // namespace formkit
