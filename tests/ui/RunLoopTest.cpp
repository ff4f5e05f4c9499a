/*
 * Checks the run loop's timing against a virtual clock, which tests move forward by hand with
 * advance. The concept checks at the top make sure a delay or an animation cannot be set up
 * without a context object. The tests then check that tasks fire in due order with the clock set
 * to each due time, that repeating timers stop on cancel, and that animations end at exactly 1.
 * They also check that losing the context drops every kind of task, while detached tasks run on
 * their own.
 */
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

#include <QObject>
#include <memory>

using ui::RunLoop;

namespace {

// A delay or an animation without the object it calls back into does not compile.
using Task = std::function<void()>;
using Step = std::function<void(double)>;
// True only when RunLoop::after accepts exactly these argument types, so the asserts below check
// overloads at compile time without running anything.
template <class... Args>
concept CanDelay = requires(Args... args) {
    RunLoop::after(args...);
};
template <class... Args>
concept CanAnimate = requires(Args... args) {
    ui::animate(args...);
};
static_assert(CanDelay<double, Task, QObject*>);
static_assert(!CanDelay<double, Task>);
// A bare nullptr literal is refused at compile time, whereas a typed null QObject* (as in
// TasksStopWithTheirContext) compiles and is dropped at run time.
static_assert(!CanDelay<double, Task, std::nullptr_t>);
static_assert(CanAnimate<double, Step, Task, QObject*>);
static_assert(!CanAnimate<double, Step>);
static_assert(!CanAnimate<double, Step, Task>);
static_assert(!CanAnimate<double, Step, Task, std::nullptr_t>);

} // namespace

class RunLoopTest : public ::testing::Test {
protected:
    // Each test starts from the same fixed instant, so millisecond differences such as 2000 and
    // 2500 below are exact.
    void SetUp() override { RunLoop::useVirtualClock(QDateTime(QDate(2026, 1, 31), QTime(8, 0), Qt::UTC)); }
    void TearDown() override { RunLoop::useWallClock(); }
};

TEST_F(RunLoopTest, DelaysFireInDueOrderWithTheClockAtTheirDueTime) {
    QStringList fired;
    QObject owner;
    const auto start = RunLoop::now();
    RunLoop::after(
        2, [&] { fired << QString("2s@%1").arg(start.msecsTo(RunLoop::now())); }, &owner);
    RunLoop::after(
        0.0001, [&] { fired << "tiny"; }, &owner);
    RunLoop::afterDetached(1, [&] { fired << "1s"; });
    // Advancing 1.5 s fires the 0.0001 s task, then the 1 s task; the 2 s task is still pending.
    RunLoop::advance(1.5);
    EXPECT_EQ(fired, QStringList({"tiny", "1s"}));
    RunLoop::advance(1);
    // The clock reads 2000 ms inside the 2 s task, even though this advance ends at 2.5 s.
    EXPECT_EQ(fired, QStringList({"tiny", "1s", "2s@2000"}));
    EXPECT_EQ(start.msecsTo(RunLoop::now()), 2500);
}

TEST_F(RunLoopTest, RepeatingTimerRunsUntilCancelledAndContextEndsIt) {
    int ticks = 0;
    QObject clock;
    auto id = RunLoop::every(
        1, [&] { ++ticks; }, &clock);
    // With a 1 s period, firings at 1, 2 and 3 s give three ticks.
    RunLoop::advance(3);
    EXPECT_EQ(ticks, 3);
    RunLoop::cancel(id);
    RunLoop::advance(5);
    EXPECT_EQ(ticks, 3);

    auto owner = std::make_unique<QObject>();
    int owned = 0;
    RunLoop::every(
        1, [&] { ++owned; }, owner.get());
    RunLoop::advance(2);
    owner.reset();
    RunLoop::advance(2);
    // Only the two ticks before owner.reset() count; the later advance finds no timer.
    EXPECT_EQ(owned, 2);
}

TEST_F(RunLoopTest, AnimationEndsAtOneAndCallsCompletion) {
    double last = -1;
    bool done = false;
    QObject owner;
    ui::animate(
        0.3, [&](double t) { last = t; }, [&] { done = true; }, &owner);
    RunLoop::advance(0.1);
    EXPECT_GT(last, 0.0);
    EXPECT_LT(last, 1.0);
    // 0.1 + 0.3 passes the 0.3 s duration, so the last step is clamped to exactly 1.0 before
    // completion runs.
    RunLoop::advance(0.3);
    EXPECT_DOUBLE_EQ(last, 1.0);
    EXPECT_TRUE(done);
}

// Whatever a task calls back into is its context: once that object goes, the task is no longer
// pending and never runs, whether it is a delay, a repeating timer, a posted task or an animation.
TEST_F(RunLoopTest, TasksStopWithTheirContext) {
    auto owner = std::make_unique<QObject>();
    int runs = 0;
    const auto delay = RunLoop::after(
        1, [&] { ++runs; }, owner.get());
    const auto timer = RunLoop::every(
        1, [&] { ++runs; }, owner.get());
    const auto animation = ui::animate(
        0.3, [&](double) { ++runs; }, [&] { ++runs; }, owner.get());
    RunLoop::post([&] { ++runs; }, owner.get());
    EXPECT_TRUE(RunLoop::isPending(delay));
    EXPECT_TRUE(RunLoop::isPending(timer));
    EXPECT_TRUE(RunLoop::isPending(animation));
    owner.reset();
    EXPECT_FALSE(RunLoop::isPending(delay));
    EXPECT_FALSE(RunLoop::isPending(timer));
    EXPECT_FALSE(RunLoop::isPending(animation));
    RunLoop::advance(2);
    EXPECT_EQ(runs, 0);

    // A null context is no owner: the task is dropped.
    QObject* nobody = nullptr;
    // A task dropped for a null context gets id 0.
    EXPECT_EQ(RunLoop::after(
                  0.1, [&] { ++runs; }, nobody),
              0u);
    RunLoop::post([&] { ++runs; }, nobody);
    RunLoop::advance(1);
    EXPECT_EQ(runs, 0);

    // Tasks that hold no object run on their own.
    RunLoop::postDetached([&] { ++runs; });
    RunLoop::afterDetached(0.5, [&] { ++runs; });
    RunLoop::advance(1);
    // Both detached tasks fall within the 1 s advance, so runs goes from 0 to 2.
    EXPECT_EQ(runs, 2);
}
