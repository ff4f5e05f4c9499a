/*
 * Checks scanned equipment QR codes with the main server. A text that parses as a device code is
 * sent whole with the signed-in user's mobile, and the reply's qrcode is shown in an alert
 * together with the scanned text. A text that does not parse gets a retry alert instead.
 * Confirming either alert restarts the scanner, and a failed request is handed to
 * showReplyFailure.
 */
#include "power/ScancheckViewController.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScancheck, "brisvane.power.scan")

ScancheckViewController::ScancheckViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void ScancheckViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    // Each result is handled on its own; results without text are skipped.
    for (const ui::ScanCodeResult& result : results) {
        if (!result.text)
            continue;
        const QString text = *result.text;
        qCDebug(lcScancheck) << "二维码内容" << text;
        // Parsing only gates the request: the full text is sent, not the parsed key.
        if (!ScanqiesongdianResult::fromScannedText(text)) {
            showParseFailure();
            continue;
        }
        QPointer<ScancheckViewController> guard(this);
        // awaitAnswer comes before the request, and answerHandled follows both the success and the
        // failure reply.
        awaitAnswer();
        requestCheckQRcode(
            User::shared().mobile().value_or(QString()), text,
            [guard, text](const ScansshebeiResult& reply) {
                // A reply that arrives after the screen is gone is dropped.
                if (!guard)
                    return;
                guard->showDeviceInfo(reply, text);
                guard->answerHandled();
            },
            [guard](qint64 code, const QString& message) {
                if (!guard)
                    return;
                guard->handleDeviceCheckFailure(code, message);
                guard->answerHandled();
            },
            this);
    }
}

void ScancheckViewController::showParseFailure() {
    auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("二维码解析失败，重新扫码"));
    QPointer<ScancheckViewController> guard(this);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->startScan();
    });
    alert->present(this);
}

void ScancheckViewController::showDeviceInfo(const ScansshebeiResult& reply, const QString& scanned) {
    // The message is "设备信息：" followed by the qrcode, then a new line and the scanned text; a
    // missing qrcode leaves just the label.
    auto* alert = new ui::Alert(QStringLiteral("二维码信息"), QStringLiteral("设备信息：") +
                                                                  reply.qrcode.value_or(QString()) +
                                                                  QLatin1Char('\n') + scanned);
    QPointer<ScancheckViewController> guard(this);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->startScan();
    });
    alert->present(this);
}

void ScancheckViewController::handleDeviceCheckFailure(qint64 code, const QString& message) {
    showReplyFailure(this, code, message);
}
