/*
 * Keeps the column of a one-column form clear of the keyboard. `watch` registers each text box
 * with its focus text and block; beginning to edit a box sets `jiaodian_`, and every keyboard
 * frame change then looks up that focus's block and shifts the column through `moveColumn`, which
 * alone changes `shift_`. Taps on the screen either close the keyboard or only clear the focus.
 */
#include "forms/common/KeyboardLift.h"

#include "ui/Keyboard.h"
#include "ui/TapRecognizer.h"
#include "ui/TextInputHit.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

// Parented to the screen, so the lift goes when the screen does.
KeyboardLift::KeyboardLift(ui::ViewController* screen, QWidget* column, int keepAbove)
    : QObject(screen), screen_(screen), column_(column), keepAbove_(keepAbove),
      keyboardLine_(screen ? screen->lifeline() : nullptr) {
    new ui::TapRecognizer(screen, [this](QWidget* pressedOn) { tapped(pressedOn); });
    // The connection lives on the lifeline's context, so frames stop arriving once that lifeline
    // ends.
    connect(ui::Keyboard::instance(), &ui::Keyboard::willChangeFrame, keyboardLine_.context(),
            [this](const QRectF& endFrame, double) { kbFrameChanged(endFrame); });
}

void KeyboardLift::watch(ui::TextView* view, const QString& focus, QWidget* block) {
    watched_.push_back({view, focus, block});
    QPointer<KeyboardLift> guard(this);
    // Editing is always allowed; the guard covers a box that outlives the lift.
    view->setShouldBeginEditing([guard, focus] {
        if (guard)
            guard->jiaodian_ = focus;
        return true;
    });
}

QWidget* KeyboardLift::focusedBlock() const {
    if (jiaodian_.isEmpty())
        return nullptr;
    // The first watched box with the focus text wins; a watched entry whose block is gone yields
    // null, which puts the column back.
    for (const Watched& watched : watched_)
        if (watched.focus == jiaodian_)
            return watched.block;
    return nullptr;
}

// The block's place is taken without the column's present shift.
void KeyboardLift::kbFrameChanged(const QRectF& endFrame) {
    QWidget* block = focusedBlock();
    if (!block || !column_) {
        moveColumn(0);
        return;
    }
    // For example, a block at window y 500 with `shift_` -100 sits at 600 unshifted; with
    // `keepAbove_` 50 the bottom is 650, and a keyboard top of 400 gives a shift of -250. When the
    // block already clears the keyboard, the column keeps its present shift.
    const int bottom = block->mapTo(block->window(), QPoint(0, 0)).y() - shift_ + keepAbove_;
    if (bottom > endFrame.top())
        moveColumn(int(endFrame.top()) - bottom);
}

void KeyboardLift::moveColumn(int shift) {
    if (!column_ || shift == shift_)
        return;
    // Moves by the difference only: going from -100 to -250 moves 150 points up.
    column_->move(column_->pos() + QPoint(0, shift - shift_));
    shift_ = shift;
}

void KeyboardLift::tapped(QWidget* pressedOn) {
    QWidget* input = ui::textInputHolding(screen_, pressedOn);
    // A tap outside any text input closes the keyboard; a tap on an input that was never watched
    // only clears the focus.
    if (!input)
        dismissKeyboard();
    else if (!isWatched(input))
        clearFocus();
}

bool KeyboardLift::isWatched(const QWidget* input) const {
    for (const Watched& watched : watched_)
        if (watched.view == input)
            return true;
    return false;
}

void KeyboardLift::dismissKeyboard() {
    if (screen_)
        ui::Keyboard::endEditing(screen_, true);
    jiaodian_.clear();
    moveColumn(0);
}
