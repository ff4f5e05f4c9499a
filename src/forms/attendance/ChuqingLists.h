#pragma once

#include "forms/attendance/ChuqingModel.h"
#include "forms/common/StateList.h"

// What the four attendance lists share: the list path, the card, opening a row read-only in the
// attendance form, and emptying the list when a load fails.
using ChuqingStateList = StateList<ChuqingData>;

namespace chuqinglists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const ChuqingData& record);
ui::ViewController* openRecord(const std::optional<ChuqingData>& record);

} // namespace chuqinglists
