#pragma once

#include "ui/Http.h"
#include "ui/ImagePicker.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace formkit {
class ImageRow;
}
namespace ui {
class Button;
struct HttpReply;
class ViewController;
} // namespace ui

// How one photo form differs in taking and uploading its photo.
struct PhotoUploadOptions {
    bool offersLibrary = false;         // a third action "从相册选取"
    QString noCameraToast;              // shown when there is no camera; empty: a console line only
    bool sendsMobile = false;           // the signed-in user's "mobile" as a second part, when not empty
    bool singleReplyToast = false;      // one toast per reply; a successful upload disables the button
    bool enlargesOnlyWithPhoto = false; // a tap enlarges only a stored, uploaded or record photo
    bool hidesBusyAfterStoring = true;
    bool logsCancel = true;
};

// The photo of a form: taken with the camera (or picked), turned upright, stored as "image.png"
// (JPEG at quality 0.5) in the documents folder, shown in the form's photo row, enlarged on a tap, and
// uploaded to "/main/upload" on a tap of the form's "上传照片" button. `imageurl` holds the address
// of the last successful upload; a new photo clears it and drops an upload of the old one that is
// still running, so its reply can no longer set the old address.
class PhotoUploader : public QObject {
    Q_OBJECT
public:
    static constexpr double jpegQuality = 0.5;
    static QString photoFileName() { return QStringLiteral("image.png"); }

    PhotoUploader(ui::ViewController* screen, formkit::ImageRow* row, PhotoUploadOptions options = {});

    // The "上传照片" button of the form (disabled after a success where the options say so).
    void setUploadButton(ui::Button* button);

    QString filepath; // the photo this screen stored; never cleared
    QString imageurl; // the address of the last uploaded photo
    // The record already carries a photo (its enlargement counts as a photo to show).
    bool recordHasPhoto = false;

    void showPhotoActionSheet();
    void takePhoto();
    void choosePhoto();
    void uploadImage();
    void enlargePhoto();

    // The picker's results (also reachable by tests through the presented picker).
    void didFinishPicking(ui::ImagePicker* picker, const ui::ImagePicker::MediaInfo& info);
    void didCancel(ui::ImagePicker* picker);

private:
    void presentPicker(ui::ImagePicker::SourceType source);
    void handleUploadReply(const ui::HttpReply& reply);
    void dropRunningUpload();
    void uploadSucceeded();
    void uploadFailed(const QString& message);

    QPointer<ui::ViewController> screen_;
    formkit::ImageRow* row_;
    PhotoUploadOptions options_;
    QPointer<ui::Button> uploadButton_;
    ui::HttpHandle upload_; // the upload of the photo stored now, while it runs
    bool uploading_ = false;
};
