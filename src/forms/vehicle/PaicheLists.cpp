/*
 * Supplies what the vehicle dispatch state lists plug in. config builds a list setup that always
 * posts to kPaicheListPath and keeps the shown rows when a load fails. showRecord hands one record
 * to a row cell, and openRecord builds a read-only dispatch form for a tapped row.
 */
#include "forms/vehicle/PaicheLists.h"

#include "forms/vehicle/PaicheListCell.h"
#include "forms/vehicle/PaicheShenqingViewController.h"

namespace paichelists {

// Only the key, cell identifier, cell factory and row height vary between lists; the path and the
// failure behaviour are fixed here.
StateListViewController::Config config(const QString& key, const QString& cellIdentifier,
                                       std::function<WorkflowListCell*()> makeCell, double rowHeight) {
    return StateListViewController::makeConfig(kPaicheListPath, key, cellIdentifier, std::move(makeCell),
                                               rowHeight, StateListViewController::OnFailure::KeepRows);
}

void showRecord(WorkflowListCell* cell, const PaicheData& record) {
    // The cast assumes every cell passed in came from a factory that makes PaicheListCell objects.
    static_cast<PaicheListCell*>(cell)->setPaicheModel(record);
}

ui::ViewController* openRecord(const std::optional<PaicheData>& record) {
    // The form is returned unshown, so detail mode is set before its viewDidLoad runs. That is
    // where the form chooses between filling from the record and looking up a supervisor.
    auto* form = new PaicheShenqingViewController;
    form->formType = PaicheShenqingViewController::FormType::detail;
    // An empty optional still opens a detail form, filled from an empty record and titled with the
    // create heading, because it has no frmno.
    form->paichedetailmodel = record;
    return form;
}

} // namespace paichelists
