#pragma once

#include "scan/ScanBaseViewController.h"

#include <functional>

// A scanner that reads one seal number: the text of the first readable code goes to
// scanResultCallback and the screen closes. A scan without text changes nothing.
class SealScanViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    explicit SealScanViewController(QWidget* parent = nullptr);

    // Set by the opening form, holding itself weakly.
    std::function<void(const QString&)> scanResultCallback;

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;
};
