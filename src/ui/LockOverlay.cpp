/*
 * Shows a dimming cover with a centred spinner over the window that was key when it was made, and
 * while locked turns off that window's input. setLocked drives everything: it shows or hides the
 * cover, runs the spinner, moves the focus and switches input. The cover deletes itself when its
 * owner goes.
 */
#include "ui/LockOverlay.h"

#include "ui/ActivityIndicator.h"
#include "ui/FocusStart.h"
#include "ui/Window.h"

namespace ui {

// The window is taken once, here, so the cover stays with this window even if another becomes key
// later.
LockOverlay::LockOverlay(QObject* owner) : window_(Window::keyWindow()) {
    setObjectName(QStringLiteral("lockOverlay"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#lockOverlay{background:rgba(0,0,0,128);}"));
    spinner_ = new ActivityIndicator(ActivityIndicator::Size::Large, this);
    spinner_->setColor(Qt::white);
    if (window_)
        window_->addOverlay(this);
    hide();
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
}

LockOverlay::~LockOverlay() {
    // Deleting a locked cover still gives input and focus back to its window.
    setLocked(false);
}

void LockOverlay::setLocked(bool locked) {
    // Repeated calls with the same value do nothing, so focus and input are never switched twice.
    if (locked_ == locked)
        return;
    locked_ = locked;
    if (locked) {
        show();
        raise();
        spinner_->startAnimating();
        FocusStart::coverCame(window_);
    } else {
        spinner_->stopAnimating();
        hide();
        FocusStart::returnToField(window_);
    }
    if (window_)
        window_->setUserInteractionEnabled(!locked);
}

void LockOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
}

} // namespace ui
