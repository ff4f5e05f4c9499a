/*
 * Implements the enlarge-on-tap overlay. showEnlargedImage adds a backdrop widget over the key
 * window and puts a copy of the picture on it at the tapped view's place. It then animates the
 * copy to the window's full width while the backdrop fades in. An event filter on the backdrop and
 * the copy turns a release into tapOnBackView, which animates the copy back to the remembered
 * source frame, fades the backdrop out and deletes it. The source frame is kept in one
 * process-wide rectangle; each overlay's widgets, its shown flag and its "closing" property sit in
 * an ImageAmplificationTap owned by the backdrop.
 */
#include "core/ImageAmplification.h"

#include "ui/ImageView.h"
#include "ui/RunLoop.h"
#include "ui/Window.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {

QRectF& oldFrame() {
    static QRectF frame;
    return frame;
}

// The picture at the full width of the backdrop, centred from top to bottom.
QRectF fullWidthFrame(const QSizeF& backdrop, const QSizeF& image) {
    // The height keeps the picture's aspect ratio: a 400x800 backdrop and a 200x100 picture give a
    // 400x200 frame at y 300. A zero image width would divide by zero, and showEnlargedImage
    // returns early in that case.
    const double width = backdrop.width();
    const double height = width * (image.height() / image.width());
    return QRectF(0, (backdrop.height() - height) / 2, width, height);
}

QRectF lerp(const QRectF& from, const QRectF& to, double t) {
    // With t 0 this gives `from` and with t 1 it gives `to`; each coordinate moves linearly in
    // between.
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                  mix(from.height(), to.height()));
}

// Sends a tap on the backdrop (or the picture on it) to the viewer. The backdrop covers the window;
// when a person resizes the window, the picture on show takes the window's new width.
class BackdropTapFilter : public QObject {
public:
    BackdropTapFilter(ImageAmplificationTap* tap) : QObject(tap), tap_(tap) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The copy is refitted only after the grow animation ends and before closing starts, so it
        // does not compete with either animation. Returning false lets the backdrop still handle
        // the resize.
        if (event->type() == QEvent::Resize && watched == tap_->backView && tap_->shown &&
            !tap_->property("closing").toBool() && tap_->imageView) {
            const QSizeF image = tap_->imageView->image().deviceIndependentSize();
            tap_->imageView->setGeometry(fullWidthFrame(tap_->backView->size(), image).toRect());
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            ImageAmplification::shared().tapOnBackView(tap_);
            return true;
        }
        // Press and double click are swallowed so they do not reach the widgets; other events pass
        // on.
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    }

private:
    ImageAmplificationTap* tap_;
};

} // namespace

ImageAmplification& ImageAmplification::shared() {
    static ImageAmplification* instance = new ImageAmplification;
    return *instance;
}

QRectF ImageAmplification::imageOldFrame() {
    return oldFrame();
}

void ImageAmplification::showEnlargedImage(ui::ImageView* imageView, double alpha) {
    if (!imageView || imageView->image().isNull())
        return;
    const QPixmap image = imageView->image();
    const QSizeF imageSize = image.deviceIndependentSize();
    if (imageSize.width() <= 0)
        return;
    ui::Window* window = ui::Window::keyWindow();
    if (!window)
        return;

    auto* backView = new QWidget;
    backView->setObjectName(QStringLiteral("imageAmplificationBackdrop"));
    backView->setAutoFillBackground(true);
    QPalette palette = backView->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(0, 0, 0, std::clamp(alpha, 0.0, 1.0)));
    backView->setPalette(palette);
    // The backdrop starts fully transparent, and the grow animation raises its opacity to 1.
    auto* fade = new QGraphicsOpacityEffect(backView);
    fade->setOpacity(0);
    backView->setGraphicsEffect(fade);

    const QRect from(imageView->mapTo(window, QPoint(0, 0)), imageView->size());
    oldFrame() = from;

    auto* enlarged = new ui::ImageView(backView);
    enlarged->setObjectName(QStringLiteral("imageAmplificationImage"));
    enlarged->setImage(image);
    enlarged->setContentMode(ui::ImageView::ContentMode::AspectFit);
    enlarged->setGeometry(from);
    window->addOverlay(backView);
    backView->show();
    enlarged->show();

    // The tap state, and through it the filter, are children of the backdrop, so deleting the
    // backdrop frees them together with the copy.
    auto* tap = new ImageAmplificationTap(backView);
    tap->backView = backView;
    tap->imageView = enlarged;
    auto* filter = new BackdropTapFilter(tap);
    backView->installEventFilter(filter);
    enlarged->installEventFilter(filter);

    const QRectF to = fullWidthFrame(window->size(), imageSize);
    ui::animate(
        animationSeconds,
        [enlarged, fade, from, to](double t) {
            enlarged->setGeometry(lerp(from, to, t).toRect());
            fade->setOpacity(t);
        },
        [tap] { tap->shown = true; }, backView);
}

void ImageAmplification::tapOnBackView(ImageAmplificationTap* tap) {
    if (!tap || !tap->backView || tap->property("closing").toBool())
        return;
    tap->setProperty("closing", true);
    QPointer<QWidget> backView = tap->backView;
    QPointer<ui::ImageView> imageView = tap->imageView;
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(backView->graphicsEffect());
    // Shrinking starts from the copy's current frame and the backdrop's current opacity rather
    // than from the full-size values.
    const QRectF from = imageView ? QRectF(imageView->geometry()) : QRectF();
    const QRectF to = oldFrame();
    const double startOpacity = fade ? fade->opacity() : 1.0;
    ui::animate(
        animationSeconds,
        [imageView, fade, from, to, startOpacity](double t) {
            if (imageView)
                imageView->setGeometry(lerp(from, to, t).toRect());
            if (fade)
                fade->setOpacity(startOpacity * (1 - t));
        },
        [backView] { ui::RunLoop::post([backView] { delete backView.data(); }, backView); }, backView);
}
