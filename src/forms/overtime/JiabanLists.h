#pragma once

#include "forms/common/StateList.h"
#include "forms/overtime/JiabanModel.h"

// What the four overtime lists share: the list path, the card, opening a row read-only in the
// overtime form, and emptying the list when a load fails.
using JiabanStateList = StateList<JiabanData>;

namespace jiabanlists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const JiabanData& record);
ui::ViewController* openRecord(const std::optional<JiabanData>& record);

} // namespace jiabanlists
