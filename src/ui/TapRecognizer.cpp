#include "ui/TapRecognizer.h"

#include "ui/RunLoop.h"

#include <QApplication>
#include <QMouseEvent>

namespace ui {

TapRecognizer::TapRecognizer(QWidget* view, std::function<void(QWidget*)> onTap, int tapsRequired)
    : QObject(view), view_(view), onTap_(std::move(onTap)), tapsRequired_(std::max(1, tapsRequired)) {
    // Mouse events go to the child under the finger, so the filter watches them app-wide and
    // keeps those aimed inside the view.
    qApp->installEventFilter(this);
}

TapRecognizer::~TapRecognizer() {
    if (qApp)
        qApp->removeEventFilter(this);
}

// A press the widget under the finger leaves goes on to its parents, as the same press.
bool TapRecognizer::isPassedOn(const QWidget* target, const QPoint& global) const {
    return pressed_ && pressedOn_ && global == pressGlobal_ && target->isAncestorOf(pressedOn_);
}

bool TapRecognizer::eventFilter(QObject* watched, QEvent* event) {
    // A quick second press arrives as a double click.
    const auto type = event->type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : event->type();
    if (!enabled_ || !view_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || (target != view_ && !view_->isAncestorOf(target)))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        if (!isPassedOn(target, global)) {
            pressed_ = true;
            pressGlobal_ = global;
            pressedOn_ = target;
        }
        return false;
    }
    if (!pressed_)
        return false;
    pressed_ = false;
    if ((global - pressGlobal_).manhattanLength() > slop)
        return false;
    const qint64 now = RunLoop::now().toMSecsSinceEpoch();
    taps_ = (taps_ > 0 && now - lastTapMs_ <= qint64(tapInterval * 1000)) ? taps_ + 1 : 1;
    lastTapMs_ = now;
    if (taps_ == tapsRequired_) {
        taps_ = 0;
        if (onTap_)
            onTap_(pressedOn_);
    }
    return false;
}

} // namespace ui
