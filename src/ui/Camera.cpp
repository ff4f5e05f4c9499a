#include "ui/Camera.h"

#include "ui/Config.h"
#include "ui/ImageView.h"
#include "ui/RunLoop.h"

#include <QCamera>
#include <QImageCapture>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QVideoSink>

Q_LOGGING_CATEGORY(lcCamera, "brisvane.camera")

namespace ui {

// Paints the newest camera frame, filling the widget (the picture is cropped, not stretched).
class VideoPreview : public QWidget {
public:
    explicit VideoPreview(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void setFrame(const QVideoFrame& frame) {
        frame_ = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (!frame_.isValid())
            return;
        const QSizeF size =
            QSizeF(frame_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                            size.height());
        frame_.paint(&p, target, QVideoFrame::PaintOptions{});
    }

private:
    QVideoFrame frame_;
};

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
    return !QMediaDevices::videoInputs().isEmpty();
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
    if (camera_)
        return true;
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return false;
    session_ = new QMediaCaptureSession(this);
    camera_ = new QCamera(device, this);
    imageCapture_ = new QImageCapture(this);
    session_->setCamera(camera_);
    session_->setImageCapture(imageCapture_);
    connect(camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        qCWarning(lcCamera) << "camera error:" << text;
        emit failed(text);
    });
    connect(imageCapture_, &QImageCapture::imageCaptured, this,
            [this](int, const QImage& image) { emit captured(image, ImageOrientation::up); });
    connect(imageCapture_, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& text) { emit failed(text); });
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
    if (!videoPreview_) {
        videoPreview_ = new VideoPreview(parent);
        if (makeRealCamera()) {
            sink_ = new QVideoSink(this);
            session_->setVideoSink(sink_);
            connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
                if (videoPreview_)
                    videoPreview_->setFrame(frame);
                emit frameArrived(frame);
            });
        }
    }
    return videoPreview_;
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
    camera_->start();
}

void Camera::stop() {
    if (!active_)
        return;
    active_ = false;
    if (camera_) {
        if (torchOn_)
            camera_->setTorchMode(QCamera::TorchOff);
        camera_->stop();
    }
    torchOn_ = false;
}

bool Camera::isTorchSupported() const {
    return camera_ && camera_->isTorchModeSupported(QCamera::TorchOn);
}

void Camera::setTorchOn(bool on) {
    torchOn_ = on;
    if (isTorchSupported())
        camera_->setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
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
    if (!active_ || !imageCapture_ || !imageCapture_->isReadyForCapture()) {
        RunLoop::post([self] {
            if (self)
                emit self->failed(QStringLiteral("camera not ready"));
        });
        return;
    }
    imageCapture_->capture();
}

} // namespace ui
