/*
 * Exercises TableView through a fixture whose Rows object serves as both data source and delegate,
 * while the registered "Row" factory counts every cell it builds. Input goes through the support
 * helpers, which deliver synthetic mouse events to the widget under a viewport point, so taps,
 * swipes and drags reach the table the way touches do. Rows logs each selection callback in order,
 * each refresh per index path and each committed delete, and the tests compare those logs with the
 * table's own state. SetUp puts the run loop on a virtual clock, and TearDown returns it to the
 * wall clock.
 */
#include "TableTestSupport.h"

#include "ui/RunLoop.h"
#include "ui/SectionIndexBar.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace tabletest;
using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

namespace {

// Rows are texts per section; cells are reused (mode b) unless `ownedCells` is set (mode a).
struct Rows : ui::TableViewDataSource, ui::TableViewDelegate {
    // One list of row texts per section. numberOfSections and numberOfRows read their sizes, so a
    // test changes the model here before it tells the table.
    std::vector<QStringList> sections;
    QStringList details; // detail text of row i of section 0, when present
    QStringList indexTitles;
    // Returned for every section by heightForHeader, including 0, so zero is an answer given
    // rather than an answer withheld.
    double headerHeight = 0;
    // When true, cellForRow hands out cells kept in owned, one per index path, instead of
    // dequeuing them from the table.
    bool ownedCells = false;
    // Holds owned-mode cells beyond the life of any table; the same index path gets the same cell
    // on every reload.
    std::map<IndexPath, std::unique_ptr<TableViewCell>> owned;
    // Counts cellForRow calls per index path, so each reload of a shown row adds one.
    std::map<IndexPath, int> refreshes;
    // Ordered log such as "willSelect 1", "didSelect 1", which tests compare whole.
    QStringList events;
    // When set, willDeselectRow answers with this path, so the table deselects that row instead of
    // the one it asked about.
    std::optional<IndexPath> deselectRedirect;
    // Paths passed to commitDelete, in call order.
    std::vector<IndexPath> deleted;

    int numberOfSections(TableView&) override { return int(sections.size()); }
    int numberOfRows(TableView&, int s) override { return int(sections[s].size()); }
    // In owned mode the slot for p is filled on first use and reused afterwards, so a reload
    // returns the same pointer. Otherwise the table dequeues a cell of the kind registered in
    // SetUp. Every call counts a refresh and rewrites the text label.
    TableViewCell* cellForRow(TableView& table, const IndexPath& p) override {
        TableViewCell* cell = nullptr;
        if (ownedCells) {
            auto& slot = owned[p];
            if (!slot)
                slot = std::make_unique<TableViewCell>(TableViewCell::Style::Subtitle);
            cell = slot.get();
        } else {
            cell = table.dequeueReusableCell("Row");
        }
        ++refreshes[p];
        cell->textLabel()->setText(sections[p.section][p.row]);
        // The detail is set only for a section-0 row that has a non-empty entry. Other rows never
        // touch the label, so a reused cell that kept an old detail would fail the reuse test.
        if (p.section == 0 && p.row < details.size() && !details[p.row].isEmpty())
            cell->detailTextLabel()->setText(details[p.row]);
        return cell;
    }
    QStringList sectionIndexTitles(TableView&) override { return indexTitles; }
    // Only even rows are editable: the swipe test expects row 1 to refuse the delete button and
    // row 2 to show it.
    bool canEditRow(TableView&, const IndexPath& p) override { return p.row % 2 == 0; }
    void commitDelete(TableView&, const IndexPath& p) override { deleted.push_back(p); }
    QString titleForDeleteConfirmation(TableView&, const IndexPath&) override {
        return QStringLiteral("左滑删除");
    }

    std::optional<double> heightForHeader(TableView&, int) override { return headerHeight; }
    // Returns the tapped path unchanged, so selection goes ahead on that row.
    std::optional<IndexPath> willSelectRow(TableView&, const IndexPath& p) override {
        events << QString("willSelect %1").arg(p.row);
        return p;
    }
    void didSelectRow(TableView&, const IndexPath& p) override {
        events << QString("didSelect %1").arg(p.row);
    }
    std::optional<IndexPath> willDeselectRow(TableView&, const IndexPath& p) override {
        events << QString("willDeselect %1").arg(p.row);
        // With a redirect, the tap test expects willDeselect to log the old row (1) and
        // didDeselect to log the redirected one (4).
        return deselectRedirect ? deselectRedirect : p;
    }
    void didDeselectRow(TableView&, const IndexPath& p) override {
        events << QString("didDeselect %1").arg(p.row);
    }
};

// Builds "prefix 0" up to "prefix count-1"; numbered(3, "b") gives "b 0", "b 1", "b 2", and a
// count of 0 gives an empty list.
QStringList numbered(int count, const QString& prefix = "row") {
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString("%1 %2").arg(prefix).arg(i);
    return rows;
}

struct TableFixture : ::testing::Test {
    Rows rows;
    TableView table;
    // Bumped by the factory, so reuse shows up as this number staying flat while the table
    // scrolls.
    int created = 0;

    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
        // With the tests' 44-point rows, 812 / 44 = 18 whole rows fit; the screenful bounds below
        // start from that figure.
        table.resize(375, 812);
        // Each call builds a fresh Subtitle cell and counts it; the table calls this only when no
        // reusable cell is free.
        table.registerCell("Row", [this] {
            ++created;
            return new TableViewCell(TableViewCell::Style::Subtitle);
        });
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.show();
    }
    // Restores the wall clock, so the next test does not inherit the virtual one.
    void TearDown() override { ui::RunLoop::useWallClock(); }

    // Dereferences the cell, so p must be on screen; cellForRow gives null for rows scrolled out,
    // as the reuse test checks for row 0.
    QString textOf(const IndexPath& p) { return table.cellForRow(p)->textLabel()->text(); }
};

// In owned mode a reload hands back the same cell with fresh text. A cell the owner hides stays
// hidden and keeps its row's height. Deleting a table returns any owned cell it showed to the
// table that showed it before, or leaves it with no parent, and never deletes it.
TEST_F(TableFixture, OwnedCellsAreHandedOutAgainAndSurviveTheTable) {
    rows.ownedCells = true;
    rows.sections = {numbered(5)};
    table.reloadData();
    TableViewCell* first = table.cellForRow({0, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, (rows.owned[IndexPath{0, 2}].get()));

    rows.sections[0][2] = "changed";
    table.reloadData();
    EXPECT_EQ(table.cellForRow({0, 2}), first);
    EXPECT_EQ(first->textLabel()->text(), "changed");
    // Two calls: one for each reloadData.
    EXPECT_EQ((rows.refreshes[IndexPath{0, 2}]), 2);

    // A row whose cell the owner hides keeps its height, and the table does not show it again.
    first->hide();
    table.reloadData();
    EXPECT_TRUE(first->isHidden());
    // Row 3 still starts at 3 * 44 = 132, so hidden row 2 keeps its 44 points.
    EXPECT_EQ(table.cellForRow({0, 3})->geometry().top(), 3 * 44);

    auto* other = new TableView;
    other->resize(375, 812);
    other->setDataSource(&rows);
    other->reloadData();
    TableViewCell* adopted = other->cellForRow({0, 0});
    delete other;
    EXPECT_EQ(adopted, (rows.owned[IndexPath{0, 0}].get())); // still alive, given back
    EXPECT_EQ(adopted->parentWidget(), table.viewport());    // to the table that showed it before

    // kept's cell was shown only by the table deleted below, so it has no earlier table to return
    // to.
    Rows kept;
    kept.ownedCells = true;
    kept.sections = {numbered(1)};
    other = new TableView;
    other->setDataSource(&kept);
    other->reloadData();
    delete other;
    const TableViewCell* keptCell = kept.owned[IndexPath{0, 0}].get();
    ASSERT_NE(keptCell, nullptr);
    EXPECT_EQ(keptCell->parentWidget(), nullptr); // to the caller that keeps it
}

// The footer starts as a child of screen and is reparented while the table shows it. When the
// table is destroyed it goes back to screen; the QPointer would read null had it been deleted
// instead.
TEST_F(TableFixture, AViewMadeWithAParentGoesBackToItWithTheTable) {
    struct Footers : Rows {
        QWidget screen;
        QPointer<QWidget> footer = new QWidget(&screen);
        std::optional<double> heightForFooter(TableView&, int) override { return 20; }
        QWidget* viewForFooter(TableView&, int) override { return footer; }
    } footers;
    footers.sections = {numbered(3)};
    auto* other = new TableView;
    other->resize(375, 812);
    other->setDataSource(&footers);
    other->setDelegate(&footers);
    other->reloadData();
    ASSERT_NE(footers.footer->parentWidget(), &footers.screen); // shown by the table
    delete other;
    ASSERT_FALSE(footers.footer.isNull());
    EXPECT_EQ(footers.footer->parentWidget(), &footers.screen); // owned again, not leaked
}

TEST_F(TableFixture, ReusedCellShowsOnlyTheNewRow) {
    rows.sections = {numbered(200)};
    rows.details = {"detail of row 0"};
    table.reloadData();
    TableViewCell* top = table.cellForRow({0, 0});
    EXPECT_EQ(top->detailTextLabel()->text(), "detail of row 0");
    const int firstScreen = created;
    // 18 whole rows, plus 1 partly shown, plus kPreloadMargin / 44 rows above and below, plus 2
    // spare.
    EXPECT_LE(firstScreen, 812 / 44 + 1 + 2 * int(TableView::kPreloadMargin / 44) + 2);

    table.scrollToRow({0, 199}, TableView::ScrollPosition::Bottom);
    // Scrolling all 200 rows builds no new cell; every cell further down is a reused one.
    EXPECT_EQ(created, firstScreen); // everything below came from reused cells
    EXPECT_EQ(table.cellForRow({0, 0}), nullptr);
    bool reusedTop = false;
    for (TableViewCell* cell : table.visibleCells()) {
        reusedTop = reusedTop || cell == top;
        // Only row 0 had a detail. Since top is among these reused cells, every detail must be
        // empty here.
        EXPECT_TRUE(cell->detailTextLabel()->text().isEmpty());
        EXPECT_EQ(cell->textLabel()->text(), textOf(*table.indexPathForCell(cell)));
    }
    EXPECT_TRUE(reusedTop);
    EXPECT_EQ(textOf({0, 199}), "row 199");
}

TEST_F(TableFixture, TapRunsSelectionEventsInOrderAndHonoursTheDeselectRedirect) {
    rows.sections = {numbered(5)};
    table.reloadData();
    tap(table, rowCentre(table, {0, 1}));
    EXPECT_EQ(rows.events, QStringList({"willSelect 1", "didSelect 1"}));
    EXPECT_TRUE(table.cellForRow({0, 1})->isSelected());

    rows.events.clear();
    rows.deselectRedirect = IndexPath{0, 4};
    tap(table, rowCentre(table, {0, 2}));
    // Selecting 2 asks willSelect first. The deselect of 1 is redirected, so didDeselect reports
    // 4, and didSelect 2 comes last.
    EXPECT_EQ(rows.events, QStringList({"willSelect 2", "willDeselect 1", "didDeselect 4", "didSelect 2"}));
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_FALSE(table.cellForRow({0, 1})->isSelected());

    // A cell that blocks touches is never selected; selection from code sends no events.
    rows.events.clear();
    // The tap on this cell must select nothing, and the selectRow and deselectRow calls below must
    // log no events.
    table.cellForRow({0, 3})->setUserInteractionEnabled(false);
    tap(table, rowCentre(table, {0, 3}));
    table.selectRow(IndexPath{0, 0});
    table.deselectRow({0, 0}, true);
    EXPECT_TRUE(rows.events.isEmpty());
    // The animated deselect of row 0 leaves no selection.
    EXPECT_FALSE(table.indexPathForSelectedRow());
}

// A tap is judged where it was pressed: rows that move under a still finger (a wheel closing as the
// press ends its editing, say) leave the tap on the row pressed.
TEST_F(TableFixture, ATapStaysOnThePressedRowWhenTheRowsMoveUnderTheFinger) {
    rows.sections = {numbered(40)};
    table.reloadData();
    const QPoint at = rowCentre(table, {0, 5});
    sendMouse(table, QEvent::MouseButtonPress, at);
    // The rows shift 30 points between press and release, yet the tap still lands on row 5, the
    // row pressed.
    table.setContentOffset({0, 30});
    sendMouse(table, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(rows.events, QStringList({"willSelect 5", "didSelect 5"}));
}

TEST_F(TableFixture, BatchUpdatesKeepIndexesRight) {
    rows.sections = {numbered(6), numbered(3, "b")};
    table.reloadData();
    table.selectRow(IndexPath{0, 4});
    TableViewCell* cell4 = table.cellForRow({0, 4});
    TableViewCell* b1 = table.cellForRow({1, 1});

    // Delete rows 1 and 2 (old numbering), insert a new row at 0 (new numbering),
    // and a new section in front.
    rows.sections[0] = QStringList{"new", "row 0", "row 3", "row 4", "row 5"};
    rows.sections.insert(rows.sections.begin(), QStringList{"first"});
    // Deletes use the old numbering and inserts the new. Old row 4 loses two rows above it
    // (becomes 2), gains "new" (3), and moves into section 1 behind the inserted section, giving
    // {1, 3}.
    table.performBatchUpdates([&] {
        table.deleteRows({{0, 1}, {0, 2}});
        table.insertRows({{1, 0}});
        table.insertSections({0});
    });
    EXPECT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.indexPathForCell(cell4), (IndexPath{1, 3}));
    EXPECT_EQ(table.indexPathForSelectedRow(), (IndexPath{1, 3}));
    EXPECT_EQ(table.indexPathForCell(b1), (IndexPath{2, 1}));
    EXPECT_EQ(textOf({1, 0}), "new");
    EXPECT_EQ(textOf({0, 0}), "first");
    // No headers, so four rows lie above it ("first", "new", "row 0", "row 3"): 4 * 44 = 176.
    EXPECT_EQ(table.cellForRow({1, 3})->geometry().top(), 4 * 44);

    // Deleting the selected row clears the selection; a wrong count falls back to a reload.
    rows.sections[1].removeAt(3);
    table.deleteRows({{1, 3}});
    EXPECT_FALSE(table.indexPathForSelectedRow());
    rows.sections[2] << "surprise";
    // The model now has 4 rows where a delete from 3 should leave 2. The table reloads instead and
    // shows all 4.
    table.deleteRows({{2, 0}});
    EXPECT_EQ(table.numberOfRows(2), 4);
    EXPECT_EQ(textOf({2, 3}), "surprise");
}

TEST_F(TableFixture, EmptyBatchRecomputesHeights) {
    struct Tall : Rows {
        double height = 44;
        std::optional<double> heightForRow(TableView&, const IndexPath&) override { return height; }
    } tall;
    tall.sections = {numbered(3)};
    table.setDataSource(&tall);
    table.setDelegate(&tall);
    table.reloadData();
    tall.height = 80;
    // An empty batch still asks for heights again: at 80 points, row 2 starts at 2 * 80 = 160.
    table.performBatchUpdates({});
    EXPECT_EQ(table.cellForRow({0, 2})->geometry(), QRect(0, 160, 375, 80));
}

TEST_F(TableFixture, HeaderHeightsOfZeroOrLeastPositiveTakeNoRoom) {
    for (double height : {0.0, std::numeric_limits<double>::min(), 28.0}) {
        rows.sections = {numbered(2), numbered(2)};
        rows.headerHeight = height;
        table.reloadData();
        // Both 0 and the smallest positive double collapse the header; 28 keeps it. Row {1, 0}
        // then sits at 2 * 28 + 88 = 144, or at 88.
        const int header = height > 1 ? 28 : 0;
        EXPECT_EQ(table.cellForRow({1, 0})->geometry().top(), 2 * header + 2 * 44) << height;
        EXPECT_EQ(table.cellForRow({0, 0})->geometry().top(), header) << height;
    }
}

TEST_F(TableFixture, ScrollToRowPositions) {
    rows.sections = {numbered(100)};
    table.reloadData();
    // Row 50 starts at 50 * 44 = 2200. Middle puts its centre at half of 812; Bottom puts its
    // bottom edge at 2244 - 812 = 1432.
    const double rowTop = 50 * 44;
    struct Case {
        TableView::ScrollPosition position;
        double offset;
    } cases[] = {
        {TableView::ScrollPosition::Top, rowTop},
        {TableView::ScrollPosition::Middle, rowTop + 22 - 406},
        {TableView::ScrollPosition::Bottom, rowTop + 44 - 812},
        {TableView::ScrollPosition::None, rowTop + 44 - 812}, // from the top: just into view
    };
    // Each case starts from the top, so None has to scroll just far enough to bring the row in,
    // which matches Bottom.
    for (const Case& c : cases) {
        table.setContentOffset({0, 0});
        table.scrollToRow({0, 50}, c.position);
        EXPECT_DOUBLE_EQ(table.contentOffset().y(), c.offset) << int(c.position);
    }
    // Already in view: no movement. Near the ends: clamped to the content.
    table.scrollToRow({0, 50}, TableView::ScrollPosition::None);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), rowTop + 44 - 812);
    table.scrollToRow({0, 0}, TableView::ScrollPosition::Middle);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0);
    // The largest offset is 4400 - 812 = 3588, so Top for the last row clamps to it.
    table.scrollToRow({0, 99}, TableView::ScrollPosition::Top);
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 100 * 44 - 812);
    // The content inset moves the visible top.
    table.setContentInset(QMarginsF(0, 0, 0, 300));
    table.scrollToRow({0, 99}, TableView::ScrollPosition::Bottom);
    // A 300-point bottom inset extends the scroll range by 300.
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 100 * 44 - 812 + 300);
}

TEST_F(TableFixture, SectionIndexTapScrollsToTheSectionTop) {
    rows.sections = {numbered(30, "A"), numbered(30, "B"), numbered(30, "C")};
    rows.indexTitles = {"A", "B", "C"};
    rows.headerHeight = 28;
    table.reloadData();
    ui::SectionIndexBar* bar = table.sectionIndexBar();
    ASSERT_TRUE(bar->isVisible());
    const QPoint onC = bar->titleRect(2).center();
    QMouseEvent press(QEvent::MouseButtonPress, onC, bar->mapToGlobal(onC), Qt::LeftButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(bar, &press);
    // Section C starts after two sections of a 28-point header and 30 rows of 44: 2 * (28 + 1320)
    // = 2696.
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 2 * (28 + 30 * 44));
    EXPECT_EQ(table.headerView(2), nullptr); // no header view given: the place stays empty

    rows.indexTitles.clear();
    table.reloadData();
    // With no index titles after the reload, the bar hides.
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(TableFixture, SwipeShowsTheDeleteButtonAndItsTapCommits) {
    rows.sections = {numbered(5)};
    table.reloadData();
    const QPoint row1 = rowCentre(table, {0, 1});
    // A 120-point left drag on an uneditable row leaves no delete confirmation.
    drag(table, row1, row1 - QPoint(120, 0)); // row 1 cannot be edited
    EXPECT_FALSE(table.deleteConfirmationRow());

    const QPoint row2 = rowCentre(table, {0, 2});
    drag(table, row2, row2 - QPoint(120, 0));
    ASSERT_EQ(table.deleteConfirmationRow(), (IndexPath{0, 2}));
    QPushButton* button = table.deleteConfirmationButton();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "左滑删除");
    EXPECT_TRUE(rows.events.isEmpty()); // a swipe selects nothing

    // A tap elsewhere only puts the button away.
    tap(table, rowCentre(table, {0, 4}));
    EXPECT_FALSE(table.deleteConfirmationRow());
    EXPECT_TRUE(rows.events.isEmpty());
    EXPECT_TRUE(rows.deleted.empty());

    drag(table, row2, row2 - QPoint(120, 0));
    // Tapping the button commits row 2 once and hides the button.
    tap(table, button->geometry().center());
    ASSERT_EQ(rows.deleted.size(), 1u);
    EXPECT_EQ(rows.deleted[0], (IndexPath{0, 2}));
    EXPECT_FALSE(button->isVisible());
}

TEST_F(TableFixture, DraggingScrollsAndReportsIt) {
    struct Watch : Rows {
        int scrolls = 0;
        int dragStarts = 0;
        void didScroll(TableView&) override { ++scrolls; }
        void willBeginDragging(TableView&) override { ++dragStarts; }
    } watch;
    watch.sections = {numbered(100)};
    table.setDataSource(&watch);
    table.setDelegate(&watch);
    table.reloadData();
    // Dragging from 600 to 300 moves the content by the 300 points the finger travelled.
    drag(table, {100, 600}, {100, 300});
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 300);
    EXPECT_EQ(watch.dragStarts, 1);
    EXPECT_GT(watch.scrolls, 0);
    EXPECT_TRUE(watch.events.isEmpty()); // the row under the finger is not selected
    // Pulling down at the top leaves the offset at 0.
    drag(table, {100, 100}, {100, 700}); // without a refresh control the top holds
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 0);
}

TEST_F(TableFixture, ScrollSignalFollowsEveryOffsetChange) {
    rows.sections = {numbered(100)};
    table.reloadData();
    QList<double> offsets;
    QObject::connect(&table, &TableView::didScroll, [&] { offsets << table.contentOffset().y(); });

    table.setContentOffset({0, 200});
    table.setContentOffset({0, 200}); // unchanged: nothing to report
    EXPECT_EQ(offsets, QList<double>{200});
    drag(table, {100, 600}, {100, 500});
    // The drag moves 100 points up from 200, so the last report is 300.
    EXPECT_DOUBLE_EQ(offsets.last(), 300);

    // The content shrinks under the offset: the clamp is a scroll too.
    rows.sections = {numbered(20)};
    table.reloadData();
    table.layoutIfNeeded();
    // 20 rows give 880 points of content, so the offset clamps from 300 to 880 - 812 = 68, and the
    // clamp is reported.
    EXPECT_DOUBLE_EQ(table.contentOffset().y(), 20 * 44 - 812);
    EXPECT_DOUBLE_EQ(offsets.last(), 20 * 44 - 812);
}

// A table sized inside a hidden screen gets its resize only when the window is next grabbed, and
// Qt delivers it with the viewport's updates off for a moment. The rows that resize brings into
// view must still paint once the screen shows.
TEST_F(TableFixture, RowsThatADeferredResizeBringsIntoViewPaint) {
    rows.sections = {numbered(30)};
    QWidget window;
    window.resize(375, 812);
    auto* screen = new QWidget(&window);
    screen->hide();
    auto* hidden = new TableView(TableView::Style::Plain, screen);
    hidden->registerCell("Row", [] { return new TableViewCell(TableViewCell::Style::Subtitle); });
    hidden->setDataSource(&rows);
    hidden->resize(375, 100);
    hidden->reloadData();
    window.show();
    screen->resize(375, 812);
    hidden->resize(375, 812);
    // Grabbing the window while the screen is hidden delivers the deferred resize.
    window.grab();

    screen->show();
    const QImage picture = window.grab().toImage();
    EXPECT_GE(hidden->visibleCells().size(), 812 / 44);
    for (TableViewCell* cell : hidden->visibleCells())
        EXPECT_TRUE(cell->updatesEnabled()) << cell->textLabel()->text().toStdString();
    // Index 17, the last whole row of an 812-point view.
    const IndexPath last{0, 812 / 44 - 1};
    const QRect row = hidden->rectForRow(last).toRect();
    bool inked = false;
    // Scans the row's rectangle for a dark pixel (lightness below 128). The table sits at the
    // window's origin, so its coordinates match the picture's.
    for (int y = row.top(); y < row.bottom() && !inked; ++y)
        for (int x = 0; x < row.width() && !inked; ++x)
            inked = picture.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(inked) << "row " << last.row << " is blank";

    // Updates that the owner turns off on purpose stay off for rows added meanwhile.
    hidden->setUpdatesEnabled(false);
    hidden->resize(375, 1200);
    for (TableViewCell* cell : hidden->visibleCells())
        EXPECT_FALSE(cell->updatesEnabled());
}

TEST_F(TableFixture, TwentyThousandRowsKeepAScreenfulOfCells) {
    rows.sections = {numbered(20000)};
    table.reloadData();
    // The same bound as in the reuse test, held while scrolling 20000 rows.
    const int screenful = 812 / 44 + 1 + 2 * int(TableView::kPreloadMargin / 44) + 2;
    EXPECT_LE(created, screenful);
    const double bottom = 20000 * 44 - 812;
    // 200 steps from the top to the bottom, each one re-laying out the visible rows.
    for (int step = 1; step <= 200; ++step)
        table.setContentOffset({0, bottom * step / 200});
    EXPECT_LE(created, screenful);
    // Counts the cell widgets in the viewport, not just those the table reports as visible.
    EXPECT_LE(table.viewport()->findChildren<TableViewCell*>().size(), screenful);
    EXPECT_EQ(textOf({0, 19999}), "row 19999");
    // A reload with the same rows reuses the cells already built.
    table.reloadData();
    EXPECT_LE(created, screenful);
}

} // namespace

namespace {

TEST_F(TableFixture, SelfSizingRowsTakeTheirCellsHeight) {
    struct Sized : Rows {
        std::optional<double> heightForRow(TableView&, const IndexPath&) override {
            return TableView::automaticDimension;
        }
    } sized;
    sized.sections = {{"one line", QString("many\nlines\nof\ntext\nhere\nand\nmore"), "one line"}};
    table.setDataSource(&sized);
    table.setDelegate(&sized);
    // The estimate places rows before their cells are measured; automaticDimension then asks each
    // cell for its own height.
    table.setEstimatedRowHeight(44);
    table.reloadData();
    const QRect tall = table.cellForRow({0, 1})->geometry();
    EXPECT_GT(tall.height(), 100);
    // QRect's bottom is top + height - 1, so a next row at bottom + 1 means no gap and no overlap.
    EXPECT_EQ(table.cellForRow({0, 2})->geometry().top(), tall.bottom() + 1);
}

TEST_F(TableFixture, DisplayEventsPairUpAndPlainHeadersStayInView) {
    struct Watch : Rows {
        int shown = 0;
        QWidget header;
        std::optional<double> heightForHeader(TableView&, int) override { return 30; }
        QWidget* viewForHeader(TableView&, int section) override { return section == 0 ? &header : nullptr; }
        void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) override { ++shown; }
        void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) override { --shown; }
    } watch;
    watch.sections = {numbered(100), numbered(5)};
    table.setDataSource(&watch);
    table.setDelegate(&watch);
    table.reloadData();
    table.setContentOffset({0, 1000});
    // Section 0 spans 30 + 4400 points, so at offset 1000 its plain header stays at the viewport's
    // top.
    EXPECT_EQ(watch.header.geometry().top(), 0); // pinned while its section fills the view
    table.setContentOffset({0, 3000});
    int onScreen = 0;
    for (TableViewCell* cell : table.viewport()->findChildren<TableViewCell*>())
        onScreen += !cell->isHidden();
    // Each willDisplay is matched by a didEndDisplaying, so the balance equals the cells not
    // hidden.
    EXPECT_EQ(watch.shown, onScreen);
    // Up to 4 cells beyond those visible are kept ready within the preload margin.
    EXPECT_LE(onScreen - int(table.visibleCells().size()), 4); // the ready margin
    // watch is destroyed at the end of this body, before the fixture's table, so the table must
    // not keep pointers to it.
    table.setDataSource(nullptr);
    table.setDelegate(nullptr);
}

} // namespace
