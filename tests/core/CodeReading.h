#pragma once

#include <QImage>
#include <QString>

#include <ZXing/ReadBarcode.h>

// The text a code picture carries, read back with ZXing; empty when it does not read.
inline QString readCode(const QImage& picture, ZXing::BarcodeFormat format) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    const auto result =
        ZXing::ReadBarcode(ZXing::ImageView(gray.constBits(), gray.width(), gray.height(),
                                            ZXing::ImageFormat::Lum, int(gray.bytesPerLine())),
                           hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}
