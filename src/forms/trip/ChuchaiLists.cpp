/*
 * Shared pieces of the trip lists. The config uses the trip list path, empties rows when a load
 * fails and reloads on every appearance. Rows are bound to the trip card, and a tapped record
 * opens read-only in the trip form.
 */
#include "forms/trip/ChuchaiLists.h"

#include "forms/trip/ChuchaiCell.h"
#include "forms/trip/ChuchaiSendViewController.h"

namespace chuchailists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    auto config =
        StateListViewController::makeConfig(kChuchaiListPath, key, cellIdentifier, std::move(makeCell),
                                            rowHeight, StateListViewController::OnFailure::EmptyRows);
    config.refreshOn = StateListViewController::RefreshOn::EveryAppearance;
    return config;
}

void showRecord(WorkflowListCell* cell, const ChuchaiData& record) {
    // The cast relies on every trip list's makeCell returning a ChuchaiCell or one of its
    // subclasses.
    static_cast<ChuchaiCell*>(cell)->setModel(record);
}

ui::ViewController* openRecord(const std::optional<ChuchaiData>& record) {
    auto* form = new ChuchaiSendViewController;
    form->formType = ChuchaiSendViewController::FormType::detail;
    form->chuchaidetailmodel = record;
    return form;
}

} // namespace chuchailists
