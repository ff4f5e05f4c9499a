#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace ui {

// Where Tab goes on from in a window where nothing has the keyboard focus: the control that had it
// last, as browsers keep a starting point for sequential focus navigation. The focus is cleared in
// many ways (a button locked while its work runs, an overlay closed over a text field, a control
// hidden); Tab then goes on from that control and Shift+Tab back from it, never over from the first
// field.
//
// The window keeps the last few controls that had the focus, the latest first, each with the
// screen or overlay it was on: an overlay's controls go with it, and Tab then goes on from the
// control below it that had the focus before.
class FocusStart : public QObject {
    Q_OBJECT
public:
    struct Spot {
        QPointer<QWidget> control;
        // Its parent and its place there, to find where it stood once it is gone.
        QPointer<QWidget> parent;
        QPoint at;
        // The screen, or the overlay, it was on.
        QPointer<QWidget> screen;
    };

    // Follows the focus in `window`, and goes with it.
    explicit FocusStart(QWidget* window);
    ~FocusStart() override;
    // The one following the focus in `window`, or null.
    static FocusStart* of(const QWidget* window);

    // The controls that had the focus, the latest first, leaving out those whose screen or overlay
    // is gone or hidden (a screen pushed over it, say).
    QList<Spot> spotsOnShow() const;

    // A toast, a busy indicator or a lock screen comes over `view`. A text field whose editing
    // ended as it came (on the same turn of the event loop, before or after) gets the focus back once
    // it goes (`returnToField`); one whose editing the person ended later, by a tap beside it, does
    // not.
    static void coverCame(const QWidget* view);
    // The cover over `view` goes: the text field its coming ended gets the focus back, when nothing
    // in the window has the focus and the field was the last control to have it. A field filled by a
    // wheel or picker is left alone: focusing it would open its wheel again.
    static void returnToField(const QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Notes `control`, which has just taken the focus, and where it stands.
    void note(QWidget* control);
    void fieldLeft(QWidget* field);
    void covered();
    // Forgets what happened on this turn of the event loop, on the next.
    void forgetTurnLater();
    void endTurn();
    void giveBackToField();

    QWidget* window_;
    QList<Spot> spots_;
    // On this turn: the text field whose editing ended, and whether a cover came.
    QPointer<QWidget> fieldLeftThisTurn_;
    bool coveredThisTurn_ = false;
    // The text field whose editing a cover's coming ended.
    QPointer<QWidget> fieldToGiveBack_;
};

} // namespace ui
