#include "app/settings/CodeImages.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <qrencode.h>

#include <memory>

namespace {

constexpr int kQuietModules = 2;

} // namespace

QImage makeQrImage(const QString& text, int side, const QImage& logo, QSize logoSize) {
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_H), &QRcode_free);
    if (!code || side <= 0)
        return {};
    const int modules = code->width;
    const int moduleSize = side / (modules + 2 * kQuietModules);
    if (moduleSize <= 0)
        return {};
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int origin = (side - modules * moduleSize) / 2;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1)
                painter.fillRect(origin + x * moduleSize, origin + y * moduleSize, moduleSize, moduleSize,
                                 Qt::black);
    if (!logo.isNull()) {
        const QRect logoRect((side - logoSize.width()) / 2, (side - logoSize.height()) / 2, logoSize.width(),
                             logoSize.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(logoRect, logo);
    }
    return image;
}

QImage makeCode128Image(const QString& text, QSize size) {
    if (size.isEmpty())
        return {};
    ZXing::BitMatrix bars;
    try {
        bars = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128)
                   .setMargin(10)
                   .encode(text.toStdWString(), size.width(), size.height());
    } catch (const std::exception&) {
        return {};
    }
    QImage image(bars.width(), bars.height(), QImage::Format_RGB32);
    for (int y = 0; y < bars.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bars.width(); ++x)
            line[x] = bars.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return image;
}
