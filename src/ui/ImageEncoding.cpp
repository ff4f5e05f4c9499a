#include "ui/ImageEncoding.h"

#include <QBuffer>
#include <QImageWriter>

namespace ui {

QByteArray jpegData(const QImage& image, double quality) {
    if (image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(int(std::clamp(quality, 0.0, 1.0) * 100));
    if (!writer.write(image))
        return {};
    return data;
}

} // namespace ui
