#include "ui/CollectionViewCell.h"

#include "ui/CollectionView.h"

#include <QMouseEvent>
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
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, radius_, radius_);
    p.fillPath(path, background_);
    if (borderWidth_ > 0) {
        p.setPen(QPen(borderColor_, borderWidth_));
        p.drawPath(path);
    }
}

void CollectionViewCell::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CollectionViewCell::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (!tapped)
        return;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<CollectionView*>(w)) {
            grid->tapItem(indexPath_);
            return;
        }
    }
}

} // namespace ui
