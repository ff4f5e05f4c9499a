/*
 * The top-level window holding a root screen, its modals, overlays and the current alert. The
 * first Window built, or the last one made key and visible, is the key window. A resize passes
 * down to the root and its presented chain, then to overlays and the alert. Disabling interaction
 * installs an application-wide filter that swallows input aimed at this window's widgets.
 */
#include "ui/Window.h"

#include "ui/Alert.h"
#include "ui/BlankTap.h"
#include "ui/FocusMark.h"
#include "ui/FocusStart.h"
#include "ui/TabOrder.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QEvent>
#include <QShowEvent>

namespace ui {
namespace {

// A function-local static holds the key window; the QPointer turns null when that window is
// deleted, so the next Window constructed takes over.
QPointer<Window>& keyWindowRef() {
    static QPointer<Window> key;
    return key;
}

// Only these types are swallowed while interaction is off; paint, resize and focus events still
// get through.
bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// The smallest size a person can shrink the window to: every screen still fits whole.
constexpr QSize kSmallestWindowSize{320, 568};

} // namespace

Window::Window(QSize size) {
    setMinimumSize(kSmallestWindowSize);
    resize(size);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Becomes key only when no live key window exists.
    if (!keyWindowRef())
        keyWindowRef() = this;
    new FocusStart(this);
    new BlankTap(this);
    FocusMark::followKeyboardUse();
}

// The filter sits on qApp, so it is removed before this object goes.
Window::~Window() {
    if (!interactionEnabled_)
        qApp->removeEventFilter(this);
    currentAlert_ = nullptr;
    alertQueue_.clear();
    // Screens and alerts go while this is still a whole Window, since they look it up as they go.
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

Window* Window::keyWindow() {
    return keyWindowRef();
}

void Window::makeKeyAndVisible() {
    keyWindowRef() = this;
    show();
}

// Clears only the minimized bit, keeping others such as maximized, then asks for activation.
void Window::bringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// The old root's top screen gets disappearance events before the new root appears. The new root is
// lowered beneath overlays and alerts; it gets appearance events now only if the window is
// visible, otherwise showEvent sends them. The old chain is hidden and then deleted later.
void Window::setRootViewController(ViewController* vc) {
    if (vc == root_)
        return;
    QPointer<ViewController> old = root_;
    if (old) {
        old->topOfPresentedChain()->beginAppearanceTransition(false);
        old->topOfPresentedChain()->endAppearanceTransition();
    }
    root_ = vc;
    if (vc) {
        vc->setParent(this);
        vc->setGeometry(rect());
        vc->loadViewIfNeeded();
        vc->show();
        vc->lower();
        if (isVisible()) {
            vc->beginAppearanceTransition(true);
            vc->endAppearanceTransition();
        }
    }
    if (old) {
        for (ViewController* vc = old; vc; vc = vc->presented_)
            vc->hide();
        old->deleteLater();
    }
}

ViewController* Window::topViewController() const {
    return root_ ? root_->topOfPresentedChain() : nullptr;
}

// The filter on qApp sees events for every widget before they arrive.
void Window::setUserInteractionEnabled(bool enabled) {
    if (interactionEnabled_ == enabled)
        return;
    interactionEnabled_ = enabled;
    if (enabled)
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

// Input to any widget whose top-level window is this one is swallowed; other windows keep working.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (!interactionEnabled_ && isInputEvent(event->type()) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Window::addOverlay(QWidget* overlay) {
    overlay->setParent(this);
    overlay->setGeometry(rect());
    overlays_.append(overlay);
    raiseOverlays();
}

// Entries that became null are dropped first; raising in list order leaves later overlays higher,
// with the current alert above them all.
void Window::raiseOverlays() {
    overlays_.removeAll(nullptr);
    for (auto& overlay : overlays_)
        overlay->raise();
    if (currentAlert_)
        currentAlert_->raise();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (root_) {
        root_->setGeometry(rect());
        root_->layoutPresented();
    }
    for (auto& overlay : overlays_) {
        if (overlay)
            overlay->setGeometry(rect());
    }
    if (currentAlert_)
        currentAlert_->setGeometry(rect());
}

// Tab and Backtab follow TabOrder rather than Qt's own focus chain.
bool Window::focusNextPrevChild(bool next) {
    return TabOrder::move(this, next);
}

// Only a show that is not spontaneous activates the window; the top of the presented chain gets
// appearance events here if it has not yet appeared.
void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        activateWindow();
    if (!root_)
        return;
    ViewController* top = root_->topOfPresentedChain();
    if (!top->isAppeared()) {
        top->beginAppearanceTransition(true);
        top->endAppearanceTransition();
    }
}

bool Window::event(QEvent* event) {
    // Qt gives the focus right after this event, unless something has it by then.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

} // namespace ui
