#include "core/SharedScreens.h"

#include "core/AppConstants.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"

#include <QPointer>

void showSignedInElsewhereAlert(ui::ViewController* screen) {
    auto* alert =
        new ui::Alert(QStringLiteral("异地登录提醒"), QStringLiteral("账号在其他设备登录，请重新登录！"));
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [guard] {
        if (!guard)
            return;
        if (ui::ViewController* login = mainStoryboard().instantiate(QStringLiteral("LoginViewController")))
            guard->present(login, ui::PresentationStyle::FullScreen, true);
    });
    alert->present(screen);
}

void showReplyFailure(ui::ViewController* screen, qint64 code, const QString& message) {
    if (code == 9)
        showSignedInElsewhereAlert(screen);
    else
        ui::Toast::show(screen, message);
}

QRect contentFrame(const ui::ViewController* screen) {
    const QRect all = screen->rect();
    const ui::NavigationController* stack = screen->navigationController();
    if (!stack || stack->isNavigationBarHidden() || !stack->isBarTranslucent())
        return all;
    return all.adjusted(0, int(ui::Style::navigationBarHeight()), 0, 0);
}
