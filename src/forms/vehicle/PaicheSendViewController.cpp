/*
 * Builds the "公务派车" entry screen. The base entry controller gets the title, four list titles and
 * one entry action. This class supplies the four list controllers for those slots. The entry
 * action has an empty title and opens a new dispatch form in create mode.
 */
#include "forms/vehicle/PaicheSendViewController.h"

#include "forms/vehicle/BohuiViewController.h"
#include "forms/vehicle/DaishenpiViewController.h"
#include "forms/vehicle/MypaicheViewController.h"
#include "forms/vehicle/PaicheShenqingViewController.h"
#include "forms/vehicle/YihezhunViewController.h"

namespace {

// Each call makes a new form; in create mode its viewDidLoad looks up the supervisor and leaves
// the fields editable.
ui::ViewController* newPaicheForm() {
    auto* form = new PaicheShenqingViewController;
    form->formType = PaicheShenqingViewController::FormType::create;
    return form;
}

} // namespace

PaicheSendViewController::PaicheSendViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("公务派车"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的派车")},
                                  {{QString(), &newPaicheForm}}, parent) {}

// The controllers are listed in the same order as the four titles given to the constructor, so a
// new list must go into both places at the same position.
QList<ui::ViewController*> PaicheSendViewController::makeViewControllers() {
    return {new DaishenpiViewController, new YihezhunViewController, new BohuiViewController,
            new MypaicheViewController};
}
