/*
 * Wraps one QCamera in a capture session together with a still-image capture, and adds a video
 * sink once a preview is requested. Camera and capture errors go to onFailed, and stills go to
 * onCaptured. Each frame from the sink is painted by the preview and passed to onFrame as a
 * CameraFrame, which converts to a QImage only when called. The destructor calls stop, which turns
 * the torch off before stopping the camera.
 */
#include "ui/devices/MultimediaCamera.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QVideoFrame>
#include <QWidget>

Q_LOGGING_CATEGORY(lcCameraDevice, "brisvane.camera")

// Paints the newest camera frame, filling the widget (the picture is cropped, not stretched).
class VideoPreview : public QWidget {
public:
    // Opaque painting is allowed because paintEvent fills the whole rectangle black before
    // drawing.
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
        // Scaling by expanding covers the widget, and centring crops the overflow. For example, a
        // 1280×720 frame in a 375×812 widget becomes about 1443.6×812 and is drawn from x ≈
        // −534.3.
        const QSizeF size =
            QSizeF(frame_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                            size.height());
        frame_.paint(&p, target, QVideoFrame::PaintOptions{});
    }

private:
    QVideoFrame frame_;
};

MultimediaCamera::MultimediaCamera(const QCameraDevice& device) : camera_(device) {
    session_.setCamera(&camera_);
    session_.setImageCapture(&imageCapture_);
    connect(&camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        qCWarning(lcCameraDevice) << "camera error:" << text;
        // Callbacks may be unset, so each one is tested before it is called.
        if (onFailed)
            onFailed(text);
    });
    connect(&imageCapture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& image) {
        if (onCaptured)
            onCaptured(image);
    });
    connect(&imageCapture_, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& text) {
                if (onFailed)
                    onFailed(text);
            });
}

MultimediaCamera::~MultimediaCamera() {
    stop();
}

QWidget* MultimediaCamera::preview(QWidget* parent) {
    // The widget is built on the first call and belongs to that call's parent. Later calls return
    // the same widget whatever parent they pass.
    if (!preview_) {
        preview_ = new VideoPreview(parent);
        sink_ = new QVideoSink(this);
        session_.setVideoSink(sink_);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // Because preview_ is a QPointer, frames still reach onFrame after the preview's
            // parent has deleted the widget.
            if (preview_)
                preview_->setFrame(frame);
            if (onFrame)
                onFrame(ui::CameraFrame{[frame] { return frame.toImage(); }});
        });
    }
    return preview_;
}

void MultimediaCamera::start() {
    camera_.start();
}

void MultimediaCamera::stop() {
    if (camera_.torchMode() != QCamera::TorchOff)
        camera_.setTorchMode(QCamera::TorchOff);
    camera_.stop();
}

bool MultimediaCamera::isTorchSupported() const {
    return camera_.isTorchModeSupported(QCamera::TorchOn);
}

void MultimediaCamera::setTorchOn(bool on) {
    if (isTorchSupported())
        camera_.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
}

bool MultimediaCamera::capture() {
    // Returns false when the capture is not ready. Otherwise the still or the error arrives later,
    // through onCaptured or onFailed.
    if (!imageCapture_.isReadyForCapture())
        return false;
    imageCapture_.capture();
    return true;
}
