/*
 * Helpers for the look and the result of the power order forms: a header or footer background
 * colour, and the alert shown once an order has been sent on for signing.
 */
#include "power/PowerFormStyle.h"

#include "formkit/BaseHeaderFooterView.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

namespace powerformstyle {

void setViewBackground(formkit::BaseHeaderFooterView* view, const QColor& color) {
    view->setBackColor(color);
}

void showSentOn(ui::ViewController* screen, const QString& frmname, const QString& frmno) {
    auto* alert = new ui::Alert(frmname + QStringLiteral("送签成功"), QStringLiteral("单号为：") + frmno);
    // The guard makes a late "确定" tap do nothing if the screen is already gone.
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
    alert->present(screen);
}

} // namespace powerformstyle
