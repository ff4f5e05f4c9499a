/*
 * Supplies what each trip-extension state list passes to ChuchaiyanqiStateList: the list config, a
 * function that writes a record into its card, and one that opens a record read-only.
 */
#include "forms/tripext/ChuchaiyanqiLists.h"

#include "forms/common/WorkflowAlerts.h"
#include "forms/tripext/ChuchaiyanqiCell.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"

namespace chuchaiyanqilists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    auto config =
        StateListViewController::makeConfig(kChuchaiyanqiListPath, key, cellIdentifier, std::move(makeCell),
                                            rowHeight, StateListViewController::OnFailure::EmptyRows);
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    config.voidSignedInElsewhere = workflowalerts::listSignedInElsewhere();
    return config;
}

void showRecord(WorkflowListCell* cell, const ChuchaiyanqiData& record) {
    // The static cast assumes the list's card derives from ChuchaiyanqiCell, which holds for the
    // cell factories shown for these lists.
    static_cast<ChuchaiyanqiCell*>(cell)->setModel(record);
}

ui::ViewController* openRecord(const std::optional<ChuchaiyanqiData>& record) {
    // The form is returned without being shown; the record may be empty and is kept as given.
    auto* form = new ChuchaiyanqiSendViewController;
    form->formType = ChuchaiyanqiSendViewController::FormType::detail;
    form->chuchaiyanqidetailmodel = record;
    return form;
}

} // namespace chuchaiyanqilists
