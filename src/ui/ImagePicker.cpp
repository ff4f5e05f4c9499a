/*
 * Runs a full-screen photo picker over one of two sources, chosen at construction. `viewDidLoad`
 * builds either the camera view (preview, shutter, cancel bar) or the library view (title and an
 * embedded file chooser), and `layoutViews` places it again on every resize. A camera capture goes
 * straight to `finishPicking`; a chosen file goes through `chooseFile` and `readImageFile` first,
 * while a chooser rejection or a camera failure goes to `cancel`. `finished_` makes the first of
 * `finishPicking` or `cancel` the only one that acts. The camera runs between `viewDidAppear` and
 * `viewWillDisappear`, and stops at once when the pick ends.
 */
#include "ui/ImagePicker.h"

#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/ImageEncoding.h"
#include "ui/Label.h"
#include "ui/Style.h"

#include <QFileDialog>
#include <QLoggingCategory>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPicker, "brisvane.picker")

namespace ui {

namespace {

// Height of the dark bar under the camera preview, in points.
constexpr int bottomBarHeight = 120;
// Diameter of the shutter button, in points.
constexpr int shutterSize = 70;

// The round white shutter of the camera view.
QPixmap shutterImage() {
    // Drawn at twice the size with pixel ratio 2, so the shutter shows as 70 points and stays
    // sharp on high-density screens.
    QPixmap pixmap(shutterSize * 2, shutterSize * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    // The outer ring is inset by 2 so the 4-wide pen stays inside the pixmap; the inner disc is
    // inset by 8, leaving a gap between them.
    p.drawEllipse(QRectF(2, 2, shutterSize - 4, shutterSize - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8, 8, shutterSize - 16, shutterSize - 16));
    return pixmap;
}

} // namespace

bool ImagePicker::isSourceTypeAvailable(SourceType source) {
    // The library is always offered; the camera only when `Camera` reports one.
    return source == SourceType::photoLibrary || Camera::isAvailable();
}

std::optional<ImagePicker::MediaInfo> ImagePicker::readImageFile(const QString& path) {
    const StoredPicture picture = readStoredPicture(path);
    // A file with no readable picture gives nothing, so `chooseFile` ignores it.
    if (picture.pixels.isNull())
        return std::nullopt;
    MediaInfo info;
    info.originalImage = picture.pixels;
    info.orientation = picture.orientation;
    return info;
}

ImagePicker::ImagePicker(SourceType source, QWidget* parent) : ViewController(parent), source_(source) {
    setObjectName(QStringLiteral("ImagePicker"));
}

ImagePicker::~ImagePicker() = default;

void ImagePicker::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Black behind the camera preview, white behind the library chooser.
    pal.setColor(QPalette::Window, source_ == SourceType::camera ? Qt::black : Qt::white);
    setPalette(pal);
    if (source_ == SourceType::camera)
        buildCameraView();
    else
        buildLibraryView();
    // The first layout happens here; `resizeEvent` repeats it for every later size.
    layoutViews();
}

void ImagePicker::buildCameraView() {
    camera_ = new Camera(this);
    // The preview is held by a QPointer, so `layoutViews` skips it once it is gone.
    preview_ = camera_->preview(this);
    // The camera delivers its pixels unturned, together with the orientation that turns them
    // upright, as a file pick does.
    connect(camera_, &Camera::captured, this, [this](const QImage& image, ImageOrientation orientation) {
        MediaInfo info;
        info.originalImage = image;
        info.orientation = orientation;
        finishPicking(info);
    });
    connect(camera_, &Camera::failed, this, &ImagePicker::cameraFailed);

    bottomBar_ = new QWidget(this);
    bottomBar_->setAutoFillBackground(true);
    QPalette pal = bottomBar_->palette();
    // Alpha 200 of 255 leaves the bar slightly see-through.
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 200));
    bottomBar_->setPalette(pal);

    shutter_ = new Button(bottomBar_);
    shutter_->setObjectName(QStringLiteral("shutterButton"));
    shutter_->setImage(shutterImage());
    shutter_->setFocusRingRadius(shutterSize / 2.0);
    shutter_->setRepeatTapGuardExempt(true);
    shutter_->addTarget(this, &ImagePicker::takePicture);

    cancelButton_ = new Button(bottomBar_);
    cancelButton_->setTitle(QStringLiteral("取消"));
    cancelButton_->setTitleColor(Qt::white);
    cancelButton_->setFont(Style::systemFont(17));
    cancelButton_->addTarget(this, &ImagePicker::cancel);
}

void ImagePicker::buildLibraryView() {
    auto* title = new Label(this);
    title->setObjectName(QStringLiteral("libraryTitle"));
    title->setText(QStringLiteral("照片"));
    title->setFont(Style::boldSystemFont(17));
    title->setAlignment(Qt::AlignCenter);
    // Sized with the width at build time; `layoutViews` sets the real width.
    title->setGeometry(0, 0, width(), 44);
    libraryTitle_ = title;
    chooser_ =
        new QFileDialog(this, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        QStringLiteral("图片 (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    // The Widget flag embeds the dialog in the picker instead of opening a window; a native dialog
    // cannot be embedded, hence the Qt one.
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOption(QFileDialog::DontUseNativeDialog);
    chooser_->setFileMode(QFileDialog::ExistingFile);
    chooser_->setViewMode(QFileDialog::List);
    connect(chooser_, &QFileDialog::fileSelected, this, &ImagePicker::chooseFile);
    // Closing the chooser without a file counts as cancelling the picker.
    connect(chooser_, &QFileDialog::rejected, this, &ImagePicker::cancel);
}

void ImagePicker::layoutViews() {
    const int w = width();
    const int h = height();
    if (source_ == SourceType::photoLibrary) {
        if (libraryTitle_)
            libraryTitle_->setGeometry(0, 0, w, 44);
        if (chooser_)
            chooser_->setGeometry(0, 44, w, h - 44);
        return;
    }
    if (preview_)
        preview_->setGeometry(0, 0, w, h - bottomBarHeight);
    if (bottomBar_) {
        bottomBar_->setGeometry(0, h - bottomBarHeight, w, bottomBarHeight);
        // With the bar at 120 and the shutter at 70, the shutter sits centred at y = 25 − 10 = 15,
        // lifted 10 points from the bar's middle.
        shutter_->setGeometry((w - shutterSize) / 2, (bottomBarHeight - shutterSize) / 2 - 10, shutterSize,
                              shutterSize);
        // The cancel button gets the same 10-point lift: y = 38 − 10 = 28.
        cancelButton_->setGeometry(16, (bottomBarHeight - 44) / 2 - 10, 60, 44);
        // Keeps the bar above the preview, which is a sibling added earlier.
        bottomBar_->raise();
    }
}

void ImagePicker::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    layoutViews();
}

void ImagePicker::viewDidAppear() {
    if (camera_)
        camera_->start();
}

void ImagePicker::viewWillDisappear() {
    if (camera_)
        camera_->stop();
}

void ImagePicker::takePicture() {
    // A shutter tap after the pick ended starts no new capture.
    if (camera_ && !finished_)
        camera_->capture();
}

void ImagePicker::chooseFile(const QString& path) {
    if (const auto info = readImageFile(path))
        finishPicking(*info);
}

void ImagePicker::finishPicking(const MediaInfo& info) {
    if (finished_)
        return;
    // Set before any callback runs, so a later capture, tap or re-entrant call is dropped.
    finished_ = true;
    if (camera_)
        camera_->stop();
    // Without an `onFinishPicking` the picker dismisses itself and the picked image is dropped.
    if (onFinishPicking)
        onFinishPicking(this, info);
    else
        dismiss();
}

void ImagePicker::cancel() {
    if (finished_)
        return;
    finished_ = true;
    if (camera_)
        camera_->stop();
    if (onCancel)
        onCancel(this);
    else
        dismiss();
}

void ImagePicker::cameraFailed(const QString& reason) {
    // A camera that cannot run ends the picker as a cancel, so the caller's no-photo path applies.
    qCWarning(lcPicker) << "camera failed:" << reason;
    // If the pick already ended, this cancel does nothing.
    cancel();
}

} // namespace ui
