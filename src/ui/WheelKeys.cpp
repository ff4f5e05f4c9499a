/*
 * Moves keyboard control across a row of picker wheels. inHand_ is the index of the wheel the
 * arrows act on; it is kept between calls and clamped to the current count on each key, since the
 * list may be shorter than before. After each handled arrow only the wheel in hand is marked as
 * key target, and reset clears every mark.
 */
#include "ui/WheelKeys.h"

#include "ui/PickerWheel.h"

#include <QKeyEvent>

#include <algorithm>

namespace ui {

bool WheelKeys::handle(const QKeyEvent* event, const QList<PickerWheel*>& wheels) {
    if (wheels.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int last = int(wheels.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        // Clamps before stepping left: inHand_ 5 with three wheels gives max(0, min(5, 2) - 1) =
        // 1.
        inHand_ = std::max(0, std::min(inHand_, last) - 1);
        break;
    case Qt::Key_Right:
        inHand_ = std::min(last, inHand_ + 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        inHand_ = std::min(inHand_, last);
        wheels[inHand_]->turnBy(event->key() == Qt::Key_Down ? 1 : -1);
        break;
    default:
        return false;
    }
    for (int i = 0; i <= last; ++i)
        wheels[i]->setKeyTarget(i == inHand_);
    return true;
}

void WheelKeys::reset(const QList<PickerWheel*>& wheels) {
    inHand_ = 0;
    for (PickerWheel* wheel : wheels)
        wheel->setKeyTarget(false);
}

} // namespace ui
