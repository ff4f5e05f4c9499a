/*
 * The attendance entry screen: a title, four list tab titles, and one action with an empty title
 * that opens a new attendance form in create mode. makeViewControllers supplies one list screen
 * for each tab.
 */
#include "forms/attendance/ChuqingSendViewController.h"

#include "forms/attendance/BohuiCQViewController.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/attendance/DaishenpiCQViewController.h"
#include "forms/attendance/MyCQViewController.h"
#include "forms/attendance/YihezhunCQViewController.h"

ChuqingSendViewController::ChuqingSendViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("出勤单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的出勤")},
                                  {{QString(),
                                    []() -> ui::ViewController* {
                                        // Each firing of the action makes a fresh form, so no
                                        // entered values carry over between new forms.
                                        auto* form = new ChuqingShenqingViewController;
                                        form->formType = ChuqingShenqingViewController::FormType::create;
                                        return form;
                                    }}},
                                  parent) {}

QList<ui::ViewController*> ChuqingSendViewController::makeViewControllers() {
    // The order must match the tab titles given in the constructor, because each list is shown
    // under the title at its index.
    return {new DaishenpiCQViewController, new YihezhunCQViewController, new BohuiCQViewController,
            new MyCQViewController};
}
