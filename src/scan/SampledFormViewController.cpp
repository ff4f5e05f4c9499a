/*
 * Holds the five label rows that the sampling and confirmation forms share. The constructor
 * creates them, setupSampledRows titles and styles them, sampledRows hands them over in display
 * order, and fillSampledRows copies one record's texts into their subtitles. Subclasses call
 * setupSampledRows before filling the rows, as centerViewController's buildForm does.
 */
#include "scan/SampledFormViewController.h"

#include "formkit/LabelRow.h"
#include "scan/RecordForms.h"

using recordforms::textOf;

SampledFormViewController::SampledFormViewController(const QString& formName, QWidget* parent)
    : SampleFormViewController(formName, parent), itemNameRow(std::make_shared<formkit::LabelRow>()),
      tsamplingLocationRow(std::make_shared<formkit::LabelRow>()),
      samplingDateRow(std::make_shared<formkit::LabelRow>()),
      samplingOperatorRow(std::make_shared<formkit::LabelRow>()),
      accompanyFlowRow(std::make_shared<formkit::LabelRow>()) {}

SampledFormViewController::~SampledFormViewController() = default;

void SampledFormViewController::setupSampledRows() {
    const std::pair<formkit::LabelRow*, QString> labels[] = {
        {itemNameRow.get(), QStringLiteral("物料名称")},
        {tsamplingLocationRow.get(), QStringLiteral("取样位置")},
        {samplingDateRow.get(), QStringLiteral("取样时间")},
        {samplingOperatorRow.get(), QStringLiteral("取样人员")},
        {accompanyFlowRow.get(), QStringLiteral("陪同人员")}};
    for (const auto& [row, title] : labels) {
        row->title = title;
        // The subtitles are cleared here, so fillSampledRows must run after this call or its texts
        // are lost.
        row->subTitle = QString();
        // Comparing raw pointers picks the companion row out of the table, and it alone keeps the
        // default highlight.
        if (row != accompanyFlowRow.get())
            recordforms::noHighlight(*row);
        recordforms::addBottomLine(*row);
    }
}

QList<std::shared_ptr<formkit::RowMaker>> SampledFormViewController::sampledRows() const {
    return {itemNameRow, tsamplingLocationRow, samplingDateRow, samplingOperatorRow, accompanyFlowRow};
}

void SampledFormViewController::fillSampledRows(const SampleData& record) {
    itemNameRow->subTitle = textOf(record.itemname);
    tsamplingLocationRow->subTitle = textOf(record.samplinglocation);
    samplingDateRow->subTitle = textOf(record.samplingdate);
    samplingOperatorRow->subTitle = textOf(record.samplingoperator);
    accompanyFlowRow->subTitle = textOf(record.accompanyflow);
}
