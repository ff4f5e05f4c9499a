#include "ui/TapRecognizer.h"

#include "ui/RunLoop.h"

#include <QApplication>
#include <QMouseEvent>

namespace ui {

TapRecognizer::TapRecognizer(QWidget* view, std::function<void(const QPoint&)> onTap, int tapsRequired)
    : QObject(view), view_(view), onTap_(std::move(onTap)), tapsRequired_(std::max(1, tapsRequired)) {
    // Mouse events go to the child under the finger, so the filter watches them app-wide and
    // keeps those aimed inside the view.
    qApp->installEventFilter(this);
}

TapRecognizer::~TapRecognizer() {
    if (qApp)
        qApp->removeEventFilter(this);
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
    const QPoint at = view_->mapFromGlobal(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
        pressAt_ = at;
        return false;
    }
    if (!pressed_)
        return false;
    pressed_ = false;
    if ((at - pressAt_).manhattanLength() > slop)
        return false;
    const qint64 now = RunLoop::now().toMSecsSinceEpoch();
    taps_ = (taps_ > 0 && now - lastTapMs_ <= qint64(tapInterval * 1000)) ? taps_ + 1 : 1;
    lastTapMs_ = now;
    if (taps_ == tapsRequired_) {
        taps_ = 0;
        if (onTap_)
            onTap_(at);
    }
    return false;
}

} // namespace ui
