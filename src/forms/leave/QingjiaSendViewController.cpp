/*
 * Sets up the leave entry screen. It has four list tabs, built in a fixed order, and two create
 * actions. Each action builds a fresh leave form in create mode, tagged with its formmain code:
 * "0" for a leave form and "1" for an outing form.
 */
#include "forms/leave/QingjiaSendViewController.h"

#include "forms/leave/BohuiQJViewController.h"
#include "forms/leave/DaishenpiQJViewController.h"
#include "forms/leave/MyQJViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/leave/YihezhunQJViewController.h"

namespace {

WorkflowEntryViewController::FormKind formKind(const QString& title, const QString& formmain) {
    // formmain is captured by value, so each call of the factory makes a new form of its own kind.
    return {title, [formmain]() -> ui::ViewController* {
                auto* form = new QingjiaShenqingViewController;
                form->formType = QingjiaShenqingViewController::FormType::create;
                form->formmain = formmain;
                return form;
            }};
}

} // namespace

QingjiaSendViewController::QingjiaSendViewController(QWidget* parent)
    : WorkflowEntryViewController(QStringLiteral("请假单"),
                                  {QStringLiteral("签核中"), QStringLiteral("已归档"),
                                   QStringLiteral("已退回"), QStringLiteral("我的请假")},
                                  {formKind(QStringLiteral("请假单"), QStringLiteral("0")),
                                   formKind(QStringLiteral("公出单"), QStringLiteral("1"))},
                                  parent) {}

// The lists are built in the same order as the four tab titles passed to the base constructor:
// in-signing, archived, returned, mine.
QList<ui::ViewController*> QingjiaSendViewController::makeViewControllers() {
    return {new DaishenpiQJViewController, new YihezhunQJViewController, new BohuiQJViewController,
            new MyQJViewController};
}
