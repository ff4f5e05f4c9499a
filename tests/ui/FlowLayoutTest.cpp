/*
 * Checks `FlowLayout::place` against hand-computed frames for rows, columns, a recorded least
 * content height, lines filled exactly, and per-section insets, spacing, headers and footers.
 * Square items make the expected positions easy to compute.
 */
#include "ui/FlowLayout.h"

#include <gtest/gtest.h>

using ui::FlowLayout;

namespace {

// Builds a section of `count` squares with every other field left at its default.
FlowLayout::Section squares(int count, qreal side) {
    FlowLayout::Section section;
    for (int i = 0; i < count; ++i)
        section.itemSizes.append(QSizeF(side, side));
    return section;
}

TEST(FlowLayout, VerticalFillsRowsLeftToRight) {
    // 375 / 93.75 = 4 items per row, so 8 items make 2 rows and a height of 2 × 93.75 = 187.5.
    const auto result = FlowLayout::place({squares(8, 93.75)}, FlowLayout::Direction::Vertical, {375, 600});
    const auto& items = result.items[0];
    EXPECT_EQ(items[1].topLeft(), QPointF(93.75, 0));
    EXPECT_EQ(items[3].topLeft(), QPointF(281.25, 0));
    EXPECT_EQ(items[4].topLeft(), QPointF(0, 93.75));
    EXPECT_EQ(result.contentSize, QSizeF(375, 187.5));
}

TEST(FlowLayout, HorizontalFillsColumnsTopToBottom) {
    const auto result =
        FlowLayout::place({squares(8, 93.75)}, FlowLayout::Direction::Horizontal, {375, 187.5});
    const auto& items = result.items[0];
    EXPECT_EQ(items[0].topLeft(), QPointF(0, 0));
    EXPECT_EQ(items[1].topLeft(), QPointF(0, 93.75)); // below item 0, not beside it
    EXPECT_EQ(items[2].topLeft(), QPointF(93.75, 0));
    EXPECT_EQ(items[7].topLeft(), QPointF(281.25, 93.75));
    EXPECT_EQ(result.contentSize, QSizeF(375, 187.5));
}

// Once a title bar height is recorded for all grids, a grid's content is at least its visible
// height less that bar, whatever little it holds.
TEST(FlowLayout, RecordedSliderHeightSetsTheLeastContentHeight) {
    const auto heightOf = [](int items) {
        return FlowLayout::place({squares(items, 93.75)}, FlowLayout::Direction::Vertical, {375, 600})
            .contentSize.height();
    };
    // A static setting that affects every later `place` call; with 44 recorded, the least height
    // is 600 − 44 = 556.
    FlowLayout::setQzr_collectionViewContentSizeHandle(44);
    EXPECT_EQ(heightOf(4), 556);
    EXPECT_EQ(heightOf(0), 556);
    // 40 items make 10 rows, 10 × 93.75 = 937.5, which is above the 556 minimum, so the rows
    // decide the height.
    EXPECT_EQ(heightOf(40), 937.5);
    // Resetting the static setting keeps it from leaking into other tests.
    FlowLayout::setQzr_collectionViewContentSizeHandle(std::nullopt);
    EXPECT_EQ(heightOf(4), 93.75);
}

TEST(FlowLayout, ItemsThatExactlyFillALineStayOnIt) {
    // Seven day cells of (W - 32) / 7 fill the calendar width exactly, whatever the rounding.
    for (const qreal screenWidth : {320.0, 375.0, 390.0, 414.0, 428.0}) {
        // For a 375-point screen the width is 343 and the side is 49; 42 cells make 6 rows.
        const qreal width = screenWidth - 32;
        const qreal side = width / 7;
        const auto result =
            FlowLayout::place({squares(42, side)}, FlowLayout::Direction::Vertical, {width, 0});
        EXPECT_NEAR(result.items[0][6].left(), side * 6, 1e-9) << screenWidth;
        EXPECT_NEAR(result.items[0][7].left(), 0, 1e-9) << screenWidth;
        EXPECT_NEAR(result.contentSize.height(), side * 6, 1e-9) << screenWidth;
    }
}

TEST(FlowLayout, InsetsSpacingHeadersAndFootersPerSection) {
    FlowLayout::Section first = squares(3, 30);
    first.insets = QMarginsF(5, 3, 5, 4);
    first.interitemSpacing = 5;
    first.lineSpacing = 2;
    first.headerExtent = 20;
    FlowLayout::Section second = squares(1, 10);
    second.footerExtent = 15;

    // Trace: header 0–20, top inset 3 puts row 1 at 23, and line spacing 2 puts row 2 at 23 + 30 +
    // 2 = 55; its bottom at 85 plus inset 4 gives 89 for section 2. Its item ends at 99, and its
    // footer ends at 114.
    const auto result = FlowLayout::place({first, second}, FlowLayout::Direction::Vertical, {100, 0});
    // 5 + 30 + 5 + 30 + 5 + 30 = 105 > 100 - 5: the third item starts a new row.
    EXPECT_EQ(result.headers[0], QRectF(0, 0, 100, 20));
    EXPECT_EQ(result.items[0][0], QRectF(5, 23, 30, 30));
    EXPECT_EQ(result.items[0][1], QRectF(40, 23, 30, 30));
    EXPECT_EQ(result.items[0][2], QRectF(5, 55, 30, 30));
    // A section with no footer extent gets a null rect.
    EXPECT_TRUE(result.footers[0].isNull());
    // The second section has no insets, so its item starts at x = 0.
    EXPECT_EQ(result.items[1][0], QRectF(0, 89, 10, 10));
    EXPECT_EQ(result.footers[1], QRectF(0, 99, 100, 15));
    EXPECT_EQ(result.contentSize, QSizeF(100, 114));
}

} // namespace
