#include "support/WalkChecks.h"

#include "support/Driver.h"
#include "ui/Alert.h"
#include "ui/FocusMark.h"
#include "ui/Keyboard.h"
#include "ui/PickerSheet.h"
#include "ui/ScrollView.h"
#include "ui/TabOrder.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace test {

namespace {

bool isOnShow(const QWidget* w) {
    return w->isVisible() && w->window()->isVisible() && w->width() > 0 && w->height() > 0;
}

QString sizeOf(const QWidget* window) {
    return QStringLiteral("at %1 × %2").arg(window->width()).arg(window->height());
}

QRect boxInWindow(const QWidget* w) {
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

QString spanOf(const QRect& box) {
    return QStringLiteral("(%1, %2) to (%3, %4)")
        .arg(box.left())
        .arg(box.top())
        .arg(box.left() + box.width())
        .arg(box.top() + box.height());
}

// A desktop dialog (the file chooser of the photo library) is laid out by the desktop.
bool laidOutByDesktop(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QDialog*>(w))
            return true;
    return false;
}

// ---- inside the window ----

// The view of the innermost list that scrolls `w`, and the ways it scrolls.
struct HoldingList {
    const QAbstractScrollArea* list = nullptr;
    const QWidget* view = nullptr;
    Qt::Orientations scrolls;
};

std::optional<HoldingList> listHolding(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (!area || area->viewport() != p)
            continue;
        if (auto* list = qobject_cast<const ui::ScrollView*>(area))
            return HoldingList{area, p, list->scrollAxis()};
        // A plain scroll area (an alert's texts) scrolls up and down, and across where its content
        // is wider than its view.
        Qt::Orientations scrolls = Qt::Vertical;
        if (area->horizontalScrollBar()->maximum() > 0)
            scrolls |= Qt::Horizontal;
        return HoldingList{area, p, scrolls};
    }
    return std::nullopt;
}

// Where `w` lies outside the window, or outside the view of the list holding it across the way
// the list scrolls; empty where it lies inside. The list is looked at in turn.
QString outsideOf(const QWidget* w) {
    const QRect box = boxInWindow(w);
    const std::optional<HoldingList> holder = listHolding(w);
    if (!holder) {
        if (w->window()->rect().contains(box))
            return {};
        return QStringLiteral("lies at %1, outside the window").arg(spanOf(box));
    }
    const QRect view = boxInWindow(holder->view);
    const bool acrossFits = holder->scrolls.testFlag(Qt::Horizontal) ||
                            (box.left() >= view.left() && box.right() <= view.right());
    const bool downFits =
        holder->scrolls.testFlag(Qt::Vertical) || (box.top() >= view.top() && box.bottom() <= view.bottom());
    if (!acrossFits || !downFits)
        return QStringLiteral("lies at %1, outside the view of %2 at %3, which does not scroll that way")
            .arg(spanOf(box), Driver::nameOf(holder->list), spanOf(view));
    if (const QString listOutside = outsideOf(holder->list); !listOutside.isEmpty())
        return QStringLiteral("is held by %1, which %2").arg(Driver::nameOf(holder->list), listOutside);
    return {};
}

// ---- Tab rounds ----

// What shows over the screens or below a field: the alert, a picker sheet, a field's wheel, every
// screen on show, a desktop dialog.
QList<QPointer<QWidget>> openViewsOf(QWidget* window) {
    QList<QPointer<QWidget>> open;
    if (auto* alert = ui::Alert::current(qobject_cast<ui::Window*>(window)); alert && alert->isVisible())
        open.append(alert);
    if (auto* sheet = ui::PickerSheet::current(); sheet && sheet->isVisible())
        open.append(sheet);
    // The wheel of a field filled by one; the key pad of a field typed into is its keyboard.
    for (auto* field : window->findChildren<ui::TextField*>())
        if (field->isFilledByPicker() && field->inputView() && field->inputView()->isVisible())
            open.append(field->inputView());
    for (auto* screen : window->findChildren<ui::ViewController*>())
        if (screen->isVisible() && screen->isAppeared())
            open.append(screen);
    for (auto* top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && qobject_cast<QDialog*>(top))
            open.append(top);
    return open;
}

QWidget* newlyOpened(QWidget* window, const QList<QPointer<QWidget>>& before) {
    for (const QPointer<QWidget>& view : openViewsOf(window))
        if (!before.contains(view))
            return view;
    return nullptr;
}

// The window's focus, the keyboard's use, the field being edited and where its lists stand, put
// back as they were when this goes.
class KeptWindowState {
public:
    explicit KeptWindowState(QWidget* window)
        : window_(window), focused_(QApplication::focusWidget()),
          keyboardInUse_(ui::FocusMark::keyboardInUse(window)),
          editing_(ui::Keyboard::firstResponder(window)) {
        for (auto* list : window->findChildren<ui::ScrollView*>())
            places_.append({list, list->contentOffset()});
    }
    ~KeptWindowState() {
        if (!window_)
            return;
        if (!editing_)
            ui::Keyboard::endEditing(window_, true);
        // The popup reason moves the focus without beginning or ending any editing.
        if (focused_)
            focused_->setFocus(Qt::PopupFocusReason);
        else if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == window_)
            focused->clearFocus();
        ui::FocusMark::setKeyboardInUse(window_, keyboardInUse_);
        for (const Place& place : places_)
            if (place.list && place.list->contentOffset() != place.offset)
                place.list->setContentOffset(place.offset);
        Driver::settle();
    }

private:
    struct Place {
        QPointer<ui::ScrollView> list;
        QPointF offset;
    };
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_;
    bool keyboardInUse_;
    QPointer<QWidget> editing_;
    QList<Place> places_;
};

// More presses than any screen has controls: a round that takes them never ends.
constexpr int maxPressesInARound = 300;
// More presses than a page has links: a control that keeps the focus for them keeps the key.
constexpr int maxPressesKeptByOne = 30;
// How long a web page's engine may take to pass the key on.
constexpr int pageAnswersWithinMs = 300;

// The view a web page draws in, inside its engine's view.
bool isWebPage(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("QWebEngineView"))
            return true;
    return false;
}

QString focusName(const QWidget* w) {
    return w ? Driver::nameOf(w) : QStringLiteral("nothing");
}

// ---- buttons of an alert or sheet ----

// The height the button is made to show at: its fixed or least height, or what it needs.
int fullHeightOf(const QAbstractButton* button) {
    return std::max(button->minimumHeight(), button->minimumSizeHint().height());
}

// The part of the button that shows: cut by every view holding it and by the window.
QRect shownPartOf(const QWidget* button) {
    QRect shown = boxInWindow(button);
    for (const QWidget* p = button->parentWidget(); p; p = p->parentWidget())
        shown &= p->isWindow() ? p->rect() : boxInWindow(p);
    return shown;
}

} // namespace

::testing::AssertionResult WalkChecks::everyControlInsideTheWindow(QWidget* view) {
    Driver::settle();
    QStringList faults;
    for (const QWidget* w : view->findChildren<QWidget*>()) {
        if (!Driver::isControlView(w) || !isOnShow(w) || laidOutByDesktop(w))
            continue;
        if (const QString outside = outsideOf(w); !outside.isEmpty())
            faults << Driver::nameOf(w) + QLatin1Char(' ') + outside;
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << sizeOf(view->window()).toStdString() << ", controls out of the window:\n"
           << faults.join('\n').toStdString();
}

::testing::AssertionResult WalkChecks::tabRound(QWidget* window, bool backwards) {
    const std::string key = backwards ? "Shift+Tab" : "Tab";
    const std::string where = sizeOf(window).toStdString() + ", ";
    const KeptWindowState kept(window);
    const Driver driver(window);
    QWidget* from = QApplication::focusWidget();
    // A round begins at the control with the focus, or at the first one the key reaches.
    QWidget* start = from && from != window && ui::TabOrder::isStop(from) ? from : nullptr;
    QList<QWidget*> passed;
    int keptBy = 0;
    for (int presses = 0; presses < maxPressesInARound; ++presses) {
        const QList<QPointer<QWidget>> openBefore = openViewsOf(window);
        const QString fromName = focusName(from);
        driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                     backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        // A web page's engine answers the key in a process of its own: the focus leaves the page a
        // moment after the press, and the control it reaches is checked then.
        if (now == from && isWebPage(now) &&
            Driver::waitFor([from] { return QApplication::focusWidget() != from; }, pageAnswersWithinMs)) {
            now = QApplication::focusWidget();
            if (auto seen = Driver::focusSeen(); !seen)
                return ::testing::AssertionFailure() << where << "after " << key << ": " << seen.message();
        }
        if (QWidget* opened = newlyOpened(window, openBefore))
            return ::testing::AssertionFailure()
                   << where << key << " from " << fromName.toStdString() << " opens "
                   << Driver::nameOf(opened).toStdString() << ": the key only moves the focus";
        if (!now || now == window) {
            if (!start)
                return ::testing::AssertionSuccess(); // nothing here takes the focus from the key
            return ::testing::AssertionFailure()
                   << where << key << " from " << fromName.toStdString() << " leaves the focus nowhere"
                   << (QApplication::focusWidget() ? "" : " (on no widget)");
        }
        if (now == start || (!start && now == from))
            return ::testing::AssertionSuccess();
        // A web page takes the key through its own links before it lets the focus go on.
        if (now == from && ++keptBy < maxPressesKeptByOne)
            continue;
        if (now == from)
            return ::testing::AssertionFailure()
                   << where << key << " keeps the focus on " << fromName.toStdString() << " for "
                   << maxPressesKeptByOne << " presses";
        keptBy = 0;
        if (!start)
            start = now;
        else if (passed.contains(now))
            return ::testing::AssertionFailure()
                   << where << key << " goes round from " << Driver::nameOf(now).toStdString()
                   << " and never comes back to " << Driver::nameOf(start).toStdString();
        passed.append(now);
        from = now;
    }
    return ::testing::AssertionFailure()
           << where << key << " never comes back to " << focusName(start).toStdString() << " in "
           << maxPressesInARound << " presses";
}

::testing::AssertionResult WalkChecks::everyButtonWhole(QWidget* overlay) {
    Driver::settle();
    QList<const QAbstractButton*> buttons;
    for (const QAbstractButton* button : overlay->findChildren<QAbstractButton*>())
        if (button->isVisible())
            buttons.append(button);
    QStringList faults;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QAbstractButton* button = buttons[i];
        const QRect box = boxInWindow(button);
        const QString name = Driver::nameOf(button);
        if (const int full = fullHeightOf(button); button->height() < full)
            faults << QStringLiteral("%1 is %2 points high, not its full %3")
                          .arg(name)
                          .arg(button->height())
                          .arg(full);
        if (const QRect shown = shownPartOf(button); shown != box)
            faults << QStringLiteral("%1 shows %2 × %3 of its %4 × %5 points")
                          .arg(name)
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(box.width())
                          .arg(box.height());
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            if (const QRect both = box & boxInWindow(buttons[j]); !both.isEmpty())
                faults << QStringLiteral("%1 lies over %2 by %3 points")
                              .arg(name, Driver::nameOf(buttons[j]))
                              .arg(both.height() < box.height() ? both.height() : both.width());
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sizeOf(overlay->window()).toStdString() << ", on "
                                         << Driver::nameOf(overlay).toStdString() << ":\n"
                                         << faults.join('\n').toStdString();
}

} // namespace test
