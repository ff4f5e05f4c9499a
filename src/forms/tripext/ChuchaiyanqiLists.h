#pragma once

#include "forms/common/StateList.h"
#include "forms/tripext/ChuchaiyanqiModel.h"

// What the four trip-extension lists share: the list path, the card, opening a row read-only in
// the extension form, and emptying the list when a load fails. Every list reloads as it comes
// into view.
using ChuchaiyanqiStateList = StateList<ChuchaiyanqiData>;

namespace chuchaiyanqilists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight);
void showRecord(WorkflowListCell* cell, const ChuchaiyanqiData& record);
ui::ViewController* openRecord(const std::optional<ChuchaiyanqiData>& record);

} // namespace chuchaiyanqilists
