/*
 * Renders code pictures through the device library. The QR module bitmap it returns is painted
 * here at whole-pixel module size, while the barcode is drawn by the library itself. Without a
 * library both give a null image.
 */
#include "app/settings/CodeImages.h"

#include "ui/DeviceLibrary.h"

#include <QPainter>

namespace {

// White modules kept on each side, so the dark modules never touch the picture's edge.
constexpr int kQuietModules = 2;

} // namespace

QImage makeQrImage(const QString& text, int side, const QImage& logo, QSize logoSize) {
    ui::DeviceLibrary* library = ui::deviceLibrary();
    if (!library || side <= 0)
        return {};
    const QImage code = library->qrModules(text.toUtf8());
    if (code.isNull())
        return {};
    const int modules = code.width();
    // Example: a 25-module code in a 300 square gets 300 / 29 = 10 pixels per module, and the
    // 250-pixel code is centred at offset 25.
    const int moduleSize = side / (modules + 2 * kQuietModules);
    if (moduleSize <= 0)
        return {};
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int origin = (side - modules * moduleSize) / 2;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code.constScanLine(y)[x] == 0)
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
    ui::DeviceLibrary* library = ui::deviceLibrary();
    return library ? library->code128(text, size) : QImage();
}
