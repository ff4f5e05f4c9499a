#pragma once

#include "scan/SealScanViewController.h"

// The sampling record form's seal-number scanner.
class ScanQuYangViewController : public SealScanViewController {
    Q_OBJECT
public:
    explicit ScanQuYangViewController(QWidget* parent = nullptr);
};
