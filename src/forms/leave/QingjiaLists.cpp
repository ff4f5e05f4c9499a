#include "forms/leave/QingjiaLists.h"

#include "forms/leave/QingjiaListCell.h"
#include "forms/leave/QingjiaShenqingViewController.h"

namespace qingjialists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    StateListViewController::Config config;
    config.path = kQingjiaListPath;
    config.key = key;
    config.cellIdentifier = cellIdentifier;
    config.makeCell = std::move(makeCell);
    config.rowHeight = rowHeight;
    config.onFailure = StateListViewController::OnFailure::KeepRows;
    return config;
}

void showRecord(WorkflowListCell* cell, const QingjiaData& record) {
    static_cast<QingjiaListCell*>(cell)->setQingjiaModel(record);
}

ui::ViewController* openRecord(const std::optional<QingjiaData>& record) {
    auto* form = new QingjiaShenqingViewController;
    form->formType = QingjiaShenqingViewController::FormType::detail;
    form->qingjiadetailmodel = record;
    return form;
}

} // namespace qingjialists
