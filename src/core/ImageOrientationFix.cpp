#include "core/ImageOrientationFix.h"

#include <QTransform>

namespace {

// The turn that shows the stored pixels upright; QImage::transformed moves the result back
// into view, so only the linear part matters.
QTransform uprightTurn(ui::ImageOrientation orientation) {
    using O = ui::ImageOrientation;
    switch (orientation) {
    case O::up:
        return {};
    case O::upMirrored:
        return {-1, 0, 0, 1, 0, 0};
    case O::down:
        return {-1, 0, 0, -1, 0, 0};
    case O::downMirrored:
        return {1, 0, 0, -1, 0, 0};
    case O::right: // stored on its side: turn a quarter clockwise
        return {0, 1, -1, 0, 0, 0};
    case O::left: // a quarter anticlockwise
        return {0, -1, 1, 0, 0, 0};
    case O::leftMirrored: // transpose
        return {0, 1, 1, 0, 0, 0};
    case O::rightMirrored: // transverse
        return {0, -1, -1, 0, 0, 0};
    }
    return {};
}

} // namespace

QImage fixedOrientation(const QImage& image, ui::ImageOrientation orientation) {
    if (orientation == ui::ImageOrientation::up || image.isNull())
        return image;
    QImage upright = image.transformed(uprightTurn(orientation), Qt::FastTransformation);
    if (upright.isNull())
        return image;
    upright.setDevicePixelRatio(1.0);
    return upright;
}
