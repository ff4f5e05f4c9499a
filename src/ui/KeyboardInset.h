#pragma once

#include "ui/Lifeline.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <optional>

namespace ui {

class ScrollView;

// Keeps the control being edited inside a scrolling list above the keyboard panel (a wheel, say):
// while the panel covers the foot of the list, the list's bottom content inset grows by what it
// covers and the control is scrolled into the room left above it; when the panel goes, so does the
// inset it added, and the list goes back to where it was before, unless the person has moved it
// since. The list owns it.
class KeyboardInset : public QObject {
    Q_OBJECT
public:
    // `lifeline`: the context that ends as the list's screen begins to go, so that no frame reaches
    // a list in pieces.
    KeyboardInset(ScrollView* list, QObject* lifeline);

private:
    void frameChanged(const QRectF& endFrame);
    void scrollToShow(QWidget* editing);
    // Where the list was before the panel scrolled it, while it is still where the panel put it.
    std::optional<QPointF> offsetToGoBackTo();
    void goBackTo(const QPointF& offset);

    QPointer<ScrollView> list_;
    double added_ = 0;
    std::optional<QPointF> scrolledFrom_;
    QPointF scrolledTo_;
    Lifeline keyboardLine_;
};

} // namespace ui
