/*
 * Draws a half-point line along its parent's bottom edge. The widget is one pixel high, lets mouse
 * events through, and filters its parent's Resize events so that it moves back to the bottom edge,
 * between its margins, whenever the parent changes size.
 */
#include "ui/Hairline.h"

#include <QEvent>
#include <QPainter>

namespace ui {

Hairline::Hairline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parent->installEventFilter(this);
}

Hairline* Hairline::addBottom(QWidget* view, const QColor& color, double leftMargin, double rightMargin) {
    auto* line = new Hairline(view);
    line->color_ = color;
    line->setMargins(leftMargin, rightMargin);
    line->show();
    line->raise();
    return line;
}

void Hairline::setColor(const QColor& color) {
    color_ = color;
    update();
}

void Hairline::setMargins(double left, double right) {
    left_ = left;
    right_ = right;
    follow();
}

void Hairline::follow() {
    const QWidget* parent = parentWidget();
    const int x = qRound(left_);
    // The width never goes below zero. A 100-wide parent with margins 16 and 4 gives x 16 and
    // width 80, and margins wider than the parent give 0.
    setGeometry(x, parent->height() - 1, std::max(0, parent->width() - x - qRound(right_)), 1);
}

bool Hairline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        follow();
    return QWidget::eventFilter(watched, event);
}

void Hairline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, 0.5));
    // The 0.5 pen is centred a quarter point above the bottom, so it fills the lower half of the
    // one-pixel row.
    p.drawLine(QPointF(0, height() - 0.25), QPointF(width(), height() - 0.25));
}

} // namespace ui
