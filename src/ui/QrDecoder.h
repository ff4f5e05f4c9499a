#pragma once

#include "ui/DeviceLibrary.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace ui {

// One code read from a picture: its text (none when the code carries bytes that are no text), the
// picture it was read from, and its type ("QRCode").
struct ScanCodeResult {
    std::optional<QString> text;
    QImage image;
    QString codeType;
};

// Every QR code in `image`, in reading order. An image without a code (or a device library that
// cannot be loaded) gives an empty list.
QList<ScanCodeResult> decodeQrCodes(const QImage& image);

// Decodes camera frames on a worker thread. Only the newest frame waits: a frame that arrives while
// another is being decoded replaces the waiting one, so the window never waits for a decode and old
// frames are never read. Results come back on the main thread through decoded().
class QrDecodeWorker : public QObject {
    Q_OBJECT
public:
    explicit QrDecodeWorker(QObject* parent = nullptr);
    ~QrDecodeWorker() override;

    void submit(const QImage& frame);
    void submit(const CameraFrame& frame);
    // Forgets the waiting frame; results of frames submitted before are not delivered.
    void discardPending();

    int decodedCount() const; // frames read so far (any result)

signals:
    // Codes found in one frame (only frames with at least one code are reported).
    void decoded(const QList<ui::ScanCodeResult>& results);

private:
    using Frame = std::variant<QImage, CameraFrame>;
    void run();
    void put(Frame frame);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Frame> pending_;
    quint64 generation_ = 0;
    int decodedCount_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::ScanCodeResult)
