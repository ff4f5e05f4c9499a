#include "ui/FocusFrame.h"

#include "ui/FocusMark.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

// How far the frame reaches past the control's edge: the mark's rings and the gap inside them.
int frameMargin() {
    return int(std::ceil(FocusMark::outsideMargin));
}

} // namespace

FocusFrame::FocusFrame(QWidget* control, double cornerRadius)
    : QWidget(control->parentWidget()), control_(control), cornerRadius_(cornerRadius) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
    follow();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ZOrderChange:
        if (watched == control_)
            follow();
        break;
    case QEvent::DynamicPropertyChange:
        // FocusMark sets a property on the control whenever its mark shows or goes.
        if (watched == control_)
            update();
        break;
    default:
        break;
    }
    return false;
}

// Around the control, just above it, and shown only while it has the focus: the rest of the time
// nothing of the frame is in the way.
void FocusFrame::follow() {
    if (!control_ || control_->parentWidget() != parentWidget())
        return;
    const int margin = frameMargin();
    setGeometry(control_->geometry().adjusted(-margin, -margin, margin, margin));
    const bool wanted = control_->isVisible() && control_->hasFocus();
    if (wanted) {
        const QObjectList siblings = parentWidget()->children();
        const qsizetype above = siblings.indexOf(control_.data()) + 1;
        QWidget* next = nullptr;
        for (qsizetype i = above; i < siblings.size() && !next; ++i)
            if (siblings[i] != this && siblings[i]->isWidgetType())
                next = static_cast<QWidget*>(siblings[i]);
        if (next)
            stackUnder(next);
        else
            raise();
    }
    setVisible(wanted);
    update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    if (!control_ || !FocusMark::isShown(control_))
        return;
    QPainter painter(this);
    const int margin = frameMargin();
    FocusMark::paintAround(painter, QRectF(rect()).adjusted(margin, margin, -margin, -margin), cornerRadius_);
}

} // namespace ui
