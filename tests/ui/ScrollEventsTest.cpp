/*
 * Checks the order in which a table view reports scroll events to its delegate: a plain drag, a
 * pull past the top that glides back or into the refreshing position, a touch that stops that
 * glide, and animated offset changes made from code. Recorder serves as both data source and
 * delegate and logs each event as text. The fixture runs on a virtual clock, so glides only move
 * when a test calls RunLoop::advance. takeLog empties the log between checks.
 */
#include "TableTestSupport.h"

#include "ui/RefreshControl.h"
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

using namespace tabletest;
using ui::IndexPath;
using ui::RefreshControl;
using ui::TableView;

namespace {

// Thirty rows that write every drag, deceleration and animation event of their table to a log.
struct Recorder : ui::TableViewDataSource, ui::TableViewDelegate {
    QStringList log;
    int numberOfRows(TableView&, int) override { return 30; }
    ui::TableViewCell* cellForRow(TableView& table, const IndexPath&) override {
        return table.dequeueReusableCell("Row");
    }
    void willBeginDragging(TableView&) override { log << "begin drag"; }
    void didEndDragging(TableView&, bool willDecelerate) override {
        log << (willDecelerate ? "end drag, decelerates" : "end drag, rests");
    }
    void willBeginDecelerating(TableView& table) override {
        log << "begin decelerating";
        // This is checked inside the callback, so the table must already count as decelerating
        // when it announces the start.
        EXPECT_TRUE(table.isDecelerating());
    }
    void didEndDecelerating(TableView& table) override {
        log << QString("end decelerating at %1").arg(table.contentOffset().y());
        // By the time the end is reported, the deceleration flag must already be cleared.
        EXPECT_FALSE(table.isDecelerating());
    }
    void didEndScrollingAnimation(TableView& table) override {
        log << QString("end animation at %1").arg(table.contentOffset().y());
    }
};

struct ScrollEventsTest : ::testing::Test {
    Recorder recorder;
    TableView table;

    void SetUp() override {
        // With the virtual clock, glides and animations move only when a test calls
        // RunLoop::advance. TearDown puts the wall clock back for the tests that follow.
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
        table.resize(375, 812);
        table.registerCell("Row", [] { return new ui::TableViewCell; });
        table.setDataSource(&recorder);
        table.setDelegate(&recorder);
        table.show();
        table.reloadData();
    }
    void TearDown() override { ui::RunLoop::useWallClock(); }
    // Returns the events so far and leaves the log empty, so each check sees only what happened
    // since the last one.
    QStringList takeLog() { return std::exchange(recorder.log, {}); }
};

TEST_F(ScrollEventsTest, ADragThatEndsInsideTheBoundsRests) {
    // A 300-point drag upward that leaves the content inside its bounds gives the table nothing to
    // glide back to, even after a second of clock time.
    drag(table, {100, 600}, {100, 300});
    ui::RunLoop::advance(1);
    EXPECT_EQ(takeLog(), QStringList({"begin drag", "end drag, rests"}));
    EXPECT_FALSE(table.isDecelerating());
}

// Pulled down past its top, the list glides on after the finger lifts: back to the top, or, past
// the refresh threshold, into the refreshing position.
TEST_F(ScrollEventsTest, APullPastTheTopDeceleratesToWhereTheListRests) {
    table.setRefreshControl(new RefreshControl);
    struct Case {
        double pull;
        QString rest;
    };
    // Half the trigger distance springs back to offset 0. Twice the trigger distance settles at
    // minus the control's height, where the refreshing control stays visible.
    const Case cases[] = {
        {RefreshControl::kTriggerDistance / 2, "0"},
        {2 * RefreshControl::kTriggerDistance, QString::number(-RefreshControl::kHeight)},
    };
    for (const Case& c : cases) {
        // Dragging down from y 200 by the pull distance moves the content above its top edge.
        drag(table, {100, 200}, {100, 200 + int(c.pull)});
        EXPECT_TRUE(table.isDecelerating()) << c.pull;
        ui::RunLoop::advance(1);
        EXPECT_EQ(takeLog(), QStringList({"begin drag", "end drag, decelerates", "begin decelerating",
                                          "end decelerating at " + c.rest}))
            << c.pull;
    }
}

TEST_F(ScrollEventsTest, ATouchStopsTheGlideAndCodeAnimationsReportTheirEnd) {
    table.setRefreshControl(new RefreshControl);
    drag(table, {100, 200}, {100, 200 + int(RefreshControl::kTriggerDistance / 2)});
    // A tenth of a second in, the glide back toward the top is still running when the press lands.
    ui::RunLoop::advance(0.1);
    sendMouse(table, QEvent::MouseButtonPress, {100, 300}); // the finger catches the list
    sendMouse(table, QEvent::MouseButtonRelease, {100, 300});
    ui::RunLoop::advance(1);
    // No end-of-deceleration event appears: a caught glide is stopped, not finished. The press and
    // release at one point are not logged as a drag.
    EXPECT_EQ(takeLog(), QStringList({"begin drag", "end drag, decelerates", "begin decelerating"}));
    EXPECT_FALSE(table.isDecelerating());

    // This is set without animation first, so the animated change that follows starts from 0 and
    // this step reports nothing itself.
    table.setContentOffset({0, 0});
    table.setContentOffset({0, 200}, true);
    ui::RunLoop::advance(1);
    // Scrolling row 0 to the top animates back to offset 0 and is reported just like an animated
    // setContentOffset.
    table.scrollToRow({0, 0}, TableView::ScrollPosition::Top, true);
    ui::RunLoop::advance(1);
    table.setContentOffset({0, 100}); // without animation: nothing to report
    EXPECT_EQ(takeLog(), QStringList({"end animation at 200", "end animation at 0"}));
}

} // namespace
