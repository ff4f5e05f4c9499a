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
class TapRecognizer : public QObject {
    Q_OBJECT
public:
    TapRecognizer(QWidget* view, std::function<void(const QPoint& position)> onTap, int tapsRequired = 1);
    ~TapRecognizer() override;

    static constexpr double tapInterval = 0.35;
    static constexpr int slop = 10; // points a finger may move and still tap

    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    std::function<void(const QPoint&)> onTap_;
    int tapsRequired_;
    int taps_ = 0;
    qint64 lastTapMs_ = 0;
    bool pressed_ = false;
    QPoint pressAt_;
    bool enabled_ = true;
};

} // namespace ui
