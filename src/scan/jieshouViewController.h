#pragma once

#include "scan/SampleFormViewController.h"

namespace formkit {
class ImageRow;
class LabelRow;
class RadioButtonRow;
class TextViewRow;
class TextViewScanRow;
} // namespace formkit

// Receiving ("样品接收", stage "3"): the sample's material, photo and seal number, the receiving
// seal number (typed or scanned), whether the seal is intact, and a remark (needed when it is not).
class jieshouViewController : public SampleFormViewController {
    Q_OBJECT
public:
    explicit jieshouViewController(QWidget* parent = nullptr);
    ~jieshouViewController() override;

    std::optional<QList<SampleData>> jieshoudetailmodel;

    std::shared_ptr<formkit::LabelRow> itemNameRow;
    std::shared_ptr<formkit::ImageRow> imagequyang;
    std::shared_ptr<formkit::LabelRow> plasticBinderIDLabelRow;
    std::shared_ptr<formkit::TextViewScanRow> pcnoviewRow;
    std::shared_ptr<formkit::RadioButtonRow> plasticBinderRadio;
    std::shared_ptr<formkit::TextViewRow> plasticBinderIDviewRow;

    void openSealScanner();
    // "True" for an intact seal ("是"), else "False".
    QString sealStatus() const;

protected:
    const std::optional<QList<SampleData>>& detailRecords() const override { return jieshoudetailmodel; }
    void buildForm() override;
    QString stageCheckFailure() override;
    SampleOperateValues stageValues(const QString& savedAt) const override;

private:
    void fillRowsFromRecord();
    void showSamplingPhoto();
};
