#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

class ActivityIndicator;
class Window;

// A black half-transparent cover over the whole window (navigation bar included) with a large
// spinner, shown while a change is being saved; while locked the window takes no input. It lives
// in the key window, hidden while not in use, and goes with the screen that owns it.
class LockOverlay : public QWidget {
    Q_OBJECT
public:
    explicit LockOverlay(QObject* owner);
    ~LockOverlay() override;

    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    ActivityIndicator* spinner() const { return spinner_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<Window> window_;
    ActivityIndicator* spinner_;
    bool locked_ = false;
};

} // namespace ui
