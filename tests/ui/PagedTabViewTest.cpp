#include "ui/PagedTabView.h"
#include "ui/NavigationController.h"
#include "ui/PagedTitleBar.h"
#include "ui/Style.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include "ui/TextMeasure.h"

#include "support/Driver.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// A list page that records what happens to it.
class Page : public ui::ViewController {
public:
    Page(const QString& name, QStringList* log) : name_(name), log_(log) {}

protected:
    void viewDidLoad() override { *log_ << name_ + " load"; }
    void viewWillAppear() override { *log_ << name_ + " will appear"; }
    void viewDidAppear() override { *log_ << name_ + " did appear"; }
    void viewWillDisappear() override { *log_ << name_ + " will disappear"; }
    void viewDidDisappear() override { *log_ << name_ + " did disappear"; }

private:
    QString name_;
    QStringList* log_;
};

// A workflow entry screen: four list pages under the titles.
class Entry : public ui::ViewController {
public:
    Entry(QStringList* log, int start, const QStringList& titles = {"签核中", "已归档", "已退回", "我的请假"})
        : log_(log), start_(start), titles_(titles) {}
    ui::PagedTabView* tabs = nullptr;

protected:
    void viewDidLoad() override {
        setTitle("请假单");
        QList<ui::ViewController*> pages;
        const QStringList names = {"pending", "archived", "returned", "mine", "fifth", "sixth"};
        for (int i = 0; i < titles_.size(); ++i) {
            pages.append(new Page(names.value(i), log_));
            addChildViewController(pages.last());
        }
        // The containers' style: grey and black titles, the accent underline, gap 10, inset 20.
        ui::PagedTabStyle style;
        tabs = new ui::PagedTabView(ui::PagedTabView::frameBelowNavigationBar(this), style, titles_, pages,
                                    start_, this);
    }

private:
    QStringList* log_;
    int start_;
    QStringList titles_;
};

class PagedTabViewTest : public ::testing::Test {
protected:
    Entry* open(int start = 0, const QStringList& titles = {"签核中", "已归档", "已退回", "我的请假"}) {
        auto* entry = new Entry(&log, start, titles);
        nav = new ui::NavigationController(entry);
        window.setRootViewController(nav);
        window.makeKeyAndVisible();
        QCoreApplication::processEvents();
        return entry;
    }
    QStringList takeLog() { return std::exchange(log, {}); }

    test::TestHome home;
    ui::Window window;
    ui::NavigationController* nav = nullptr;
    QStringList log;
};

TEST_F(PagedTabViewTest, LoadsPagesOnFirstShowAndMovesTheAppearanceEvents) {
    Entry* entry = open();
    EXPECT_EQ(entry->tabs->titles(), QStringList({"签核中", "已归档", "已退回", "我的请假"}));
    EXPECT_EQ(entry->tabs->selectedIndex(), 0);
    EXPECT_EQ(takeLog(), QStringList({"pending load", "pending will appear", "pending did appear"}));

    entry->tabs->tapTitle(2);
    EXPECT_EQ(takeLog(), QStringList({"pending will disappear", "returned load", "returned will appear",
                                      "pending did disappear", "returned did appear"}));
    EXPECT_FALSE(entry->tabs->page(1)->isViewLoaded());

    entry->tabs->tapTitle(2); // the shown page: nothing
    entry->tabs->swipeRight();
    entry->tabs->swipeRight();
    entry->tabs->swipeRight(); // no page before the first
    EXPECT_EQ(takeLog(),
              QStringList({"returned will disappear", "archived load", "archived will appear",
                           "returned did disappear", "archived did appear", "archived will disappear",
                           "pending will appear", "archived did disappear", "pending did appear"}));
    EXPECT_EQ(entry->tabs->selectedIndex(), 0);
}

TEST_F(PagedTabViewTest, SelectionStaysWhileScreensComeAndGoAbove) {
    Entry* entry = open(3);
    EXPECT_EQ(takeLog(), QStringList({"mine load", "mine will appear", "mine did appear"}));

    nav->push(new ui::ViewController, false);
    nav->pop(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(entry->tabs->selectedIndex(), 3);
    EXPECT_EQ(takeLog(), QStringList({"mine will disappear", "mine did disappear", "mine will appear",
                                      "mine did appear"}));

    // A finger: a tap on a title, then a swipe over the list to the left.
    ui::PagedTabView* tabs = entry->tabs;
    QTest::mouseClick(tabs->titleBar(), Qt::LeftButton, {}, tabs->titleFrame(1).center().toPoint());
    EXPECT_EQ(tabs->selectedIndex(), 1);
    QWidget* list = tabs->page(1);
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(150, 210));
    EXPECT_EQ(tabs->selectedIndex(), 2);
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(280, 350)); // mostly down: a scroll
    EXPECT_EQ(tabs->selectedIndex(), 2);
}

TEST_F(PagedTabViewTest, FrameTitlesAndUnderline) {
    Entry* entry = open();
    ui::PagedTabView* tabs = entry->tabs;
    const double top = 88; // status bar 44 and navigation bar 44
    EXPECT_EQ(tabs->geometry(), QRect(0, int(top), 375, int(812 - top)));
    EXPECT_EQ(ui::PagedTabView::frameBelowNavigationBar(new ui::ViewController(&window)).top(),
              int(ui::Style::statusBarHeight()));
    EXPECT_EQ(tabs->pageArea()->geometry(), QRect(0, 44, 375, int(812 - top - 44)));

    // Four short titles share the bar; the underline sits under the selected one, 2 points high.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(tabs->titleFrame(i).center().x(), 375 * (i + 0.5) / 4, 0.5);
    tabs->tapTitle(1);
    const QRectF underline = tabs->indicatorFrame();
    EXPECT_DOUBLE_EQ(underline.height(), 2);
    EXPECT_DOUBLE_EQ(underline.bottom(), 44);
    EXPECT_DOUBLE_EQ(underline.left(), tabs->titleFrame(1).left());
    EXPECT_GT(tabs->titleFrame(1).width(), tabs->titleFrame(2).width()); // enlarged when selected
    EXPECT_EQ(tabs->style().indicatorColor, QColor(242, 77, 51));

    // Titles wider than the bar: laid out with gap and inset, and the bar scrolls to the choice.
    ui::PagedTabStyle style;
    style.titleFont = ui::Style::systemFont(15);
    QStringList titles;
    for (int i = 0; i < 8; ++i)
        titles << QString("很长的标题%1").arg(i);
    ui::PagedTitleBar bar(style, titles, nullptr);
    bar.resize(375, 44);
    EXPECT_GT(bar.contentWidth(), 375);
    EXPECT_DOUBLE_EQ(bar.titleFrame(0).left(), 20);
    // Room for the enlarged title, and the gap beyond it.
    EXPECT_GE(bar.titleFrame(1).left() - bar.titleFrame(0).right(), 10);
    bar.setSelectedIndex(7);
    EXPECT_NEAR(bar.titleFrame(7).right(), 375 - 20, 1e-9);
}

// The columns of the bar where a title's text shows (dark pixels above the underline).
QList<int> inkColumns(QWidget* bar) {
    const QImage image = bar->grab().toImage();
    const double ratio = image.devicePixelRatio();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < int((bar->height() - 3) * ratio); ++y) {
            if (qGray(image.pixel(x, y)) < 200) {
                columns << int(x / ratio);
                break;
            }
        }
    }
    return columns;
}

// Every tab title of the containers shows whole, the selected one enlarged, whichever is selected:
// no text runs past the bar or into a neighbour; titles that do not fit make the bar scroll.
TEST_F(PagedTabViewTest, EveryTitleShowsWholeWhicheverIsSelected) {
    const QList<QStringList> titleSets = {
        {"签核中", "已归档", "已退回", "我的出差延期"}, // trip extension
        {"签核中", "已归档", "已退回", "我的派车"},     // vehicle dispatch
        {"切电承办", "送电承办"},                       // power orders
        {"签核中", "已归档", "已退回", "我的出差延期", "我的出差延期二", "我的出差延期三"},
    };
    for (const QStringList& titles : titleSets) {
        ui::PagedTitleBar bar(ui::PagedTabStyle{}, titles, nullptr);
        bar.resize(375, 44);
        for (int selected = 0; selected < titles.size(); ++selected) {
            bar.setSelectedIndex(selected);
            const QRectF chosen = bar.titleFrame(selected);
            EXPECT_GE(chosen.left(), 0) << titles.join(",").toStdString() << selected;
            EXPECT_LE(chosen.right(), 375) << titles.join(",").toStdString() << selected;
            EXPECT_GT(chosen.width(), ui::TextMeasure::width(titles[selected], ui::Style::systemFont(15)));
            for (int i = 0; i + 1 < titles.size(); ++i)
                EXPECT_GE(bar.titleFrame(i + 1).left() - bar.titleFrame(i).right(), 10)
                    << titles.join(",").toStdString() << selected << " " << i;
            // What is painted stays inside the title frames (a little anti-aliasing aside).
            for (int column : inkColumns(&bar)) {
                bool inside = false;
                for (int i = 0; i < titles.size(); ++i)
                    inside = inside || (column >= bar.titleFrame(i).left() - 1.5 &&
                                        column <= bar.titleFrame(i).right() + 1.5);
                EXPECT_TRUE(inside) << titles.join(",").toStdString() << " selected " << selected
                                    << ": ink at " << column;
            }
        }
        EXPECT_EQ(bar.contentWidth() > 375, titles.size() == 6) << titles.join(",").toStdString();
    }
}

// The containers as they show: look at these on a real display.
TEST_F(PagedTabViewTest, ContainerTitleBarsOnScreen) {
    const QList<std::pair<QString, QStringList>> containers = {
        {"tabs-trip-extension", {"签核中", "已归档", "已退回", "我的出差延期"}},
        {"tabs-vehicle", {"签核中", "已归档", "已退回", "我的派车"}},
        {"tabs-power", {"切电承办", "送电承办"}},
    };
    for (const auto& [name, titles] : containers) {
        Entry* entry = open(int(titles.size()) - 1, titles);
        EXPECT_TRUE(test::Driver::shownWhole(entry->tabs->titleBar()));
        test::Driver(&window).screenshot(name, &window);
        delete nav;
        nav = nullptr;
    }
}

} // namespace
