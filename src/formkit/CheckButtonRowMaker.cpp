/*
 * Drives a check-button cell. update writes the title, applies the disabled colour rule and makes
 * the cell's left button, when there is one, follow the enabled state. The row height grows to fit
 * the group's content, and a tap on an enabled row runs its selection closure.
 */
#include "formkit/CheckButtonRowMaker.h"

#include "formkit/CheckGroupView.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace formkit {

CheckButtonRowMaker& CheckButtonRowMaker::setOnLeftButtonClick(std::function<void()> closure) {
    onLeftButtonClick = std::move(closure);
    return *this;
}

double CheckButtonRowMaker::heightFor(ui::TableView* table, const ui::IndexPath& indexPath) {
    const double height = RowMaker::heightFor(table, indexPath);
    // Without a made cell there is no group to measure, so the base height stands.
    if (!hasCell())
        return height;
    CheckGroupView* group = dynamic_cast<CheckButtonFormableRow*>(cellInstance())->rowCheckGroupView();
    // The table measures its rows again when its width changes, as the window's does.
    if (group)
        group->followScreenWidth();
    // Adds 5 points under the group: with a base height of 40 and group content of 70, the row is
    // max(40, 75) = 75. A group with zero content keeps the base height.
    return group && group->contentHeight() > 0 ? std::max(height, group->contentHeight() + 5) : height;
}

void CheckButtonRowMaker::cellCreated(BaseCell* cell) {
    if (ui::Button* button = dynamic_cast<CheckButtonFormableRow*>(cell)->rowLeftButton())
        button->addTarget(this, &CheckButtonRowMaker::leftButtonAction);
}

void CheckButtonRowMaker::update() {
    RowMaker::update();
    // The row shows no selection highlight; taps inside the group flip the options instead.
    cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    auto* cell = dynamic_cast<CheckButtonFormableRow*>(cellInstance());
    if (ui::Button* button = cell->rowLeftButton())
        button->setEnabled(enabled());
    writeTitle(cell->rowTitleLabel());
    applyColorRule(enabled(), titleColor, titleDisabledColor, cell->rowTitleLabel());
}

void CheckButtonRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    // The row is deselected even when disabled, so it does not stay selected after a tap.
    deselectInForm();
}

void CheckButtonRowMaker::leftButtonAction() {
    if (onLeftButtonClick)
        onLeftButtonClick();
}

} // namespace formkit
