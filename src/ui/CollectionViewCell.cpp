/*
 * Paints a grid cell's rounded background and optional border from the stored colours, width and
 * radius; each setter stores its value and asks for a repaint.
 */
#include "ui/CollectionViewCell.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

CollectionViewCell::CollectionViewCell(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void CollectionViewCell::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

void CollectionViewCell::setBorder(double width, const QColor& color) {
    borderWidth_ = width;
    borderColor_ = color;
    update();
}

void CollectionViewCell::setCornerRadius(double radius) {
    radius_ = radius;
    update();
}

void CollectionViewCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the bounds, like a layer border.
    const double inset = borderWidth_ / 2;
    // The pen straddles the path, so insetting by half the width keeps the stroke inside the
    // widget: a 2-pixel border on a 100×40 cell draws along a 98×38 box at (1,1).
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, radius_, radius_);
    p.fillPath(path, background_);
    if (borderWidth_ > 0) {
        p.setPen(QPen(borderColor_, borderWidth_));
        p.drawPath(path);
    }
}

} // namespace ui
