#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

namespace test {

// Photos as cameras store them: pixels that may lie on their side or mirrored, and an EXIF
// orientation (1..8) that says how to show them upright.

// An upright photo whose quarters are coloured red (top left), green (top right), blue (bottom
// left) and yellow (bottom right), so that a turn or a mirror shows in quarterColours().
inline QImage quarteredPhoto(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    QPainter p(&photo);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, size.width() - w, h, Qt::green);
    p.fillRect(0, h, w, size.height() - h, Qt::blue);
    p.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return photo;
}

// The quarters' colours in reading order, one letter each (R, G, B, Y; ? for none of them):
// "RGBY" for an upright quarteredPhoto().
inline QString quarterColours(const QImage& image) {
    const struct {
        QChar letter;
        QColor colour;
    } known[] = {{'R', Qt::red}, {'G', Qt::green}, {'B', Qt::blue}, {'Y', Qt::yellow}};
    QString letters;
    for (const QPointF& at :
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QColor seen = image.pixelColor(int(at.x() * image.width()), int(at.y() * image.height()));
        QChar letter = '?';
        for (const auto& k : known) {
            const int distance = std::abs(seen.red() - k.colour.red()) +
                                 std::abs(seen.green() - k.colour.green()) +
                                 std::abs(seen.blue() - k.colour.blue());
            if (distance < 150)
                letter = k.letter;
        }
        letters.append(letter);
    }
    return letters;
}

// The pixels a camera stores for `upright` with EXIF orientation `exif`, read off the EXIF
// definition: where the stored first row and first column appear when the photo is shown.
//   1 top/left  2 top/right  3 bottom/right  4 bottom/left
//   5 left/top  6 right/top  7 right/bottom  8 left/bottom
inline QImage storedPixels(const QImage& upright, int exif) {
    const bool sideways = exif >= 5;
    const bool rowAtFar = exif == 3 || exif == 4 || exif == 6 || exif == 7;    // bottom or right
    const bool columnAtFar = exif == 2 || exif == 3 || exif == 7 || exif == 8; // right or bottom
    const int w = upright.width();
    const int h = upright.height();
    QImage stored(sideways ? QSize(h, w) : QSize(w, h), upright.format());
    for (int sy = 0; sy < stored.height(); ++sy) {
        for (int sx = 0; sx < stored.width(); ++sx) {
            int ux, uy;
            if (!sideways) {
                ux = columnAtFar ? w - 1 - sx : sx;
                uy = rowAtFar ? h - 1 - sy : sy;
            } else {
                ux = rowAtFar ? w - 1 - sy : sy;
                uy = columnAtFar ? h - 1 - sx : sx;
            }
            stored.setPixel(sx, sy, upright.pixel(ux, uy));
        }
    }
    return stored;
}

// JPEG data of `pixels` carrying the EXIF orientation `exif`: an APP1 block, as cameras write it,
// right after the start-of-image marker.
inline QByteArray jpegWithOrientation(const QImage& pixels, int exif) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(95);
    if (!writer.write(pixels))
        return {};
    const char app1[] = {
        '\xFF', '\xE1', 0,   34,              // APP1, 34 bytes with this length
        'E',    'x',    'i', 'f', 0, 0,       // EXIF header
        'M',    'M',    0,   42,  0, 0, 0, 8, // big-endian TIFF header, first directory at 8
        0,      1,                            // one entry:
        0x01,   0x12,   0,   3,   0, 0, 0, 1, 0, char(exif), 0, 0, // orientation, SHORT, count 1, value
        0,      0,      0,   0};                                   // no next directory
    jpeg.insert(2, app1, sizeof app1);
    return jpeg;
}

} // namespace test
