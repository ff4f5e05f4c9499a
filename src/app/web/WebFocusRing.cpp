/*
 * Lays one transparent ring over the engine's page widget as its child. The page's own resize and
 * focus events, seen through an event filter, keep the ring's size and stacking in step, and each
 * paint draws the app's focus mark for the page.
 */
#include "app/web/WebFocusRing.h"

#include "ui/FocusMark.h"

#include <QEvent>
#include <QPainter>

void WebFocusRing::attach(QWidget* page) {
    // A ring that is already a direct child means the page is covered, so a repeated attach adds
    // nothing.
    if (!page || page->findChild<WebFocusRing*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new WebFocusRing(page);
}

WebFocusRing::WebFocusRing(QWidget* page) : QWidget(page) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(page->rect());
    page->installEventFilter(this);
    show();
}

bool WebFocusRing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != parent())
        return false;
    if (type == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // Raised on every focus change so the ring stays above any sibling added since.
        raise();
        update();
    }
    return false;
}

void WebFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ui::FocusMark::paint(painter, parentWidget(), 0);
}
