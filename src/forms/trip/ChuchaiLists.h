#pragma once

#include "forms/common/StateList.h"
#include "forms/trip/ChuchaiModel.h"

// What the four business-trip lists share: the list path, the card, opening a row read-only in
// the trip form, and emptying the list when a load fails. Every list reloads as it comes into view.
using ChuchaiStateList = StateList<ChuchaiData>;

namespace chuchailists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const ChuchaiData& record);
ui::ViewController* openRecord(const std::optional<ChuchaiData>& record);

} // namespace chuchailists
