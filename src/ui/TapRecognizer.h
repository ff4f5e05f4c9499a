#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

// Recognises taps anywhere on a view, its children included, without taking the touches from
// them: buttons and fields under the finger still get their events. With `tapsRequired` above 1
// the taps must follow each other within `tapInterval` seconds of the run-loop clock.
//
// A tap is judged where it was pressed: `onTap` gets the widget the finger went down on (the view
// itself on a blank part, none when it has gone since), whatever the press set off before the
// finger lifted (a list scrolled to clear a wheel, a column lifted above the keyboard).
class TapRecognizer : public QObject {
    Q_OBJECT
public:
    TapRecognizer(QWidget* view, std::function<void(QWidget* pressedOn)> onTap, int tapsRequired = 1);
    ~TapRecognizer() override;

    static constexpr double tapInterval = 0.35;
    static constexpr int slop = 10; // points a finger may move and still tap

    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `target` is the widget of the press under way, or one it passes the press on to.
    bool isPassedOn(const QWidget* target, const QPoint& global) const;

    QPointer<QWidget> view_;
    std::function<void(QWidget*)> onTap_;
    int tapsRequired_;
    int taps_ = 0;
    qint64 lastTapMs_ = 0;
    bool pressed_ = false;
    QPoint pressGlobal_;
    QPointer<QWidget> pressedOn_;
    bool enabled_ = true;
};

} // namespace ui
