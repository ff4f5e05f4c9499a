/*
 * Declares the Qt Multimedia camera. The session links the camera and the still capture, and gains
 * the sink when a preview is made. The sink and the preview are both created on the first preview
 * call.
 */
#pragma once

#include "ui/DeviceLibrary.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QObject>
#include <QPointer>
#include <QVideoSink>

class VideoPreview;

// The device's camera through Qt Multimedia: frames to a preview and to onFrame, stills, torch.
class MultimediaCamera : public QObject, public ui::CameraDevice {
public:
    explicit MultimediaCamera(const QCameraDevice& device);
    ~MultimediaCamera() override;

    QWidget* preview(QWidget* parent) override;
    void start() override;
    void stop() override;
    bool isTorchSupported() const override;
    void setTorchOn(bool on) override;
    bool capture() override;

private:
    QMediaCaptureSession session_;
    QCamera camera_;
    QImageCapture imageCapture_;
    QVideoSink* sink_ = nullptr;
    // Becomes null if the preview's parent deletes the widget.
    QPointer<VideoPreview> preview_;
};
