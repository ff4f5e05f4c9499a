/*
 * Looks up a scanned padlock code on the lock server at url and checks the lock against the order.
 * A reply goes through checkLockInfo: the record becomes currentLockdata, lockCheckFailure picks
 * the first failing check, and "CloseOpen" notifications tell the form which lock buttons to
 * offer. A failed look-up only shows a toast and leaves the scanner open.
 */
#include "power/ScanlockViewController.h"

#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScanlock, "brisvane.power.scan")

ScanlockViewController::ScanlockViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void ScanlockViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    for (const ui::ScanCodeResult& result : results) {
        if (!result.text)
            continue;
        // The scanned text is sent to the server as is, without parsing.
        qCDebug(lcScanlock) << "二维码内容" << *result.text << url;
        QPointer<ScanlockViewController> guard(this);
        awaitAnswer();
        requestLockInfo(
            url, *result.text,
            [guard](const LockResutdata& reply) {
                if (!guard)
                    return;
                guard->checkLockInfo(reply);
                guard->answerHandled();
            },
            [guard](qint64, const QString& message) {
                if (!guard)
                    return;
                showToast(guard, message);
                guard->answerHandled();
            },
            this);
    }
}

// The checks run in order and the first one that fails decides the message. E.g. formmain "2" with
// key "K1" and scanresult "K2" gives "该锁没有和此设备绑定"; formmain "1", status "1" and key equal to
// scanresult passes the bound check and goes on to the lockId check.
QString ScanlockViewController::lockCheckFailure(const std::optional<Lockdata>& record,
                                                 const std::optional<QString>& formmain,
                                                 const std::optional<QString>& scanresult) {
    const bool hasKey = record && record->keyNumber.has_value();
    const QString keyNumber = hasKey ? *record->keyNumber : QString();
    // Two values are the same when both are missing or both hold the same text.
    const bool sameAsScanned = hasKey == scanresult.has_value() && (!hasKey || keyNumber == *scanresult);
    // The discard check comes first and applies whatever the form kind.
    if (record && record->isDiscard == QStringLiteral("1"))
        return QStringLiteral("该锁已被废弃");
    // A bound lock whose key is empty is not reported as bound to another device.
    if (formmain == QStringLiteral("1") && record && record->status == QStringLiteral("1") &&
        !(hasKey && keyNumber.isEmpty()) && !sameAsScanned)
        return QStringLiteral("该锁已已绑定");
    if (formmain == QStringLiteral("2") && ((hasKey && keyNumber.isEmpty()) || !sameAsScanned))
        return QStringLiteral("该锁没有和此设备绑定");
    // Only a lockId that is present but empty fails; a missing lockId passes.
    if (record && record->lockId && record->lockId->isEmpty())
        return QStringLiteral("获取锁id失败，请重新扫码该锁");
    return {};
}

// The alert goes over the screen below (the form), which outlives this scanner, so that its
// acknowledgement always reaches the form.
void ScanlockViewController::checkLockInfo(const LockResutdata& reply) {
    // The record is stored before the check, so even a failing lock stays current until its alert
    // is acknowledged and resets it.
    currentLockdata() = reply.data;
    const QString failure = lockCheckFailure(reply.data, formmain, scanresult);
    // Falls back to this screen when it has no stack or is the first screen in it.
    ui::ViewController* presenter = this;
    if (ui::NavigationController* stack = navigationController()) {
        const QList<ui::ViewController*> screens = stack->viewControllers();
        const qsizetype index = screens.indexOf(this);
        if (index > 0)
            presenter = screens.at(index - 1);
    }
    if (!failure.isEmpty()) {
        auto* alert = new ui::Alert(QStringLiteral("提示"), failure);
        // Held as a QPointer, so an acknowledgement after the sender is gone posts nothing.
        QPointer<QObject> sender = notificationSender ? notificationSender.data() : this;
        alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [sender] {
            currentLockdata().reset();
            if (sender)
                ui::NotificationCenter::post(notificationName, sender, {{valueKey, QStringLiteral("true")}});
        });
        alert->present(presenter);
    }
    // "false" is posted even when an alert is pending, so the form gets "false" now and "true"
    // only on acknowledgement; the screen then closes.
    post(QStringLiteral("false"));
    closeScreen(true);
}

void ScanlockViewController::post(const QString& value) {
    QObject* sender = notificationSender ? notificationSender.data() : this;
    ui::NotificationCenter::post(notificationName, sender, {{valueKey, value}});
}
