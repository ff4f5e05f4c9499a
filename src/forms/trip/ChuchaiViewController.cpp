/*
 * Builds the business-trip entry screen: the title "出差单", four list tab titles and one action that
 * opens a blank trip form. makeViewControllers returns the four trip lists in the same order as
 * the tab titles.
 */
#include "forms/trip/ChuchaiViewController.h"

#include "forms/trip/BohuiCCViewController.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/trip/DaishenpiCCViewController.h"
#include "forms/trip/MyCCViewController.h"
#include "forms/trip/YihezhunCCViewController.h"

ChuchaiViewController::ChuchaiViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("出差单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的出差")},
                                  {{QString(),
                                    []() -> ui::ViewController* {
                                        // The inline factory sets create mode and formmain "1" on
                                        // each new form, as the ticket entry's factory does.
                                        auto* form = new ChuchaiSendViewController;
                                        form->formType = ChuchaiSendViewController::FormType::create;
                                        form->formmain = QStringLiteral("1");
                                        return form;
                                    }}},
                                  parent) {}

// Each call builds four new list controllers: in signing, archived, returned and own.
QList<ui::ViewController*> ChuchaiViewController::makeViewControllers() {
    return {new DaishenpiCCViewController, new YihezhunCCViewController, new BohuiCCViewController,
            new MyCCViewController};
}
