/*
 * Draws a twelve-spoke spinner. A run-loop timer advances step_ every 1/12 s, and paintEvent fades
 * each spoke by how far it trails step_, giving one turn per second. The timer id doubles as the
 * animating flag.
 */
#include "ui/ActivityIndicator.h"

#include "ui/Style.h"

#include <QPainter>

namespace ui {
namespace {
constexpr int spokes = 12;
constexpr double turnSeconds = 1.0;
} // namespace

ActivityIndicator::ActivityIndicator(Size size, QWidget* parent)
    : QWidget(parent), size_(size), color_(Style::systemGray()) {
    // Mouse events pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
    hide();
}

ActivityIndicator::~ActivityIndicator() {
    // The tick closure captures this, so the timer must not outlive the widget.
    if (timer_)
        RunLoop::cancel(timer_);
}

QSize ActivityIndicator::sizeHint() const {
    return size_ == Size::Large ? QSize(37, 37) : QSize(20, 20);
}

void ActivityIndicator::startAnimating() {
    if (timer_)
        return;
    show();
    timer_ = RunLoop::every(
        turnSeconds / spokes,
        [this] {
            step_ = (step_ + 1) % spokes;
            update();
        },
        this);
}

void ActivityIndicator::stopAnimating() {
    if (timer_)
        RunLoop::cancel(timer_);
    // isAnimating tests for a nonzero id, so the id is reset even when no timer was running.
    timer_ = 0;
    if (hidesWhenStopped_)
        hide();
}

void ActivityIndicator::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    setVisible(!hides || isAnimating());
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    const double inner = side * 0.22;
    const double outer = side * 0.48;
    for (int i = 0; i < spokes; ++i) {
        QColor c = color_;
        // Example: step_ 3, i 5 gives age 10 and alpha 0.375; the spoke at step_ is opaque.
        const int age = (step_ - i + spokes) % spokes;
        c.setAlphaF(float(1.0 - 0.75 * age / spokes));
        // Large (37) gives width about 3.08; small (20) gives about 1.67.
        p.setPen(QPen(c, std::max(1.5, side / 12), Qt::SolidLine, Qt::RoundCap));
        p.save();
        p.rotate(360.0 * i / spokes);
        p.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        p.restore();
    }
}

} // namespace ui
