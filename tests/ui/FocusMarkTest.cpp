#include "ui/FocusMark.h"
#include "support/Driver.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Switch.h"
#include "ui/TabBarController.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <functional>

using test::Driver;

namespace {

// A tab of a tab bar holding one of each kind of control that shows the keyboard focus: a blue
// button, an icon button, a switch, a text field and a text view, a list row that opens
// something, and a plain label beside them.
struct ControlsScreen : ui::TableViewDataSource {
    ControlsScreen() {
        auto* tabs = new ui::TabBarController;
        screen = new ui::ViewController;
        tabs->addTab(screen, "首页");
        tabs->addTab(new ui::ViewController, "我的");
        query = new ui::Button(screen);
        query->setObjectName("queryButton");
        query->setTitle("查询");
        query->setBackgroundColor(ui::Style::buttonBlueColor());
        query->setCornerRadius(4);
        query->setGeometry(20, 60, 120, 44);
        camera = new ui::Button(screen);
        camera->setObjectName("cameraButton");
        QPixmap icon(24, 24);
        icon.fill(Qt::darkGray);
        camera->setImage(icon);
        camera->setGeometry(160, 60, 44, 44);
        toggle = new ui::Switch(screen);
        toggle->setObjectName("toggle");
        toggle->move(230, 66);
        field = new ui::TextField(screen);
        field->setObjectName("field");
        field->setGeometry(20, 120, 335, 40);
        note = new ui::Label("备注", screen);
        note->setGeometry(20, 170, 100, 30);
        reason = new ui::TextView(screen);
        reason->setObjectName("reason");
        reason->setGeometry(20, 260, 335, 60);
        list = new ui::TableView(ui::TableView::Style::Plain, screen);
        list->registerCell("Row", [] {
            auto* cell = new ui::TableViewCell;
            cell->setSelectableByKeyboard(true);
            return cell;
        });
        list->setDataSource(this);
        list->setGeometry(0, 210, 375, 44);
        list->reloadData();
        window.setRootViewController(tabs);
        window.makeKeyAndVisible();
        Driver::settle();
        row = list->cellForRow({0, 0});
        tabItem = tabs->tabButton(1);
        // Nothing has the focus at first, so that Tab brings it to each control.
        window.setFocus();
    }
    // The button opens an alert.
    void queryOpensAnAlert() {
        query->addAction(screen, "open", [this] {
            auto* alert = new ui::Alert("查询结果", "无记录");
            alert->addAction("确定");
            alert->present(screen);
        });
    }
    int numberOfRows(ui::TableView&, int) override { return 1; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath&) override {
        return table.dequeueReusableCell("Row");
    }

    ui::Window window;
    ui::ViewController* screen = nullptr;
    ui::Button* query = nullptr;
    ui::Button* camera = nullptr;
    ui::Switch* toggle = nullptr;
    ui::TextField* field = nullptr;
    ui::Label* note = nullptr;
    ui::TextView* reason = nullptr;
    ui::TableView* list = nullptr;
    ui::TableViewCell* row = nullptr;
    QToolButton* tabItem = nullptr;
};

} // namespace

// Tab shows the mark; a tap, on the control itself or beside it, takes it away, whether or not the
// tap gives the control the focus.
TEST(FocusMarkTest, TabShowsTheMarkAndATapTakesItAway) {
    const struct {
        const char* control;
        std::function<QWidget*(ControlsScreen&)> tabbedTo;
        bool tappedBeside; // on the label beside it, else on the control itself
    } cases[] = {
        {"a button", [](ControlsScreen& s) { return s.query; }, false},
        {"an icon button", [](ControlsScreen& s) { return s.camera; }, false},
        {"a switch", [](ControlsScreen& s) { return s.toggle; }, false},
        {"a text field", [](ControlsScreen& s) { return s.field; }, false},
        {"a text view", [](ControlsScreen& s) { return s.reason; }, false},
        {"a tab bar item", [](ControlsScreen& s) { return s.tabItem; }, false},
        {"a button, tapped beside it", [](ControlsScreen& s) { return s.query; }, true},
        {"a list row, tapped beside it", [](ControlsScreen& s) { return s.row; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ControlsScreen s;
        Driver driver(&s.window);
        QWidget* control = c.tabbedTo(s);
        ASSERT_TRUE(driver.tabTo(control));
        EXPECT_TRUE(ui::FocusMark::isShown(control));
        EXPECT_FALSE(driver.noFocusMarkShown());

        ASSERT_TRUE(c.tappedBeside ? driver.drag(s.note, {}) : driver.tap(control));
        EXPECT_TRUE(control->hasFocus());
        EXPECT_FALSE(ui::FocusMark::isShown(control));
        EXPECT_TRUE(driver.noFocusMarkShown());
    }
}

// A tap on a control that takes the focus by it leaves no mark, and the next Tab shows one again.
TEST(FocusMarkTest, ATapGivesTheFocusWithoutAMarkAndTheNextTabShowsOne) {
    ControlsScreen s;
    Driver driver(&s.window);
    for (QWidget* control : QList<QWidget*>{s.query, s.camera, s.toggle, s.field}) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_TRUE(driver.tap(control));
        EXPECT_TRUE(control->hasFocus());
        EXPECT_TRUE(driver.noFocusMarkShown());
    }
    driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ui::FocusMark::isShown(QApplication::focusWidget()));
}

// When an alert closes, the control that opened it gets the focus back, with its mark only when it
// had the focus by keyboard and the alert was left by keyboard too.
TEST(FocusMarkTest, AfterAnAlertTheMarkComesBackOnlyToAControlTabbedTo) {
    const struct {
        const char* how;
        bool tabbedTo;      // else tapped
        bool closedByATap;  // else by Return
        bool tabInTheAlert; // the keyboard used in the alert
        bool markComesBack;
    } cases[] = {
        {"tabbed to, closed by Return", true, false, false, true},
        {"tabbed to, closed by a tap", true, true, false, false},
        {"tapped, Tab in the alert, closed by Return", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ControlsScreen s;
        s.queryOpensAnAlert();
        Driver driver(&s.window);
        if (c.tabbedTo) {
            ASSERT_TRUE(driver.tabTo(s.query));
            driver.press(Qt::Key_Space);
        } else {
            ASSERT_TRUE(driver.tap(s.query));
        }
        ASSERT_NE(driver.alert(), nullptr);
        if (c.tabInTheAlert)
            driver.press(Qt::Key_Tab);
        if (c.closedByATap)
            ASSERT_TRUE(driver.tap("确定"));
        else
            driver.press(Qt::Key_Return);
        ASSERT_EQ(driver.alert(), nullptr);
        EXPECT_TRUE(s.query->hasFocus());
        EXPECT_EQ(ui::FocusMark::isShown(s.query), c.markComesBack);
        EXPECT_NE(bool(driver.noFocusMarkShown()), c.markComesBack);
    }
}

// The ring leaves a bar button's title, which fills its width, whole, and an icon drawn inside a
// transparent margin that fills its button; it still shows along their edges.
TEST(FocusMarkTest, TheRingLeavesATitleOrIconThatFillsItsButtonWhole) {
    ControlsScreen s;
    Driver driver(&s.window);
    auto* save = ui::Button::systemButton("保存", s.screen);
    save->setObjectName("saveBarButton");
    save->setGeometry(280, 170, save->sizeHint().width(), 44);
    save->show();
    QPixmap icon(44, 44);
    icon.fill(Qt::transparent);
    QPainter(&icon).fillRect(10, 10, 24, 24, Qt::darkGray);
    s.camera->setImage(icon);
    EXPECT_TRUE(driver.everyFocusMarkClearOfContent());
    EXPECT_TRUE(driver.everyFocusMarkShown());
}

// A control whose own look leaves the mark no room still shows it: a button whose image fills it,
// in a holder no bigger than itself, has its ring around it, past the holder's edge; a row left
// selected (its screen keeps it so while what it opened shows) shows a ring over its selection.
// Each Tab checks that the control it reaches shows its mark.
TEST(FocusMarkTest, AControlWhoseLookFillsItShowsTheMarkAroundOrOverIt) {
    ControlsScreen s;
    Driver driver(&s.window);
    auto* holder = new QWidget(s.screen);
    holder->setGeometry(300, 60, 44, 44);
    auto* shutter = new ui::Button(holder);
    shutter->setObjectName("shutterButton");
    QPixmap round(44, 44);
    round.fill(Qt::darkGray);
    shutter->setImage(round);
    shutter->setGeometry(holder->rect());
    holder->show();
    ASSERT_FALSE(shutter->focusRingFitsInside());
    s.list->selectRow(ui::IndexPath{0, 0});

    EXPECT_TRUE(driver.tabTo(shutter));
    EXPECT_TRUE(driver.tabTo(s.row));
    EXPECT_TRUE(driver.everyFocusMarkShown());
}

namespace {

// Twenty rows of 44 points in a 300-point list below a field, each row holding at its left a
// button whose image fills it, so that its ring is drawn around it.
struct ImageButtonRows : ui::TableViewDataSource {
    ImageButtonRows() {
        screen = new ui::ViewController;
        field = new ui::TextField(screen);
        field->setObjectName("field");
        field->setGeometry(20, 40, 335, 40);
        list = new ui::TableView(ui::TableView::Style::Plain, screen);
        list->setObjectName("imageList");
        list->registerCell("Row", [] {
            auto* cell = new ui::TableViewCell;
            auto* button = new ui::Button(cell->contentView());
            button->setObjectName("rowImageButton");
            QPixmap square(44, 44);
            square.fill(Qt::darkGray);
            button->setImage(square);
            button->setGeometry(20, 0, 44, 44);
            return cell;
        });
        list->setRowHeight(44);
        list->setDataSource(this);
        list->setGeometry(0, 100, 375, 300);
        list->reloadData();
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        Driver::settle();
        window.setFocus();
    }
    int numberOfRows(ui::TableView&, int) override { return 20; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath&) override {
        return table.dequeueReusableCell("Row");
    }
    QWidget* buttonOfRow(int row) {
        return list->cellForRow({0, row})->findChild<ui::Button*>("rowImageButton");
    }

    ui::Window window;
    ui::ViewController* screen = nullptr;
    ui::TextField* field = nullptr;
    ui::TableView* list = nullptr;
};

// The window's pixels in `area`, with the keyboard in use and not.
std::pair<QImage, QImage> looksWithAndWithoutTheKeyboard(ui::Window& window, const QRect& area) {
    const QImage with = window.grab(area).toImage();
    ui::FocusMark::setKeyboardInUse(&window, false);
    const QImage without = window.grab(area).toImage();
    ui::FocusMark::setKeyboardInUse(&window, true);
    return {with, without};
}

} // namespace

// The ring drawn around a button in a list shows only where the list shows the button: the wheel
// scrolling the list takes the ring along with the button, and once the button goes past the
// list's top edge, no part of the ring shows above the list.
TEST(FocusMarkTest, TheRingAroundAButtonInAListMovesWithItAndShowsOnlyInsideTheList) {
    ImageButtonRows s;
    Driver driver(&s.window);
    QWidget* button = s.buttonOfRow(3);
    ASSERT_FALSE(static_cast<ui::Button*>(button)->focusRingFitsInside());
    ASSERT_TRUE(driver.tabTo(button));

    ASSERT_TRUE(driver.turnWheel(s.list, 2));
    EXPECT_EQ(button->mapTo(&s.window, QPoint(0, 0)).y(), 100 + 3 * 44 - 80);
    EXPECT_TRUE(Driver::focusSeen()) << "the ring follows the button the list moved";

    ASSERT_TRUE(driver.turnWheel(s.list, 2));
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_LT(button->mapTo(&s.window, QPoint(0, 0)).y(), 100) << "the list cuts the button";
    const QRect aboveTheList(0, 100 - 2 * int(ui::FocusMark::outsideMargin), 375,
                             2 * int(ui::FocusMark::outsideMargin));
    const auto [with, without] = looksWithAndWithoutTheKeyboard(s.window, aboveTheList);
    EXPECT_EQ(with, without) << "no part of the ring shows above the list";
    const QRect insideTheList(0, 100, 375, 40);
    const auto [withInside, withoutInside] = looksWithAndWithoutTheKeyboard(s.window, insideTheList);
    EXPECT_NE(withInside, withoutInside) << "the ring shows along the part of the button the list shows";
}
