#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace ui {

// A camera frame; its picture is made when asked, on any thread.
struct CameraFrame {
    std::function<QImage()> image;
};

// A real camera of the device library. Its callbacks come on the main thread.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // The live picture, made on first call as a child of `parent`.
    virtual QWidget* preview(QWidget* parent) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isTorchSupported() const = 0;
    virtual void setTorchOn(bool on) = 0;
    // Takes a still (onCaptured or onFailed follows); false when the camera is not ready.
    virtual bool capture() = 0;

    std::function<void(const CameraFrame&)> onFrame;
    std::function<void(const QImage&)> onCaptured;
    std::function<void(const QString&)> onFailed;
};

// A code read from a picture: its text (none when it carries bytes that are no text) and its type.
struct DecodedCode {
    std::optional<QString> text;
    QString format;
};

// The camera, the code reader and the code writers: a library of its own, loaded on first use, so
// that a start of the app maps none of the multimedia and barcode libraries.
class DeviceLibrary {
public:
    virtual ~DeviceLibrary() = default;

    virtual bool hasCamera() = 0;
    // The default camera, or null when there is none.
    virtual std::unique_ptr<CameraDevice> openCamera() = 0;
    // Every QR code in `image`, in reading order. Safe on any thread.
    virtual QList<DecodedCode> readQrCodes(const QImage& image) = 0;
    // The modules of a QR code of `utf8` (error correction level H), one black or white pixel each,
    // without the quiet zone; null when the text does not fit.
    virtual QImage qrModules(const QByteArray& utf8) = 0;
    // A Code 128 bar code of `text` drawn at `size` with a margin; null when it cannot be drawn.
    virtual QImage code128(const QString& text, QSize size) = 0;
};

// The library, loaded on the first call (from beside the app); null when it cannot be loaded.
DeviceLibrary* deviceLibrary();

} // namespace ui

#define BrisvaneDeviceLibrary_iid "com.brisvane.DeviceLibrary/1"
Q_DECLARE_INTERFACE(ui::DeviceLibrary, BrisvaneDeviceLibrary_iid)
