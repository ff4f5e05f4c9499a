/*
 * Builds the receiving form for the first detail record. The constructor creates the rows.
 * buildForm then titles, styles and fills them and joins them with the company and form-name rows
 * into one section, with cundangsongqianRow as its footer. The receiving seal row takes typed text
 * or a scan from ScanJieShouViewController. stageCheckFailure needs a receiving seal number, and a
 * remark when the seal is not marked intact. stageValues packs the receiving stage with the
 * record's seal number, the given time, the current user and sealStatus.
 */
#include "scan/jieshouViewController.h"

#include "core/ImageAmplification.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/TextViewRow.h"
#include "formkit/TextViewScanRow.h"
#include "scan/RecordForms.h"
#include "scan/ScanJieShouViewController.h"
#include "ui/ImageView.h"

#include <QJsonArray>
#include <QPointer>

using recordforms::textOf;

namespace {
// One constant serves as both the radio option's label and the value sealStatus compares against,
// so the two cannot drift apart.
const QString kSealIntact = QStringLiteral("是");
} // namespace

jieshouViewController::jieshouViewController(QWidget* parent)
    : SampleFormViewController(QStringLiteral("样品接收"), parent) {
    // All rows exist from construction, so buildForm and the stage overrides dereference them
    // without null checks.
    itemNameRow = std::make_shared<formkit::LabelRow>();
    imagequyang = std::make_shared<formkit::ImageRow>();
    plasticBinderIDLabelRow = std::make_shared<formkit::LabelRow>();
    pcnoviewRow = std::make_shared<formkit::TextViewScanRow>();
    plasticBinderRadio = std::make_shared<formkit::RadioButtonRow>();
    plasticBinderIDviewRow = std::make_shared<formkit::TextViewRow>();
}

jieshouViewController::~jieshouViewController() = default;

void jieshouViewController::buildForm() {
    itemNameRow->title = QStringLiteral("物料名称");
    imagequyang->title = QStringLiteral("取样图片");
    imagequyang->rowHeight = 60;
    plasticBinderIDLabelRow->title = QStringLiteral("封  签  号");
    pcnoviewRow->title = QStringLiteral("接收封签");
    plasticBinderRadio->title = QStringLiteral("封签完整");
    plasticBinderIDviewRow->title = QStringLiteral("备        注");
    recordforms::noHighlight(*itemNameRow);
    recordforms::noHighlight(*plasticBinderRadio);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             itemNameRow.get(), imagequyang.get(), plasticBinderIDLabelRow.get(), pcnoviewRow.get(),
             plasticBinderRadio.get(), plasticBinderIDviewRow.get()})
        recordforms::addBottomLine(*row);

    // The tap closure holds a QPointer, so a tap that arrives after the image view is gone does
    // nothing instead of enlarging a dead view.
    imagequyang->configureCell([](formkit::ImageCell* cell) {
        cell->rightButton->hide();
        cell->coverImageView->setUserInteractionEnabled(true);
        QPointer<ui::ImageView> view(cell->coverImageView);
        cell->coverImageView->setOnTap([view] {
            if (view)
                ImageAmplification::shared().showEnlargedImage(view, 0.5);
        });
    });
    showSamplingPhoto();

    // The scan callback may fire after this controller is destroyed; the guard turns that into a
    // no-op.
    QPointer<jieshouViewController> guard(this);
    setupSealRow(*pcnoviewRow, QStringLiteral("接收封签号"), [guard] {
        if (guard)
            guard->openSealScanner();
    });
    setupCountedTextRow(*plasticBinderIDviewRow, QStringLiteral("请输入"));
    plasticBinderIDviewRow->configureCell([](formkit::TextViewCell* cell) { frameTextView(cell->textView); });
    // With no first record this leaves the item name and seal number labels empty.
    fillRowsFromRecord();

    auto rows = formkit::SectionMaker::make({companyNameRow, formNameRow, itemNameRow, imagequyang,
                                             plasticBinderIDLabelRow, pcnoviewRow, plasticBinderRadio,
                                             plasticBinderIDviewRow});
    rows->setFooterViewMaker(cundangsongqianRow);
    // If the group's JSON data follows this option order, an untouched group counts as intact in
    // sealStatus, which falls back to the first entry.
    plasticBinderRadio->configureCell([](formkit::RadioButtonCell* cell) {
        cell->radioGroupView->layoutRadioButtons({kSealIntact, QStringLiteral("否")});
    });
    maker()->appendSections({rows});
}

// With no record, or an empty photo address, the cover image is hidden and imageUrl stays unset.
// Otherwise the address is set and the row refreshed.
void jieshouViewController::showSamplingPhoto() {
    const auto record = firstRecord();
    const QString address = record ? textOf(record->mage) : QString();
    if (address.isEmpty()) {
        imagequyang->cell()->coverImageView->hide();
        return;
    }
    imagequyang->imageUrl = address;
    imagequyang->update();
}

void jieshouViewController::fillRowsFromRecord() {
    const auto record = firstRecord();
    if (!record)
        return;
    itemNameRow->subTitle = record->itemname;
    plasticBinderIDLabelRow->subTitle = record->plasticbinderid;
}

void jieshouViewController::openSealScanner() {
    SampleFormViewController::openSealScanner(new ScanJieShouViewController, *pcnoviewRow);
}

// Uses the selected value, or the first JSON entry's "value" when nothing is selected. Only an
// exact match with kSealIntact gives "True"; an empty group gives "False". Example: nothing
// selected and first value "是" gives "True".
QString jieshouViewController::sealStatus() const {
    formkit::RadioGroupView* group = plasticBinderRadio->cell()->radioGroupView;
    QString chosen = group->selectedValue();
    if (chosen.isEmpty() && !group->radioGroupJSONData.isEmpty())
        chosen = group->radioGroupJSONData.at(0).toObject().value(QStringLiteral("value")).toString();
    return chosen == kSealIntact ? QStringLiteral("True") : QStringLiteral("False");
}

// Returns the first failing message, or an empty string when the form passes. Example: seal "A1",
// radio "否", empty remark gives "备注不可为空".
QString jieshouViewController::stageCheckFailure() {
    if (textOf(pcnoviewRow->text).isEmpty())
        return QStringLiteral("接收封签号不可为空");
    if (sealStatus() == QStringLiteral("False") && textOf(plasticBinderIDviewRow->text).isEmpty())
        return QStringLiteral("备注不可为空");
    return {};
}

SampleOperateValues jieshouViewController::stageValues(const QString& savedAt) const {
    const auto record = firstRecord();
    SampleOperateValues values;
    values.key = samplestage::receiving;
    values.frmnob = firstFrmnob();
    // The seal number comes from the record as sampled, not from the form. The receiving seal
    // typed or scanned here goes in jcplasticbinderid.
    values.plasticbinderid = textOf(record ? record->plasticbinderid : std::nullopt);
    values.samplingreceivetime = savedAt;
    values.samplingreceiveoperator = textOf(User::shared().username());
    values.sealnnotes = textOf(plasticBinderIDviewRow->text);
    values.sealnumberstatus = sealStatus();
    values.jcplasticbinderid = textOf(pcnoviewRow->text);
    return values;
}
