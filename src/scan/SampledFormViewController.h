#pragma once

#include "scan/SampleFormViewController.h"

namespace formkit {
class LabelRow;
class RowMaker;
} // namespace formkit

// The sampling and confirmation forms: both open with the five lines of the sample as it was
// sampled, from its material to the person who came along.
class SampledFormViewController : public SampleFormViewController {
    Q_OBJECT
public:
    ~SampledFormViewController() override;

    std::shared_ptr<formkit::LabelRow> itemNameRow;
    std::shared_ptr<formkit::LabelRow> tsamplingLocationRow;
    std::shared_ptr<formkit::LabelRow> samplingDateRow;
    std::shared_ptr<formkit::LabelRow> samplingOperatorRow;
    std::shared_ptr<formkit::LabelRow> accompanyFlowRow;

protected:
    explicit SampledFormViewController(const QString& formName, QWidget* parent = nullptr);

    // Titles the five rows, each over a line; all but the companion row take no highlight.
    void setupSampledRows();
    // The five rows, in the order they show.
    QList<std::shared_ptr<formkit::RowMaker>> sampledRows() const;
    void fillSampledRows(const SampleData& record);
};
