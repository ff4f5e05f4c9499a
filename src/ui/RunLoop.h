#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>

#include <functional>

namespace ui {

// Every timer, delay and animation of the app goes through here, so that tests can swap the
// wall clock for a virtual one and drive a two-minute count-down in no time.
class RunLoop {
public:
    using TimerId = quint64;

    // Runs `task` once, `seconds` from now. When `context` is given and is destroyed first,
    // the task is dropped.
    static TimerId after(double seconds, std::function<void()> task, QObject* context = nullptr);
    // Runs `task` every `seconds` until cancelled (or until `context` is destroyed).
    static TimerId every(double seconds, std::function<void()> task, QObject* context = nullptr);
    // Runs `task` on a later turn of the event loop, never inside the caller.
    static void post(std::function<void()> task, QObject* context = nullptr);
    static void cancel(TimerId id);
    static bool isPending(TimerId id);

    static QDateTime now();
    static QTimeZone timeZone();
    static void setTimeZone(const QTimeZone& zone);

    // Virtual clock (tests). `advance` runs every timer that falls due, in due order, with
    // `now()` set to each one's due time, and finishes at start + seconds.
    static void useVirtualClock(const QDateTime& start);
    static void useWallClock();
    static bool isVirtual();
    static void advance(double seconds);
};

// A value animation driven by the run loop: `step` receives the progress 0..1 (ease in-out),
// `done` runs after the last step. A zero duration steps to 1 on the next turn.
RunLoop::TimerId animate(double seconds, std::function<void(double)> step, std::function<void()> done = {},
                         QObject* context = nullptr);

} // namespace ui
