#pragma once

#include "ui/DeviceLibrary.h"

#include <QObject>

// The device library: the camera on Qt Multimedia, QR codes read with ZXing and written with
// libqrencode, Code 128 bar codes written with ZXing.
class DevicePlugin : public QObject, public ui::DeviceLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrisvaneDeviceLibrary_iid)
    Q_INTERFACES(ui::DeviceLibrary)
public:
    bool hasCamera() override;
    std::unique_ptr<ui::CameraDevice> openCamera() override;
    QList<ui::DecodedCode> readQrCodes(const QImage& image) override;
    QImage qrModules(const QByteArray& utf8) override;
    QImage code128(const QString& text, QSize size) override;
};
