#pragma once

#include "scan/SealScanViewController.h"

// The sample receiving form's seal-number scanner.
class ScanJieShouViewController : public SealScanViewController {
    Q_OBJECT
public:
    explicit ScanJieShouViewController(QWidget* parent = nullptr);
};
