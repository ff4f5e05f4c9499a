/*
 * Keeps every pending task in one process-wide map keyed by a rising id. Each task is backed
 * either by its own QTimer (wall clock) or by a due time in milliseconds that advance() walks
 * (virtual clock). A task whose context has been destroyed is dropped instead of run. Switching
 * clocks clears the map, so tasks scheduled before the switch never run. animate() is built on
 * every() and reads now(), so it follows whichever clock is in use.
 */
#include "ui/RunLoop.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>

namespace ui {
namespace {

struct Task {
    std::function<void()> run;
    QPointer<QObject> context;
    bool hasContext = false;
    double interval = 0; // > 0 for repeating timers
    std::unique_ptr<QTimer> wallTimer;
    qint64 dueMs = 0; // virtual clock only
};

struct State {
    std::map<RunLoop::TimerId, Task> tasks;
    RunLoop::TimerId nextId = 1;
    bool virtualClock = false;
    QDateTime virtualNow;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

State& state() {
    static State s;
    return s;
}

qint64 toMs(double seconds) {
    // Rounds to the nearest millisecond and clamps negatives to zero: 1/60 s gives 17, and -2 s
    // gives 0.
    return std::max<qint64>(0, std::llround(seconds * 1000.0));
}

bool contextGone(const Task& t) {
    return t.hasContext && t.context.isNull();
}

void startWallTimer(RunLoop::TimerId id, Task& task, double seconds) {
    task.wallTimer = std::make_unique<QTimer>();
    // Only repeating tasks keep the timer running, with the start delay as their period.
    task.wallTimer->setSingleShot(task.interval <= 0);
    task.wallTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(task.wallTimer.get(), &QTimer::timeout, [id] {
        auto& tasks = state().tasks;
        auto it = tasks.find(id);
        if (it == tasks.end())
            return;
        if (contextGone(it->second)) {
            tasks.erase(it);
            return;
        }
        // The function is copied and a one-shot task is erased before it runs. The task can then
        // schedule or cancel tasks, itself included, without using an erased entry.
        auto run = it->second.run;
        if (it->second.interval <= 0)
            tasks.erase(it);
        run();
    });
    task.wallTimer->start(int(toMs(seconds)));
}

RunLoop::TimerId schedule(double seconds, double interval, std::function<void()> fn, QObject* context) {
    auto& s = state();
    const auto id = s.nextId++;
    Task task;
    task.run = std::move(fn);
    task.context = context;
    task.hasContext = context != nullptr;
    task.interval = interval;
    auto [it, _] = s.tasks.emplace(id, std::move(task));
    if (s.virtualClock)
        it->second.dueMs = s.virtualNow.toMSecsSinceEpoch() + toMs(seconds);
    else
        startWallTimer(id, it->second, seconds);
    return id;
}

// The earliest virtual task due at or before `limitMs`, ties broken by creation order.
std::map<RunLoop::TimerId, Task>::iterator nextDue(qint64 limitMs) {
    auto& tasks = state().tasks;
    auto best = tasks.end();
    for (auto it = tasks.begin(); it != tasks.end(); ++it) {
        // The strict < keeps the first of equal due times, and map order is id order.
        if (it->second.dueMs <= limitMs && (best == tasks.end() || it->second.dueMs < best->second.dueMs))
            best = it;
    }
    return best;
}

} // namespace

RunLoop::TimerId RunLoop::after(double seconds, std::function<void()> task, QObject* context) {
    if (!context)
        return 0;
    return schedule(seconds, 0, std::move(task), context);
}

RunLoop::TimerId RunLoop::every(double seconds, std::function<void()> task, QObject* context) {
    if (!context)
        return 0;
    return schedule(seconds, std::max(seconds, 0.001), std::move(task), context);
}

RunLoop::TimerId RunLoop::afterDetached(double seconds, std::function<void()> task) {
    return schedule(seconds, 0, std::move(task), nullptr);
}

void RunLoop::post(std::function<void()> task, QObject* context) {
    if (!context)
        return;
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [task = std::move(task), guard] {
            if (guard)
                task();
        },
        Qt::QueuedConnection);
}

void RunLoop::postDetached(std::function<void()> task) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void RunLoop::cancel(TimerId id) {
    state().tasks.erase(id);
}

bool RunLoop::isPending(TimerId id) {
    auto& tasks = state().tasks;
    auto it = tasks.find(id);
    return it != tasks.end() && !contextGone(it->second);
}

QDateTime RunLoop::now() {
    const auto& s = state();
    const auto utc = s.virtualClock ? s.virtualNow : QDateTime::currentDateTimeUtc();
    return utc.toTimeZone(s.zone);
}

QTimeZone RunLoop::timeZone() {
    return state().zone;
}
void RunLoop::setTimeZone(const QTimeZone& zone) {
    state().zone = zone;
}

void RunLoop::useVirtualClock(const QDateTime& start) {
    auto& s = state();
    s.tasks.clear();
    s.virtualClock = true;
    s.virtualNow = start.toUTC();
}

void RunLoop::useWallClock() {
    auto& s = state();
    s.tasks.clear();
    s.virtualClock = false;
}

bool RunLoop::isVirtual() {
    return state().virtualClock;
}

void RunLoop::advance(double seconds) {
    auto& s = state();
    if (!s.virtualClock)
        return;
    // The map is searched again after each run, so tasks scheduled inside the window run too. For
    // example, every(1/60) then advance(0.05) runs at +17 and +34 ms, and stops because 51 > 50.
    const qint64 endMs = s.virtualNow.toMSecsSinceEpoch() + toMs(seconds);
    for (;;) {
        // Posted tasks are delivered before each timer and once more at the end, so a post() from
        // a timer runs within the same advance().
        QCoreApplication::sendPostedEvents();
        auto it = nextDue(endMs);
        if (it == s.tasks.end())
            break;
        s.virtualNow = QDateTime::fromMSecsSinceEpoch(
            std::max(it->second.dueMs, s.virtualNow.toMSecsSinceEpoch()), Qt::UTC);
        if (contextGone(it->second)) {
            s.tasks.erase(it);
            continue;
        }
        auto run = it->second.run;
        if (it->second.interval > 0)
            it->second.dueMs += toMs(it->second.interval);
        else
            s.tasks.erase(it);
        run();
    }
    s.virtualNow = QDateTime::fromMSecsSinceEpoch(endMs, Qt::UTC);
    QCoreApplication::sendPostedEvents();
}

RunLoop::TimerId animate(double seconds, std::function<void(double)> step, std::function<void()> done,
                         QObject* context) {
    if (!context)
        return 0;
    constexpr double frame = 1.0 / 60.0;
    const auto start = RunLoop::now();
    // A zero duration still gets 1 ms, so the first step, 17 ms later, computes t = 1 and
    // finishes.
    const qint64 totalMs = std::max<qint64>(toMs(seconds), 1);
    // The id is shared with the step so that it can cancel its own timer. every() has returned and
    // set it before any step can run.
    auto id = std::make_shared<RunLoop::TimerId>(0);
    *id = RunLoop::every(
        frame,
        [=] {
            const double t = std::min(1.0, double(start.msecsTo(RunLoop::now())) / double(totalMs));
            step(QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t));
            if (t >= 1.0) {
                RunLoop::cancel(*id);
                if (done)
                    done();
            }
        },
        context);
    return *id;
}

} // namespace ui
