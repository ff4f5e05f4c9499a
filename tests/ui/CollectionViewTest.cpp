#include "ui/CollectionView.h"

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

} // namespace
