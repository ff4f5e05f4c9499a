#include "ui/CollectionView.h"
#include "ui/RunLoop.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using ui::CollectionView;
using ui::IndexPath;

namespace {

class KeyCell : public ui::CollectionViewCell {
public:
    static inline int made = 0;
    int reused = 0;
    QString key;
    KeyCell() { ++made; }

protected:
    void prepareForReuse() override { ++reused; }
};

// A grid of numbered keys: one section per entry of `counts`.
struct Keys : ui::CollectionViewDataSource, ui::CollectionViewDelegate {
    QList<int> counts{8};
    QList<IndexPath> taps;
    std::optional<QMarginsF> sectionInsets;
    int headers = 0;

    int numberOfSections(CollectionView&) override { return int(counts.size()); }
    int numberOfItems(CollectionView&, int section) override { return counts[section]; }
    ui::CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& path) override {
        auto* cell = static_cast<KeyCell*>(view.dequeueCell("Key", path));
        cell->key = QString("%1.%2").arg(path.section).arg(path.row);
        cell->setBorder(0.3, Qt::lightGray);
        return cell;
    }
    QWidget* supplementaryView(CollectionView& view, ui::SupplementaryKind kind, int section) override {
        ++headers;
        return view.dequeueSupplementaryView(kind, "Title", section);
    }
    void didSelectItem(CollectionView&, const IndexPath& path) override { taps.append(path); }
    std::optional<QMarginsF> insetForSection(CollectionView&, int section) override {
        return section == 1 ? sectionInsets : std::nullopt;
    }

    // Drag, glide and animation events in order; scroll steps counted.
    QStringList log;
    int scrolls = 0;
    void didScroll(CollectionView&) override { ++scrolls; }
    void willBeginDragging(CollectionView&) override { log << "begin drag"; }
    void didEndDragging(CollectionView&, bool willDecelerate) override {
        log << (willDecelerate ? "end drag, decelerates" : "end drag, rests");
    }
    void willBeginDecelerating(CollectionView& view) override {
        log << "begin decelerating";
        EXPECT_TRUE(view.isDecelerating());
    }
    void didEndDecelerating(CollectionView& view) override {
        log << QString("end decelerating at %1").arg(view.contentOffset().y());
    }
    void didEndScrollingAnimation(CollectionView& view) override {
        log << QString("end animation at %1").arg(view.contentOffset().y());
    }
};

class CollectionViewTest : public ::testing::Test {
protected:
    CollectionViewTest() {
        KeyCell::made = 0;
        grid.registerCell("Key", [] { return new KeyCell; });
        grid.setItemSize({93.75, 93.75});
        grid.setLineSpacing(0);
        grid.setInteritemSpacing(0);
    }
    void open(QSize size) {
        grid.resize(size);
        grid.setDataSource(&keys);
        grid.setDelegate(&keys);
        grid.show();
    }
    // A finger on the middle of an item: the event goes to the widget under it.
    void tap(const IndexPath& path) {
        const QPoint inGrid = grid.cellForItem(path)->mapTo(&grid, grid.cellForItem(path)->rect().center());
        QWidget* target = grid.childAt(inGrid);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, inGrid));
    }

    Keys keys;
    CollectionView grid;
};

TEST_F(CollectionViewTest, VerticalGridFillsRowsAndReportsItsContentHeight) {
    open({375, 400});
    EXPECT_EQ(grid.frameOfItem({0, 3}), QRectF(281.25, 0, 93.75, 93.75));
    EXPECT_EQ(grid.frameOfItem({0, 4}), QRectF(0, 93.75, 93.75, 93.75));
    EXPECT_DOUBLE_EQ(grid.contentSize().height(), 187.5);
    EXPECT_EQ(grid.heightForWidth(375), 188);

    // Four items make one row; the row that holds the grid follows it.
    QList<QSizeF> reported;
    QObject::connect(&grid, &CollectionView::contentSizeChanged, [&](QSizeF size) { reported.append(size); });
    keys.counts = {4};
    grid.reloadData();
    EXPECT_DOUBLE_EQ(grid.contentSize().height(), 93.75);
    EXPECT_EQ(reported, QList<QSizeF>{QSizeF(375, 93.75)});
}

TEST_F(CollectionViewTest, HorizontalGridFillsColumnsAndTapsReportEveryTime) {
    grid.setDirection(CollectionView::Direction::Horizontal);
    open({375, 188});
    EXPECT_EQ(grid.frameOfItem({0, 1}).topLeft(), QPointF(0, 93.75));
    EXPECT_EQ(grid.frameOfItem({0, 2}).topLeft(), QPointF(93.75, 0));
    EXPECT_EQ(static_cast<KeyCell*>(grid.cellForItem({0, 7}))->key, "0.7");

    tap({0, 1});
    tap({0, 1});
    tap({0, 2});
    EXPECT_EQ(keys.taps, (QList<IndexPath>{{0, 1}, {0, 1}, {0, 2}}));
    EXPECT_EQ(grid.selectedItems(), (QList<IndexPath>{IndexPath{0, 2}}));
}

TEST_F(CollectionViewTest, SectionsHeadersAndReusedCells) {
    // A calendar: seven headings, then 35 day cells under a header, the second section inset.
    const double side = (375 - 32) / 7.0;
    grid.setItemSize({side, side});
    grid.setHeaderSize({0, 20});
    grid.registerSupplementaryView(ui::SupplementaryKind::Header, "Title", [] { return new QWidget; });
    keys.counts = {7, 35};
    keys.sectionInsets = QMarginsF(0, 5, 0, 0);
    open({375 - 32, 600});

    EXPECT_NEAR(grid.frameOfItem({1, 0}).top(), 20 + side + 20 + 5, 1e-9);
    EXPECT_NEAR(grid.frameOfItem({1, 34}).left(), side * 6, 1e-9);
    ASSERT_NE(grid.supplementaryView(ui::SupplementaryKind::Header, 1), nullptr);
    EXPECT_NEAR(grid.supplementaryView(ui::SupplementaryKind::Header, 1)->y(), 20 + side, 1);
    EXPECT_EQ(grid.visibleCells().size(), 42);
    EXPECT_EQ(KeyCell::made, 42);

    // A month of six weeks and a reload: the cells are reused, the extra ones made.
    keys.counts = {7, 42};
    grid.reloadData();
    EXPECT_EQ(grid.visibleCells().size(), 49);
    EXPECT_EQ(KeyCell::made, 49);
    EXPECT_EQ(static_cast<KeyCell*>(grid.cellForItem({1, 41}))->key, "1.41");
    EXPECT_EQ(static_cast<KeyCell*>(grid.cellForItem({0, 0}))->reused, 1);
    EXPECT_EQ(keys.headers, 4);

    keys.counts = {7};
    grid.reloadData();
    EXPECT_EQ(grid.visibleCells().size(), 7);
    EXPECT_EQ(grid.cellForItem({1, 0}), nullptr);
}

TEST_F(CollectionViewTest, KeyPadLeavesTheFocusInTheTextField) {
    QWidget screen;
    screen.resize(375, 812);
    auto* field = new QLineEdit(&screen);
    grid.setParent(&screen);
    grid.setGeometry(0, 568, 375, 244);
    open({375, 244});
    screen.show();
    QApplication::setActiveWindow(&screen);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    tap({0, 5});
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 5}}));
    EXPECT_TRUE(field->hasFocus());
    grid.setParent(nullptr);
}

// A finger that moves drags the grid instead of tapping the key it started on; the grid stops at
// its ends, and glides back when its content shrinks under the finger.
TEST_F(CollectionViewTest, ADragScrollsTheGridAndReportsItsEvents) {
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
    keys.counts = {32}; // eight rows: 750 high in a view of 400
    open({375, 400});
    int signalled = 0;
    QObject::connect(&grid, &CollectionView::didScroll, [&] { ++signalled; });

    tabletest::drag(grid, {100, 350}, {100, 50});
    EXPECT_EQ(grid.contentOffset(), QPointF(0, 300));
    EXPECT_TRUE(keys.taps.isEmpty());
    EXPECT_EQ(keys.log, QStringList({"begin drag", "end drag, rests"}));
    EXPECT_EQ(keys.scrolls, 8);
    EXPECT_EQ(signalled, 8);

    tabletest::tap(grid, {100, 50}); // 350 down the content: the fourth row, second key
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 13}}));

    tabletest::drag(grid, {100, 50}, {100, 390});
    EXPECT_EQ(grid.contentOffset().y(), 0);
    tabletest::drag(grid, {100, 390}, {100, 0});
    EXPECT_EQ(grid.contentOffset().y(), 350);
    keys.log.clear();

    tabletest::sendMouse(grid, QEvent::MouseButtonPress, {100, 300});
    tabletest::sendMouse(grid, QEvent::MouseMove, {100, 200});
    keys.counts = {8};
    grid.reloadData();
    EXPECT_EQ(grid.contentSize().height(), 187.5);
    EXPECT_EQ(grid.contentOffset().y(), 350); // held by the finger
    tabletest::sendMouse(grid, QEvent::MouseButtonRelease, {100, 200});
    EXPECT_TRUE(grid.isDecelerating());
    ui::RunLoop::advance(1);
    EXPECT_EQ(grid.contentOffset().y(), 0);

    grid.setContentHeight(800);
    grid.setContentOffset({0, 200}, true);
    ui::RunLoop::advance(1);
    EXPECT_EQ(keys.log, QStringList({"begin drag", "end drag, decelerates", "begin decelerating",
                                     "end decelerating at 0", "end animation at 200"}));
    ui::RunLoop::useWallClock();
}

// A tap is judged where it was pressed: keys that move under a still finger leave the tap on the key
// pressed.
TEST_F(CollectionViewTest, ATapStaysOnThePressedKeyWhenTheKeysMoveUnderTheFinger) {
    keys.counts = {32};
    open({375, 400});
    tabletest::sendMouse(grid, QEvent::MouseButtonPress, {100, 50});
    grid.setContentOffset({0, 60});
    tabletest::sendMouse(grid, QEvent::MouseButtonRelease, {100, 50});
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 1}}));
}

// A top inset lets the offset go below zero: at rest the first row lies the inset's height down, and
// a drag moves the grid between that and the end of its raised content.
TEST_F(CollectionViewTest, ATopInsetLetsTheOffsetGoBelowZero) {
    open({375, 600});
    grid.setContentInset(QMarginsF(0, 244, 0, 0));
    grid.setContentOffset({0, -244});
    EXPECT_EQ(grid.cellForItem({0, 0})->mapTo(grid.viewport(), QPoint()).y(), 244);
    tabletest::tap(grid, {50, 290});
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 0}}));

    tabletest::drag(grid, {100, 400}, {100, 500});
    EXPECT_EQ(grid.contentOffset().y(), -244); // nothing above the inset to pull down
    tabletest::drag(grid, {100, 500}, {100, 400});
    EXPECT_EQ(grid.contentOffset().y(), -244); // two rows: nothing below to pull up

    grid.setContentHeight(556);
    EXPECT_EQ(grid.contentSize().height(), 556);
    tabletest::drag(grid, {100, 500}, {100, 400});
    EXPECT_EQ(grid.contentOffset().y(), -144);
    tabletest::drag(grid, {100, 500}, {100, 200});
    EXPECT_EQ(grid.contentOffset().y(), -44);
}

TEST_F(CollectionViewTest, HorizontalGridDragsSideways) {
    grid.setDirection(CollectionView::Direction::Horizontal);
    keys.counts = {12}; // six columns: 562.5 wide in a view of 375
    open({375, 188});
    tabletest::drag(grid, {300, 90}, {100, 90});
    EXPECT_EQ(grid.contentOffset(), QPointF(187.5, 0));
    tabletest::tap(grid, {50, 40}); // 237.5 along the content: the third column, top key
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 4}}));
}

// A key pad fits its frame and does not scroll, so nothing but the slop tells a tap from a finger
// that slides off: one that moves past it selects nothing, even when it comes back over the key.
TEST_F(CollectionViewTest, AFingerThatSlidesOnAGridThatFitsIsNoTap) {
    struct Case {
        CollectionView::Direction direction;
        QPoint slide;
    };
    const Case cases[] = {
        {CollectionView::Direction::Vertical, {0, 12}},
        {CollectionView::Direction::Vertical, {-12, 0}},
        {CollectionView::Direction::Horizontal, {12, 0}},
        {CollectionView::Direction::Horizontal, {0, -12}},
    };
    open({375, 188});
    for (const Case& c : cases) {
        grid.setDirection(c.direction);
        keys.taps.clear();
        const QPoint key = grid.frameOfItem({0, 5}).center().toPoint();
        tabletest::sendMouse(grid, QEvent::MouseButtonPress, key);
        tabletest::sendMouse(grid, QEvent::MouseMove, key + c.slide);
        tabletest::sendMouse(grid, QEvent::MouseButtonRelease, key + c.slide / 4);
        EXPECT_TRUE(keys.taps.isEmpty()) << c.slide.x() << "," << c.slide.y();
        EXPECT_TRUE(grid.selectedItems().isEmpty());
        EXPECT_EQ(grid.contentOffset(), QPointF(0, 0));

        tabletest::drag(grid, key, key + c.slide / 2); // within the slop
        EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 5}}));
        EXPECT_EQ(grid.selectedItems(), (QList<IndexPath>{IndexPath{0, 5}}));
        grid.deselectItem({0, 5});
    }
}

// A grid in a table row whose content overhangs its frame by half a point (a 93.75-point item in
// whole pixels) has nothing to scroll: a drag or a wheel on it moves the table, and a tap still
// reaches the item. A grid with rows to scroll keeps a drag along its axis.
TEST_F(CollectionViewTest, AGridWithNothingToScrollLeavesDragAndWheelToItsTable) {
    struct Rows : ui::TableViewDataSource, ui::TableViewDelegate {
        CollectionView* grid = nullptr;
        int numberOfRows(ui::TableView&, int) override { return 10; }
        ui::TableViewCell* cellForRow(ui::TableView& table, const IndexPath& path) override {
            auto* cell = table.dequeueReusableCell("Row");
            if (path.row == 0 && grid->parentWidget() != cell->contentView()) {
                grid->setParent(cell->contentView());
                grid->setGeometry(0, 0, 375, 187);
                grid->show();
            }
            return cell;
        }
        std::optional<double> heightForRow(ui::TableView&, const IndexPath& path) override {
            return path.row == 0 ? 187 : 150;
        }
        QStringList drags; // the table's drag events, each with whether it was dragging then
        void willBeginDragging(ui::TableView& table) override {
            drags << QString("begin, dragging %1").arg(table.isDragging());
        }
        void didEndDragging(ui::TableView& table, bool) override {
            drags << QString("end, dragging %1").arg(table.isDragging());
        }
    } rows;
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC));
    ui::TableView table;
    auto* inner = new CollectionView; // the table's row holds it
    inner->registerCell("Key", [] { return new KeyCell; });
    inner->setItemSize({93.75, 93.75});
    inner->setLineSpacing(0);
    inner->setInteritemSpacing(0);
    inner->setDataSource(&keys);
    inner->setDelegate(&keys);
    rows.grid = inner;
    table.resize(375, 600);
    table.registerCell("Row", [] { return new ui::TableViewCell; });
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.show();
    table.reloadData();
    table.layoutIfNeeded();
    ASSERT_EQ(inner->contentSize().height(), 187.5);
    const auto onGrid = [&](QPointF point) {
        return inner->viewport()->mapTo(table.viewport(), point.toPoint());
    };

    tabletest::drag(table, onGrid({100, 150}), onGrid({100, 50}));
    EXPECT_EQ(table.contentOffset().y(), 100);
    EXPECT_EQ(inner->contentOffset().y(), 0);
    // The table that took the finger over ends its drag where the finger lifts.
    EXPECT_FALSE(table.isDragging());
    EXPECT_EQ(rows.drags, (QStringList{"begin, dragging 1", "end, dragging 0"}));
    EXPECT_TRUE(keys.log.isEmpty()); // the grid never took the drag
    EXPECT_TRUE(keys.taps.isEmpty());

    tabletest::tap(table, onGrid(inner->frameOfItem({0, 6}).center()));
    EXPECT_EQ(keys.taps, (QList<IndexPath>{IndexPath{0, 6}}));

    tabletest::wheelDown(table, table.viewport()->mapTo(&table, onGrid({100, 150})));
    EXPECT_EQ(table.contentOffset().y(), 140);
    EXPECT_EQ(inner->contentOffset().y(), 0);

    table.setContentOffset({0, 0});
    keys.counts = {32};
    inner->reloadData();
    tabletest::drag(table, onGrid({100, 150}), onGrid({100, 50}));
    EXPECT_EQ(inner->contentOffset().y(), 100);
    EXPECT_EQ(table.contentOffset().y(), 0);
    ui::RunLoop::useWallClock();
}

} // namespace
