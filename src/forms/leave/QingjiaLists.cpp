/*
 * Shared parts of the four leave lists. There is a config builder bound to the leave list path, a
 * binder that fills a card from a record, and an opener that builds the leave form in read-only
 * detail mode.
 */
#include "forms/leave/QingjiaLists.h"

#include "forms/leave/QingjiaListCell.h"
#include "forms/leave/QingjiaShenqingViewController.h"

namespace qingjialists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    return StateListViewController::makeConfig(kQingjiaListPath, key, cellIdentifier, std::move(makeCell),
                                               rowHeight, StateListViewController::OnFailure::KeepRows);
}

void showRecord(WorkflowListCell* cell, const QingjiaData& record) {
    // The cast assumes every cell that these configs create is a QingjiaListCell.
    static_cast<QingjiaListCell*>(cell)->setQingjiaModel(record);
}

ui::ViewController* openRecord(const std::optional<QingjiaData>& record) {
    auto* form = new QingjiaShenqingViewController;
    form->formType = QingjiaShenqingViewController::FormType::detail;
    // The record may be absent. The form then fills its fields from an empty record and titles
    // itself by its formmain.
    form->qingjiadetailmodel = record;
    return form;
}

} // namespace qingjialists
