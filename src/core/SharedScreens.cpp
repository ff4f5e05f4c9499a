/*
 * Builds the shared alerts and toasts for sign-in problems and failed requests. Callbacks hold the
 * screen through a QPointer, so an alert answered, or a store reply that arrives, after the screen
 * is gone does nothing.
 */
#include "core/SharedScreens.h"

#include "core/AppConstants.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Storyboard.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"

#include <QPointer>

void showSignedInElsewhereAlert(ui::ViewController* screen, const QString& message) {
    auto* alert = new ui::Alert(QStringLiteral("异地登录提醒"), message);
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [guard] {
        if (!guard)
            return;
        // If the storyboard cannot build the sign-in screen, nothing is presented.
        if (ui::ViewController* login = mainStoryboard().instantiate(QStringLiteral("LoginViewController")))
            guard->present(login, ui::PresentationStyle::FullScreen, true);
    });
    alert->present(screen);
}

void showReplyFailure(ui::ViewController* screen, qint64 code, const QString& message) {
    // Code 9 always shows the default signed-in-elsewhere message; the caller's message is used
    // only for other codes.
    if (code == 9)
        showSignedInElsewhereAlert(screen);
    else
        ui::Toast::show(screen, message);
}

void showSignInNotClearedAlert(ui::ViewController* screen) {
    auto* alert = new ui::Alert(QStringLiteral("退出登录失败"),
                                QStringLiteral("无法清除本机保存的登录信息，请稍后重试"));
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default);
    alert->present(screen);
}

void clearStoredToken(ui::ViewController* screen) {
    QPointer<ui::ViewController> guard(screen);
    User::shared().clearToken([guard](bool removed) {
        // A successful removal shows nothing, and a refusal is ignored once the screen is gone.
        if (!removed && guard)
            showSignInNotClearedAlert(guard);
    });
}
