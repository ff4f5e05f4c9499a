/*
 * Makes a row's cell lazily, owns and deletes it, and pushes the enabled state and closures into
 * it on each `update`.
 */
#include "formkit/RowMaker.h"

#include "formkit/BaseCell.h"
#include "formkit/FormMaker.h"

namespace formkit {

RowMaker::RowMaker(CellFactory cellType) : cellType_(std::move(cellType)) {}

RowMaker::~RowMaker() {
    delete cell_.data();
}

void RowMaker::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

RowMaker& RowMaker::cellSetup(CellClosure closure) {
    cellSetup_ = std::move(closure);
    return *this;
}

RowMaker& RowMaker::onSelected(RowClosure closure) {
    onSelected_ = std::move(closure);
    if (cell_)
        cell_->setSelectableByKeyboard(opensOnSelection());
    return *this;
}

RowMaker& RowMaker::onUpdate(RowClosure closure) {
    onUpdate_ = std::move(closure);
    return *this;
}

RowMaker& RowMaker::dynamicRowHeight(HeightClosure closure) {
    dynamicRowHeight_ = std::move(closure);
    return *this;
}

double RowMaker::heightFor(ui::TableView* table, const ui::IndexPath& indexPath) {
    if (dynamicRowHeight_)
        rowHeight = dynamicRowHeight_(table, indexPath);
    return rowHeight;
}

void RowMaker::update() {
    BaseCell* cell = cellInstance();
    cell->setUserInteractionEnabled(enabled_);
    cell->setSelectableByKeyboard(opensOnSelection());
    if (onUpdate_)
        onUpdate_(*this);
    cell->refresh(*this);
}

void RowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled_)
        runOnSelected();
}

BaseCell* RowMaker::cellInstance() {
    if (cell_)
        return cell_;
    cell_ = cellType_();
    // The `cellCreated` hook runs before the `cellSetup` closure, so the closure can override what
    // the hook set.
    cellCreated(cell_);
    if (cellSetup_)
        cellSetup_(cell_);
    return cell_;
}

void RowMaker::runOnSelected() {
    if (onSelected_)
        onSelected_(*this);
}

void RowMaker::deselectInForm() {
    if (maker)
        maker->deselectSelectedRow(true);
}

} // namespace formkit
