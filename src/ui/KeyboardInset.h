#pragma once

#include "ui/Lifeline.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

namespace ui {

class ScrollView;

// Keeps the control being edited inside a scrolling list above the keyboard panel (a wheel, say):
// while the panel covers the foot of the list, the list's bottom content inset grows by what it
// covers and the control is scrolled into the room left above it; when the panel goes, so does the
// inset it added. The list owns it.
class KeyboardInset : public QObject {
    Q_OBJECT
public:
    // `lifeline`: the context that ends as the list's screen begins to go, so that no frame reaches
    // a list in pieces.
    KeyboardInset(ScrollView* list, QObject* lifeline);

private:
    void frameChanged(const QRectF& endFrame);

    QPointer<ScrollView> list_;
    double added_ = 0;
    Lifeline keyboardLine_;
};

} // namespace ui
