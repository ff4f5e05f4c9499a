#pragma once

#include "ui/QrDecoder.h"
#include "ui/RunLoop.h"
#include "ui/ScanStyle.h"
#include "ui/ViewController.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

namespace ui {

class Alert;
class Camera;
class ScanWindowView;

// The QR scanner screen that scanner screens derive from: the camera preview under a scan window
// with a sweeping line, a torch switch, a photo-album action, and a result hook.
//
// Scanning starts in the appear step and stops when the screen disappears; a screen covered by
// another one, or under an alert of its own, decodes nothing. Frames are decoded on a worker thread
// (newest frame only). The first frame that holds a code stops the scan; its codes that carry text
// go to scanResultWithArray() one at a time, in order. A code that puts up an alert holds the codes
// after it until that alert has closed. Once a code has covered or closed the screen, the rest of
// the scan is dropped: those codes were never handled, so one still in view is read afresh when the
// screen shows again. A frame whose codes carry no text goes to the hook as it is. Once the scan has
// been handled, scanning goes on while the screen still shows, after its alert (if one is up) has
// closed and any answer awaited (awaitAnswer()) has come. A picture picked from the album is read
// the same way; one without a code shows "未识别到二维码".
//
// A code once handled is not taken again while the camera still sees it, also when scanning starts
// again after an alert's button or on coming back to the screen: scanning goes on past it until it
// has been out of the camera's view for a moment (frames read without it for a second and a half)
// and is shown again.
class QrScannerViewController : public ViewController {
    Q_OBJECT
public:
    explicit QrScannerViewController(QWidget* parent = nullptr);
    ~QrScannerViewController() override;

    ScanStyle& style() { return style_; }
    const ScanStyle& style() const { return style_; }
    void setStyle(const ScanStyle& style);

    // The running camera, or null when none runs (no camera, or not scanning).
    Camera* captureSession() const;
    void setTorchOn(bool on);
    // Offers the photo album; a picked picture is read for codes.
    void openPhotoAlbum();

    bool isScanning() const { return scanning_; }
    void startScan();
    void stopScan();

    // The scan window in view coordinates.
    QRectF scanRect() const;
    ScanWindowView* scanWindowView() const { return windowView_; }

    // Test hooks: a frame as the camera would deliver it (read by the worker), and a result list
    // as if the decoder had produced it (delivered on a later turn while scanning).
    void feedFrame(const QImage& frame);
    void injectResults(const QList<ScanCodeResult>& results);
    QrDecodeWorker* decodeWorker() const { return worker_; }

protected:
    // The codes of one scan, in order.
    virtual void scanResultWithArray(const QList<ScanCodeResult>& results);
    // A hook that hands a code to a server: scanning waits for the answer. Call answerHandled() once
    // for each awaitAnswer(), after the answer has been shown.
    void awaitAnswer();
    void answerHandled();

    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Codes handled already, each with the frames read and the time when the camera last showed it.
    struct HeldCode {
        QString text;
        int seenFrame = 0;
        QDateTime seenAt;
    };

    void layoutViews();
    void deliver(const QList<ScanCodeResult>& results);
    void handOver(const QList<ScanCodeResult>& results);
    void goOn();
    void goOnWhenClosed(Alert* alert);
    void alertClosed();
    void forgetAwaitedAlert();
    QList<ScanCodeResult> withoutCodesStillInView(const QList<ScanCodeResult>& results);
    void holdBack(const QString& code);
    bool leftView(const HeldCode& held) const;
    void markSeen(HeldCode& held) const;
    Alert* alertUp() const;
    void readAlbumImage(const QImage& image);
    void ensureCamera();

    ScanStyle style_;
    QPointer<Camera> camera_;
    bool cameraFailed_ = false;
    QPointer<QWidget> preview_;
    QWidget* noCameraView_ = nullptr;
    ScanWindowView* windowView_ = nullptr;
    QrDecodeWorker* worker_ = nullptr;
    bool scanning_ = false;
    bool readingAlbum_ = false;
    RunLoop::TimerId standInFeed_ = 0;
    QList<HeldCode> heldCodes_;          // handled already
    QList<ScanCodeResult> waitingCodes_; // the rest of the scan being handled
    QPointer<Alert> awaitedAlert_;       // scanning goes on when it closes
    int awaitedAnswers_ = 0;             // see awaitAnswer()
};

} // namespace ui
