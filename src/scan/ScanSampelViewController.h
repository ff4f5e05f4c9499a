#pragma once

#include "scan/SampleModel.h"
#include "scan/ScanBaseViewController.h"

// Finds a sample's records by its QR code for one stage (`keys`) and puts the stage's form in its
// own place on the stack.
class ScanSampelViewController : public ScanBaseViewController {
    Q_OBJECT
public:
    explicit ScanSampelViewController(QWidget* parent = nullptr);

    QString keys;

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override;

private:
    void lookUp(const QString& code);
    void openStageForm(const QList<SampleData>& records);
};
