#include "ui/FocusFrame.h"

#include "ui/FocusMark.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

// How far the frame reaches past the control's edge: the mark's rings and the gap inside them.
int frameMargin() {
    return int(std::ceil(FocusMark::outsideMargin));
}

// Whether `w` is the viewport of a list or scroll area, which shows its content only within itself.
bool isViewport(const QWidget* w) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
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
    case QEvent::ParentChange:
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

// The nearest ancestor of the control whose own area holds `ring` (given in the control's
// coordinates); the window when none does. Never past the viewport of a list that holds the
// control: there the ring shows only where the list shows its content, and moves with it.
QWidget* FocusFrame::hostFor(const QRect& ring) const {
    QWidget* host = control_->parentWidget();
    while (!host->isWindow() && !isViewport(host) &&
           !host->rect().contains(QRect(control_->mapTo(host, ring.topLeft()), ring.size())))
        host = host->parentWidget();
    return host;
}

// The ancestors between the control and the frame's host move the control within the host
// without its knowing (a list scrolling its rows): the frame follows them too.
void FocusFrame::watchAncestorsUpTo(QWidget* host) {
    for (const QPointer<QWidget>& w : std::as_const(watched_))
        if (w)
            w->removeEventFilter(this);
    watched_.clear();
    for (QWidget* w = control_->parentWidget(); w && w != host; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
    }
}

// Just above the host's child that holds the control, under whatever the host stacks above that.
void FocusFrame::stackAboveControl() {
    QWidget* branch = control_;
    while (branch->parentWidget() != parentWidget())
        branch = branch->parentWidget();
    const QObjectList siblings = parentWidget()->children();
    const qsizetype above = siblings.indexOf(branch) + 1;
    QWidget* next = nullptr;
    for (qsizetype i = above; i < siblings.size() && !next; ++i)
        if (siblings[i] != this && siblings[i]->isWidgetType())
            next = static_cast<QWidget*>(siblings[i]);
    if (next)
        stackUnder(next);
    else
        raise();
}

// Around the control, just above it, and shown only while it has the focus: the rest of the time
// nothing of the frame is in the way.
void FocusFrame::follow() {
    if (!control_ || !control_->parentWidget())
        return;
    const int margin = frameMargin();
    const QRect ring = control_->rect().adjusted(-margin, -margin, margin, margin);
    const bool wanted = control_->isVisible() && control_->hasFocus();
    if (wanted) {
        QWidget* host = hostFor(ring);
        if (host != parentWidget())
            setParent(host);
        watchAncestorsUpTo(host);
        setGeometry(QRect(control_->mapTo(host, ring.topLeft()), ring.size()));
        stackAboveControl();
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
