/*
 * Shows one pixmap in a widget with a content mode, optional rounded corners and clipping, and a
 * background fill. `imageNamed` turns a picture name into a resource pixmap: it tries scale
 * variants and other extensions in two resource folders and sets the pixel ratio, so that
 * `sizeHint` and `imageRect` work in points. `paintEvent` fills the rounded outline, then draws
 * the image into the rectangle that `imageRect` works out for the mode. The widget lets mouse
 * events pass through until a tap action or interaction is enabled; then a left press released
 * inside the bounds calls the tap action.
 */
#include "ui/ImageView.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

// A picture named with its suffix is read by that format's decoder alone: left to detect the
// format, Qt loads every image format plugin to ask each whether it can read the file.
QImage readPicture(const QString& path) {
    // The suffix is lowercased; a name without one gives an empty format.
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toLower();
    QImageReader reader(path, format);
    // Only a name with no suffix falls back to format detection.
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // Mouse events pass through to the widget below until interaction is enabled.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPixmap ImageView::imageNamed(const QString& name) {
    if (name.isEmpty())
        return {};
    // "x" finds x, x.png, x@2x.png, x@3x.png, x.jpg; "x.png" also finds x@2x.png and x@3x.png;
    // "x.jpg" also finds x.png (a picture kept as PNG needs no JPEG decoder to show).
    QString stem = name;
    QString extension = QStringLiteral(".png");
    // Example: "icon.png" leaves the stem "icon" with the extension ".png"; a name with none of
    // these suffixes keeps the whole name as its stem and tries ".png" first.
    for (const QString& known : {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".JPG")}) {
        if (name.endsWith(known)) {
            stem = name.chopped(known.size());
            extension = known;
        }
    }
    // The resource root is searched fully before the images folder.
    for (const QString& folder : {QStringLiteral(":/"), QStringLiteral(":/images/")}) {
        const QString base = folder + stem;
        const QList<std::pair<QString, qreal>> candidates{{folder + name, 1},
                                                          {base + extension, 1},
                                                          {base + "@2x" + extension, 2},
                                                          {base + "@3x" + extension, 3},
                                                          {base + ".jpg", 1},
                                                          {base + ".JPG", 1},
                                                          {base + ".png", 1}};
        for (const auto& [path, ratio] : candidates) {
            if (!QFile::exists(path))
                continue;
            QPixmap image = QPixmap::fromImage(readPicture(path));
            // A file that exists but does not decode is skipped, and the search goes on.
            if (image.isNull())
                continue;
            // The ratio makes a 100-pixel @2x picture measure 50 points.
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    return {};
}

void ImageView::setImage(const QPixmap& image) {
    image_ = image;
    // The size hint follows the image, so the layout is told it changed.
    updateGeometry();
    update();
}

void ImageView::setImageNamed(const QString& name) {
    setImage(imageNamed(name));
}

void ImageView::setContentMode(ContentMode mode) {
    mode_ = mode;
    update();
}

void ImageView::setCornerRadius(double radius) {
    // A negative radius is treated as square corners.
    radius_ = std::max(0.0, radius);
    update();
}

void ImageView::setClipsToBounds(bool clips) {
    clips_ = clips;
    update();
}

void ImageView::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

void ImageView::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void ImageView::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
    // Setting a tap action turns interaction on; clearing it leaves interaction as it was.
    if (onTap_)
        setUserInteractionEnabled(true);
}

QSize ImageView::sizeHint() const {
    if (image_.isNull())
        return QSize(0, 0);
    // Pixels divided by the pixel ratio: the natural size in points.
    return (QSizeF(image_.size()) / image_.devicePixelRatio()).toSize();
}

QRectF ImageView::imageRect() const {
    const QRectF bounds(rect());
    const QSizeF natural = QSizeF(image_.size()) / image_.devicePixelRatio();
    // With no image, or in ScaleToFill, the image stretches over the whole bounds.
    if (natural.isEmpty() || mode_ == ContentMode::ScaleToFill)
        return bounds;
    QSizeF size = natural;
    if (mode_ == ContentMode::AspectFit)
        size = natural.scaled(bounds.size(), Qt::KeepAspectRatio);
    else if (mode_ == ContentMode::AspectFill)
        size = natural.scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    // Centred in the bounds. Example: a 200×100 image in a 100×100 view fits as 100×50 at y 25, or
    // fills as 200×100 at x −50; any other mode keeps the natural size.
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), radius_, radius_);
    // Clipping only when asked for or when corners are rounded.
    if (clips_ || radius_ > 0)
        p.setClipPath(outline);
    // An invalid or fully transparent background is not painted.
    if (background_.isValid() && background_.alpha() > 0)
        p.fillPath(outline, background_);
    if (!image_.isNull())
        p.drawPixmap(imageRect(), image_, QRectF(image_.rect()));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a tap.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the bounds cancels the tap.
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // The tap runs after the press state is reset, so the action may change or hide the view.
    if (tapped && onTap_)
        onTap_();
}

} // namespace ui
