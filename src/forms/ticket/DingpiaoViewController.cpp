/*
 * Builds the ticket-booking entry screen from a title, four list tab titles and one new-form
 * action. makeViewControllers supplies the four lists in the same order as the tab titles.
 */
#include "forms/ticket/DingpiaoViewController.h"

#include "forms/ticket/BohuiDPViewController.h"
#include "forms/ticket/DaishenpiDPViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/ticket/MyDPViewController.h"
#include "forms/ticket/YihezhunDPViewController.h"

namespace {

// Factory for the entry's single action. It sets create mode and formmain "1" explicitly, although
// both match the form's declared defaults.
ui::ViewController* newDingpiaoForm() {
    auto* form = new DingpiaoSendViewController;
    form->formType = DingpiaoSendViewController::FormType::create;
    form->formmain = QStringLiteral("1");
    return form;
}

} // namespace

DingpiaoViewController::DingpiaoViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("订票核定单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的订票")},
                                  {{QString(), &newDingpiaoForm}}, parent) {}

QList<ui::ViewController*> DingpiaoViewController::makeViewControllers() {
    return {new DaishenpiDPViewController, new YihezhunDPViewController, new BohuiDPViewController,
            new MyDPViewController};
}
