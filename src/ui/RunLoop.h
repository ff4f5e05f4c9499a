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

    // Every task that calls back into an object names that object as its `context`: once the
    // context is destroyed the task is dropped (and no longer pending), so it never runs on freed
    // memory. A null context drops the task. Tasks that hold no object (a caller's completion, plain
    // values) say so by using the `Detached` forms.

    // Runs `task` once, `seconds` from now.
    static TimerId after(double seconds, std::function<void()> task, QObject* context);
    // Runs `task` every `seconds` until cancelled.
    static TimerId every(double seconds, std::function<void()> task, QObject* context);
    // Runs `task` on a later turn of the event loop, never inside the caller.
    static void post(std::function<void()> task, QObject* context);
    static TimerId afterDetached(double seconds, std::function<void()> task);
    static void postDetached(std::function<void()> task);
    // A context is an object; leaving it out is a mistake the compiler reports.
    static TimerId after(double, std::function<void()>, std::nullptr_t) = delete;
    static TimerId every(double, std::function<void()>, std::nullptr_t) = delete;
    static void post(std::function<void()>, std::nullptr_t) = delete;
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
// `done` runs after the last step. A zero duration steps to 1 on the next turn. The animation
// belongs to `context` (the object its steps change) and stops when that object goes.
RunLoop::TimerId animate(double seconds, std::function<void(double)> step, std::function<void()> done,
                         QObject* context);
RunLoop::TimerId animate(double, std::function<void(double)>, std::function<void()>, std::nullptr_t) = delete;

} // namespace ui
