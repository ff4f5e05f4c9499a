/*
 * Shared pieces of the four attendance lists: a config on the attendance list path that empties
 * the rows when a load fails, the card filler, and the row opener.
 */
#include "forms/attendance/ChuqingLists.h"

#include "forms/attendance/ChuqingCell.h"
#include "forms/attendance/ChuqingShenqingViewController.h"

namespace chuqinglists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    return StateListViewController::makeConfig(kChuqingListPath, key, cellIdentifier, std::move(makeCell),
                                               rowHeight, StateListViewController::OnFailure::EmptyRows);
}

void showRecord(WorkflowListCell* cell, const ChuqingData& record) {
    // Precondition: every attendance list must create cards derived from ChuqingCell, since the
    // cast is unchecked.
    static_cast<ChuqingCell*>(cell)->setModel(record);
}

ui::ViewController* openRecord(const std::optional<ChuqingData>& record) {
    auto* form = new ChuqingShenqingViewController;
    // The detail type makes buildForm fill the rows from the record and show them read-only.
    form->formType = ChuqingShenqingViewController::FormType::detail;
    form->chuqingdetailmodel = record;
    return form;
}

} // namespace chuqinglists
