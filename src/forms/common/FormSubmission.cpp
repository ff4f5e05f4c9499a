#include "forms/common/FormSubmission.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/Alert.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace formsubmission {

void confirm(ui::ViewController* screen, std::function<void()> confirmed) {
    auto* alert = new ui::Alert(QStringLiteral("确定存档送签吗？"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, std::move(confirmed));
    alert->present(screen);
}

QString createPath(const QString& zhuguan, const QString& path, const QString& ownSupervisorPath) {
    const QString username = User::shared().username().value_or(QString());
    return !username.isEmpty() && zhuguan == username ? ownSupervisorPath : path;
}

void showCreated(ui::ViewController* screen, const QString& frmname, const QString& frmno) {
    auto* alert = new ui::Alert(frmname + QStringLiteral("开立成功"), QStringLiteral("单号为：") + frmno);
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
    alert->present(screen);
}

void showCreateFailure(ui::ViewController* screen, qint64 code, const QString& message) {
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(screen, workflowalerts::actionSignedInElsewhere());
    else
        showToast(screen, message);
}

} // namespace formsubmission
