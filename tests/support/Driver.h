#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {
class Alert;
class TextView;
} // namespace ui

namespace test {

// Drives the real widgets of a test the way a user would: find, tap, type, read what is shown.
// Searches run over the given window, or over every top-level window when none is given; shown
// widgets come before hidden ones. Failing steps answer an AssertionResult that says why, so a test
// writes ASSERT_TRUE(driver.tap("登录")).
class Driver {
public:
    explicit Driver(QWidget* window = nullptr) : window_(window) {}

    // The text a widget shows (button title, label, field text), or a null text for other widgets.
    static QString textOf(const QWidget* widget);
    // How a failure names a view: its class, object name and text, and the nearest named view
    // holding it where it has no name of its own.
    static QString nameOf(const QWidget* widget);
    // Whether the widget is a control, what a person taps or types into (buttons, fields, text
    // boxes, table and grid cells).
    static bool isControlView(const QWidget* widget);

    // Widgets showing exactly `text`; shown ones first.
    QList<QWidget*> findAll(const QString& text) const;
    QWidget* find(const QString& text) const;
    template <class T> T* find(const QString& text) const {
        for (auto* w : findAll(text))
            if (auto* t = qobject_cast<T*>(w))
                return t;
        return nullptr;
    }
    // By object name (and type); shown ones first.
    template <class T = QWidget> T* byName(const QString& objectName) const {
        for (auto* w : ordered(widgets()))
            if (w->objectName() == objectName)
                if (auto* t = qobject_cast<T*>(w))
                    return t;
        return nullptr;
    }
    // Every widget of type T, shown ones first.
    template <class T> QList<T*> all() const {
        QList<T*> found;
        for (auto* w : ordered(widgets()))
            if (auto* t = qobject_cast<T*>(w))
                found.append(t);
        return found;
    }

    // Whether a finger could touch the widget: it is shown, its centre lies inside the window and
    // nothing else (a bar, an alert, an overlay) lies on top there.
    static ::testing::AssertionResult reachable(QWidget* widget);
    // The widget shows whole where it rests: inside the window and inside every list it scrolls in.
    static ::testing::AssertionResult shownWhole(QWidget* widget);
    // Every shown, enabled control of the window (buttons, fields, switches, table and grid cells)
    // is reachable and lies inside the window; the failure lists each one that is not. Controls
    // scrolled out of their list's view are left out: a person scrolls to them first; so are rows
    // under a view floating over their list (a button at its foot) that the list can scroll clear.
    ::testing::AssertionResult everyControlReachable(QWidget* window = nullptr) const;
    // Every shown text of the window reads whole: labels, button and tab titles, a field's text or
    // placeholder, a counter fit their boxes at their fonts (wrapping where the widget wraps). The
    // failure lists each text that is cut.
    ::testing::AssertionResult everyTextFits(QWidget* window = nullptr) const;
    // Every shown, enabled control a person taps offers the finger at least 30 × 30 points, and an
    // option mark takes a tap on its text too. The failure lists each one that does not.
    ::testing::AssertionResult everyTapTargetLargeEnough(QWidget* window = nullptr) const;
    // Every shown control and text lies whole inside the views that hold it (up to the list it
    // scrolls in): a border or a glyph cut by its row or bar is a fault.
    ::testing::AssertionResult everyControlWhole(QWidget* window = nullptr) const;
    // Every shown control and text that lies below what the window shows, or below the visible part
    // of the list it sits in, can be scrolled up into view by a finger: the lists holding it move far
    // enough, and a list's end, its last row too, comes above the window's bottom edge. A view that
    // scrolls by no finger (a desktop scroll area) counts as one that does not scroll. The failure lists
    // each one out of reach.
    ::testing::AssertionResult everyPartScrollsIntoView(QWidget* window = nullptr) const;
    // Every shown text box shows each line of its text whole: none is cut at the box's top or bottom
    // edge, whether the box is too short for it or scrolled part of the way. The failure names each
    // box and the line it cuts.
    ::testing::AssertionResult everyTextBoxLineWhole(QWidget* window = nullptr) const;
    // A text box as a person reads it: `lines` lines of its text show, each whole, none of them under
    // the box's counter, and its scroll indicator shows exactly when the text runs on past them.
    static ::testing::AssertionResult textBoxReads(ui::TextView* box, int lines);
    // What a person meets on a screen: every control reachable and large enough, every text and
    // every line of a text box whole, nothing out of reach below, the keyboard focus seen wherever
    // Tab brings it and clear of every title and icon.
    ::testing::AssertionResult screenUsable(QWidget* window = nullptr) const;
    // Every shown, enabled control that Tab can reach draws a mark a person sees while it has the
    // keyboard focus (the keyboard in use): at least a line along half its outline (width + height
    // pixels) changes visibly, over it or just around it, when it takes the focus. The failure lists each one
    // that does not. The focus is put back as it was, no editing begun.
    ::testing::AssertionResult everyFocusMarkShown(QWidget* window = nullptr) const;
    // Every button that Tab can reach shows its keyboard focus without changing a pixel of its title
    // or icon (grabbed with and without the focus). The failure lists each one whose mark covers
    // them. The focus is put back as it was.
    ::testing::AssertionResult everyFocusMarkClearOfContent(QWidget* window = nullptr) const;
    // The control with the keyboard focus, if any, is where a person sees it: shown, whole in view,
    // no part of it under a view stacked above it (a bar, a floating button, a label that lets
    // touches through), and showing its mark (at least a line along half its outline changes
    // visibly, over it or just around it, when the keyboard goes out of use). Every press() of Tab
    // or Shift+Tab, those of tabTo() and tabInAndType() too, checks it afterwards and fails the
    // running test where it does not hold.
    static ::testing::AssertionResult focusSeen();
    // The control with the focus, if any, looks as it does without it, a text box's caret aside: no
    // focus mark shows (a desktop dialog, the file chooser, keeps the desktop's look). Every tap()
    // checks it afterwards and fails the running test where one shows.
    ::testing::AssertionResult noFocusMarkShown(QWidget* window = nullptr) const;
    // The keyboard focus is nowhere in the window, on the window or an alert itself or on a control
    // that Tab reaches; never on a list, a scroll area or a screen, from whose top the next Tab would go on.
    // Every tap() checks it afterwards and fails the running test, naming the view, where it is not.
    ::testing::AssertionResult focusOnNoContainer(QWidget* window = nullptr) const;

    // A finger tap at the widget's centre: fails when the widget is not reachable; a label that lets
    // touches through is tapped where it shows, on the view that holds it. Buttons take
    // their real press/click path, so the repeat-tap guard applies. The first tap on a screen also
    // reads that screen (texts whole, tap targets large enough) and fails the test where it is not;
    // every tap fails it where a focus mark shows afterwards, or where a list, a scroll area or a
    // screen has the focus.
    ::testing::AssertionResult tap(QWidget* widget);
    ::testing::AssertionResult tap(const QString& text);
    // A finger as the window system reports it: put down at the centre of `widget` (a label or a
    // blank row as well as a control), slid by `distance` in steps and lifted; a zero distance is a
    // tap. Fails when that centre is not shown inside the window.
    ::testing::AssertionResult drag(QWidget* widget, QPoint distance);
    // A finger as the window system reports it, put down and lifted at `at` (in `widget`'s
    // coordinates): a tap off the widget's centre. Fails when that point is not shown inside the
    // window.
    ::testing::AssertionResult tapAt(QWidget* widget, QPoint at);
    // The mouse wheel turned by `notches` with the pointer at the centre of `widget`, as the window
    // system reports it: towards the end of the content under the pointer when positive, back
    // towards its start when negative. A turn presses nothing, so the keyboard stays in use. Fails
    // when that centre is not shown inside the window.
    ::testing::AssertionResult turnWheel(QWidget* widget, int notches);

    // Focuses the field as a finger would and types the text key by key (its change hooks see every
    // key); "\n" is Return and "\b" is Backspace. A field that lets touches through is focused by a
    // tap on what lies under it (its table row), which has to start the editing.
    ::testing::AssertionResult type(QWidget* field, const QString& text);
    // Makes the window the active one, as a person's first click on it does: the keys go to it.
    static void activate(QWidget* window);
    // The keyboard alone: a key pressed and released where the focus is (on the window when
    // nothing has it), and text typed there key by key ("\n" is Return, "\b" Backspace). A Tab or
    // Shift+Tab is followed by focusSeen().
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void typeKeys(const QString& text) const;
    // Tab (Shift+Tab when `backwards`) pressed from wherever the focus is until it lands on
    // `target`; fails when a round of the window passes it by. Each press is followed by
    // focusSeen().
    ::testing::AssertionResult tabTo(QWidget* target, bool backwards = false) const;
    // `text` pasted (Ctrl+V) where the focus is.
    void paste(const QString& text) const;
    // Tab, then Shift+Tab, from `start` (focused as if tabbed to) towards `field`; each time one
    // lands there, `typed` is typed and pasted. Answers how many of the two landed.
    int tabInAndType(QWidget* start, QWidget* field, const QString& typed) const;
    // Input-method composition: marked text (preedit) steps, then the committed text.
    static void preedit(QWidget* field, const QString& marked);
    static void commit(QWidget* field, const QString& text);
    static void compose(QWidget* field, const QStringList& preeditSteps, const QString& committed);

    // Toasts shown so far, in order (ui::Toast keeps them), and forgetting them.
    static QStringList toasts();
    static QString lastToast();
    static void clearToasts();

    // A tap that starts work (save, file, void, upload, look-up, open a padlock): right after it (or
    // within half a second, as after a short scroll) the screen shows progress (busy indicator, lock
    // overlay, spinner, progress bar, refresh header) unless the answer is already there, and then, within
    // `seconds` on the virtual clock (replies take real time, and while one is on its way the clock's
    // steps do not count), the answer: a new toast, an alert, a sheet, another screen or, for a result
    // put in place, a change in what the screen reads; the progress is gone by then.
    ::testing::AssertionResult tapStartsWork(QWidget* widget, double seconds = 10);
    ::testing::AssertionResult tapStartsWork(const QString& text, double seconds = 10);
    ::testing::AssertionResult tapAlertActionStartsWork(const QString& title, double seconds = 10);
    // Whether the window shows progress.
    ::testing::AssertionResult showsProgress(QWidget* window = nullptr) const;

    // The alert or action sheet on show, and a tap on one of its actions. A tap on an alert, a sheet
    // or a picker first checks that its texts read whole and its buttons are large enough.
    ui::Alert* alert() const;
    ::testing::AssertionResult tapAlertAction(const QString& title);
    ::testing::AssertionResult fillAlertField(int index, const QString& text);

    // Virtual clock: timers, delays, animations and the repeat-tap guard move on `seconds`, with
    // Qt events processed along the way.
    static void advance(double seconds);
    // Processes pending events (queued callbacks, deferred deletes) without moving the clock.
    static void settle();
    // Spins the event loop until `done()` or `timeoutMs` real milliseconds (network replies).
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

    // Keyboard frames as the phone would announce them.
    void showKeyboard(double height = 336, double duration = 0.25) const;
    void hideKeyboard(double duration = 0.25) const;

    // Writes the window's image to $BRISVANE_TEST_OUTPUT/<name>.png (default build/test-output).
    QString screenshot(const QString& name, QWidget* window = nullptr) const;

private:
    QList<QWidget*> widgets() const;
    static QList<QWidget*> ordered(const QList<QWidget*>& widgets);
    static ::testing::AssertionResult startEditing(QWidget* field);
    ::testing::AssertionResult overlayReadable() const;
    // A press of Tab or Shift+Tab, made while this lives: when it goes, it fails the running test
    // where the control the press brought the focus to is not seen (focusSeen()).
    class TabPress {
    public:
        TabPress(QWidget* window, const char* key);
        ~TabPress();

    private:
        const char* key_;
        const QWidget* focusedBefore_;
        bool keyboardInUseBefore_;
        QPointer<QWidget> window_;
    };
    // Every screen a tap lands on is read once, as a person first looks at it: its texts whole and
    // its tap targets large enough; a fault fails the running test.
    void readScreenOnce(QWidget* top) const;
    // A finger put down at `from` in the window `top`, slid by `distance` in steps and lifted.
    static void finger(QWidget* top, QPoint from, QPoint distance);
    ::testing::AssertionResult
    startsWork(const QString& what, const std::function<::testing::AssertionResult()>& tapIt, double seconds);
    QWidget* targetWindow() const;
    // Runs `faultOf` over the window's widgets (and the window itself when `withWindow`) and lists
    // every fault it names after `heading`.
    ::testing::AssertionResult
    faultsAmong(QWidget* window, bool withWindow, const char* heading,
                const std::function<QString(QWidget* top, QWidget* widget)>& faultOf) const;

    QWidget* window_;
};

} // namespace test
