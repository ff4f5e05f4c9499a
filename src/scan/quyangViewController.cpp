#include "scan/quyangViewController.h"

#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextViewScanRow.h"
#include "scan/RecordForms.h"
#include "scan/ScanQuYangViewController.h"

#include <QPointer>

using recordforms::textOf;

quyangViewController::quyangViewController(QWidget* parent)
    : SampleFormViewController(QStringLiteral("取样记录"), parent) {
    itemNameRow = std::make_shared<formkit::LabelRow>();
    tsamplingLocationRow = std::make_shared<formkit::LabelRow>();
    samplingDateRow = std::make_shared<formkit::LabelRow>();
    samplingOperatorRow = std::make_shared<formkit::LabelRow>();
    accompanyFlowRow = std::make_shared<formkit::LabelRow>();
    plasticBinderIDviewRow = std::make_shared<formkit::TextViewScanRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
}

quyangViewController::~quyangViewController() = default;

void quyangViewController::buildForm() {
    const std::pair<formkit::LabelRow*, QString> labels[] = {
        {itemNameRow.get(), QStringLiteral("物料名称")},
        {tsamplingLocationRow.get(), QStringLiteral("取样位置")},
        {samplingDateRow.get(), QStringLiteral("取样时间")},
        {samplingOperatorRow.get(), QStringLiteral("取样人员")},
        {accompanyFlowRow.get(), QStringLiteral("陪同人员")},
        {jiangeRow.get(), QString()}};
    for (const auto& [row, title] : labels) {
        row->title = title;
        row->subTitle = QString();
    }
    plasticBinderIDviewRow->title = QStringLiteral("封  签  号");
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             itemNameRow.get(), tsamplingLocationRow.get(), samplingDateRow.get(), samplingOperatorRow.get(),
             jiangeRow.get()})
        recordforms::noHighlight(*row);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             itemNameRow.get(), tsamplingLocationRow.get(), samplingDateRow.get(), samplingOperatorRow.get(),
             accompanyFlowRow.get(), plasticBinderIDviewRow.get()})
        recordforms::addBottomLine(*row);

    QPointer<quyangViewController> guard(this);
    setupSealRow(*plasticBinderIDviewRow, QStringLiteral("封签号"), [guard] {
        if (guard)
            guard->openSealScanner();
    });
    fillFromRecord();

    auto rows = formkit::SectionMaker::make({companyNameRow, formNameRow, itemNameRow, tsamplingLocationRow,
                                             samplingDateRow, samplingOperatorRow, accompanyFlowRow,
                                             plasticBinderIDviewRow, jiangeRow});
    auto button = formkit::SectionMaker::make();
    button->setFooterViewMaker(cundangsongqianRow);
    maker()->appendSections({rows, button});
}

void quyangViewController::fillFromRecord() {
    const auto record = firstRecord();
    if (!record)
        return;
    itemNameRow->subTitle = textOf(record->itemname);
    tsamplingLocationRow->subTitle = textOf(record->samplinglocation);
    samplingDateRow->subTitle = textOf(record->samplingdate);
    samplingOperatorRow->subTitle = textOf(record->samplingoperator);
    accompanyFlowRow->subTitle = textOf(record->accompanyflow);
    plasticBinderIDviewRow->text = textOf(record->plasticbinderid);
    imageurl = textOf(record->mage);
}

void quyangViewController::openSealScanner() {
    SampleFormViewController::openSealScanner(new ScanQuYangViewController, *plasticBinderIDviewRow);
}

QString quyangViewController::stageCheckFailure() {
    if (textOf(plasticBinderIDviewRow->text).isEmpty())
        return QStringLiteral("封签号不可为空");
    return {};
}

SampleOperateValues quyangViewController::stageValues(const QString& savedAt) const {
    SampleOperateValues values;
    values.key = samplestage::sampling;
    values.frmnob = firstFrmnob();
    values.plasticbinderid = textOf(plasticBinderIDviewRow->text);
    values.samplingtime = savedAt;
    values.mage = imageurl;
    return values;
}
