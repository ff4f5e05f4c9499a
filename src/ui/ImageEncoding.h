#pragma once

#include <QByteArray>
#include <QImage>

namespace ui {

// JPEG data of an image at a compression quality of 0..1 (0.5 for uploaded photos); empty when the
// image gives no data.
QByteArray jpegData(const QImage& image, double quality);

} // namespace ui
