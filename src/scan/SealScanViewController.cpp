/*
 * Hands the first code read as text to the opening form's callback and then closes the scanner.
 */
#include "scan/SealScanViewController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSealScan, "brisvane.scan.seal")

SealScanViewController::SealScanViewController(QWidget* parent) : ScanBaseViewController(parent) {}

void SealScanViewController::scanResultWithArray(const QList<ui::ScanCodeResult>& results) {
    for (const ui::ScanCodeResult& result : results) {
        if (!result.text)
            continue;
        qCDebug(lcSealScan) << "二维码内容" << *result.text;
        // With no callback set, the text is dropped but the screen still closes.
        if (scanResultCallback)
            scanResultCallback(*result.text);
        closeScreen();
        return;
    }
}
