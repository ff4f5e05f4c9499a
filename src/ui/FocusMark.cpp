#include "ui/FocusMark.h"

#include "ui/Style.h"

#include <QPainter>
#include <QWidget>

namespace ui {

QColor FocusMark::color() {
    return Style::buttonBlueColor();
}

void FocusMark::paint(QPainter& painter, const QWidget* control, double cornerRadius) {
    if (!control->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipping(false);
    painter.setPen(QPen(color(), ringWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = ringWidth / 2;
    const QRectF ring = QRectF(control->rect()).adjusted(inset, inset, -inset, -inset);
    const double radius = std::min({cornerRadius, ring.width() / 2, ring.height() / 2});
    painter.drawRoundedRect(ring, radius, radius);
    painter.restore();
}

QString FocusMark::styleSheet(const QString& selector) {
    const QColor tint = color();
    return QStringLiteral("%1:focus{background:rgba(%2,%3,%4,48);border-radius:6px;}")
        .arg(selector)
        .arg(tint.red())
        .arg(tint.green())
        .arg(tint.blue());
}

} // namespace ui
