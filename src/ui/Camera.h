#pragma once

#include "ui/DeviceLibrary.h"
#include "ui/ImageOrientation.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace ui {

class ImageView;

// The default camera: preview, frames, stills and torch. Where no camera exists a still picture
// can stand in for it (an image a test gives, or one the settings name): the preview shows it,
// every frame and every still is that picture. The settings may name several pictures or a folder;
// then each camera made shows the next one, wrapping around after the last. The real camera lives in the
// device library, loaded when a camera is first asked for, never at launch.
class Camera : public QObject {
    Q_OBJECT
public:
    // A camera the app can use: a real video input, or a stand-in picture. Tests decide it.
    static bool isAvailable();

    // Test hooks: the answer of isAvailable(), and a picture that stands in for any real camera.
    static void setAvailabilityForTesting(std::optional<bool> available);
    static void setStandInForTesting(const QImage& image,
                                     ImageOrientation orientation = ImageOrientation::up);
    static void resetForTesting();

    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    bool isStandIn() const { return !standIn_.isNull(); }
    // The stand-in picture as the lens would see it: upright (stills keep its stored pixels and
    // orientation, like a real camera's).
    QImage standInImage() const;

    // The live picture, made on first call as a child of `parent`.
    QWidget* preview(QWidget* parent);

    // Starting a camera that cannot run reports failed() on a later turn.
    void start();
    void stop();
    bool isActive() const { return active_; }

    bool isTorchSupported() const;
    void setTorchOn(bool on);
    bool isTorchOn() const { return torchOn_; }

    // Takes a still; captured() or failed() follows on a later turn.
    void capture();

signals:
    // Real camera frames, as they arrive (the stand-in sends none; its owner feeds the picture).
    void frameArrived(const ui::CameraFrame& frame);
    void captured(const QImage& image, ui::ImageOrientation orientation);
    void failed(const QString& reason);

private:
    bool makeRealCamera();

    QImage standIn_;
    ImageOrientation standInOrientation_ = ImageOrientation::up;
    std::unique_ptr<CameraDevice> device_;
    QPointer<QWidget> devicePreview_;
    QPointer<ImageView> standInView_;
    bool active_ = false;
    bool torchOn_ = false;
};

} // namespace ui
