/*
 * Checks the scrolling strip `UIRunHouseView` with a small data source that hands out numbered
 * labels of one width. The source records which widths were asked for and how many labels it
 * built. The first test steps frames by virtual time and by calling `run` directly, then follows
 * the x positions, item order and view reuse. The second test checks that a source with no items,
 * or no source at all, leaves the strip empty.
 */
#include "app/home/UIRunHouseView.h"
#include "support/TestHome.h"
#include "ui/Label.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Items of fixed width, each a label; views come from the marquee's reuse queue when it has one.
class Items : public UIRunHouseViewDatasourse {
public:
    int count = 3;
    double width = 100;
    // The indexes `widthOfItem` was called with, in call order.
    QList<int> widthAsked;
    int viewsMade = 0;

    int numberOfItems(UIRunHouseView&) override { return count; }
    double widthOfItem(UIRunHouseView&, int index) override {
        widthAsked.append(index);
        return width;
    }
    // Takes a view from the reuse queue when there is one; `viewsMade` counts only new labels,
    // which is how the tests see recycling.
    QWidget* viewForItem(UIRunHouseView& marquee, int index) override {
        auto* view = qobject_cast<ui::Label*>(marquee.dequeueReusableItem(QStringLiteral("label")));
        if (!view) {
            view = new ui::Label;
            ++viewsMade;
        }
        view->setText(QString::number(index));
        return view;
    }
};

QList<int> xs(const UIRunHouseView& marquee) {
    QList<int> result;
    for (QWidget* view : marquee.visibleViews())
        result.append(view->x());
    return result;
}

TEST(MarqueeTest, FillsTheStripThenMovesAndRecyclesItemsInOrder) {
    test::TestHome home;
    Items items;
    UIRunHouseView marquee;
    marquee.registerItemClass(QStringLiteral("ui::Label"), QStringLiteral("label"));
    marquee.setDataSourse(&items);
    marquee.resize(300, 40);
    marquee.show();
    QCoreApplication::processEvents();
    // With width 100 and a 30 gap the items sit every 130: 0, 130, 260, 390. The fourth view wraps
    // to item 0, which leaves 1 as the current index, and each of the three widths is asked for
    // only once.
    EXPECT_EQ(xs(marquee), (QList<int>{0, 130, 260, 390}));
    EXPECT_EQ(marquee.currentIndex(), 1);
    EXPECT_EQ(items.widthAsked, (QList<int>{0, 1, 2}));

    ui::RunLoop::advance(UIRunHouseView::frameSeconds);
    // Each frame moves every view 1 to the left.
    EXPECT_EQ(xs(marquee), (QList<int>{-1, 129, 259, 389}));

    // Frame 101: item 0's right edge passes below 0 and it is kept for reuse; item 1 follows at the
    // right end once the gap opens.
    for (int frame = 2; frame <= 101; ++frame)
        marquee.run();
    // At frame 101 the first view's right edge is at -101 + 100 = -1, below 0, so it is dropped.
    // Item 1 fills the gap at the right, leaving four views, with five labels built in all.
    ASSERT_EQ(marquee.visibleViews().size(), 4);
    EXPECT_EQ(static_cast<ui::Label*>(marquee.visibleViews().first())->text(), "1");
    EXPECT_EQ(static_cast<ui::Label*>(marquee.visibleViews().last())->text(), "1");
    EXPECT_EQ(items.viewsMade, 5);
    // Later frames drop and add more items, each taken from the reuse queue, so the count stays at
    // five.
    for (int frame = 102; frame <= 240; ++frame)
        marquee.run();
    EXPECT_EQ(items.viewsMade, 5) << "the next item reuses the view that left";
}

TEST(MarqueeTest, EmptyOrMissingDataShowsNothing) {
    test::TestHome home;
    Items items;
    items.count = 0;
    UIRunHouseView withNoItems;
    withNoItems.setDataSourse(&items);
    withNoItems.resize(300, 40);
    UIRunHouseView withoutSource;
    withoutSource.resize(300, 40);
    withNoItems.show();
    withoutSource.show();
    // Half a second of frames passes with nothing to show, and with no items no width is ever
    // asked for.
    ui::RunLoop::advance(0.5);
    EXPECT_TRUE(withNoItems.visibleViews().isEmpty());
    EXPECT_TRUE(items.widthAsked.isEmpty());
    EXPECT_TRUE(withoutSource.visibleViews().isEmpty());
}

} // namespace
