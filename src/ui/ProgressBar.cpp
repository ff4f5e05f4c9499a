/*
 * Paints the track across the whole widget, then the progress tint over its left fraction: 0.25 of
 * a 200-wide bar fills 50 points. NaN or infinite progress counts as 0.
 */
#include "ui/ProgressBar.h"

#include "ui/Style.h"

#include <QPainter>

#include <cmath>

namespace ui {

ProgressBar::ProgressBar(QWidget* parent)
    : QWidget(parent), progressTint_(Style::systemBlue()), trackTint_(Style::rgb(229, 229, 234)) {
    // Clicks pass through to whatever lies beneath the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressBar::setProgress(double progress) {
    progress_ = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    update();
}

void ProgressBar::setProgressTintColor(const QColor& color) {
    progressTint_ = color;
    update();
}

void ProgressBar::setTrackTintColor(const QColor& color) {
    trackTint_ = color;
    update();
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), trackTint_);
    p.fillRect(QRectF(0, 0, width() * progress_, height()), progressTint_);
}

} // namespace ui
