/*
 * Builds the sampling form: the base's sampled rows plus a seal-number row that takes typed text
 * or a scan from ScanQuYangViewController, prefilled from the first detail record.
 * stageCheckFailure requires a seal number. stageValues sends the sampling stage with the row's
 * seal number, the given time and the record's photo address.
 */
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
    : SampledFormViewController(QStringLiteral("取样记录"), parent) {
    plasticBinderIDviewRow = std::make_shared<formkit::TextViewScanRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
}

quyangViewController::~quyangViewController() = default;

void quyangViewController::buildForm() {
    setupSampledRows();
    plasticBinderIDviewRow->title = QStringLiteral("封  签  号");
    recordforms::addBottomLine(*plasticBinderIDviewRow);
    recordforms::noHighlight(*jiangeRow);

    // The guard makes a scan callback that arrives after this controller is destroyed do nothing.
    QPointer<quyangViewController> guard(this);
    setupSealRow(*plasticBinderIDviewRow, QStringLiteral("封签号"), [guard] {
        if (guard)
            guard->openSealScanner();
    });
    // Runs before the sections are made, so the seal row already shows the record's number and its
    // count.
    fillFromRecord();

    // Two sections: the fields, then an otherwise empty section that only carries the footer.
    auto rows = formkit::SectionMaker::make({companyNameRow, formNameRow});
    rows->append(sampledRows()).append({plasticBinderIDviewRow, jiangeRow});
    auto button = formkit::SectionMaker::make();
    button->setFooterViewMaker(cundangsongqianRow);
    maker()->appendSections({rows, button});
}

void quyangViewController::fillFromRecord() {
    const auto record = firstRecord();
    if (!record)
        return;
    fillSampledRows(*record);
    plasticBinderIDviewRow->text = textOf(record->plasticbinderid);
    showCount(*plasticBinderIDviewRow);
    // Kept only to echo the address back in stageValues; it stays empty when there is no record.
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
    // The value is read from the row, so a typed or scanned number replaces the one the record
    // held.
    values.plasticbinderid = textOf(plasticBinderIDviewRow->text);
    values.samplingtime = savedAt;
    values.mage = imageurl;
    return values;
}
