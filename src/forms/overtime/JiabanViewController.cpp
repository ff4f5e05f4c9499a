/*
 * Sets up the overtime entry screen with four list tabs and two create choices.
 * makeViewControllers returns the list screens in the same order as the tab titles given to the
 * base class. Each create choice builds a new form in create mode with its formmain: "0" for the
 * application, "1" for the daily report.
 */
#include "forms/overtime/JiabanViewController.h"

#include "forms/overtime/BohuiJBViewController.h"
#include "forms/overtime/DaishenpiJBViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/overtime/MyJBViewController.h"
#include "forms/overtime/YihezhunJBViewController.h"

namespace {

WorkflowEntryViewController::FormKind formKind(const QString& title, const QString& formmain) {
    // The lambda captures formmain by value, so each choice makes a fresh screen with its own
    // type.
    return {title, [formmain]() -> ui::ViewController* {
                auto* form = new JiabanSendViewController;
                form->formType = JiabanSendViewController::FormType::create;
                form->formmain = formmain;
                return form;
            }};
}

} // namespace

JiabanViewController::JiabanViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("加班单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的加班")},
                                  {formKind(QStringLiteral("加班申请单"), QStringLiteral("0")),
                                   formKind(QStringLiteral("加班日报表"), QStringLiteral("1"))},
                                  parent) {}

QList<ui::ViewController*> JiabanViewController::makeViewControllers() {
    return {new DaishenpiJBViewController, new YihezhunJBViewController, new BohuiJBViewController,
            new MyJBViewController};
}
