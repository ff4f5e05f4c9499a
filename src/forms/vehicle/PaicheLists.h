#pragma once

#include "forms/common/StateList.h"
#include "forms/vehicle/PaicheModel.h"

// What the four vehicle dispatch lists share: the list path, the card, opening a row read-only in
// the vehicle dispatch form, keeping the rows when a load fails, and learning the void target
// after every load of the returned list.
using PaicheStateList = StateList<PaicheData>;

namespace paichelists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const PaicheData& record);
ui::ViewController* openRecord(const std::optional<PaicheData>& record);

} // namespace paichelists
