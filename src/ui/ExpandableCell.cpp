/*
 * Adds an arrow to the table cell, drawn over it after the base paint; the setters store a flag
 * and ask for a repaint.
 */
#include "ui/ExpandableCell.h"

#include <QPainter>

namespace ui {
namespace {

const QColor kArrowGray(142, 142, 147);

} // namespace

ExpandableCell::ExpandableCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(style, reuseIdentifier, parent) {}

void ExpandableCell::setArrowHidden(bool hidden) {
    arrowHidden_ = hidden;
    update();
}

void ExpandableCell::setExpanded(bool expanded) {
    expanded_ = expanded;
    update();
}

void ExpandableCell::paintEvent(QPaintEvent* event) {
    TableViewCell::paintEvent(event);
    if (arrowHidden_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kArrowGray, 2));
    // The arrow's middle point sits 24 pixels in from the right edge at half height. With dy 3 the
    // middle lies below both ends, pointing down; with -3 it lies above them, pointing up.
    const QPointF c(width() - 24, height() / 2.0);
    const double dy = expanded_ ? -3 : 3;
    painter.drawPolyline(QPolygonF({c + QPointF(-6, -dy), c + QPointF(0, dy), c + QPointF(6, -dy)}));
}

} // namespace ui
