/*
 * Drives `ExpandableTableView` through a delegate whose group rows open into sub-rows that it
 * builds from a reusable cell pool. Tapping a group row starts an animated open or close. The
 * fixture runs a virtual clock and advances it past the animation length, so row positions can be
 * checked exactly. Shown rows are indexed with open sub-rows counted in, while `cellForParentRow`
 * addresses groups by their own index. The delegate logs sub-row selections and user closes in
 * order.
 */
#include "TableTestSupport.h"

#include "ui/ExpandableCell.h"
#include "ui/ExpandableTableView.h"
#include "ui/RunLoop.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace tabletest;
using ui::ExpandableTableView;
using ui::IndexPath;
using ui::TableViewCell;

namespace {

// Row i has i sub-rows; row 0 answers none (stays closed).
struct Groups : ui::ExpandableTableDelegate {
    // Records sub-row taps as `line group.sub` and user closes as `closed group`, in the order
    // they happen.
    QStringList events;
    int numberOfRows(ExpandableTableView&, int) override { return 4; }
    TableViewCell* cellForRow(ExpandableTableView& table, const IndexPath& p) override {
        auto* cell = static_cast<ui::ExpandableCell*>(table.dequeueReusableCell("Group"));
        cell->textLabel()->setText(QString("group %1").arg(p.row));
        cell->setArrowHidden(p.row == 0);
        return cell;
    }
    std::optional<double> heightForRow(ExpandableTableView&, const IndexPath&) override { return 44; }
    std::optional<QList<TableViewCell*>> expandedCells(ExpandableTableView& table,
                                                       const IndexPath& p) override {
        // Returning no list marks a group that cannot open, so a tap leaves the row count
        // unchanged.
        if (p.row == 0)
            return std::nullopt;
        QList<TableViewCell*> cells;
        for (int i = 0; i < p.row; ++i) {
            // Sub-rows come from the `Line` pool, which lets `closeAll` hand them back for the
            // next open.
            TableViewCell* cell = table.dequeueReusableCell("Line");
            cell->textLabel()->setText(QString("line %1.%2").arg(p.row).arg(i));
            cells.append(cell);
        }
        return cells;
    }
    // A single height is applied to every sub-row: the two sub-rows of group 2 add 60 points.
    QList<double> heightsForExpandedRows(ExpandableTableView&, const IndexPath&) override { return {30}; }
    void didSelectExpandedRow(ExpandableTableView&, const IndexPath& p, int sub) override {
        events << QString("line %1.%2").arg(p.row).arg(sub);
    }
    void didCloseRow(ExpandableTableView&, const IndexPath& p) override {
        events << QString("closed %1").arg(p.row);
    }
};

struct ExpandableFixture : ::testing::Test {
    Groups groups;
    ExpandableTableView table;

    void SetUp() override {
        // The virtual clock lets the test step through animations; TearDown puts the wall clock
        // back.
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
        table.resize(375, 812);
        table.registerCell("Group", [] { return new ui::ExpandableCell; });
        table.registerCell("Line", [] { return new TableViewCell(TableViewCell::Style::Value1); });
        table.setExpandableDelegate(&groups);
        table.show();
        table.reloadData();
    }
    void TearDown() override { ui::RunLoop::useWallClock(); }

    void tapGroup(int row) {
        tap(table, table.cellForParentRow({0, row})->geometry().center());
        // Advancing just past the animation length leaves the table in its final layout.
        ui::RunLoop::advance(ExpandableTableView::kAnimationSeconds + 0.1);
    }
    // `shownRow` counts every displayed row, sub-rows included.
    QString textAt(int shownRow) { return table.cellForRow({0, shownRow})->textLabel()->text(); }
};

TEST_F(ExpandableFixture, TapOpensIntoSubRowsAndTheNextTapCloses) {
    tapGroup(2);
    ASSERT_TRUE(table.isOpen({0, 2}));
    EXPECT_EQ(table.numberOfRows(0), 6);
    EXPECT_EQ(textAt(3), "line 2.0");
    EXPECT_EQ(textAt(4), "line 2.1");
    EXPECT_EQ(textAt(5), "group 3");
    // Three groups of 44 points plus two sub-rows of 30 points gives a top of 192.
    EXPECT_EQ(table.cellForRow({0, 5})->geometry().top(), 3 * 44 + 2 * 30);
    EXPECT_TRUE(static_cast<ui::ExpandableCell*>(table.cellForParentRow({0, 2}))->isExpanded());

    tap(table, table.cellForRow({0, 4})->geometry().center());
    EXPECT_EQ(groups.events, QStringList({"line 2.1"}));

    // Opening a row above moves the open one down; closing reports it.
    tapGroup(1);
    // Opening group 1 adds one row above, so group 2 moves to row 3 and its sub-rows move to rows
    // 4 and 5; both groups stay open.
    EXPECT_EQ(textAt(2), "line 1.0");
    EXPECT_EQ(textAt(3), "group 2");
    EXPECT_EQ(textAt(5), "line 2.1");
    tapGroup(2);
    EXPECT_FALSE(table.isOpen({0, 2}));
    EXPECT_EQ(groups.events.last(), "closed 2");
    // Four groups plus group 1's single sub-row gives 5 rows.
    EXPECT_EQ(table.numberOfRows(0), 5);
    EXPECT_EQ(textAt(4), "group 3");
}

TEST_F(ExpandableFixture, ARowWithoutSubRowsStaysClosedAndCloseAllResets) {
    tapGroup(0);
    EXPECT_FALSE(table.isOpen({0, 0}));
    EXPECT_EQ(table.numberOfRows(0), 4);

    tapGroup(1);
    tapGroup(3);
    // Groups 1 and 3 open together: 4 + 1 + 3 = 8 rows.
    EXPECT_EQ(table.numberOfRows(0), 8);
    table.closeAll();
    EXPECT_EQ(table.numberOfRows(0), 4);
    EXPECT_FALSE(table.isOpen({0, 3}));
    EXPECT_EQ(textAt(3), "group 3");
    EXPECT_TRUE(groups.events.isEmpty()); // closing all is not a user's close

    // Sub-row cells went back to the pool: opening again makes no new ones.
    const int cells = table.viewport()->findChildren<TableViewCell*>().size();
    tapGroup(3);
    EXPECT_EQ(table.viewport()->findChildren<TableViewCell*>().size(), cells);
}

TEST_F(ExpandableFixture, OpeningAnimatesTheSubRowHeights) {
    tap(table, table.cellForParentRow({0, 1})->geometry().center());
    ui::RunLoop::advance(ExpandableTableView::kAnimationSeconds / 2);
    // Halfway through the animation, group 2 sits between its closed top of 88 and its open top of
    // 118.
    const int halfway = table.cellForRow({0, 3})->geometry().top();
    EXPECT_GT(halfway, 2 * 44);
    EXPECT_LT(halfway, 2 * 44 + 30);
    ui::RunLoop::advance(ExpandableTableView::kAnimationSeconds);
    EXPECT_EQ(table.cellForRow({0, 3})->geometry().top(), 2 * 44 + 30);
}

} // namespace
