/*
 * Draws the dimming around a clear square scan window, the window's outline and four corner marks.
 * While a repeating run-loop timer advances a progress value, it also draws a line sweeping down
 * the window. windowRect() gives the geometry both for painting and for callers.
 */
#include "ui/ScanWindowView.h"

#include "ui/ImageView.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {
constexpr double frameInterval = 1.0 / 30;
constexpr double cornerLength = 18;
constexpr double cornerWidth = 4;
} // namespace

ScanWindowView::ScanWindowView(QWidget* parent) : QWidget(parent) {
    // Mouse events pass to the widgets beneath, so the overlay never blocks them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyle(style_);
}

ScanWindowView::~ScanWindowView() {
    stopAnimating();
}

void ScanWindowView::setStyle(const ScanStyle& style) {
    style_ = style;
    line_ = ImageView::imageNamed(style.animationImage);
    update();
}

QRectF ScanWindowView::windowRect() const {
    // With width 375, height 667 and the default style, side is 255 and the centre is at 289.5,
    // giving (60, 162, 255, 255). Views narrower than twice the offset get side 0.
    const double side = std::max(0.0, width() - 2 * style_.xScanRetangleOffset);
    const double centreY = height() / 2.0 - style_.centerUpOffset;
    return {style_.xScanRetangleOffset, centreY - side / 2, side, side};
}

void ScanWindowView::startAnimating() {
    if (timer_)
        return;
    timer_ = RunLoop::every(
        frameInterval,
        [this] {
            // The progress wraps to 0 past 1, so the sweep restarts from the top. progress_ is
            // kept across stop and start.
            progress_ += frameInterval / sweepSeconds;
            if (progress_ > 1)
                progress_ = 0;
            update();
        },
        this);
}

void ScanWindowView::stopAnimating() {
    if (timer_)
        RunLoop::cancel(timer_);
    timer_ = 0;
}

void ScanWindowView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF window = windowRect();

    QPainterPath dim;
    dim.addRect(rect());
    dim.addRect(window);
    // Odd-even filling leaves the window, which is covered twice, unpainted.
    dim.setFillRule(Qt::OddEvenFill);
    p.fillPath(dim, style_.notRecoginitonArea);

    p.setPen(QPen(style_.colorRetangleLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);

    p.setPen(Qt::NoPen);
    p.setBrush(style_.colorAngle);
    const double l = cornerLength;
    const double w = cornerWidth;
    const QPointF corners[] = {window.topLeft(), window.topRight(), window.bottomLeft(),
                               window.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        // Right-hand corners shift the horizontal bar left by its length, and bottom corners shift
        // it up by its width. The vertical bar moves the other way round, so each mark sits inside
        // the window.
        const double x = (i % 2 == 0) ? corners[i].x() : corners[i].x() - l;
        const double y = (i < 2) ? corners[i].y() : corners[i].y() - w;
        const double vx = (i % 2 == 0) ? corners[i].x() : corners[i].x() - w;
        const double vy = (i < 2) ? corners[i].y() : corners[i].y() - l;
        p.drawRect(QRectF(x, y, l, w));
        p.drawRect(QRectF(vx, vy, w, l));
    }

    if (isAnimating() && !line_.isNull()) {
        const double lineHeight = 6;
        const double y = window.top() + progress_ * (window.height() - lineHeight);
        p.drawPixmap(QRectF(window.left() + 4, y, window.width() - 8, lineHeight), line_,
                     QRectF(line_.rect()));
    }
}

} // namespace ui
