#pragma once

#include "ui/WheelKeys.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace ui {

// The on-screen keyboard as the screens see it: frame notifications (end frame in window
// coordinates, animation duration) and the editing control of each window. A desktop has no
// on-screen keyboard, so the frames come from a control's input view (shown as a panel at the
// bottom of the window, one at a time, above everything else) or from `inject` in tests.
//
// The keys of a control with a panel: the arrow keys turn the wheels of its input view, Return
// presses the Done of its accessory bar (its button named `accessoryDoneName`), Esc ends the
// editing.
class Keyboard : public QObject {
    Q_OBJECT
public:
    static constexpr double defaultDuration = 0.25;
    // The object name of the Done button of an accessory bar.
    static constexpr const char* accessoryDoneName = "accessoryDone";

    static Keyboard* instance();

    // Announces a keyboard frame: will-change-frame, then will-show for a frame that reaches into
    // the window (height above 0) or will-hide for one that does not.
    static void inject(const QRectF& endFrame, double duration = defaultDuration);
    QRectF frame() const { return frame_; }
    bool isVisible() const { return visible_; }

    // The control being edited in `window`, or none.
    static QWidget* firstResponder(QWidget* window);
    // The nearest ancestor of `view` of type T (a control's cell, say), or none.
    template <class T> static T* enclosing(QWidget* view) {
        for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* found = qobject_cast<T*>(w))
                return found;
        return nullptr;
    }
    // Ends editing of the control inside `view` (or `view` itself). Without `force` the control's
    // should-end hook may refuse; answers whether nothing is being edited there any more.
    static bool endEditing(QWidget* view, bool force = false);
    // Whether `widget` lies on the panel of the control being edited (its input view or accessory
    // bar): a tap there serves that editing and never ends it.
    static bool isOnPanel(const QWidget* widget);

    // Called by the editing controls.
    void editingBegan(QWidget* control);
    void editingEnded(QWidget* control);
    // The input view of the control being edited has been given another height: its panel takes it.
    void reloadInputViews();

signals:
    void willShow(const QRectF& endFrame, double duration);
    void willHide(const QRectF& endFrame, double duration);
    void willChangeFrame(const QRectF& endFrame, double duration);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Keyboard() = default;
    // `window` is the window the frame is in.
    void announce(const QRectF& endFrame, double duration, const QWidget* window);
    void showPanel(QWidget* control, QWidget* inputView, QWidget* accessory);
    void hidePanel();
    void followWindow();
    bool panelKeyPressed(QKeyEvent* event);

    QRectF frame_;
    bool visible_ = false;
    QPointer<QWidget> editing_;
    QPointer<QWidget> panel_;
    QPointer<QWidget> panelOwner_;
    WheelKeys wheelKeys_;
};

} // namespace ui
