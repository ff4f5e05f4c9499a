#pragma once

#include "forms/common/StateList.h"
#include "forms/ticket/DingpiaoModel.h"

// What the four ticket-booking lists share: the list path with the user's "mobile", the card,
// opening a row read-only in the ticket-booking form, and emptying the list when a load fails.
using DingpiaoStateList = StateList<DingpiaoData>;

namespace dingpiaolists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const DingpiaoData& record);
ui::ViewController* openRecord(const std::optional<DingpiaoData>& record);

} // namespace dingpiaolists
