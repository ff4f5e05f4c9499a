#pragma once

#include "ui/FocusReturn.h"
#include "ui/Lifeline.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ui {

class TextField;
class ViewController;
class Window;

// An alert or action sheet shown over the whole window. One alert shows per window at a time;
// alerts presented meanwhile wait in order, and one whose presenting screen has left by its turn is
// discarded. A tap on an action closes the alert, then runs the action's handler, but only while
// the presenting screen still exists: a handler never runs on a freed screen.
//
// A closed alert deletes itself on the next turn of the event loop, unless a handler presented it
// again meanwhile (shown again with its fields as they were).
//
// The keyboard stays inside a shown alert: Tab and Shift+Tab go round its fields and buttons (a
// button takes the focus only from Tab, never from a press), Return presses the focused button or
// else the default one (the one default-style action, or the only action), Esc the cancel-style
// action or the only action. A lone destructive action is neither: only a tap, or Return once Tab
// has reached it, presses it. The alert keeps the field being edited and its buttons above the
// keyboard or picker, scrolling its fields where the room is short.
class Alert : public QWidget {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    enum class ActionStyle { Default, Cancel, Destructive };

    explicit Alert(const QString& title = {}, const QString& message = {}, Style style = Style::Alert);
    ~Alert() override;

    void addAction(const QString& title, ActionStyle style = ActionStyle::Default,
                   std::function<void()> handler = {});
    // Fields show in the order they are added; the first that takes the keyboard focus takes it
    // when the alert shows (with none, the alert holds the focus itself).
    TextField* addTextField(const QString& placeholder = {}, const QString& text = {});
    QList<TextField*> textFields() const { return fields_; }

    // Shows the alert over `presenter`'s window, or queues it behind the alert showing there.
    // `completion` runs (on a later turn) once the alert shows.
    void present(ViewController* presenter, std::function<void()> completion = {});
    // Closes the alert without running any handler (or takes it out of the queue); `completion`
    // runs on a later turn.
    void dismiss(std::function<void()> completion = {});
    // A kept alert outlives its closing: it stays with its presenter, to be presented again (say,
    // after a check of its fields failed), and goes with the presenter.
    void setKeptWhenClosed(bool kept) { keptWhenClosed_ = kept; }

    QString title() const { return title_; }
    QString message() const { return message_; }
    Style style() const { return style_; }
    QStringList actionTitles() const;
    QList<ActionStyle> actionStyles() const;
    bool isShowing() const { return state_ == State::Showing; }
    bool isQueued() const { return state_ == State::Queued; }
    ViewController* presenter() const { return presenter_; }

    // Acts as a tap on the first action with this title; false when the alert is not showing or has
    // no such action.
    bool trigger(const QString& actionTitle);

    // Test hooks: the alert showing in `window` (default: the key window), and how many wait.
    static Alert* current(Window* window = nullptr);
    static int queueLength(Window* window = nullptr);

signals:
    // The alert has closed, or left the queue without showing: by a tap (before that action's
    // handler runs), by `dismiss`, or because its screen had gone. A kept alert stays, closed.
    void closed();

private:
    enum class State { Idle, Queued, Showing };
    struct Action {
        QString title;
        ActionStyle style;
        std::function<void()> handler;
        QPushButton* button;
    };

    void buildBox();
    void buildButtons();
    void layoutBox();
    int roomTop() const;
    int roomBottom() const;
    void keepFocusInView();
    void showNow(Window* window);
    void takeFocus();
    void finishClose();
    void endEditingInside();
    void releaseUnlessShownAgain();
    void tapped(int index);
    static void showNext(Window* window);
    QList<QWidget*> focusChain() const;
    bool loneActionAnswersKeys() const;
    int defaultActionIndex() const;
    int cancelActionIndex() const;
    int focusedActionIndex() const;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QString title_;
    QString message_;
    Style style_;
    QList<Action> actions_;
    QList<TextField*> fields_;
    QWidget* box_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* fieldsLayout_ = nullptr;
    QWidget* buttonsArea_ = nullptr;
    State state_ = State::Idle;
    bool keptWhenClosed_ = false;
    QPointer<ViewController> presenter_;
    QPointer<Window> window_;
    QPointer<QWidget> lastFocused_;
    // The control of the screen below that had the focus when the alert showed.
    FocusReturn focusBelow_;
    Lifeline lifeline_;
};

} // namespace ui
