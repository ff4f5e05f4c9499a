#include "ui/PagedTabView.h"
#include "ui/NavigationController.h"
#include "ui/PagedTitleBar.h"
#include "ui/Style.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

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
    Entry(QStringList* log, int start) : log_(log), start_(start) {}
    ui::PagedTabView* tabs = nullptr;

protected:
    void viewDidLoad() override {
        setTitle("请假单");
        QList<ui::ViewController*> pages;
        for (const char* name : {"pending", "archived", "returned", "mine"}) {
            pages.append(new Page(name, log_));
            addChildViewController(pages.last());
        }
        ui::PagedTabStyle style;
        style.zoomsSelectedTitle = true;
        tabs = new ui::PagedTabView(ui::PagedTabView::frameBelowNavigationBar(this), style,
                                    {"签核中", "已归档", "已退回", "我的请假"}, pages, start_, this);
    }

private:
    QStringList* log_;
    int start_;
};

class PagedTabViewTest : public ::testing::Test {
protected:
    Entry* open(int start = 0) {
        auto* entry = new Entry(&log, start);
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
    EXPECT_NEAR(bar.titleFrame(1).left() - bar.titleFrame(0).right(), 10, 1e-9);
    bar.setSelectedIndex(7);
    EXPECT_NEAR(bar.titleFrame(7).right(), 375 - 20, 1e-9);
}

} // namespace
