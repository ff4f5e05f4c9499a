/*
 * Supplies the pieces every ticket-booking state list shares. These are a config on the common
 * list path, a filler that puts a record on its card, and an opener that shows a record in the
 * booking form in detail mode. Each list's constructor passes these to DingpiaoStateList and
 * adjusts only its key, card and a few config fields.
 */
#include "forms/ticket/DingpiaoLists.h"

#include "forms/common/WorkflowAlerts.h"
#include "forms/ticket/DingpiaoCell.h"
#include "forms/ticket/DingpiaoSendViewController.h"

namespace dingpiaolists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    // The rows are emptied when a load fails.
    auto config =
        StateListViewController::makeConfig(kDingpiaoListPath, key, cellIdentifier, std::move(makeCell),
                                            rowHeight, StateListViewController::OnFailure::EmptyRows);
    // The list request carries the user's mobile, and the signed-in-elsewhere case uses the shared
    // workflow-list notice.
    config.sendsMobile = true;
    config.voidSignedInElsewhere = workflowalerts::listSignedInElsewhere();
    return config;
}

void showRecord(WorkflowListCell* cell, const DingpiaoData& record) {
    // The cast needs makeCell to build a DingpiaoCell or a subclass, as DingpiaoCell and
    // DingpiaoCellBH both are.
    static_cast<DingpiaoCell*>(cell)->setModel(record);
}

ui::ViewController* openRecord(const std::optional<DingpiaoData>& record) {
    // A missing record still opens the form; fillFromRecord then leaves every field empty.
    auto* form = new DingpiaoSendViewController;
    form->formType = DingpiaoSendViewController::FormType::detail;
    form->formmain = QStringLiteral("1");
    form->Dingpiaodetailmodel = record;
    return form;
}

} // namespace dingpiaolists
