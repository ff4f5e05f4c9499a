/*
 * Adds photo taking and uploading to one ImageRow of a screen. The row's right button opens an
 * action sheet with a camera entry, plus a library entry when offersLibrary is set. The picked
 * photo is turned upright, saved as a JPEG in the documents folder and shown in the row.
 * uploadImage posts the saved file as multipart to baseURL() + "/main/upload" and keeps the
 * returned httpurl in imageurl. A newly saved photo clears imageurl and drops any running upload,
 * so imageurl only ever belongs to the photo in filepath.
 */
#include "scan/PhotoUploader.h"

#include "core/ApiRequest.h"
#include "core/AppResponse.h"
#include "core/ImageAmplification.h"
#include "core/ImageOrientationFix.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ImageRow.h"
#include "scan/ImageResutdata.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Files.h"
#include "ui/Http.h"
#include "ui/ImageEncoding.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPhoto, "brisvane.photo")

namespace {
const QString uploadPath = QStringLiteral("/main/upload");
const QString failedText = QStringLiteral("上传失败!");
const QString succeededText = QStringLiteral("图片上传成功!");
} // namespace

PhotoUploader::PhotoUploader(ui::ViewController* screen, formkit::ImageRow* row, PhotoUploadOptions options)
    : QObject(screen), screen_(screen), row_(row), options_(std::move(options)) {
    row_->setOnRightButtonClick([this] { showPhotoActionSheet(); });
    if (ui::ImageView* view = row_->cell()->coverImageView) {
        view->setUserInteractionEnabled(true);
        view->setOnTap([this] { enlargePhoto(); });
    }
    if (ui::Button* camera = row_->cell()->rightButton)
        camera->setImage(ui::ImageView::imageNamed(QStringLiteral("xiangji2.png")));
}

void PhotoUploader::setUploadButton(ui::Button* button) {
    // The button is used only when singleReplyToast is set, and it may stay null.
    uploadButton_ = button;
}

void PhotoUploader::showPhotoActionSheet() {
    auto* sheet = new ui::Alert(QStringLiteral("拍照记录"), QString(), ui::Alert::Style::ActionSheet);
    sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    QPointer<PhotoUploader> self(this);
    sheet->addAction(QStringLiteral("拍照"), ui::Alert::ActionStyle::Default, [self] {
        if (self)
            self->takePhoto();
    });
    if (options_.offersLibrary)
        sheet->addAction(QStringLiteral("从相册选取"), ui::Alert::ActionStyle::Default, [self] {
            if (self)
                self->choosePhoto();
        });
    sheet->present(screen_);
}

void PhotoUploader::takePhoto() {
    // With no camera there is only a debug log, plus a toast when noCameraToast is not empty.
    if (!ui::ImagePicker::isSourceTypeAvailable(ui::ImagePicker::SourceType::camera)) {
        qCDebug(lcPhoto) << "模拟其中无法打开照相机,请在真机中使用";
        if (!options_.noCameraToast.isEmpty())
            showToast(screen_, options_.noCameraToast);
        return;
    }
    presentPicker(ui::ImagePicker::SourceType::camera);
}

void PhotoUploader::choosePhoto() {
    presentPicker(ui::ImagePicker::SourceType::photoLibrary);
}

void PhotoUploader::presentPicker(ui::ImagePicker::SourceType source) {
    if (!screen_)
        return;
    auto* picker = new ui::ImagePicker(source);
    QPointer<PhotoUploader> self(this);
    // The handlers hold a QPointer, so the picker still dismisses itself if the uploader is gone.
    picker->onFinishPicking = [self](ui::ImagePicker* p, const ui::ImagePicker::MediaInfo& info) {
        if (self)
            self->didFinishPicking(p, info);
        else
            p->dismiss();
    };
    picker->onCancel = [self](ui::ImagePicker* p) {
        if (self)
            self->didCancel(p);
        else
            p->dismiss();
    };
    screen_->present(picker);
}

void PhotoUploader::didFinishPicking(ui::ImagePicker* picker, const ui::ImagePicker::MediaInfo& info) {
    if (info.mediaType != QStringLiteral("public.image")) {
        // Non-image media is not saved; the busy toast is hidden when the option asks for it.
        if (options_.hidesBusyAfterStoring)
            hideToastActivity(screen_);
        return;
    }
    // The photo is stored and shown upright: its stored pixels alone may lie on their side.
    const QImage upright = fixedOrientation(info.originalImage, info.orientation);
    const QByteArray jpeg = ui::jpegData(upright, jpegQuality);
    const QString folder = ui::Files::documentsPath();
    QString error;
    // A folder failure is only logged; the write below reports whether saving actually failed.
    if (!ui::Files::makePath(folder, &error))
        qCWarning(lcPhoto) << "SAVE FAULT= " << error;
    const QString path = folder + QLatin1Char('/') + photoFileName();
    const ui::Files::WriteResult written =
        jpeg.isEmpty() ? ui::Files::WriteResult{false, QStringLiteral("no image data")}
                       : ui::Files::write(path, jpeg);

    // The row shows the picker's edited image when there is one, while the saved file is the
    // upright original.
    const QPixmap shown = QPixmap::fromImage(info.editedImage.value_or(upright));
    QPointer<PhotoUploader> self(this);
    const bool stored = bool(written);
    if (stored) {
        filepath = path;
        // Cancelling the old upload keeps its late reply from setting imageurl for the new photo.
        dropRunningUpload();
        imageurl.clear(); // the last upload was of another photo
        // Re-enables the button that uploadSucceeded greyed out, since the new photo has not been
        // uploaded yet.
        if (options_.singleReplyToast && uploadButton_) {
            uploadButton_->setEnabled(true);
            uploadButton_->setBackgroundColor(ui::Style::buttonBlueColor());
        }
        row_->cell()->coverImageView->show();
    } else {
        qCWarning(lcPhoto) << "SAVE FAULT= " << written.error;
    }
    // The row is updated, or the failure toast is shown, only after the picker has closed.
    picker->dismiss(true, [self, stored, shown] {
        if (!self)
            return;
        if (!stored) {
            showToast(self->screen_, QStringLiteral("照片保存失败"));
            return;
        }
        // Kept in the row too, so a refresh of the row shows the new photo.
        self->row_->coverImage = shown;
        // Clearing imageUrl makes the row show coverImage instead of an earlier address.
        self->row_->imageUrl.reset();
        self->row_->cell()->coverImageView->setImage(shown);
    });
    if (options_.hidesBusyAfterStoring)
        hideToastActivity(screen_);
}

void PhotoUploader::didCancel(ui::ImagePicker* picker) {
    if (options_.logsCancel)
        qCDebug(lcPhoto) << "我取消了";
    picker->dismiss();
}

void PhotoUploader::enlargePhoto() {
    ui::ImageView* view = row_->cell()->coverImageView;
    if (!view)
        return;
    // With this option on and no saved, uploaded or record photo, a tap does nothing.
    if (options_.enlargesOnlyWithPhoto && filepath.isEmpty() && imageurl.isEmpty() && !recordHasPhoto)
        return;
    ImageAmplification::shared().showEnlargedImage(view, 1.0);
}

void PhotoUploader::uploadImage() {
    ui::ImageView* view = row_->cell()->coverImageView;
    // Uploading needs both a saved file and a visible thumbnail.
    if (filepath.isEmpty() || !view || view->isHidden()) {
        showToast(screen_, QStringLiteral("请先拍照，再点击上传"));
        return;
    }
    const auto content = ui::Files::read(filepath);
    if (!content) {
        qCWarning(lcPhoto) << "upload: the photo file cannot be read";
        showToast(screen_, failedText);
        return;
    }
    QList<ui::HttpPart> parts{
        ui::HttpPart::file(QStringLiteral("file"), photoFileName(), QStringLiteral("image/*"), *content)};
    const QString mobile = User::shared().mobile().value_or(QString());
    // The mobile part is added only when the option is on and the user has a mobile.
    if (options_.sendsMobile && !mobile.isEmpty())
        parts.append(ui::HttpPart::text(QStringLiteral("mobile"), mobile));
    showToastActivity(screen_);
    upload_.cancel(); // a second tap on the same photo: one reply is enough
    uploading_ = true;
    // The reply handler captures this, and the request is given this as its last argument.
    upload_ = ui::Http::postMultipart(
        QUrl(baseURL() + uploadPath), parts, [this](const ui::HttpReply& reply) { handleUploadReply(reply); },
        {}, this);
}

void PhotoUploader::dropRunningUpload() {
    // Does nothing when idle; otherwise it also hides the busy toast that uploadImage showed.
    if (!uploading_)
        return;
    upload_.cancel();
    uploading_ = false;
    hideToastActivity(screen_);
}

void PhotoUploader::handleUploadReply(const ui::HttpReply& reply) {
    // Clears the flag and the busy toast first, so every exit below leaves neither behind.
    uploading_ = false;
    hideToastActivity(screen_);
    // A transport error and a body that does not parse both show "上传失败!".
    const auto body = reply.transportError ? std::nullopt : parseJsonBody(reply.body);
    if (!body) {
        showToast(screen_, failedText);
        return;
    }
    if (options_.singleReplyToast)
        qCDebug(lcPhoto) << "=== 上传图片返回原始数据: " << reply.body;
    const auto envelope = body->isObject() ? AppResponse::parse(body->toObject()) : std::nullopt;
    if (!envelope) {
        showToast(screen_, QStringLiteral("返回数据错误!"));
        return;
    }
    const auto record = convertJSONToImageResutdata(envelope->json);
    if (!record) {
        showToast(screen_, QStringLiteral("数据错误!"));
        return;
    }
    const QString address = record->httpurl.value_or(QString());
    // E.g. code 1 with an empty httpurl shows "上传失败!", code 0 with msg "x" shows "x", and code 0
    // with no msg shows "上传失败!".
    if (envelope->code != 1 || address.isEmpty()) {
        const QString message = envelope->code != 1 ? envelope->msg.value_or(QString()) : QString();
        uploadFailed(message.isEmpty() ? failedText : message);
        return;
    }
    // imageurl is set only here, after a reply with code 1 and a non-empty address.
    imageurl = address;
    if (options_.singleReplyToast)
        qCDebug(lcPhoto) << "=== 上传图片返回地址: " << imageurl;
    uploadSucceeded();
}

void PhotoUploader::uploadSucceeded() {
    showToast(screen_, succeededText);
    // Greys out the button so the same photo is not uploaded again; a new photo enables it once
    // more.
    if (options_.singleReplyToast && uploadButton_) {
        uploadButton_->setEnabled(false);
        uploadButton_->setBackgroundColor(ui::Style::lightGray());
    }
}

void PhotoUploader::uploadFailed(const QString& message) {
    showToast(screen_, message);
}
