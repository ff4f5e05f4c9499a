#include "TableTestSupport.h"

#include "ui/RefreshControl.h"
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tabletest;
using ui::IndexPath;
using ui::RefreshControl;
using ui::TableView;

namespace {

struct List : ui::TableViewDataSource {
    int numberOfRows(TableView&, int) override { return 30; }
    ui::TableViewCell* cellForRow(TableView& table, const IndexPath&) override {
        return table.dequeueReusableCell("Row");
    }
};

struct RefreshFixture : ::testing::Test {
    List list;
    TableView table;
    RefreshControl* control = new RefreshControl;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    int runs = 0;

    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
        table.resize(375, 812);
        table.registerCell("Row", [] { return new ui::TableViewCell; });
        table.setDataSource(&list);
        table.setRefreshControl(control);
        control->setAction(owner.get(), [this] { ++runs; });
        table.show();
        table.reloadData();
    }
    void TearDown() override { ui::RunLoop::useWallClock(); }
};

TEST_F(RefreshFixture, BeginFromCodeShowsTheStateThenRunsTheActionOnce) {
    control->beginRefreshing();
    control->beginRefreshing(); // already refreshing: nothing more
    EXPECT_TRUE(control->isRefreshing());
    EXPECT_EQ(runs, 0); // never inside the call
    ui::RunLoop::advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), -RefreshControl::kHeight);
    EXPECT_TRUE(control->isVisible());

    control->endRefreshing();
    ui::RunLoop::advance(1);
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0);
}

// A list that loads fast ends the refresh before the header has slid into view: the header still
// goes away and the hint shows no release text.
TEST_F(RefreshFixture, AnEndBeforeTheHeaderHasSlidInPutsItAway) {
    for (double slid : {0.0, 0.05, 0.1}) {
        control->beginRefreshing();
        ui::RunLoop::advance(slid);
        control->endRefreshing();
        ui::RunLoop::advance(1);
        EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0) << "ended after " << slid << " s";
        EXPECT_EQ(control->stateText(), "下拉可以刷新");
    }
}

// A list that reloads each time it shows again keeps the place the person left it at; the header
// waits above its top and shows once the person scrolls back up.
TEST_F(RefreshFixture, BeginFromCodeLeavesAListScrolledDownWhereItIs) {
    table.setContentOffset({0, 300}, false);
    control->beginRefreshing();
    ui::RunLoop::advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 300);

    table.setContentOffset({0, -RefreshControl::kHeight}, false);
    EXPECT_TRUE(control->isVisible());
    control->endRefreshing();
    ui::RunLoop::advance(1);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0);
}

TEST_F(RefreshFixture, ThePullRunsTheActionOnlyPastTheThreshold) {
    drag(table, {100, 200}, {100, 200 + RefreshControl::kTriggerDistance / 2});
    ui::RunLoop::advance(1);
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0); // sprang back
    EXPECT_EQ(runs, 0);

    drag(table, {100, 200}, {100, 200 + 2 * RefreshControl::kTriggerDistance});
    EXPECT_TRUE(control->isRefreshing());
    ui::RunLoop::advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), -RefreshControl::kHeight);
}

TEST_F(RefreshFixture, TheActionHoldsItsOwnerWeakly) {
    control->beginRefreshing();
    owner.reset(); // the screen goes away before the action's turn
    ui::RunLoop::advance(1);
    EXPECT_EQ(runs, 0);
    control->endRefreshing();
    drag(table, {100, 200}, {100, 400});
    ui::RunLoop::advance(1);
    EXPECT_EQ(runs, 0);
}

} // namespace
