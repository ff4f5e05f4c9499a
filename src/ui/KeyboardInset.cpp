/*
 * Keeps an edited control of a scrolling list visible above the keyboard panel by growing the
 * list's bottom inset by the part of the list the frame covers. added_ holds only its own share of
 * the inset, so other inset changes survive; scrolledFrom_ and scrolledTo_ remember the scroll it
 * caused, so the list can go back once the cover drops to zero.
 */
#include "ui/KeyboardInset.h"

#include "ui/Keyboard.h"
#include "ui/ScrollView.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace ui {

// Parented to the list, and the frame connection lives in the lifeline's context, so it stops once
// either goes.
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
    // E.g. a list bottom at 700 and a frame top at 560 give 140; a frame top at 750 or a frame of
    // height zero gives 0.
    const double covered = endFrame.height() > 0 ? std::max(0.0, listBottom - endFrame.top()) : 0.0;
    if (covered != added_) {
        // Decided before the inset changes, and only when the cover drops to zero.
        const std::optional<QPointF> scrollBack = covered == 0 ? offsetToGoBackTo() : std::nullopt;
        QMarginsF inset = list_->contentInset();
        // Swaps its old share for the new one, e.g. an inset of 160 with added_ 140 and covered 0
        // becomes 20.
        inset.setBottom(inset.bottom() - added_ + covered);
        added_ = covered;
        list_->setContentInset(inset);
        if (scrollBack)
            goBackTo(*scrollBack);
    }
    QWidget* editing = Keyboard::firstResponder(window);
    if (covered > 0 && editing && list_->isAncestorOf(editing))
        scrollToShow(editing);
}

void KeyboardInset::scrollToShow(QWidget* editing) {
    const QPointF before = list_->contentOffset();
    list_->scrollToShow(editing);
    if (list_->contentOffset() == before)
        return;
    // Keeps the first offset across successive scrolls, so going back reaches where the list was
    // before the panel came.
    if (!scrolledFrom_)
        scrolledFrom_ = before;
    scrolledTo_ = list_->contentOffset();
}

// The control the focus has gone to in the meantime stays in view.
void KeyboardInset::goBackTo(const QPointF& offset) {
    // Clamped because the remembered offset may lie outside the range the reduced inset allows.
    list_->setContentOffset({offset.x(), std::clamp(offset.y(), list_->minOffset(), list_->maxOffset())});
    QWidget* focused = QApplication::focusWidget();
    if (focused && list_->isAncestorOf(focused))
        list_->scrollToShow(focused);
}

std::optional<QPointF> KeyboardInset::offsetToGoBackTo() {
    // Clears the remembered offset on every call, so it is given back at most once.
    const std::optional<QPointF> from = std::exchange(scrolledFrom_, std::nullopt);
    // A list the person has moved since stays where they put it.
    if (!from || list_->contentOffset() != scrolledTo_)
        return std::nullopt;
    return from;
}

} // namespace ui
