#pragma once

#include "scan/SampledFormViewController.h"

namespace formkit {
class ImageRow;
class LabelRow;
} // namespace formkit
class PhotoUploader;

// Confirmation at the sample centre ("样品确认", stage "2"): the sample's record with its sampling
// photo, and a confirmation photo that is taken and uploaded before the save.
class centerViewController : public SampledFormViewController {
    Q_OBJECT
public:
    explicit centerViewController(QWidget* parent = nullptr);
    ~centerViewController() override;

    std::optional<QList<SampleData>> centerdetailmodel;

    std::shared_ptr<formkit::ImageRow> imageRow;
    std::shared_ptr<formkit::LabelRow> plasticBinderIDviewRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::ButtonFooter> upimageRow;

    PhotoUploader* photo() const { return photo_; }
    QString imageurl() const;

protected:
    const std::optional<QList<SampleData>>& detailRecords() const override { return centerdetailmodel; }
    void buildForm() override;
    QString stageCheckFailure() override;
    SampleOperateValues stageValues(const QString& savedAt) const override;

private:
    void fillRowsFromRecord();
    void showSamplingPhoto();

    PhotoUploader* photo_ = nullptr;
};
