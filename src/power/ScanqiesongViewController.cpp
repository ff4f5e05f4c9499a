/*
 * Turns a scanned device code into the handling form for that device. The text is parsed, its key
 * is matched against the order's devices, and a new QiesongdianSendViewController is pushed. That
 * form gets the matched device's fields plus the order's system, dutyman, qsdurlname and the whole
 * order. Parse and match failures show alerts whose button restarts scanning.
 */
#include "power/ScanqiesongViewController.h"

#include "power/OrderDevices.h"
#include "power/QiesongdianSendViewController.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScanqiesong, "brisvane.power.scan")

ScanqiesongViewController::ScanqiesongViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void ScanqiesongViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    // Every result with text is handled, so a batch holding several device codes could push
    // several forms.
    for (const ui::ScanCodeResult& result : results)
        if (result.text)
            handleCode(*result.text);
}

void ScanqiesongViewController::handleCode(const QString& text) {
    qCDebug(lcScanqiesong) << "二维码内容" << text;
    const auto code = ScanqiesongdianResult::fromScannedText(text);
    if (!code) {
        showAlert(QStringLiteral("二维码解析失败，重新扫码"), QStringLiteral("确认"));
        return;
    }
    qCDebug(lcScanqiesong) << "key扫码结果 = " << code->key;
    // The match yields either a device or a failure kind, and failureMessage turns that kind into
    // the alert text.
    const auto match =
        orderdevices::matchDevice(qiesongdiandetailmodel.value_or(QiesongdianData{}), code->key);
    if (!match.device) {
        showAlert(orderdevices::failureMessage(match.failure), QStringLiteral("确定"));
        return;
    }
    ui::NavigationController* stack = navigationController();
    // Without a navigation stack the code is dropped with no alert and scanning is not restarted.
    if (!stack)
        return;
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    auto* form = new QiesongdianSendViewController;
    form->islastsb = match.device->islastsb;
    // The form opens in create mode, with scanresult set to the parsed key rather than the raw
    // text.
    form->formType = QiesongdianSendViewController::FormType::create;
    form->formmain = formmain;
    form->number = match.device->number;
    form->system = order.system.value_or(QString());
    form->pdsname = match.device->pdsname;
    form->pname = match.device->pname;
    form->sbname = match.device->sbname;
    form->sbno = match.device->sbno;
    form->beizhu = match.device->beizhu;
    form->lockout = match.device->lockout;
    form->dutyman = order.dutyman.value_or(QString());
    form->qsdurlname = order.qsdurlname.value_or(QString());
    form->scanresult = code->key;
    form->qiesongdiandetailmodel = qiesongdiandetailmodel;
    qCDebug(lcScanqiesong) << "cout = " << match.device->number;
    stack->push(form, true);
}

void ScanqiesongViewController::showAlert(const QString& message, const QString& button) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), message);
    QPointer<ScanqiesongViewController> guard(this);
    alert->addAction(button, ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->startScan();
    });
    alert->present(this);
}
