#include "ui/BlankTap.h"

#include "ui/Keyboard.h"
#include "ui/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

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
    // A press from the window system, as it reaches the widget under the finger (and each widget it
    // passes on to); Qt has given the focus on it by now.
    if (!event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() == window_)
        pressedOn(widget);
    return false;
}

void BlankTap::pressedOn(QWidget* widget) {
    // A key pad or wheel standing in for the keyboard (a grid of keys is a list too) serves the
    // field being edited: the tap goes on to the key.
    if (Keyboard::isOnPanel(widget))
        return;
    bool inList = false;
    for (QWidget* w = widget; w && w != window_; w = w->parentWidget()) {
        // Qt gave the focus to the first that takes a click, or none once it met one that has it.
        if ((w->isEnabled() && takesClick(w)) || hasFocusItself(w))
            return;
        inList = inList || (qobject_cast<ScrollView*>(w) && w->isEnabled());
    }
    if (inList)
        window_->setFocus(Qt::MouseFocusReason);
}

} // namespace ui
