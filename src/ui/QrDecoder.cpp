#include "ui/QrDecoder.h"

// Text of results as UTF-8 (std::string).
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QStringDecoder>

namespace ui {

namespace {

bool isUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

std::optional<QString> textOf(const ZXing::Result& result) {
    if (result.contentType() == ZXing::ContentType::Binary)
        return std::nullopt;
    const std::string text = result.text();
    if (!isUtf8(text))
        return std::nullopt;
    return QString::fromStdString(text);
}

} // namespace

QList<ScanCodeResult> decodeQrCodes(const QImage& image) {
    QList<ScanCodeResult> found;
    if (image.isNull())
        return found;
    const QImage gray = image.format() == QImage::Format_Grayscale8
                            ? image
                            : image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        found.append({textOf(result), image, QString::fromStdString(ZXing::ToString(result.format()))});
    }
    return found;
}

QrDecodeWorker::QrDecodeWorker(QObject* parent) : QObject(parent) {
    qRegisterMetaType<ui::ScanCodeResult>();
    thread_ = std::thread([this] { run(); });
}

QrDecodeWorker::~QrDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void QrDecodeWorker::submit(const QImage& frame) {
    put(frame);
}

void QrDecodeWorker::submit(const QVideoFrame& frame) {
    put(frame);
}

void QrDecodeWorker::put(Frame frame) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(frame);
    }
    wake_.notify_one();
}

void QrDecodeWorker::discardPending() {
    std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
}

int QrDecodeWorker::decodedCount() const {
    std::lock_guard lock(mutex_);
    return decodedCount_;
}

void QrDecodeWorker::run() {
    for (;;) {
        Frame frame;
        quint64 generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            frame = std::move(*pending_);
            pending_.reset();
            generation = generation_;
        }
        QImage image;
        if (const auto* picture = std::get_if<QImage>(&frame))
            image = *picture;
        else
            image = std::get<QVideoFrame>(frame).toImage();
        const QList<ScanCodeResult> results = decodeQrCodes(image);
        {
            std::lock_guard lock(mutex_);
            ++decodedCount_;
            if (stopping_ || generation != generation_ || results.isEmpty())
                continue;
        }
        // Queued to the main thread; dropped there when a discard came in between.
        QMetaObject::invokeMethod(
            this,
            [this, results, generation] {
                {
                    std::lock_guard lock(mutex_);
                    if (generation != generation_)
                        return;
                }
                emit decoded(results);
            },
            Qt::QueuedConnection);
    }
}

} // namespace ui
