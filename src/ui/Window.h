#pragma once

#include "ui/Alert.h"
#include "ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

// The app's top-level window: a phone-sized screen area with one replaceable root screen, the
// screens presented over it, and overlays (alerts, lock screens) above everything.
class Window : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize defaultSize{375, 812};

    explicit Window(QSize size = defaultSize);
    ~Window() override;

    // The window that overlays go to when a screen has none: the last one made key, or null.
    static Window* keyWindow();
    void makeKeyAndVisible();
    // Shows the window in front of the others, restored when it was minimised.
    void bringToFront();

    ViewController* rootViewController() const { return root_; }
    // The window takes ownership of `vc`; the previous root and everything it presented are deleted.
    void setRootViewController(ViewController* vc);

    // The screen that is on top: the last one presented over the root, else the root.
    ViewController* topViewController() const;

    // While off, the window takes no touches or keys (the lock screen turns it off).
    bool isUserInteractionEnabled() const { return interactionEnabled_; }
    void setUserInteractionEnabled(bool enabled);

    // Keeps alerts and lock screens above presented screens.
    void raiseOverlays();
    // Overlays follow the window's size.
    void addOverlay(QWidget* overlay);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The window takes the keyboard focus when it shows, where a window manager gives it or not.
    void showEvent(QShowEvent* event) override;
    // A window activated with nothing in it focused takes the focus itself: Qt would give it to the
    // first control in the order the controls were made, where a Space acts unseen, and a text field
    // would take it without its editing begun. Tab then starts at the first control as a person reads
    // the screen.
    bool event(QEvent* event) override;
    // Tab and Shift+Tab go round the screen's own controls before its bars (see TabOrder).
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Alert;

    QPointer<ViewController> root_;
    QList<QPointer<QWidget>> overlays_;
    bool interactionEnabled_ = true;
    // Alerts: the one showing and those waiting for it to close.
    QPointer<Alert> currentAlert_;
    QList<QPointer<Alert>> alertQueue_;
};

} // namespace ui
