#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// The focus mark of a control that leaves no room for it inside, an image that fills its button:
// the ring drawn just outside the control's edge. It is a small view over the control's parent,
// stacked just above the control, that lets every touch and click through and follows the control
// as it moves, resizes, shows, hides and takes or gives up the focus. It draws the ring while the
// control shows the mark (FocusMark::isShown) and nothing otherwise.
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

    QPointer<QWidget> control_;
    double cornerRadius_;
};

} // namespace ui
