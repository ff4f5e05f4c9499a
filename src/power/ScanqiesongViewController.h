#pragma once

#include "power/QiesongdianModel.h"
#include "scan/ScanBaseViewController.h"

#include <optional>

class QiesongdianSendViewController;

// The device scan of one work order: a device code found in the order opens the handling form for
// that device; a code that is no device code, a device not in the order, an order whose device
// lists do not line up and a completed device each end in an alert, after which scanning restarts.
class ScanqiesongViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    explicit ScanqiesongViewController(QWidget* parent = nullptr);

    QString keys; // the order's scankey as handed over; matching reads the order itself
    QString formmain = QStringLiteral("1");
    std::optional<QiesongdianData> qiesongdiandetailmodel;

    // Handles one scanned text: opens the form or shows the alert.
    void handleCode(const QString& text);

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;

private:
    void showAlert(const QString& message, const QString& button);
};
