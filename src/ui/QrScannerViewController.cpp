#include "ui/QrScannerViewController.h"

#include "ui/Alert.h"
#include "ui/Camera.h"
#include "ui/ImagePicker.h"
#include "ui/Label.h"
#include "ui/ScanWindowView.h"
#include "ui/Style.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <thread>

namespace ui {

namespace {
// How often a stand-in picture is offered to the decoder, like a slow camera.
constexpr double standInFrameInterval = 0.5;
// The code handled last has left the camera's view once this many frames were read without it,
// over at least this long: a blurred frame or two while the phone moves does not count.
constexpr int framesAwayFromView = 3;
constexpr double secondsAwayFromView = 1.5;
} // namespace

QrScannerViewController::QrScannerViewController(QWidget* parent) : ViewController(parent) {}

QrScannerViewController::~QrScannerViewController() {
    stopScan();
    forgetAwaitedAlert(); // a kept alert is deleted with this widget: it must not call back
}

void QrScannerViewController::setStyle(const ScanStyle& style) {
    style_ = style;
    if (windowView_)
        windowView_->setStyle(style_);
}

void QrScannerViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    auto* noCamera = new Label(this);
    noCamera->setText(QStringLiteral("未检测到摄像头"));
    noCamera->setTextColor(Style::white(1, 0.8));
    noCamera->setFont(Style::systemFont(15));
    noCamera->setAlignment(Qt::AlignCenter);
    noCamera->hide();
    noCameraView_ = noCamera;

    windowView_ = new ScanWindowView(this);
    windowView_->setStyle(style_);
    layoutViews();
}

void QrScannerViewController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    layoutViews();
}

void QrScannerViewController::layoutViews() {
    if (preview_)
        preview_->setGeometry(rect());
    if (windowView_) {
        windowView_->setGeometry(rect());
        windowView_->raise();
    }
    if (noCameraView_) {
        const QRectF window = scanRect();
        noCameraView_->setGeometry(QRectF(window.left(), window.bottom() + 16, window.width(), 24).toRect());
    }
}

QRectF QrScannerViewController::scanRect() const {
    return windowView_ ? windowView_->windowRect() : QRectF();
}

Camera* QrScannerViewController::captureSession() const {
    return camera_ && camera_->isActive() ? camera_.data() : nullptr;
}

void QrScannerViewController::setTorchOn(bool on) {
    if (Camera* camera = captureSession())
        camera->setTorchOn(on);
}

void QrScannerViewController::viewDidAppear() {
    startScan();
}

void QrScannerViewController::viewWillDisappear() {
    stopScan();
}

void QrScannerViewController::ensureCamera() {
    if (camera_ || cameraFailed_)
        return;
    if (!Camera::isAvailable()) {
        cameraFailed_ = true;
        noCameraView_->show();
        return;
    }
    camera_ = new Camera(this);
    preview_ = camera_->preview(this);
    preview_->show();
    connect(camera_, &Camera::frameArrived, this, [this](const CameraFrame& frame) {
        if (scanning_ && worker_)
            worker_->submit(frame);
    });
    connect(camera_, &Camera::failed, this, [this](const QString&) {
        cameraFailed_ = true;
        if (preview_)
            preview_->hide();
        noCameraView_->show();
        if (camera_)
            camera_->deleteLater();
    });
    layoutViews();
}

// Runs only while the screen shows: covered, or under its own alert, it reads nothing.
void QrScannerViewController::startScan() {
    if (scanning_ || !isViewLoaded() || !isAppeared() || alertUp())
        return;
    scanning_ = true;
    // What the camera showed when the scan stopped is likely still in front of it.
    for (HeldCode& held : heldCodes_)
        markSeen(held);
    if (!worker_) {
        worker_ = new QrDecodeWorker(this);
        connect(worker_, &QrDecodeWorker::decoded, this, &QrScannerViewController::deliver);
    }
    ensureCamera();
    if (camera_) {
        camera_->start();
        if (camera_->isStandIn()) {
            const QImage picture = camera_->standInImage();
            worker_->submit(picture);
            standInFeed_ = RunLoop::every(
                standInFrameInterval, [this, picture] { worker_->submit(picture); }, this);
        }
    }
    windowView_->startAnimating();
}

void QrScannerViewController::stopScan() {
    if (!scanning_)
        return;
    scanning_ = false;
    if (worker_)
        worker_->discardPending();
    if (standInFeed_)
        RunLoop::cancel(standInFeed_);
    standInFeed_ = 0;
    if (camera_)
        camera_->stop();
    if (windowView_)
        windowView_->stopAnimating();
}

void QrScannerViewController::feedFrame(const QImage& frame) {
    if (scanning_ && worker_)
        worker_->submit(frame);
}

void QrScannerViewController::injectResults(const QList<ScanCodeResult>& results) {
    QPointer<QrScannerViewController> self(this);
    RunLoop::post(
        [self, results] {
            if (self)
                self->deliver(results);
        },
        this);
}

void QrScannerViewController::deliver(const QList<ScanCodeResult>& results) {
    if (!scanning_ || !waitingCodes_.isEmpty())
        return;
    const QList<ScanCodeResult> fresh = withoutCodesStillInView(results);
    if (fresh.isEmpty())
        return; // only what was handled before: keep looking
    stopScan();
    handOver(fresh);
}

QList<ScanCodeResult> QrScannerViewController::withoutCodesStillInView(const QList<ScanCodeResult>& results) {
    QList<ScanCodeResult> fresh;
    for (const ScanCodeResult& result : results) {
        auto held = std::find_if(heldCodes_.begin(), heldCodes_.end(),
                                 [&](const HeldCode& h) { return result.text && *result.text == h.text; });
        if (held == heldCodes_.end() || leftView(*held))
            fresh.append(result); // new, or shown again on purpose
        else
            markSeen(*held);
    }
    return fresh;
}

void QrScannerViewController::holdBack(const QString& code) {
    heldCodes_.removeIf([this, &code](const HeldCode& held) { return held.text == code || leftView(held); });
    HeldCode held{code, 0, {}};
    markSeen(held);
    heldCodes_.append(held);
}

void QrScannerViewController::markSeen(HeldCode& held) const {
    held.seenFrame = worker_ ? worker_->decodedCount() : 0;
    held.seenAt = RunLoop::now();
}

bool QrScannerViewController::leftView(const HeldCode& held) const {
    if (!worker_)
        return false;
    // The frame that shows the code again has been counted already.
    const int framesWithout = worker_->decodedCount() - held.seenFrame - 1;
    const double secondsWithout = held.seenAt.msecsTo(RunLoop::now()) / 1000.0;
    return framesWithout >= framesAwayFromView && secondsWithout >= secondsAwayFromView;
}

void QrScannerViewController::handOver(const QList<ScanCodeResult>& results) {
    QList<ScanCodeResult> readable;
    for (const ScanCodeResult& result : results) {
        if (result.text)
            readable.append(result);
    }
    if (readable.isEmpty()) {
        QPointer<QrScannerViewController> self(this);
        scanResultWithArray(results);
        if (self)
            goOn();
        return;
    }
    waitingCodes_ = readable;
    goOn();
}

// Hands out the waiting codes one after the other, each held back from the moment it is handled,
// and scans again once they are done. While an alert of this screen shows, everything waits for it
// to close; a code that covered or closed the screen drops the rest.
void QrScannerViewController::goOn() {
    QPointer<QrScannerViewController> self(this);
    while (isOnTop()) {
        if (Alert* alert = alertUp()) {
            goOnWhenClosed(alert);
            return;
        }
        if (waitingCodes_.isEmpty()) {
            if (awaitedAnswers_ == 0)
                startScan();
            return;
        }
        stopScan(); // an alert's button may have started it again
        const ScanCodeResult code = waitingCodes_.takeFirst();
        holdBack(*code.text);
        scanResultWithArray({code});
        if (!self)
            return;
    }
    waitingCodes_.clear();
}

// Goes on the turn after the alert has closed, once its button's action has run.
void QrScannerViewController::goOnWhenClosed(Alert* alert) {
    if (awaitedAlert_ == alert)
        return;
    awaitedAlert_ = alert;
    connect(alert, &Alert::closed, this, &QrScannerViewController::alertClosed);
    connect(alert, &QObject::destroyed, this, &QrScannerViewController::alertClosed);
}

void QrScannerViewController::alertClosed() {
    forgetAwaitedAlert();
    RunLoop::post([this] { goOn(); }, this);
}

void QrScannerViewController::forgetAwaitedAlert() {
    if (awaitedAlert_)
        disconnect(awaitedAlert_, nullptr, this, nullptr);
    awaitedAlert_ = nullptr;
}

void QrScannerViewController::awaitAnswer() {
    ++awaitedAnswers_;
}

void QrScannerViewController::answerHandled() {
    if (awaitedAnswers_ > 0)
        --awaitedAnswers_;
    goOn();
}

Alert* QrScannerViewController::alertUp() const {
    Window* window = viewWindow();
    if (!window)
        return nullptr;
    const auto alerts = window->findChildren<Alert*>(Qt::FindDirectChildrenOnly);
    const auto up = std::find_if(alerts.begin(), alerts.end(), [this](const Alert* alert) {
        return alert->presenter() == this && (alert->isShowing() || alert->isQueued());
    });
    return up == alerts.end() ? nullptr : *up;
}

void QrScannerViewController::scanResultWithArray(const QList<ScanCodeResult>&) {}

void QrScannerViewController::openPhotoAlbum() {
    auto* picker = new ImagePicker(ImagePicker::SourceType::photoLibrary);
    QPointer<QrScannerViewController> self(this);
    picker->onFinishPicking = [self](ImagePicker* p, const ImagePicker::MediaInfo& info) {
        p->dismiss();
        if (self)
            self->readAlbumImage(info.originalImage);
    };
    picker->onCancel = [](ImagePicker* p) { p->dismiss(); };
    present(picker);
}

void QrScannerViewController::readAlbumImage(const QImage& image) {
    if (readingAlbum_)
        return;
    readingAlbum_ = true;
    QPointer<QrScannerViewController> self(this);
    std::thread([self, image] {
        const QList<ScanCodeResult> results = decodeQrCodes(image);
        // From the decoding thread: the copied guard, not the screen, travels with the task.
        RunLoop::postDetached([self, results] {
            if (!self)
                return;
            self->readingAlbum_ = false;
            if (results.isEmpty()) {
                Toast::show(self, QStringLiteral("未识别到二维码"));
                return;
            }
            self->stopScan();
            self->handOver(results);
        });
    }).detach();
}

} // namespace ui
