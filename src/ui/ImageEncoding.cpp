#include "ui/ImageEncoding.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

namespace ui {

namespace {

// Qt reads the EXIF orientation as the transformation that shows the picture upright:
// 2 mirror, 3 rotate 180, 4 flip, 5 flip and rotate 90 (transpose), 6 rotate 90,
// 7 mirror and rotate 90 (transverse), 8 rotate 270.
ImageOrientation orientationOf(QImageIOHandler::Transformations transformation) {
    using T = QImageIOHandler::Transformation;
    switch (int(transformation)) {
    case T::TransformationMirror:
        return ImageOrientation::upMirrored;
    case T::TransformationRotate180:
        return ImageOrientation::down;
    case T::TransformationFlip:
        return ImageOrientation::downMirrored;
    case T::TransformationFlipAndRotate90:
        return ImageOrientation::leftMirrored;
    case T::TransformationRotate90:
        return ImageOrientation::right;
    case T::TransformationMirrorAndRotate90:
        return ImageOrientation::rightMirrored;
    case T::TransformationRotate270:
        return ImageOrientation::left;
    default:
        return ImageOrientation::up;
    }
}

// The turn that shows the stored pixels upright; QImage::transformed moves the result back
// into view, so only the linear part matters.
QTransform uprightTurn(ImageOrientation orientation) {
    using O = ImageOrientation;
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

StoredPicture readStoredPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    StoredPicture picture;
    picture.pixels = reader.read();
    if (!picture.pixels.isNull())
        picture.orientation = orientationOf(reader.transformation());
    return picture;
}

QImage uprightImage(const QImage& pixels, ImageOrientation orientation) {
    if (orientation == ImageOrientation::up || pixels.isNull())
        return pixels;
    QImage upright = pixels.transformed(uprightTurn(orientation), Qt::FastTransformation);
    if (upright.isNull())
        return pixels;
    upright.setDevicePixelRatio(1.0);
    return upright;
}

} // namespace ui
