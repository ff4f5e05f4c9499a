#pragma once

#include "forms/common/StateList.h"
#include "forms/leave/QingjiaModel.h"

// What the four leave lists share: the list path, the card, opening a row read-only in the leave
// form, and keeping the rows of the last good load when a load fails.
using QingjiaStateList = StateList<QingjiaData>;

namespace qingjialists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const QingjiaData& record);
ui::ViewController* openRecord(const std::optional<QingjiaData>& record);

} // namespace qingjialists
