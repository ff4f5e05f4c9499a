#pragma once

#include "scan/SampledFormViewController.h"

namespace formkit {
class LabelRow;
class TextViewScanRow;
} // namespace formkit

// Sampling ("取样记录", stage "1"): the sample's record and the seal number, typed or scanned.
class quyangViewController : public SampledFormViewController {
    Q_OBJECT
public:
    explicit quyangViewController(QWidget* parent = nullptr);
    ~quyangViewController() override;

    std::optional<QList<SampleData>> quyangdetailmodel;
    QString imageurl; // the record's photo address, sent back unchanged

    std::shared_ptr<formkit::TextViewScanRow> plasticBinderIDviewRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;

    void openSealScanner();

protected:
    const std::optional<QList<SampleData>>& detailRecords() const override { return quyangdetailmodel; }
    void buildForm() override;
    QString stageCheckFailure() override;
    SampleOperateValues stageValues(const QString& savedAt) const override;

private:
    void fillFromRecord();
};
