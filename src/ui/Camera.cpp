#include "ui/Camera.h"

#include "ui/Config.h"
#include "ui/ImageEncoding.h"
#include "ui/ImageView.h"
#include "ui/RunLoop.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace ui {

namespace {

// Shared by every Camera. When `available` is set, it alone answers isAvailable(). A non-null
// `standIn` takes precedence over both the device and the settings in the constructor.
struct TestState {
    std::optional<bool> available;
    QImage standIn;
    ImageOrientation orientation = ImageOrientation::up;
};

TestState& testState() {
    static TestState state;
    return state;
}

// How many cameras have taken a configured stand-in picture: the next one takes the next picture.
qsizetype& standInTurn() {
    static qsizetype turn = 0;
    return turn;
}

// Builds one "*.ext" filter for each format Qt can read, and keeps only readable files, sorted by
// name.
QStringList picturesIn(const QString& folder) {
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters.append(QStringLiteral("*.") + QString::fromLatin1(format));
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

// The pictures the settings name for machines without a camera ("[camera] stand_in_image"): one
// picture, several separated by commas (in that order), or a folder (its pictures in name order).
QStringList configuredStandInPaths() {
    const QString value = Config::shared().value(QStringLiteral("camera/stand_in_image")).trimmed();
    if (value.isEmpty())
        return {};
    // A value that names an existing path is used whole, even if it contains commas. Otherwise it
    // is split, so "a.jpg, shots" gives a.jpg followed by the pictures in the folder shots.
    const QStringList entries = QFileInfo::exists(value) ? QStringList{value} : value.split(QLatin1Char(','));
    QStringList paths;
    for (const QString& entry : entries) {
        const QString path = entry.trimmed();
        if (QFileInfo(path).isDir())
            paths.append(picturesIn(path));
        else if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

// The next configured picture that can be read, taken (`take`) or only looked at; each camera takes
// the next one, wrapping around after the last. A photo file brings the orientation it was stored
// with, as a real camera reports it.
StoredPicture nextConfiguredStandIn(bool take) {
    const QStringList paths = configuredStandInPaths();
    // Tries each path at most once, starting at the current turn and skipping unreadable files.
    // Example: with 3 paths, turn 2 and path 2 unreadable, the next try gives turn 3, which reads
    // index 0; taking it sets the turn to 1. An empty list skips the loop, so the modulo never
    // divides by zero.
    for (qsizetype tried = 0; tried < paths.size(); ++tried) {
        const qsizetype turn = standInTurn() + tried;
        StoredPicture picture = readStoredPicture(paths.at(turn % paths.size()));
        if (picture.pixels.isNull())
            continue;
        if (take)
            standInTurn() = (turn + 1) % paths.size();
        return picture;
    }
    return {};
}

bool hasRealCamera() {
    DeviceLibrary* library = deviceLibrary();
    return library && library->hasCamera();
}

} // namespace

bool Camera::isAvailable() {
    if (testState().available)
        return *testState().available;
    if (!testState().standIn.isNull())
        return true;
    // Passing false reads the pictures without advancing the turn, so checking availability does
    // not use up a picture.
    return hasRealCamera() || !nextConfiguredStandIn(false).pixels.isNull();
}

QImage Camera::standInImage() const {
    return uprightImage(standIn_, standInOrientation_);
}

void Camera::setAvailabilityForTesting(std::optional<bool> available) {
    testState().available = available;
}

void Camera::setStandInForTesting(const QImage& image, ImageOrientation orientation) {
    testState().standIn = image;
    testState().orientation = orientation;
}

void Camera::resetForTesting() {
    testState() = TestState{};
    standInTurn() = 0;
}

Camera::Camera(QObject* parent) : QObject(parent) {
    if (!testState().standIn.isNull()) {
        standIn_ = testState().standIn;
        standInOrientation_ = testState().orientation;
    } else if (!testState().available && !hasRealCamera()) {
        const StoredPicture picture = nextConfiguredStandIn(true);
        standIn_ = picture.pixels;
        standInOrientation_ = picture.orientation;
    }
}

Camera::~Camera() {
    stop();
}

bool Camera::makeRealCamera() {
    if (device_)
        return true;
    DeviceLibrary* library = deviceLibrary();
    if (!library)
        return false;
    device_ = library->openCamera();
    if (!device_)
        return false;
    // Each callback holds a QPointer, so it emits nothing once this Camera is gone. Stills from
    // the device are always reported as up.
    QPointer<Camera> self(this);
    device_->onFailed = [self](const QString& text) {
        if (self)
            emit self->failed(text);
    };
    device_->onCaptured = [self](const QImage& image) {
        if (self)
            emit self->captured(image, ImageOrientation::up);
    };
    device_->onFrame = [self](const CameraFrame& frame) {
        if (self)
            emit self->frameArrived(frame);
    };
    return true;
}

QWidget* Camera::preview(QWidget* parent) {
    if (isStandIn()) {
        if (!standInView_) {
            standInView_ = new ImageView(parent);
            standInView_->setContentMode(ImageView::ContentMode::AspectFill);
            standInView_->setClipsToBounds(true);
            standInView_->setImage(QPixmap::fromImage(standInImage()));
        }
        return standInView_;
    }
    if (!devicePreview_) {
        // When the device cannot be opened, an empty widget becomes the preview, and later calls
        // return that widget while it exists.
        if (makeRealCamera())
            devicePreview_ = device_->preview(parent);
        else
            devicePreview_ = new QWidget(parent);
    }
    return devicePreview_;
}

void Camera::start() {
    if (active_)
        return;
    if (isStandIn()) {
        active_ = true;
        return;
    }
    // `active_` stays false here, so a later start() tries to open the device again.
    if (!makeRealCamera()) {
        QPointer<Camera> self(this);
        RunLoop::post(
            [self] {
                if (self)
                    emit self->failed(QStringLiteral("no camera"));
            },
            this);
        return;
    }
    active_ = true;
    device_->start();
}

void Camera::stop() {
    if (!active_)
        return;
    active_ = false;
    if (device_)
        device_->stop();
    torchOn_ = false;
}

bool Camera::isTorchSupported() const {
    return device_ && device_->isTorchSupported();
}

// The requested state is recorded even without torch support, and stop() clears it.
void Camera::setTorchOn(bool on) {
    torchOn_ = on;
    if (isTorchSupported())
        device_->setTorchOn(on);
}

void Camera::capture() {
    QPointer<Camera> self(this);
    if (isStandIn()) {
        RunLoop::post(
            [self] {
                if (self)
                    emit self->captured(self->standIn_, self->standInOrientation_);
            },
            this);
        return;
    }
    // Fails when the camera was never started, has no device, or the device refuses the capture.
    // On success the result arrives through onCaptured.
    if (!active_ || !device_ || !device_->capture()) {
        RunLoop::post(
            [self] {
                if (self)
                    emit self->failed(QStringLiteral("camera not ready"));
            },
            this);
    }
}

} // namespace ui
