#include "ui/FocusStart.h"

#include "ui/RunLoop.h"
#include "ui/TabOrder.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QFocusEvent>

#include <utility>

namespace ui {
namespace {

// Enough for the overlays that stack up over a screen (a presented screen, an alert, a wheel).
constexpr qsizetype kSpotsKept = 8;

// The screen a control is on, or the overlay (an alert, a sheet, a keyboard panel) that holds it.
QWidget* screenOf(QWidget* control, const QWidget* window) {
    for (QWidget* p = control; p && p != window; p = p->parentWidget())
        if (qobject_cast<ViewController*>(p) || p->parentWidget() == window)
            return p;
    return nullptr;
}

// An event the event loop takes up by itself starts a new turn: a queued call or a timer (work
// queued earlier included, which runs before anything queued later), or a press of a key, mouse
// button or finger.
bool startsTurn(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MetaCall:
    case QEvent::Timer:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return event->spontaneous();
    default:
        return false;
    }
}

// A field a person types into, with no wheel or bar of its own to bring up again.
bool isTypedField(const QWidget* w) {
    if (auto* field = qobject_cast<const TextField*>(w))
        return !field->isReadOnly() && !field->inputView() && !field->inputAccessoryView();
    if (auto* view = qobject_cast<const TextView*>(w))
        return !view->isReadOnly() && !view->inputView() && !view->inputAccessoryView();
    return false;
}

} // namespace

FocusStart::FocusStart(QWidget* window) : QObject(window), window_(window) {
    QApplication::instance()->installEventFilter(this);
}

FocusStart::~FocusStart() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

FocusStart* FocusStart::of(const QWidget* window) {
    return window ? window->findChild<FocusStart*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool FocusStart::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (startsTurn(event))
        endTurn();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    // The popup reason moves the focus for a moment without ending or beginning any editing; the
    // window's going inactive ends none either.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (type == QEvent::FocusOut) {
        // Only the last control noted, known to be a control of this window, is read.
        QWidget* last = spots_.isEmpty() ? nullptr : spots_.first().control.data();
        if (last && watched == last && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason && isTypedField(last))
            fieldLeft(last);
        return false;
    }
    // The widget taking the focus is the application's focus widget by now. Anything else taking
    // it (an item inside a web page, one maybe still being made) is not read.
    QWidget* control = QApplication::focusWidget();
    if (!control || control != watched)
        return false;
    // The control Qt focuses when the window is first activated is the first one made, which no
    // person chose; the focus that comes back on a later activation was noted when it first came.
    if (reason == Qt::ActiveWindowFocusReason)
        return false;
    if (control != window_ && control->window() == window_) {
        // The person went on to a control: no field is given back any more.
        if (reason != Qt::PopupFocusReason)
            fieldToGiveBack_ = nullptr;
        note(control);
    }
    return false;
}

void FocusStart::note(QWidget* control) {
    spots_.removeIf([control](const Spot& spot) { return !spot.screen || spot.control == control; });
    spots_.prepend({control, control->parentWidget(), control->pos(), screenOf(control, window_)});
    if (spots_.size() > kSpotsKept)
        spots_.removeLast();
}

QList<FocusStart::Spot> FocusStart::spotsOnShow() const {
    QList<Spot> shown;
    for (const Spot& spot : spots_)
        if (spot.screen && spot.screen->isVisible() && (spot.control || spot.parent))
            shown.append(spot);
    return shown;
}

void FocusStart::fieldLeft(QWidget* field) {
    fieldLeftThisTurn_ = field;
    if (coveredThisTurn_)
        fieldToGiveBack_ = field;
    forgetTurnLater();
}

void FocusStart::coverCame(const QWidget* view) {
    if (FocusStart* start = view ? of(view->window()) : nullptr)
        start->covered();
}

void FocusStart::covered() {
    coveredThisTurn_ = true;
    if (fieldLeftThisTurn_)
        fieldToGiveBack_ = fieldLeftThisTurn_;
    forgetTurnLater();
}

// The queued call is the start of a turn of its own, if nothing else came first.
void FocusStart::forgetTurnLater() {
    RunLoop::post([this] { endTurn(); }, this);
}

void FocusStart::endTurn() {
    fieldLeftThisTurn_ = nullptr;
    coveredThisTurn_ = false;
}

void FocusStart::returnToField(const QWidget* view) {
    FocusStart* start = view ? of(view->window()) : nullptr;
    if (!start)
        return;
    // On a later turn: what the end of the work brings with it (an alert, another screen) comes
    // first, and keeps the field from the focus.
    RunLoop::post([start] { start->giveBackToField(); }, start);
}

void FocusStart::giveBackToField() {
    QWidget* field = std::exchange(fieldToGiveBack_, nullptr);
    if (const QWidget* focused = QApplication::focusWidget(); focused && focused->window() == window_)
        return;
    const QWidget* last = spots_.isEmpty() ? nullptr : spots_.first().control.data();
    if (field && field == last && isTypedField(field) && TabOrder::isStop(field))
        field->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
