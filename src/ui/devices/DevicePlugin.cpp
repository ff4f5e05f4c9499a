/*
 * Implements the device library over Qt Multimedia, ZXing and libqrencode, with no state kept
 * between calls. The camera calls check for any video input and wrap the default one in a
 * MultimediaCamera. Reading turns the picture into 8-bit gray and passes it to ZXing as a
 * luminance view. Writing returns either a QR module grid or a black-and-white Code 128 image.
 */
#include "ui/devices/DevicePlugin.h"

#include "ui/devices/MultimediaCamera.h"

#include <QMediaDevices>
#include <QStringDecoder>

// Results give their text as UTF-8 (ZX_USE_UTF8, set on the ZXing target).
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <qrencode.h>

namespace {

// Decoding the whole buffer without state sets the error flag on any malformed sequence. The
// decoded string is thrown away.
bool isUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

std::optional<QString> textOf(const ZXing::Result& result) {
    // Binary payloads and text that is not valid UTF-8 come back with no text, so the caller still
    // gets the code and its format.
    if (result.contentType() == ZXing::ContentType::Binary)
        return std::nullopt;
    const std::string text = result.text();
    if (!isUtf8(text))
        return std::nullopt;
    return QString::fromStdString(text);
}

} // namespace

bool DevicePlugin::hasCamera() {
    return !QMediaDevices::videoInputs().isEmpty();
}

std::unique_ptr<ui::CameraDevice> DevicePlugin::openCamera() {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    return std::make_unique<MultimediaCamera>(device);
}

QList<ui::DecodedCode> DevicePlugin::readQrCodes(const QImage& image) {
    QList<ui::DecodedCode> found;
    if (image.isNull())
        return found;
    // A grayscale image is used as it is. Other formats are converted into a copy, which lives
    // until ZXing has read it.
    const QImage gray = image.format() == QImage::Format_Grayscale8
                            ? image
                            : image.convertToFormat(QImage::Format_Grayscale8);
    // The stride comes from bytesPerLine because QImage pads each scan line to a multiple of four
    // bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid())
            found.append({textOf(result), QString::fromStdString(ZXing::ToString(result.format()))});
    }
    return found;
}

QImage DevicePlugin::qrModules(const QByteArray& utf8) {
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_H), &QRcode_free);
    if (!code)
        return {};
    const int modules = code->width;
    QImage image(modules, modules, QImage::Format_Grayscale8);
    for (int y = 0; y < modules; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < modules; ++x)
            line[x] = (code->data[y * modules + x] & 1) ? 0 : 255;
    }
    return image;
}

QImage DevicePlugin::code128(const QString& text, QSize size) {
    if (size.isEmpty())
        return {};
    ZXing::BitMatrix bars;
    // ZXing throws for text it cannot encode, and the catch turns that into a null image.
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
