/*
 * Paints an on/off switch on a checkable button: a rounded track and a round thumb, both sized
 * from the widget's height.
 */
#include "ui/Switch.h"

#include "ui/FocusMark.h"
#include "ui/Style.h"

#include <QPainter>

namespace ui {

Switch::Switch(QWidget* parent) : QAbstractButton(parent), onTint_(Style::rgb(52, 199, 89)) {
    setCheckable(true);
    setFixedSize(sizeHint());
    // Only clicked is forwarded, and setChecked does not emit clicked, so setOn never reaches
    // valueChanged.
    connect(this, &QAbstractButton::clicked, this, [this](bool on) { emit valueChanged(on); });
}

void Switch::setOnTintColor(const QColor& color) {
    onTint_ = color;
    update();
}

void Switch::setThumbTintColor(const QColor& color) {
    thumbTint_ = color;
    update();
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.5);
    // The half-pixel inset keeps the 1.5 pen inside the widget; a radius of half the height rounds
    // the ends fully.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    p.setPen(isOn() ? Qt::NoPen : QPen(Style::rgb(229, 229, 234), 1.5));
    p.setBrush(isOn() ? onTint_ : QColor(Qt::white));
    p.drawRoundedRect(track, radius, radius);
    const double inset = 2;
    // With the 51 x 31 hint the track is 30 high, so the thumb is 26 across, 2 in from the end
    // that matches the state.
    const double diameter = track.height() - 2 * inset;
    const double x = isOn() ? track.right() - inset - diameter : track.left() + inset;
    p.setPen(QPen(Style::rgb(0, 0, 0, 0.1), 0.5));
    p.setBrush(thumbTint_);
    p.drawEllipse(QRectF(x, track.top() + inset, diameter, diameter));
    FocusMark::paint(p, this, radius);
}

} // namespace ui
