/*
 * Sizes and places the bar from the visible share of the content, then paints it as a translucent
 * rounded pill.
 */
#include "ui/ScrollIndicator.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {
ScrollIndicator::ScrollIndicator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrollIndicator::follow(const QRect& track, double offset, double visible, double content) {
    if (content <= visible || visible <= 0 || track.height() < shortestLength) {
        hide();
        return;
    }
    // The length is the track's share of visible over content: a track of 200 showing 100 of 400
    // gives 50.
    const int length = std::max(shortestLength, int(std::round(track.height() * visible / content)));
    // Clamped so an offset past either end leaves the bar inside the track.
    const double travel = std::clamp(offset / (content - visible), 0.0, 1.0);
    const int top = track.top() + int(std::round((track.height() - length) * travel));
    setGeometry(track.left(), top, track.width(), length);
    show();
    // Keeps the bar above sibling widgets laid over the same area.
    raise();
}

void ScrollIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // Half the width gives fully rounded ends.
    const double radius = width() / 2.0;
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

} // namespace ui
