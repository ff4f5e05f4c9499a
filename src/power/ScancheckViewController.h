#pragma once

#include "power/QiesongdianModel.h"
#include "scan/ScanBaseViewController.h"

#include <QList>

#include <optional>

// The equipment QR check: a device code is sent whole to the main server, whose description of the
// device is shown with the scanned text; then the scanner scans again.
class ScancheckViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    explicit ScancheckViewController(QWidget* parent = nullptr);

    QString keys;
    QString formmain = QStringLiteral("1");
    std::optional<ScansshebeiResult> Scansshebeidetailmodel;
    std::optional<QList<ScansshebeiResult>> data;

    void showDeviceInfo(const ScansshebeiResult& reply, const QString& scanned);
    void handleDeviceCheckFailure(qint64 code, const QString& message);

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;

private:
    void showParseFailure();
};
