#include "ui/KeyboardInset.h"

#include "ui/Keyboard.h"
#include "ui/ScrollView.h"

#include <algorithm>

namespace ui {

KeyboardInset::KeyboardInset(ScrollView* list, QObject* lifeline)
    : QObject(list), list_(list), keyboardLine_(lifeline) {
    connect(Keyboard::instance(), &Keyboard::willChangeFrame, keyboardLine_.context(),
            [this](const QRectF& endFrame, double) { frameChanged(endFrame); });
}

// The frame comes in window coordinates.
void KeyboardInset::frameChanged(const QRectF& endFrame) {
    if (!list_)
        return;
    QWidget* window = list_->window();
    const double listBottom = list_->mapTo(window, QPoint(0, list_->height())).y();
    const double covered = endFrame.height() > 0 ? std::max(0.0, listBottom - endFrame.top()) : 0.0;
    if (covered != added_) {
        QMarginsF inset = list_->contentInset();
        inset.setBottom(inset.bottom() - added_ + covered);
        added_ = covered;
        list_->setContentInset(inset);
    }
    QWidget* editing = Keyboard::firstResponder(window);
    if (covered > 0 && editing && list_->isAncestorOf(editing))
        list_->scrollToShow(editing);
}

} // namespace ui
