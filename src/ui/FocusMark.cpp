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
    painter.setBrush(Qt::NoBrush);
    // A blue ring with a white one inside it: one of them shows on any background, a blue button's
    // too.
    const auto ring = [&](const QColor& colour, double inset) {
        const QRectF box = QRectF(control->rect()).adjusted(inset, inset, -inset, -inset);
        const double radius =
            std::max(0.0, std::min({cornerRadius - inset, box.width() / 2, box.height() / 2}));
        painter.setPen(QPen(colour, ringWidth));
        painter.drawRoundedRect(box, radius, radius);
    };
    ring(color(), ringWidth / 2);
    ring(Qt::white, ringWidth * 1.5);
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
