#include "ui/RunLoop.h"

#include <gtest/gtest.h>

#include <QObject>
#include <memory>

using ui::RunLoop;

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::useVirtualClock(QDateTime(QDate(2026, 1, 31), QTime(8, 0), Qt::UTC)); }
    void TearDown() override { RunLoop::useWallClock(); }
};

TEST_F(RunLoopTest, DelaysFireInDueOrderWithTheClockAtTheirDueTime) {
    QStringList fired;
    const auto start = RunLoop::now();
    RunLoop::after(2, [&] { fired << QString("2s@%1").arg(start.msecsTo(RunLoop::now())); });
    RunLoop::after(0.0001, [&] { fired << "tiny"; });
    RunLoop::after(1, [&] { fired << "1s"; });
    RunLoop::advance(1.5);
    EXPECT_EQ(fired, QStringList({"tiny", "1s"}));
    RunLoop::advance(1);
    EXPECT_EQ(fired, QStringList({"tiny", "1s", "2s@2000"}));
    EXPECT_EQ(start.msecsTo(RunLoop::now()), 2500);
}

TEST_F(RunLoopTest, RepeatingTimerRunsUntilCancelledAndContextEndsIt) {
    int ticks = 0;
    auto id = RunLoop::every(1, [&] { ++ticks; });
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
    EXPECT_EQ(owned, 2);
}

TEST_F(RunLoopTest, AnimationEndsAtOneAndCallsCompletion) {
    double last = -1;
    bool done = false;
    ui::animate(
        0.3, [&](double t) { last = t; }, [&] { done = true; });
    RunLoop::advance(0.1);
    EXPECT_GT(last, 0.0);
    EXPECT_LT(last, 1.0);
    RunLoop::advance(0.3);
    EXPECT_DOUBLE_EQ(last, 1.0);
    EXPECT_TRUE(done);
}
