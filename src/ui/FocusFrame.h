#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

// The focus mark of a control that leaves no room for it inside, an image that fills its button:
// the ring drawn just outside the control's edge. It is a small view over the nearest ancestor of
// the control that holds the whole ring (a parent no bigger than the control would cut it off), or
// over the viewport of the list that scrolls the control, which cuts the ring where it cuts the
// control; stacked just above the branch holding the control, that lets every touch and click through and
// follows the control as it or an ancestor up to that one moves, resizes, shows, hides, and as the
// control takes or gives up the focus. It draws the ring while the control shows the mark
// (FocusMark::isShown) and nothing otherwise.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    // Follows `control`, which must have a parent; `cornerRadius` is that of the control's shape.
    // Goes with the control.
    FocusFrame(QWidget* control, double cornerRadius);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QWidget* hostFor(const QRect& ring) const;
    void watchAncestorsUpTo(QWidget* host);
    void stackAboveControl();

    QPointer<QWidget> control_;
    QList<QPointer<QWidget>> watched_;
    double cornerRadius_;
};

} // namespace ui
