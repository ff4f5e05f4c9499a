#include "ui/BlankTap.h"

#include "ui/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

bool takesClick(const QWidget* w) {
    const QWidget* proxy = w;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    return (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
           (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

bool hasFocusItself(const QWidget* w) {
    return w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus());
}

} // namespace

BlankTap::BlankTap(QWidget* window) : QObject(window), window_(window) {
    QApplication::instance()->installEventFilter(this);
}

BlankTap::~BlankTap() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool BlankTap::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    // The press as the window system hands it to the window, before any widget has it and before Qt
    // gives the focus on it.
    if (!event->spontaneous() || !window_->windowHandle() || watched != window_->windowHandle())
        return false;
    pressedAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
}

void BlankTap::pressedAt(QPoint at) {
    for (QWidget* w = window_->childAt(at); w && w != window_; w = w->parentWidget()) {
        // Qt gives the focus to the first that takes a click, and gives none once it meets one that
        // has it.
        if ((w->isEnabled() && takesClick(w)) || w->isWindow() || hasFocusItself(w))
            return;
        if (qobject_cast<ScrollView*>(w) && w->isEnabled()) {
            window_->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

} // namespace ui
