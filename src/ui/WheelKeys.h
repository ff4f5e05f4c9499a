#pragma once

#include <QList>

class QKeyEvent;

namespace ui {

class PickerWheel;

// The arrow keys on a row of picker wheels: Up and Down turn the wheel in hand by a row, as a
// finger would; Left and Right take up the wheel beside it. The wheel in hand shows it once a key
// has been used, so the picker keeps its look for the finger.
class WheelKeys {
public:
    // `wheels` left to right. True when the key was an arrow and there was a wheel for it.
    bool handle(const QKeyEvent* event, const QList<PickerWheel*>& wheels);
    // Starts again at the first wheel, with none marked.
    void reset(const QList<PickerWheel*>& wheels);

private:
    int inHand_ = 0;
};

} // namespace ui
