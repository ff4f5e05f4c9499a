#pragma once

#include <QObject>

class QWidget;

// When the environment variable BRISVANE_QUIT_AFTER_FIRST_PAINT is set, the app quits once its
// window has painted for the first time, and writes the time of that paint to standard output as
// "first paint <nanoseconds of the monotonic clock>": the start-up benchmark times a run to it.
class FirstPaintQuit : public QObject {
    Q_OBJECT
public:
    static void installIfAsked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    void quit();

    bool painted_ = false;
};
