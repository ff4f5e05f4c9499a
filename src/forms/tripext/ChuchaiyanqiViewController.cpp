/*
 * Entry screen for trip-extension forms. It gives the base four list titles and one action with an
 * empty title, whose factory opens a new form in create mode with formmain "1".
 * makeViewControllers supplies the four lists in the order of those titles.
 */
#include "forms/tripext/ChuchaiyanqiViewController.h"

#include "forms/tripext/BohuiCCYQViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "forms/tripext/DaishenpiCCYQViewController.h"
#include "forms/tripext/MyCCYQViewController.h"
#include "forms/tripext/YihezhunCCYQViewController.h"

ChuchaiyanqiViewController::ChuchaiyanqiViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("出差延期单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的出差延期")},
                                  {{QString(),
                                    []() -> ui::ViewController* {
                                        // A fresh form per tap; formType create is what makes it
                                        // an editable new form rather than a detail view.
                                        auto* form = new ChuchaiyanqiSendViewController;
                                        form->formType = ChuchaiyanqiSendViewController::FormType::create;
                                        form->formmain = QStringLiteral("1");
                                        return form;
                                    }}},
                                  parent) {}

QList<ui::ViewController*> ChuchaiyanqiViewController::makeViewControllers() {
    return {new DaishenpiCCYQViewController, new YihezhunCCYQViewController, new BohuiCCYQViewController,
            new MyCCYQViewController};
}
