#pragma once

#include "ui/ImageOrientation.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui {

// JPEG data of an image at a compression quality of 0..1 (0.5 for uploaded photos); empty when the
// image gives no data.
QByteArray jpegData(const QImage& image, double quality);

// A picture file as stored: its pixels, not turned, and the orientation that turns them upright
// (from the file's EXIF data; up when it has none). The pixels are null when the file holds no
// readable picture.
struct StoredPicture {
    QImage pixels;
    ImageOrientation orientation = ImageOrientation::up;
};
StoredPicture readStoredPicture(const QString& path);

// The pixels turned upright (orientation up, scale 1). An upright photo, or one that cannot be
// turned, comes back as it was, without a copy.
QImage uprightImage(const QImage& pixels, ImageOrientation orientation);

} // namespace ui
