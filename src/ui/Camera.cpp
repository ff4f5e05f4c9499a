#include "ui/Camera.h"

#include "ui/Config.h"
#include "ui/ImageView.h"
#include "ui/RunLoop.h"

#include <QImageReader>

namespace ui {

namespace {

struct TestState {
    std::optional<bool> available;
    QImage standIn;
    ImageOrientation orientation = ImageOrientation::up;
};

TestState& testState() {
    static TestState state;
    return state;
}

// The picture the settings name for machines without a camera ("[camera] stand_in_image").
QImage configuredStandIn() {
    const QString path = Config::shared().value(QStringLiteral("camera/stand_in_image"));
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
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
    return hasRealCamera() || !configuredStandIn().isNull();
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
}

Camera::Camera(QObject* parent) : QObject(parent) {
    if (!testState().standIn.isNull()) {
        standIn_ = testState().standIn;
        standInOrientation_ = testState().orientation;
    } else if (!testState().available && !hasRealCamera()) {
        standIn_ = configuredStandIn();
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
            standInView_->setImage(QPixmap::fromImage(standIn_));
        }
        return standInView_;
    }
    if (!devicePreview_) {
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
    if (!makeRealCamera()) {
        QPointer<Camera> self(this);
        RunLoop::post([self] {
            if (self)
                emit self->failed(QStringLiteral("no camera"));
        });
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

void Camera::setTorchOn(bool on) {
    torchOn_ = on;
    if (isTorchSupported())
        device_->setTorchOn(on);
}

void Camera::capture() {
    QPointer<Camera> self(this);
    if (isStandIn()) {
        RunLoop::post([self] {
            if (self)
                emit self->captured(self->standIn_, self->standInOrientation_);
        });
        return;
    }
    if (!active_ || !device_ || !device_->capture()) {
        RunLoop::post([self] {
            if (self)
                emit self->failed(QStringLiteral("camera not ready"));
        });
    }
}

} // namespace ui
