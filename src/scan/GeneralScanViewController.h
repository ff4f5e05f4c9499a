#pragma once

#include "scan/ScanBaseViewController.h"

// The general QR scanner: a form's QR code opens that form's web page with the user's name,
// company and department; any other code, once confirmed, is opened as an address with them.
// Only http and https pages open.
class GeneralScanViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    explicit GeneralScanViewController(QWidget* parent = nullptr);

    // Opens a code that is not a form code.
    void openScannedPage(const QString& text);

protected:
    bool showsAlbumButton() const override { return true; }
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;

private:
    void pushPage(const QUrl& address);
};
