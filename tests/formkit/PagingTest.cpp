/*
 * Exercises the paging components: PagerLayout defaults, the title bar's blend between two titles,
 * PagerView scrolling and selection, and the two containers, PagerAdvancedManager and
 * PagerSimpleManager, which pair a header and title bar with child pages. The PagingTest fixture
 * runs each test on a virtual clock, so RunLoop::advance fires timers deterministically. It also
 * builds a 375 by 812 host controller whose children can each carry a table or a grid, registered
 * through PagerChildLists. TearDown frees the host, then clears the FlowLayout content-size
 * handle, which the grid test shows changes later grids' content height, and returns to the wall
 * clock.
 */
#include "formkit/paging/PagerAdvancedManager.h"
#include "formkit/paging/PagerChildLists.h"
#include "formkit/paging/PagerLayout.h"
#include "formkit/paging/PagerSimpleManager.h"
#include "formkit/paging/PagerTitleView.h"
#include "formkit/paging/PagerView.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/FlowLayout.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include "../ui/TableTestSupport.h"
#include "support/Driver.h"
#include "ui/RefreshControl.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace formkit;

namespace {

// Picks which scrolling list children() gives each child page; HoveringHeaderTest runs once for
// each value.
enum class ListKind { Table, Grid };

// Four keys in one row: a grid far shorter than its page.
struct FewKeys : ui::CollectionViewDataSource {
    // Four items of 93.75 points fill one 375-point row, so a grid that has not been raised has
    // content only 93.75 high.
    int numberOfItems(ui::CollectionView&, int) override { return 4; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        return view.dequeueCell("Key", path);
    }
};

class PagingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins the run loop's clock so timers driven by RunLoop::advance behave the same in every
        // test.
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        host = std::make_unique<ui::ViewController>();
        // Every container here assumes this 375-wide screen; the horizontal offsets of 375 below
        // are one page width.
        host->resize(375, 812);
    }
    void TearDown() override {
        // The children are parented to the host, so this frees them while the virtual clock is
        // still in use.
        host.reset();
        ui::FlowLayout::setQzr_collectionViewContentSizeHandle(std::nullopt);
        ui::RunLoop::useWallClock();
    }
    // Builds a grid of bordered 93.75-point square "Key" cells with no spacing, fed by the
    // fixture's FewKeys; with a null parent the caller owns it.
    ui::CollectionView* makeGrid(QWidget* parent) {
        auto* grid = new ui::CollectionView(parent);
        grid->registerCell("Key", [] {
            auto* cell = new ui::CollectionViewCell;
            cell->setBorder(1, Qt::gray);
            return cell;
        });
        grid->setItemSize({93.75, 93.75});
        grid->setInteritemSpacing(0);
        grid->setDataSource(&keys);
        return grid;
    }
    // Makes count child controllers under the host. With withLists, each gets a full-screen table
    // or grid registered so that PagerChildLists::qzr_scrollView(child) returns it later.
    QList<ui::ViewController*> children(int count, bool withLists, ListKind kind = ListKind::Table) {
        QList<ui::ViewController*> list;
        for (int i = 0; i < count; ++i) {
            auto* child = new ui::ViewController(host.get());
            if (withLists) {
                // The static_cast gives both arms of the conditional the common type ScrollView,
                // since a TableView pointer and a CollectionView pointer otherwise differ.
                ui::ScrollView* scrolling =
                    kind == ListKind::Table
                        ? static_cast<ui::ScrollView*>(new ui::TableView(ui::TableView::Style::Plain, child))
                        : makeGrid(child);
                scrolling->setGeometry(0, 0, 375, 812);
                PagerChildLists::setQzr_scrollView(child, scrolling);
            }
            list << child;
        }
        return list;
    }

    FewKeys keys;
    std::unique_ptr<ui::ViewController> host;
};

// The default sliderWidth is a marker value: while it holds, the slider follows the title, and any
// other width such as 40 turns that off. With both title colours unset, the effective colours fall
// back to black and red.
TEST(PagerLayoutTest, DefaultsAndTheFollowMarker) {
    PagerLayout layout;
    EXPECT_EQ(layout.sliderWidth, 40.01010101);
    EXPECT_TRUE(layout.sliderFollowsTitle());
    layout.sliderWidth = 40;
    EXPECT_FALSE(layout.sliderFollowsTitle());
    layout.titleColor.reset();
    layout.titleSelectColor.reset();
    EXPECT_EQ(layout.effectiveTitleColor(), QColor(0, 0, 0));
    EXPECT_EQ(layout.effectiveTitleSelectColor(), QColor(255, 0, 0));
    EXPECT_EQ(layout.sliderHeight, 44);
    EXPECT_TRUE(layout.isHovered);
    EXPECT_FALSE(layout.isSinglePageView);
}

// blendAt takes the scroll offset, the offset where the move started, the page width and the title
// count. Going forward from 0 to 187.5 on 375-wide pages blends title 0 into title 1 at 0.5, while
// the same offset reached backward from 375 blends 1 into 0. Progress is kept 0.5/375 away from 0
// and 1, and one title or a zero width gives no blend.
TEST(PagerTitleBlendTest, PicksSourceTargetAndProgress) {
    struct Case {
        double offset, start, width;
        int count;
        std::optional<PagerTitleView::Blend> blend;
    };
    const Case cases[] = {
        {187.5, 0, 375, 3, PagerTitleView::Blend{0, 1, 0.5}},         // forward, half a page
        {187.5, 375, 375, 3, PagerTitleView::Blend{1, 0, 0.5}},       // backward, half a page
        {0, 0, 375, 3, PagerTitleView::Blend{0, 1, 0.5 / 375}},       // clamped to 0.5 at the start
        {900, 0, 375, 3, PagerTitleView::Blend{1, 2, 1 - 0.5 / 375}}, // clamped before the last page
        {100, 0, 375, 1, std::nullopt},                               // one title: nothing to blend
        {100, 0, 0, 3, std::nullopt},                                 // no width: no division
    };
    for (const Case& c : cases) {
        const auto blend = PagerTitleView::blendAt(c.offset, c.start, c.width, c.count);
        // ASSERT ends the test at the first wrong presence, because the fields below would read an
        // empty optional; the offset names the failing case.
        ASSERT_EQ(blend.has_value(), c.blend.has_value()) << c.offset;
        if (!blend)
            continue;
        EXPECT_EQ(blend->source, c.blend->source) << c.offset;
        EXPECT_EQ(blend->target, c.blend->target) << c.offset;
        EXPECT_NEAR(blend->progress, c.blend->progress, 1e-9) << c.offset;
    }
}

TEST_F(PagingTest, HalfAPageBlendsColoursSizesAndSlider) {
    auto layout = std::make_shared<PagerLayout>();
    // Three pages without lists; the middle title is empty to check that the bar still gives it
    // room.
    PagerView page(QRect(0, 0, 375, 600), host.get(), children(3, false), {"签核中", "", "我的"}, layout);
    PagerTitleView* bar = page.pageTitleView();
    ASSERT_EQ(bar->qzr_buttons.size(), 3);
    // An empty title still gets a 60-point text width, and its line is just as wide.
    EXPECT_EQ(bar->qzr_textWidths.at(1), 60); // an empty title
    EXPECT_EQ(bar->qzr_lineWidths.at(1), 60);

    QList<int> selected;
    page.didSelectIndexBlock = [&](PagerView*, int index) { selected << index; };
    // Half a page forward: the leaving and arriving titles both sit at 127.5/255 red, halfway
    // between black and red, and both share a scale of 1.1.
    page.scrollView()->setContentOffset(QPointF(187.5, 0));
    const QColor half = QColor::fromRgbF(127.5f / 255, 0, 0, 1);
    EXPECT_EQ(bar->qzr_buttons.at(0)->currentTitleColor(), half);
    EXPECT_EQ(bar->qzr_buttons.at(1)->currentTitleColor(), half);
    EXPECT_NEAR(bar->qzr_buttons.at(0)->scale(), 1.1, 1e-9);
    EXPECT_NEAR(bar->qzr_buttons.at(1)->scale(), 1.1, 1e-9);

    // Past the middle the next page is the current one: it is loaded and reported.
    page.scrollView()->setContentOffset(QPointF(375, 0));
    EXPECT_EQ(bar->qzr_currentIndex, 1);
    EXPECT_EQ(selected, QList<int>{1});
    // Two child controllers: page 0 and the page just reached. Page 2 has not been loaded.
    EXPECT_EQ(host->childViewControllers().size(), 2);

    // An index past the titles selects the first one.
    bar->scrollToIndex(3);
    // Index 3 is out of range for three titles, so the bar falls back to index 0 and moves the
    // page view back to offset 0.
    EXPECT_EQ(bar->qzr_currentIndex, 0);
    EXPECT_EQ(page.scrollView()->contentOffset().x(), 0);
}

TEST_F(PagingTest, SingleTitleAndEvenWidths) {
    auto single = std::make_shared<PagerLayout>();
    PagerView one(QRect(0, 0, 375, 600), host.get(), children(1, false), {"唯一"}, single);
    one.scrollView()->setContentOffset(QPointF(50, 0)); // nothing to blend with: no change, no crash
    // Red is the default selected colour, so the only title stays fully selected.
    EXPECT_EQ(one.pageTitleView()->qzr_buttons.first()->currentTitleColor(), QColor(255, 0, 0));

    auto even = std::make_shared<PagerLayout>();
    // With isAverage, every title gets the same text width whatever its text: here 66.25 each for
    // four titles on a 375-wide bar.
    even->isAverage = true;
    PagerTitleView bar(QRect(0, 0, 375, 44), {"一", "二", "三", "四"}, even);
    // Outside a PagerView, the test parents the slider views itself before running
    // layoutTitleButtons directly.
    bar.sliderScrollView()->setParent(&bar);
    bar.sliderLineView()->setParent(bar.sliderScrollView()->contentView());
    bar.layoutTitleButtons();
    for (double width : bar.qzr_textWidths)
        EXPECT_DOUBLE_EQ(width, 66.25);
}

// Records every vertical offset the advanced container reports, so the test can read the latest
// one.
class RecordingDelegate : public PagerAdvancedScrollViewDelegate {
public:
    void qzr_scrollViewOffsetY(double offset) override { offsets << offset; }
    QList<double> offsets;
};

// The children's lists are tables or grids; the container moves header and bar with either.
class HoveringHeaderTest : public PagingTest, public ::testing::WithParamInterface<ListKind> {};

TEST_P(HoveringHeaderTest, HoveringHeaderFollowsTheCurrentList) {
    auto layout = std::make_shared<PagerLayout>();
    const QList<ui::ViewController*> pages = children(2, true, GetParam());
    PagerAdvancedManager manager(QRect(0, 0, 375, 812), pages, {"一", "二"}, host.get(), layout, nullptr, [] {
        auto* header = new QWidget;
        header->resize(375, 200);
        header->setStyleSheet("background: lightblue;");
        return header;
    });
    RecordingDelegate delegate;
    manager.delegate = &delegate;
    manager.hoverY = 64;
    // Making the advanced container sets isSinglePageView on the shared layout.
    EXPECT_TRUE(layout->isSinglePageView);
    EXPECT_EQ(manager.kHeaderHeight, 200);
    ui::ScrollView* first = PagerChildLists::qzr_scrollView(pages.at(0));
    ui::ScrollView* second = PagerChildLists::qzr_scrollView(pages.at(1));
    // The top inset is the 200-point header plus the 44-point bar, so a list at rest sits at
    // offset -244.
    EXPECT_EQ(first->contentInset().top(), 244);
    // The second list's inset is checked only after its page is loaded and the run loop has moved
    // 0.02 s.
    EXPECT_TRUE(PagerChildLists::hasQzr_handle(first));
    manager.pageView->loadChild(1);
    ui::RunLoop::advance(0.02);
    EXPECT_EQ(second->contentInset().top(), 244);
    EXPECT_EQ(first->contentOffset().y(), -244);
    // Short lists scroll at least their height less the bar, so they can move the header.
    EXPECT_GE(first->contentSize().height(), 812 - 44);
    EXPECT_GE(second->contentSize().height(), 812 - 44);
    // Puts the second list at rest as well, so the syncing seen below starts from the same offset.
    second->setContentOffset(QPointF(0, -244));

    struct Step {
        double offset;
        int titleY;
    };
    // The list reports its own scroll steps to the container.
    auto scrollTo = [&](double offset) { first->setContentOffset(QPointF(0, offset)); };
    // At -144 the list has moved 100 up from -244. The bar rises from 200 to 100, the header
    // follows to -100, the hidden second list follows to -144, its up offset is stored as the
    // string "-144.0", and the delegate hears 100.
    scrollTo(-144);
    EXPECT_EQ(manager.titleView->y(), 100);
    EXPECT_EQ(manager.headerView->y(), -100);
    EXPECT_EQ(second->contentOffset().y(), -144);
    EXPECT_EQ(PagerChildLists::qzr_upOffset(pages.at(1)), QString("-144.0"));
    EXPECT_EQ(delegate.offsets.last(), 100);

    // The bar's y is -offset - 44, kept between hoverY 64 and the header height 200. So -110 gives
    // 66, -108 gives exactly 64, -44 and -10 hold at 64, and -300 holds at 200. For each step, the
    // header sits 200 above the bar.
    const Step steps[] = {{-44, 64},   {-10, 64},   {-108, 64}, {-110, 66},
                          {-144, 100}, {-244, 200}, {-300, 200}};
    for (const Step& step : steps) {
        scrollTo(step.offset);
        EXPECT_EQ(manager.titleView->y(), step.titleY) << step.offset;
        EXPECT_EQ(manager.headerView->y(), step.titleY - 200) << step.offset;
    }
    scrollTo(-244);
    // Back at rest the list has moved 0 from its top, so the delegate hears 0.
    EXPECT_EQ(delegate.offsets.last(), 0);

    // A finger moving the list up by 100 moves the bar with it.
    tabletest::drag(*first, {100, 600}, {100, 500});
    // A 100-point drag ends where scrollTo(-144) did, with the same bar, header and second-list
    // positions.
    EXPECT_EQ(first->contentOffset().y(), -144);
    EXPECT_EQ(manager.titleView->y(), 100);
    EXPECT_EQ(manager.headerView->y(), -100);
    EXPECT_EQ(second->contentOffset().y(), -144);
    test::Driver(&manager).screenshot(GetParam() == ListKind::Table ? "paging-hovering-table"
                                                                    : "paging-hovering-grid");
    tabletest::drag(*first, {100, 500}, {100, 600});
    // Dragging back down by 100 returns the list to rest, with the bar at 200.
    EXPECT_EQ(manager.titleView->y(), 200);

    // Selecting a page reports it at once; a list pulled below its rest springs back 0.01 s later.
    QList<int> selected;
    manager.advancedDidSelectIndexHandle = [&](int index) { selected << index; };
    // Pulls the second list 56 points below its rest of -244 before selecting its page.
    second->setContentOffset(QPointF(0, -300));
    manager.pageSelected(1);
    EXPECT_EQ(manager.currentSelectIndex, 1);
    EXPECT_EQ(selected, QList<int>{1});
    // One second covers the 0.01 s delay, after which the list is back at -244.
    ui::RunLoop::advance(1);
    EXPECT_EQ(second->contentOffset().y(), -244);
}

// Names the two instances Tables and Grids instead of index numbers.
INSTANTIATE_TEST_SUITE_P(ChildLists, HoveringHeaderTest, ::testing::Values(ListKind::Table, ListKind::Grid),
                         [](const auto& info) { return info.param == ListKind::Table ? "Tables" : "Grids"; });

// Once the container is made, every grid laid out scrolls at least its height less the bar.
TEST_F(PagingTest, HoveringContainerRaisesEveryGridsContent) {
    // Made before any advanced container exists, the grid keeps its one-row content of 93.75.
    std::unique_ptr<ui::CollectionView> before(makeGrid(nullptr));
    before->resize(375, 600);
    EXPECT_EQ(before->contentSize().height(), 93.75);

    PagerAdvancedManager manager(QRect(0, 0, 375, 812), children(1, false), {"一"}, host.get(),
                                 std::make_shared<PagerLayout>(), nullptr, {});
    std::unique_ptr<ui::CollectionView> after(makeGrid(nullptr));
    after->resize(375, 600);
    // After the container is made, a 600-high grid's content becomes 556, which is its height less
    // the 44-point bar.
    EXPECT_EQ(after->contentSize().height(), 556);
}

// A blank 375-wide header of the given height, for configHeaderView closures.
QWidget* headerOf(int height) {
    auto* header = new QWidget;
    header->resize(375, height);
    return header;
}

TEST_F(PagingTest, SimpleContainerCutsTheHeaderAndHoldsTheTable) {
    auto layout = std::make_shared<PagerLayout>();
    const QList<ui::ViewController*> pages = children(2, true);
    PagerSimpleManager manager(QRect(0, 0, 375, 812), pages, {"一", "二"}, host.get(), layout);
    manager.configHeaderView({}); // no closure: nothing changes
    manager.configHeaderView([] { return nullptr; });
    // A closure that returns null leaves the manager with no header.
    EXPECT_FALSE(manager.headerView);
    manager.configHeaderView([] { return headerOf(120); });
    // kHeaderHeight takes the supplied header's own height.
    EXPECT_EQ(manager.kHeaderHeight, 120);

    manager.setQzr_headerHeight(200);
    manager.hoverY = 64;
    manager.tableView()->reloadData();
    manager.tableView()->layoutIfNeeded();
    ui::ScrollView* first = PagerChildLists::qzr_scrollView(pages.at(0));
    first->setContentOffset(QPointF(0, 30));
    PagerChildLists::didScroll(first); // the header is not yet away: the list is held at its top
    // Because the header is not yet scrolled away, the offset of 30 is pulled back to 0, and the
    // list's vertical indicator is hidden meanwhile.
    EXPECT_EQ(first->contentOffset().y(), 0);
    EXPECT_FALSE(first->showsVerticalScrollIndicator());
    manager.tableView()->setContentOffset(QPointF(0, 150));
    // The outer table stops at 136, which is the 200-point header less hoverY 64, so the bar stays
    // 64 from the top.
    EXPECT_EQ(manager.tableView()->contentOffset().y(), 136);

    QList<int> selected;
    QList<int> refreshed;
    manager.didSelectIndexHandle([&](int index) { selected << index; });
    manager.refreshTableViewHandle([&](ui::TableView*, int index) { refreshed << index; });
    // Lets pending timers run and drops any refreshes they reported, so only the refresh caused by
    // pageSelected is counted.
    ui::RunLoop::advance(0.01);
    refreshed.clear();
    manager.pageSelected(1);
    EXPECT_EQ(selected, QList<int>{1});
    // Selection is reported at once, while the refresh waits for the run loop and arrives after
    // 0.001 s.
    EXPECT_TRUE(refreshed.isEmpty());
    ui::RunLoop::advance(0.001);
    EXPECT_EQ(refreshed, QList<int>{1});

    manager.setIsClickScrollAnimation(true);
    // The click-animation flag is passed on to the title bar.
    EXPECT_TRUE(manager.titleView->isClickScrollAnimation);
}

// What the outer table does under the finger reaches the container's delegate as it happened.
TEST_F(PagingTest, SimpleContainerPassesOnDragsGlidesAndAnimations) {
    struct Recorder : PagerSimpleScrollViewDelegate {
        QStringList log;
        void qzr_scrollViewWillBeginDragging(ui::TableView*) override { log << "begin drag"; }
        void qzr_scrollViewDidEndDragging(ui::TableView*, bool willDecelerate) override {
            log << (willDecelerate ? "end drag, decelerates" : "end drag, rests");
        }
        void qzr_scrollViewWillBeginDecelerating(ui::TableView*) override { log << "begin decelerating"; }
        void qzr_scrollViewDidEndDecelerating(ui::TableView*) override { log << "end decelerating"; }
        void qzr_scrollViewDidEndScrollingAnimation(ui::TableView*) override { log << "end animation"; }
    } recorder;
    PagerSimpleManager manager(QRect(0, 0, 375, 812), children(2, true), {"一", "二"}, host.get(),
                               std::make_shared<PagerLayout>(), nullptr, host.get());
    manager.configHeaderView([] { return headerOf(200); });
    manager.delegate = &recorder;
    ui::TableView* table = manager.tableView();
    table->setRefreshControl(new ui::RefreshControl);
    host->show();
    table->reloadData();
    table->layoutIfNeeded();
    // Lets set-up timers finish; the expected log shows that no drag events were recorded before
    // the drags below.
    ui::RunLoop::advance(1);

    // A short upward drag ends at rest. A downward pull of twice the refresh trigger distance then
    // ends with a glide, and an animated move reports only its end.
    tabletest::drag(*table, {100, 150}, {100, 100});
    tabletest::drag(*table, {100, 100}, {100, 100 + int(2 * ui::RefreshControl::kTriggerDistance)});
    ui::RunLoop::advance(1);
    table->setContentOffset({0, 30}, true);
    ui::RunLoop::advance(1);
    EXPECT_EQ(recorder.log,
              QStringList({"begin drag", "end drag, rests", "begin drag", "end drag, decelerates",
                           "begin decelerating", "end decelerating", "end animation"}));
}

TEST_F(PagingTest, SimpleContainerWithoutHoveringPutsTheBarIntoTheHeader) {
    auto layout = std::make_shared<PagerLayout>();
    // Without hovering, the bar becomes part of the header: the height is 120 + 44 = 164, hoverY
    // drops to 0, and after 0.001 s the bar is a child of the header at y 120.
    layout->isHovered = false;
    PagerSimpleManager manager(QRect(0, 0, 375, 812), children(1, true), {"一"}, host.get(), layout);
    manager.hoverY = 30;
    manager.configHeaderView([] { return headerOf(120); });
    EXPECT_EQ(manager.kHeaderHeight, 164);
    EXPECT_EQ(manager.hoverY, 0);
    ui::RunLoop::advance(0.001);
    EXPECT_EQ(manager.titleView->parentWidget(), manager.headerView);
    EXPECT_EQ(manager.titleView->y(), 120);
}

// A tapped page change grows the new title over 0.2 seconds; a container that goes meanwhile takes
// the growth with its title bar, so no step runs on the freed bar.
TEST_F(PagingTest, TitleGrowthStopsWithItsContainer) {
    auto* manager = new PagerSimpleManager(QRect(0, 0, 375, 812), children(2, true), {"签核中", "已归档"},
                                           host.get(), std::make_shared<PagerLayout>(), nullptr, host.get());
    host->show();
    manager->show();
    manager->tableView()->layoutIfNeeded();
    test::Driver::advance(0.01);
    // QPointer turns null when its widget is destroyed, which lets the test see whether the bar
    // and page view go with the manager.
    QPointer<PagerTitleView> bar = manager->titleView;
    QPointer<PagerView> page = manager->pageView;
    test::Driver driver(host.get());
    // Tapping the second title selects it and starts the 0.2 s growth timer.
    ASSERT_TRUE(driver.tap(bar->qzr_buttons.at(1)));
    EXPECT_EQ(bar->qzr_currentIndex, 1);
    const ui::RunLoop::TimerId growth = bar->titleScaleAnimation();
    ASSERT_TRUE(ui::RunLoop::isPending(growth));

    // Deleting the manager must destroy the bar and the page view and cancel the growth timer.
    delete manager;
    ASSERT_TRUE(bar.isNull());
    ASSERT_TRUE(page.isNull());
    ASSERT_FALSE(ui::RunLoop::isPending(growth));
    // Runs well past 0.2 s, so a growth step still pending would fire here.
    test::Driver::advance(0.5);
}

// A container that goes before it was ever laid out takes its title bars and page view with it.
TEST_F(PagingTest, ContainersOwnTheirTitleBarsAndPageViewFromTheStart) {
    // Guarded pointers to each container's title bar, its page view and the page view's own title
    // bar, collected while the containers live.
    QList<QPointer<QWidget>> parts;
    {
        PagerSimpleManager simple(QRect(0, 0, 375, 812), children(2, true), {"一", "二"}, host.get(),
                                  std::make_shared<PagerLayout>());
        PagerAdvancedManager advanced(QRect(0, 0, 375, 812), children(2, true), {"一", "二"}, host.get(),
                                      std::make_shared<PagerLayout>(), nullptr, {});
        // Both container kinds are read through their PagerManager base, which exposes titleView
        // and pageView.
        for (const PagerManager* manager :
             {static_cast<PagerManager*>(&simple), static_cast<PagerManager*>(&advanced)})
            parts << manager->titleView.data() << manager->pageView.data()
                  << manager->pageView->findChild<PagerTitleView*>();
        for (const auto& part : parts)
            ASSERT_FALSE(part.isNull());
    }
    // Leaving the scope destroys both containers, never laid out, and every guarded part must then
    // be null.
    for (const auto& part : parts)
        EXPECT_TRUE(part.isNull());
}

} // namespace
