/*
 * Supplies the alerts shared by workflow screens: the two signed-in-elsewhere texts, a
 * pass-through to the shared signed-in-elsewhere alert, and a one-button notice whose action runs
 * a callback, which the close variant uses to close the screen.
 */
#include "forms/common/WorkflowAlerts.h"

#include "core/SharedScreens.h"
#include "ui/Alert.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace workflowalerts {

QString listSignedInElsewhere() {
    return QStringLiteral("账号在其他设备登录，请重新登录！");
}

QString actionSignedInElsewhere() {
    return QStringLiteral("账号在其他设备登陆，请重新登录！");
}

void showSignedInElsewhere(ui::ViewController* screen, const QString& message) {
    showSignedInElsewhereAlert(screen, message);
}

void showNoticeThenClose(ui::ViewController* screen, const QString& message) {
    // The guard turns null if the screen is destroyed before the tap, so the close runs only on a
    // screen that still exists.
    QPointer<ui::ViewController> guard(screen);
    showNotice(screen, message, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
}

void showNotice(ui::ViewController* screen, const QString& message, std::function<void()> then) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), message);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, std::move(then));
    alert->present(screen);
}

} // namespace workflowalerts
