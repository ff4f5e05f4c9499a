/*
 * Lays the content out again both on resize and when the content view asks for a new layout, so
 * subclasses only have to place subviews in layoutContent.
 */
#include "formkit/BaseCell.h"

#include "ui/Label.h"

#include <QEvent>

#include <cmath>

namespace formkit {

BaseCell::BaseCell(QWidget* parent) : ui::TableViewCell(Style::Default, {}, parent) {
    contentView()->installEventFilter(this);
    // Called from the constructor, this virtual call reaches only BaseCell::setup; subclasses such
    // as CheckButtonCell call their own setup from their constructors.
    setup();
}

bool BaseCell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contentView() && event->type() == QEvent::LayoutRequest)
        layoutContent();
    return ui::TableViewCell::eventFilter(watched, event);
}

void BaseCell::setup() {
    contentView()->setAutoFillBackground(false);
}

double BaseCell::fittingWidth(const QWidget* label) {
    if (!label)
        return 0;
    // A 1e6-point limit keeps the text on one line, and ceil rounds the width up to whole points
    // for integer geometry.
    if (auto* l = qobject_cast<const ui::Label*>(label))
        return std::ceil(l->sizeThatFits(1e6).width());
    return label->sizeHint().width();
}

void BaseCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    layoutContent();
}

} // namespace formkit
