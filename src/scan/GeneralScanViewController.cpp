/*
 * Opens web pages from scanned QR codes. A text that parses as a form code becomes that form's
 * page address with the signed-in user's parameters. Any other text is opened through
 * scannedPageAddress once the user confirms it. A text that yields no address shows a toast;
 * otherwise pushPage puts a web page onto the stack.
 */
#include "scan/GeneralScanViewController.h"

#include "core/ToastHelpers.h"
#include "core/WebPages.h"
#include "scan/ScanResult.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGeneralScan, "brisvane.scan")

GeneralScanViewController::GeneralScanViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void GeneralScanViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    for (const ui::ScanCodeResult& result : results) {
        if (!result.text)
            continue;
        const QString text = *result.text;
        qCDebug(lcGeneralScan) << "二维码内容" << text;
        const auto code = ScanResult::fromScannedText(text);
        if (!code) {
            auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("点击确定直接跳转"));
            QPointer<GeneralScanViewController> self(this);
            // The text is captured by value, so the confirmed action opens the text it was shown
            // for.
            alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [self, text] {
                if (self)
                    self->openScannedPage(text);
            });
            alert->present(this);
            continue;
        }
        const auto address = formPageAddress(*code, ScanUserParameters::ofSignedInUser());
        // No address means the toast "无法打开该地址", and the loop moves on to the next result.
        if (!address) {
            showToast(this, QStringLiteral("无法打开该地址"));
            continue;
        }
        qCDebug(lcGeneralScan) << "url =" << address->toString();
        pushPage(*address);
    }
}

void GeneralScanViewController::openScannedPage(const QString& text) {
    const auto address = scannedPageAddress(text, ScanUserParameters::ofSignedInUser());
    if (!address) {
        showToast(this, QStringLiteral("无法打开该地址"));
        return;
    }
    pushPage(*address);
}

void GeneralScanViewController::pushPage(const QUrl& address) {
    auto* nav = navigationController();
    // Without a navigation stack nothing opens and no message is shown.
    if (!nav)
        return;
    // The address is passed fully encoded; if makeWebPage returns null, nothing is pushed.
    if (auto* page = makeWebPage(address.toString(QUrl::FullyEncoded)))
        nav->push(page);
}
