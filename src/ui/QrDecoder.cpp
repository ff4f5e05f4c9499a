/*
 * Each worker owns one thread that waits on a condition variable for a single pending-frame slot.
 * submit overwrites the slot, so only the newest frame gets decoded. One mutex guards the slot,
 * the stop flag, the decode count and a generation number. discardPending bumps the generation,
 * which drops any decode already running and any result already queued. The destructor sets the
 * stop flag, wakes the thread and joins it.
 */
#include "ui/QrDecoder.h"

namespace ui {

QList<ScanCodeResult> decodeQrCodes(const QImage& image) {
    QList<ScanCodeResult> found;
    DeviceLibrary* library = deviceLibrary();
    if (image.isNull() || !library)
        return found;
    for (const DecodedCode& code : library->readQrCodes(image))
        found.append({code.text, image, code.format});
    return found;
}

QrDecodeWorker::QrDecodeWorker(QObject* parent) : QObject(parent) {
    qRegisterMetaType<ui::ScanCodeResult>();
    deviceLibrary(); // loaded here, on the main thread, before the first frame needs it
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

void QrDecodeWorker::submit(const CameraFrame& frame) {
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
            // Wakes on stop or on a frame; stop wins even when a frame is waiting.
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            frame = std::move(*pending_);
            pending_.reset();
            // The generation at pickup lets the checks after decoding tell whether a discard came
            // in meanwhile.
            generation = generation_;
        }
        // The decode runs outside the lock, so submitting a frame never waits for it.
        QImage image;
        if (const auto* picture = std::get_if<QImage>(&frame))
            image = *picture;
        else
            image = std::get<CameraFrame>(frame).image();
        const QList<ScanCodeResult> results = decodeQrCodes(image);
        {
            std::lock_guard lock(mutex_);
            // Every finished decode is counted, including empty or discarded ones.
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
