#include "ui/FocusMark.h"

#include "ui/Style.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// How strongly the focus tint covers a background.
constexpr double tintStrength = 0.2;

} // namespace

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

QColor FocusMark::tinted(const QColor& background) {
    const QColor tint = color();
    if (background.alpha() == 0)
        return QColor(tint.red(), tint.green(), tint.blue(), int(255 * tintStrength));
    const auto mix = [](int under, int over) { return int(under + (over - under) * tintStrength); };
    return QColor(mix(background.red(), tint.red()), mix(background.green(), tint.green()),
                  mix(background.blue(), tint.blue()), background.alpha());
}

QString FocusMark::styleSheet(const QString& selector, const QColor& background) {
    const QColor fill = tinted(background);
    return QStringLiteral("%1:focus{background:rgba(%2,%3,%4,%5);}")
        .arg(selector)
        .arg(fill.red())
        .arg(fill.green())
        .arg(fill.blue())
        .arg(fill.alpha());
}

} // namespace ui
