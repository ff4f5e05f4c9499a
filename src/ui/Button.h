#pragma once

#include "ui/RunLoop.h"

#include <QAbstractButton>
#include <QColor>
#include <QMarginsF>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

namespace ui {

class FocusFrame;

// A push button with per-state looks and target-action delivery.
//
// Repeat-tap guard: once switched on for the app (`setRepeatTapGuardEnabled(true)` at launch), a
// button that has delivered a tap ignores every further tap for `eventInterval()` seconds on the
// run-loop clock. All the actions of the delivered tap still run (its touch down and touch up
// are one tap); a tap sent from inside an action handler is dropped. Exempt buttons deliver every
// tap, but still drop nested ones.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Normal, Highlighted, Disabled, Selected };
    enum class Event { TouchDown, TouchUpInside, ValueChanged };

    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    // A borderless text button in the system blue that dims while pressed.
    static Button* systemButton(const QString& title, QWidget* parent = nullptr);

    // Per-state looks; a state without its own value shows the normal one.
    void setTitle(const QString& title, State state = State::Normal);
    QString title(State state = State::Normal) const;
    QString currentTitle() const;
    // The current title as it fits beside the image, "…" included when it was cut.
    QString shownTitle() const;
    void setTitleColor(const QColor& color, State state = State::Normal);
    QColor titleColor(State state = State::Normal) const;
    QColor currentTitleColor() const;
    void setImage(const QPixmap& image, State state = State::Normal);
    QPixmap image(State state = State::Normal) const;
    QPixmap currentImage() const;
    void setBackgroundImage(const QPixmap& image, State state = State::Normal);
    QPixmap currentBackgroundImage() const;
    State currentState() const;

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setCornerRadius(double radius);
    double cornerRadius() const { return cornerRadius_; }
    // The corner radius that the keyboard focus ring follows where the button's shape is not its
    // box's (a round image on a clear button); by default the button's own, at least 6 points.
    void setFocusRingRadius(double radius);
    void setBorder(double width, const QColor& color);
    void setScale(double scale);
    double scale() const { return scale_; }
    // Horizontal placement of image and title: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void setContentAlignment(Qt::Alignment alignment);
    void setContentInsets(const QMarginsF& insets);
    void setImageInsets(const QMarginsF& insets);
    void setTitleInsets(const QMarginsF& insets);

    // Target-action. An action belongs to a target (dropped once the target is destroyed) and is
    // known by its name; adding the same target, name and event again keeps one entry (reused
    // cells add their actions on every configure) and the newest function.
    void addAction(QObject* target, const QString& name, std::function<void()> action,
                   Event event = Event::TouchUpInside);
    template <class T> void addTarget(T* target, void (T::*method)(), Event event = Event::TouchUpInside) {
        addAction(
            target, methodKey(method), [target, method] { (target->*method)(); }, event);
    }
    template <class T>
    void addTarget(T* target, void (T::*method)(Button*), Event event = Event::TouchUpInside) {
        addAction(
            target, methodKey(method), [this, target, method] { (target->*method)(this); }, event);
    }
    void removeActions(QObject* target);
    void removeAllActions();
    int actionCount(Event event) const;

    // Sends the actions of one event as one tap (the guard applies).
    void sendActions(Event event);
    // A whole tap as a finger would do it: touch down, then touch up inside. Does nothing while
    // the button is disabled or hidden.
    void tap();

    // Repeat-tap guard.
    static void setRepeatTapGuardEnabled(bool enabled);
    static bool isRepeatTapGuardEnabled();
    void setRepeatTapGuardExempt(bool exempt) { exempt_ = exempt; }
    bool isRepeatTapGuardExempt() const { return exempt_; }
    void setEventInterval(double seconds) { eventInterval_ = seconds; }
    double eventInterval() const { return eventInterval_; }
    bool isEventUnavailable() const { return unavailable_; }

    QSize sizeHint() const override;
    // The box that the image (its part that is not transparent) and the title take; the focus mark
    // leaves it clear.
    QRectF contentBox() const;
    // Whether the focus ring has room inside the button: the content leaves it at least half its
    // outline. Where it does not, the ring is drawn just outside the button's edge.
    bool focusRingFitsInside() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ActionEntry {
        QPointer<QObject> target;
        bool hasTarget = false;
        QString name;
        std::function<void()> run;
    };
    struct Looks {
        std::map<State, QString> titles;
        std::map<State, QColor> titleColors;
        std::map<State, QPixmap> images;
        std::map<State, QPixmap> backgroundImages;
    };

    template <class M> static QString methodKey(M method) {
        QByteArray bytes(reinterpret_cast<const char*>(&method), sizeof(method));
        return QStringLiteral("method:") + QString::fromLatin1(bytes.toHex());
    }
    template <class V> static V lookUp(const std::map<State, V>& values, State state);

    void touchBegan();
    void touchEndedInside();
    bool tapAllowed() const;
    // Delivers the event's actions; answers whether any ran. The button may be gone afterwards:
    // `alive` tells.
    bool deliver(Event event, const QPointer<Button>& alive);
    void markDelivered();
    QRectF contentRect() const;
    double contentLeft() const;
    QRectF imageBox() const;
    QRectF titleBox() const;
    double focusRingRadius() const;
    // Gives the button a ring outside its edge when it has no room for one inside, and takes it
    // away when it has.
    void placeFocusRing();

    std::map<Event, std::vector<ActionEntry>> actions_;
    Looks looks_;
    // Whether Tab or Shift+Tab is being handled: Qt also moves the focus on when a focused
    // button is disabled, and that move is refused.
    bool tabbing_ = false;
    // Disabled while it had the focus: the button takes it back once enabled again.
    bool refocusWhenEnabled_ = false;
    QColor backgroundColor_;
    QColor borderColor_;
    double borderWidth_ = 0;
    double cornerRadius_ = 0;
    double focusRingRadius_ = -1;
    QPointer<FocusFrame> focusFrame_;
    double scale_ = 1;
    bool selected_ = false;
    int tag_ = 0;
    Qt::Alignment contentAlignment_ = Qt::AlignHCenter;
    QMarginsF contentInsets_;
    QMarginsF imageInsets_;
    QMarginsF titleInsets_;

    bool exempt_ = false;
    double eventInterval_ = 3.0;
    bool unavailable_ = false;
    bool delivering_ = false;
    bool touchAllowed_ = false;
    RunLoop::TimerId resetTimer_ = 0;
};

} // namespace ui
