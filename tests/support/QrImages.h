#pragma once

#include <qrencode.h>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>

namespace test {

// A QR code of `data` (8-bit mode, any bytes) drawn black on white, `module` pixels per module,
// with a four-module quiet zone.
inline QImage drawQr(QRcode* code, int module);

inline QImage qrImage(const QByteArray& data, int module = 6) {
    return drawQr(QRcode_encodeData(int(data.size()),
                                    reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                    QR_ECLEVEL_L),
                  module);
}

// A text code in the densest modes the text allows (long upper-case texts fit in alphanumeric mode).
inline QImage qrTextImage(const QString& text, int module = 6) {
    return drawQr(QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), module);
}

inline QImage drawQr(QRcode* code, int module) {
    if (!code)
        return {};
    const int side = (code->width + 8) * module;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                p.fillRect((x + 4) * module, (y + 4) * module, module, module, Qt::black);
    p.end();
    QRcode_free(code);
    return image;
}

// `code` drawn at `at` on a grey camera-sized frame.
inline QImage cameraFrame(const QImage& code, QPoint at, QSize size = QSize(1280, 720)) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(QColor(110, 120, 130));
    QPainter p(&frame);
    p.drawImage(at, code);
    return frame;
}

// `codes` drawn side by side, left to right, on a grey camera-sized frame.
inline QImage cameraFrame(const QList<QImage>& codes, QSize size = QSize(1280, 720)) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(QColor(110, 120, 130));
    QPainter p(&frame);
    int x = 80;
    for (const QImage& code : codes) {
        p.drawImage(x, 120, code);
        x += code.width() + 80;
    }
    return frame;
}

} // namespace test
