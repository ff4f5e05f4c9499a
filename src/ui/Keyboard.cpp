/*
 * Tracks which control is being edited and, because a desktop has no on-screen keyboard, turns
 * that control's input view and accessory bar into a panel docked at the bottom of its window,
 * announcing the panel's frame as the keyboard frame. editingBegan closes any open panel, records
 * the control and builds a new panel through showPanel. editingEnded and the owning control's
 * destruction both go through hidePanel, which hands the parts back and announces a frame at the
 * window's bottom edge. While a panel is up, the singleton filters the window's resizes and the
 * owning control's key presses. editing_, panel_ and panelOwner_ are guarded pointers shared by
 * all these steps.
 */
#include "ui/Keyboard.h"

#include "ui/Button.h"
#include "ui/PickerWheel.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace ui {
namespace {

// Height given to an input view that was never resized and offers no positive size hint.
constexpr int defaultInputViewHeight = 216;

// Only TextField and TextView carry input views, so for any other control editingBegan records the
// editing but shows no panel.
QWidget* inputViewOf(QWidget* control) {
    if (auto* field = qobject_cast<TextField*>(control))
        return field->inputView();
    if (auto* view = qobject_cast<TextView*>(control))
        return view->inputView();
    return nullptr;
}

QWidget* accessoryOf(QWidget* control) {
    if (auto* field = qobject_cast<TextField*>(control))
        return field->inputAccessoryView();
    if (auto* view = qobject_cast<TextView*>(control))
        return view->inputAccessoryView();
    return nullptr;
}

// The input view may be a wheel itself or a container, in which case every wheel nested anywhere
// inside it is collected.
QList<PickerWheel*> wheelsOf(QWidget* inputView) {
    if (auto* wheel = qobject_cast<PickerWheel*>(inputView))
        return {wheel};
    return inputView ? inputView->findChildren<PickerWheel*>() : QList<PickerWheel*>();
}

// Searches all of the accessory's descendants for a button with that object name, so the Done
// button may sit inside nested layouts.
QAbstractButton* doneButtonOf(QWidget* accessory) {
    return accessory ? accessory->findChild<QAbstractButton*>(Keyboard::accessoryDoneName) : nullptr;
}

// A Button goes through its own tap() so its tap handling runs; any other button gets a plain
// click().
void press(QAbstractButton* button) {
    if (auto* tappable = qobject_cast<Button*>(button))
        tappable->tap();
    else
        button->click();
}

// Nothing on the panel takes the focus, so a tap on its bar leaves the control being edited.
void keepFocusOff(QWidget* panel) {
    for (QWidget* part : panel->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
}

// A missing part takes no room. An explicit size (a positive height set by a resize) wins over the
// size hint, and the fallback applies only when the hint is not positive, e.g. an accessory
// hinting height 0 counts as 44.
int preferredHeight(QWidget* view, int fallback) {
    if (!view)
        return 0;
    if (view->height() > 0 && view->testAttribute(Qt::WA_Resized))
        return view->height();
    const int hint = view->sizeHint().height();
    return hint > 0 ? hint : fallback;
}

} // namespace

// Created on first use and parented to the application object so it is deleted with it; the
// QPointer makes a fresh one if the old one was destroyed.
Keyboard* Keyboard::instance() {
    static QPointer<Keyboard> keyboard;
    if (!keyboard) {
        keyboard = new Keyboard;
        keyboard->setParent(QCoreApplication::instance());
    }
    return keyboard;
}

void Keyboard::inject(const QRectF& endFrame, double duration) {
    instance()->announce(endFrame, duration, nullptr);
}

// Stores the frame and visibility before emitting so slots that read frame() or isVisible() see
// the new values; willChangeFrame always comes first, then exactly one of willShow or willHide.
void Keyboard::announce(const QRectF& endFrame, double duration, const QWidget* window) {
    frame_ = endFrame;
    visible_ = endFrame.height() > 0 && endFrame.top() < Style::screenHeight(window);
    emit willChangeFrame(endFrame, duration);
    if (visible_)
        emit willShow(endFrame, duration);
    else
        emit willHide(endFrame, duration);
}

// Comparing top-level windows lets any widget of the window stand in for it; a control being
// edited in another window gives none.
QWidget* Keyboard::firstResponder(QWidget* window) {
    QWidget* editing = instance()->editing_;
    if (editing && window && editing->window() == window->window())
        return editing;
    return nullptr;
}

// Answers true without acting when nothing is edited or the editing control lies outside `view`.
// TextField and TextView decide through resignFirstResponder, which may refuse unless forced; any
// other control simply loses the focus.
bool Keyboard::endEditing(QWidget* view, bool force) {
    QWidget* editing = instance()->editing_;
    if (!editing || !view || (editing != view && !view->isAncestorOf(editing)))
        return true;
    if (auto* field = qobject_cast<TextField*>(editing))
        return field->resignFirstResponder(force);
    if (auto* textView = qobject_cast<TextView*>(editing))
        return textView->resignFirstResponder(force);
    editing->clearFocus();
    return true;
}

bool Keyboard::isOnPanel(const QWidget* widget) {
    const QWidget* panel = instance()->panel_;
    return panel && widget && (widget == panel || panel->isAncestorOf(widget));
}

void Keyboard::editingBegan(QWidget* control) {
    // One panel at a time, that of the control being edited.
    hidePanel();
    editing_ = control;
    QWidget* input = inputViewOf(control);
    QWidget* accessory = accessoryOf(control);
    if (input || accessory)
        showPanel(control, input, accessory);
}

// An end reported by a control that is no longer the editing one is ignored, so it cannot close
// the panel of a control that began editing after it.
void Keyboard::editingEnded(QWidget* control) {
    if (editing_ != control)
        return;
    editing_ = nullptr;
    hidePanel();
}

// The panel is a child of the control's window, stacking the accessory bar above the input view
// with no margins or spacing.
void Keyboard::showPanel(QWidget* control, QWidget* inputView, QWidget* accessory) {
    QWidget* window = control->window();
    auto* panel = new QWidget(window);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Style::rgb(209, 212, 217));
    panel->setPalette(palette);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Measured before the parts join the panel's layout, while their own sizes still stand; e.g.
    // an unsized accessory plus a wheel hinting 180 gives 44 + 180 = 224.
    const int height = preferredHeight(accessory, 44) + preferredHeight(inputView, defaultInputViewHeight);
    for (QWidget* part : {accessory, inputView}) {
        if (!part)
            continue;
        part->setParent(panel);
        layout->addWidget(part);
        part->show();
    }
    // Runs after the parts are added so every widget inside them is covered.
    keepFocusOff(panel);
    panel->setGeometry(0, window->height() - height, window->width(), height);
    // The window is watched for resizes so followWindow can keep the panel at its bottom.
    window->installEventFilter(this);
    panel->show();
    panel->raise();
    panel_ = panel;
    panelOwner_ = control;
    wheelKeys_.reset(wheelsOf(inputView));
    // The control is watched for key presses, which panelKeyPressed turns into wheel turns, Done
    // or Esc.
    control->installEventFilter(this);
    // The guarded copy lets the destroyed handler tell whether its own panel is still the current
    // one; the panel as connection context also drops the handler once that panel is deleted.
    QPointer<QWidget> shown(panel);
    // A control that goes takes no input views back: they go with the panel.
    connect(control, &QObject::destroyed, panel, [this, shown] {
        if (panel_ != shown)
            return;
        // Clearing the owner first makes hidePanel delete the input views with the panel instead
        // of handing them to a control that is being destroyed.
        panelOwner_ = nullptr;
        hidePanel();
    });
    announce(QRectF(panel->geometry()), defaultDuration, window);
}

// Re-measures from the owner's parts and announces with duration 0, since the new geometry is
// applied at once.
void Keyboard::reloadInputViews() {
    if (!panel_ || !panelOwner_)
        return;
    const int height = preferredHeight(accessoryOf(panelOwner_), 44) +
                       preferredHeight(inputViewOf(panelOwner_), defaultInputViewHeight);
    const QWidget* window = panel_->parentWidget();
    panel_->setGeometry(0, window->height() - height, window->width(), height);
    announce(QRectF(panel_->geometry()), 0, window);
}

void Keyboard::hidePanel() {
    if (!panel_)
        return;
    // Let go of the panel before hiding it: whatever the hiding sets off (a control that begins
    // editing shows a panel of its own) then finds none to close or to keep.
    QWidget* panel = panel_;
    QWidget* owner = panelOwner_;
    panel_ = nullptr;
    panelOwner_ = nullptr;
    if (owner)
        owner->removeEventFilter(this);
    // The hidden frame is taken now, while the panel still has its size, and placed so that it
    // begins at the window's bottom edge.
    QWidget* window = panel->parentWidget();
    window->removeEventFilter(this);
    const QRectF gone(0, window->height(), panel->width(), panel->height());
    // Hiding a part that holds the focus would hand the focus on to the next control of the
    // window, which would begin editing.
    if (QWidget* focused = QApplication::focusWidget(); focused && panel->isAncestorOf(focused))
        focused->clearFocus();
    // The input views belong to their control: hand them back, or let them go with a control
    // that is gone.
    if (owner) {
        // Only the direct children, the accessory and the input view, are handed back, hidden so
        // that they do not appear on the owner.
        for (QWidget* part : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            part->hide();
            part->setParent(owner);
        }
    }
    panel->hide();
    // Deferred deletion keeps the panel alive until control returns to the event loop, since
    // hidePanel can run from a handler connected with the panel as its context.
    panel->deleteLater();
    // If the hiding made another control begin editing, its new panel has already announced its
    // own frame, so no hide is announced over it.
    if (!panel_)
        announce(gone, defaultDuration, window);
}

// Key presses are taken only from the panel's owner and swallowed when handled; resizes are taken
// only from the window that holds the current panel.
bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == panelOwner_ &&
        panelKeyPressed(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::Resize && panel_ && watched == panel_->parentWidget())
        followWindow();
    return QObject::eventFilter(watched, event);
}

// The panel keeps to the bottom of a window that changes its size.
void Keyboard::followWindow() {
    const QWidget* window = panel_->parentWidget();
    panel_->setGeometry(0, window->height() - panel_->height(), window->width(), panel_->height());
    announce(QRectF(panel_->geometry()), 0, window);
}

// Esc is always consumed; Return only when the accessory has a Done button; any other key is
// consumed only if the wheels use it.
bool Keyboard::panelKeyPressed(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // Ending the editing closes the panel.
        endEditing(panelOwner_);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QAbstractButton* done = doneButtonOf(accessoryOf(panelOwner_))) {
            press(done);
            return true;
        }
        return false;
    default:
        return wheelKeys_.handle(event, wheelsOf(inputViewOf(panelOwner_)));
    }
}

} // namespace ui
