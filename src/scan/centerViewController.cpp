/*
 * Builds the confirmation form from the first looked-up record. buildForm titles and fills the
 * rows, shows the sampling photo, and wires an upload button to a PhotoUploader whose image
 * address becomes the confirmation photo. stageCheckFailure blocks the save until the uploader
 * holds an address. stageValues fills the confirmation fields of the save.
 */
#include "scan/centerViewController.h"

#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "scan/PhotoUploader.h"
#include "scan/RecordForms.h"

#include <QPointer>

using recordforms::textOf;

centerViewController::centerViewController(QWidget* parent)
    : SampledFormViewController(QStringLiteral("样品确认"), parent) {
    imageRow = std::make_shared<formkit::ImageRow>();
    plasticBinderIDviewRow = std::make_shared<formkit::LabelRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    upimageRow = std::make_shared<formkit::ButtonFooter>();
}

centerViewController::~centerViewController() = default;

QString centerViewController::imageurl() const {
    // Before buildForm creates the uploader there is no address, and stageCheckFailure treats that
    // the same as no photo.
    return photo_ ? photo_->imageurl : QString();
}

void centerViewController::buildForm() {
    setupSampledRows();
    plasticBinderIDviewRow->title = QStringLiteral("封  签  号");
    recordforms::addBottomLine(*imageRow);
    recordforms::addBottomLine(*plasticBinderIDviewRow);
    recordforms::noHighlight(*jiangeRow);

    imageRow->title = QStringLiteral("取样图片");
    imageRow->rowHeight = 60;
    photo_ = new PhotoUploader(this, imageRow.get());
    showSamplingPhoto();

    recordforms::styleFooter(*upimageRow, QStringLiteral("上传照片"));
    photo_->setUploadButton(upimageRow->view()->button);
    QPointer<centerViewController> guard(this);
    // The footer is a shared pointer that may outlive the form, so a click after the form is gone
    // does nothing.
    upimageRow->buttonClick = [guard] {
        if (guard)
            guard->photo_->uploadImage();
    };
    // Filling runs after setupSampledRows, which clears the subtitles it would otherwise
    // overwrite.
    fillRowsFromRecord();

    auto rows = formkit::SectionMaker::make({companyNameRow, formNameRow});
    rows->append(sampledRows()).append({imageRow, plasticBinderIDviewRow, jiangeRow});
    auto upload = formkit::SectionMaker::make();
    upload->setFooterViewMaker(upimageRow);
    auto confirm = formkit::SectionMaker::make();
    confirm->setFooterViewMaker(cundangsongqianRow);
    maker()->appendSections({rows, upload, confirm});
}

// The sampling photo shows until a photo is taken here; without one the photo view is hidden.
void centerViewController::showSamplingPhoto() {
    // Only the first record is shown; when there is no record or its mage is empty, the cover
    // image is hidden instead of loading a blank address.
    const auto record = firstRecord();
    const QString address = record ? textOf(record->mage) : QString();
    if (address.isEmpty()) {
        imageRow->cell()->coverImageView->hide();
        return;
    }
    qCDebug(lcSampling) << "图片地址" << address;
    imageRow->imageUrl = address;
    imageRow->update();
}

void centerViewController::fillRowsFromRecord() {
    const auto record = firstRecord();
    if (!record)
        return;
    fillSampledRows(*record);
    plasticBinderIDviewRow->subTitle = textOf(record->plasticbinderid);
}

QString centerViewController::stageCheckFailure() {
    if (imageurl().isEmpty())
        return QStringLiteral("请点击 上传照片");
    return {};
}

SampleOperateValues centerViewController::stageValues(const QString& savedAt) const {
    // The seal number comes from the first record, the companion is the signed-in user, and the
    // confirm time is the save time the caller passes; every other field of the save stays empty.
    const auto record = firstRecord();
    SampleOperateValues values;
    values.key = samplestage::confirmation;
    values.frmnob = firstFrmnob();
    values.plasticbinderid = textOf(record ? record->plasticbinderid : std::nullopt);
    values.accompanyman = textOf(User::shared().username());
    values.confirmstatus = QStringLiteral("TRUE");
    values.confirmtime = savedAt;
    values.mage = imageurl();
    return values;
}
