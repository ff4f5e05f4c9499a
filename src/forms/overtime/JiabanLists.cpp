/*
 * Glue shared by the overtime lists. config ties the list path to a given key, card and row
 * height, and makes a failed load empty the rows. showRecord hands each record to the card's
 * setModel. openRecord builds the overtime form in detail mode, so a tapped row opens read-only.
 */
#include "forms/overtime/JiabanLists.h"

#include "forms/overtime/JiabanCell.h"
#include "forms/overtime/JiabanSendViewController.h"

namespace jiabanlists {

StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    return StateListViewController::makeConfig(kJiabanListPath, key, cellIdentifier, std::move(makeCell),
                                               rowHeight, StateListViewController::OnFailure::EmptyRows);
}

void showRecord(WorkflowListCell* cell, const JiabanData& record) {
    static_cast<JiabanCell*>(cell)->setModel(record);
}

ui::ViewController* openRecord(const std::optional<JiabanData>& record) {
    auto* form = new JiabanSendViewController;
    form->formType = JiabanSendViewController::FormType::detail;
    form->jiabandetailmodel = record;
    return form;
}

} // namespace jiabanlists
