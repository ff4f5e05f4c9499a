#include "support/WalkChecks.h"
#include "support/Driver.h"
#include "support/ListPlaces.h"

#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/ContentScrollView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

using test::Driver;
using test::ListPlaces;
using test::WalkChecks;
using ::testing::AssertionResult;
using ::testing::HasSubstr;

namespace {

// A screen a person uses whole, by mouse and by keyboard: a field, a button, and a list of option
// rows whose buttons stand side by side inside it, as the forms lay out their options. A test
// breaks one part.
struct UsableScreen {
    explicit UsableScreen(QSize size = ui::Window::defaultSize) : window(size) {
        screen = new ui::ViewController;
        screen->setObjectName("soundScreen");
        field = new ui::TextField(screen);
        field->setObjectName("nameField");
        field->setPlaceholder("请输入姓名");
        field->setGeometry(20, 60, size.width() - 40, 40);
        saveButton = ui::Button::systemButton("保存", screen);
        saveButton->setObjectName("saveButton");
        saveButton->setGeometry(20, 110, 100, 44);
        list = new ui::ContentScrollView(screen);
        list->setObjectName("optionList");
        list->setGeometry(0, 170, size.width(), size.height() - 170);
        rows = new QWidget;
        rows->resize(size.width(), 1200);
        for (int i = 0; i < 3; ++i) {
            auto* option = ui::Button::systemButton(QStringLiteral("选项%1").arg(i + 1), rows);
            option->setObjectName(QStringLiteral("option%1").arg(i + 1));
            option->setGeometry(20 + 90 * i, 10, 80, 44);
            options.append(option);
        }
        // A row far down the list: a finger brings it up.
        lastOption = ui::Button::systemButton("其他", rows);
        lastOption->setObjectName("lastOption");
        lastOption->setGeometry(20, 1140, 80, 44);
        list->setWidget(rows);
        list->setContentHeight(1200);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        Driver::settle();
    }

    ui::Window window;
    ui::ViewController* screen = nullptr;
    ui::TextField* field = nullptr;
    ui::Button* saveButton = nullptr;
    ui::ContentScrollView* list = nullptr;
    QWidget* rows = nullptr;
    QList<ui::Button*> options;
    ui::Button* lastOption = nullptr;
};

// The failures the running test would have recorded while `run` ran, caught in `failures` instead.
void catchFailures(::testing::TestPartResultArray& failures, const std::function<void()>& run) {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    run();
}

} // namespace

// Controls inside the window, and inside the list holding them across the way it scrolls, pass, a
// row far down the list too; a button past the window's edge, an option past its list's right
// edge (its centre out of the list's view, where no finger scrolls it in) and a list reaching past
// the window's edge fail with the control named.
TEST(WalkChecks, AControlOutsideTheWindowOrItsListFailsWithTheControlNamed) {
    const struct {
        const char* fault;
        std::function<void(UsableScreen&)> introduce;
        const char* named; // null for the sound screen
        const char* says;
    } cases[] = {
        {"none", [](UsableScreen&) {}, nullptr, nullptr},
        {"a button past the window's right edge", [](UsableScreen& s) { s.saveButton->move(300, 110); },
         "saveButton", "outside the window"},
        {"an option past its list's right edge", [](UsableScreen& s) { s.options.last()->move(330, 10); },
         "option3", "outside the view of"},
        {"a list reaching past the window's right edge",
         [](UsableScreen& s) { s.list->setGeometry(60, 170, 375, 642); }, "option3", "optionList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        UsableScreen screen;
        c.introduce(screen);
        const AssertionResult result = WalkChecks::everyControlInsideTheWindow(&screen.window);
        if (!c.named) {
            EXPECT_TRUE(result);
            continue;
        }
        EXPECT_FALSE(result);
        EXPECT_THAT(result.message(), HasSubstr("at 375 × 812"));
        EXPECT_THAT(result.message(), HasSubstr(c.named));
        EXPECT_THAT(result.message(), HasSubstr(c.says));
    }
}

namespace {

// A button that paints the same whether or not it has the keyboard focus.
class UnmarkedButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGray); }
};

// A field that offers its choices in a sheet as soon as Tab reaches it.
class SheetOnTabField : public ui::TextField {
public:
    SheetOnTabField(ui::ViewController* screen) : ui::TextField(screen), screen_(screen) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        ui::TextField::focusInEvent(event);
        if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
            return;
        auto* sheet = new ui::Alert(QString(), QStringLiteral("请选择"), ui::Alert::Style::ActionSheet);
        sheet->addAction(QStringLiteral("男"));
        sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
        sheet->present(screen_);
    }

private:
    ui::ViewController* screen_;
};

// A text box that takes Tab and Shift+Tab as text, keeping the focus.
class TabKeepingBox : public ui::TextView {
public:
    using ui::TextView::TextView;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                insertPlainText(QStringLiteral("\t"));
                return true;
            }
        }
        return ui::TextView::event(event);
    }
};

} // namespace

// A round of Tab and one of Shift+Tab go through every control of a sound screen and end where
// they began, the focus put back; each press checks what it reaches, so a control that shows no
// mark, or one under a view floating over it, fails the running test, named. A round fails, naming
// the control, where a press opens a sheet, where a box keeps the key, or where it never comes back.
TEST(WalkChecks, ATabRoundFailsWhereAPressIsNotSeenOpensSomethingOrStays) {
    const struct {
        const char* fault;
        std::function<void(UsableScreen&)> introduce;
        const char* roundSays;  // null where the round comes back
        const char* pressNamed; // null where every press is seen
    } cases[] = {
        {"none", [](UsableScreen&) {}, nullptr, nullptr},
        {"a button that shows no focus",
         [](UsableScreen& s) {
             auto* markless = new UnmarkedButton(s.screen);
             markless->setObjectName("marklessButton");
             markless->setGeometry(140, 110, 44, 44);
             markless->show();
         },
         nullptr, "marklessButton"},
        {"a button under a floating bar",
         [](UsableScreen& s) {
             auto* bar = new QWidget(s.screen);
             bar->setObjectName("floatingBar");
             bar->setAttribute(Qt::WA_StyledBackground);
             bar->setStyleSheet("background:#3478f6;");
             bar->setGeometry(0, 100, 375, 64);
             bar->show();
             bar->raise();
         },
         nullptr, "floatingBar"},
        {"a field that opens a sheet when Tab reaches it",
         [](UsableScreen& s) {
             auto* field = new SheetOnTabField(s.screen);
             field->setObjectName("genderField");
             field->setGeometry(140, 110, 100, 44);
             field->show();
         },
         "opens ui::Alert", nullptr},
        {"a text box that keeps Tab as a character",
         [](UsableScreen& s) {
             auto* box = new TabKeepingBox(s.screen);
             box->setObjectName("noteBox");
             box->setGeometry(140, 110, 200, 44);
             box->show();
         },
         "keeps the focus on ui::TextView \"noteBox\"", nullptr},
    };
    for (const auto& c : cases) {
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(std::string(c.fault) + (backwards ? ", Shift+Tab" : ", Tab"));
            UsableScreen screen;
            c.introduce(screen);
            Driver::activate(&screen.window);
            AssertionResult round = ::testing::AssertionSuccess();
            ::testing::TestPartResultArray failures;
            catchFailures(failures, [&] { round = WalkChecks::tabRound(&screen.window, backwards); });
            if (c.roundSays) {
                EXPECT_FALSE(round);
                EXPECT_THAT(round.message(), HasSubstr("at 375 × 812"));
                EXPECT_THAT(round.message(), HasSubstr(c.roundSays));
            } else {
                EXPECT_TRUE(round);
            }
            if (c.pressNamed) {
                ASSERT_GE(failures.size(), 1);
                EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr(c.pressNamed));
            } else if (!c.roundSays) {
                EXPECT_EQ(failures.size(), 0);
            }
            // The focus, and where the list stood, are as they were.
            EXPECT_TRUE(QApplication::focusWidget() == nullptr ||
                        QApplication::focusWidget() == &screen.window);
            EXPECT_EQ(screen.list->contentOffset(), QPointF(0, 0));
            if (auto* sheet = ui::Alert::current(&screen.window))
                sheet->dismiss();
        }
    }
}

// The rounds leave the field being edited as it was, with its text, and the list where it stood.
TEST(WalkChecks, TabRoundsPutTheFocusAndTheListsBack) {
    UsableScreen screen;
    screen.list->setContentOffset({0, 300});
    Driver driver(&screen.window);
    ASSERT_TRUE(driver.type(screen.field, "张"));
    ::testing::TestPartResultArray failures;
    catchFailures(failures, [&] {
        EXPECT_TRUE(WalkChecks::tabRound(&screen.window, false));
        EXPECT_TRUE(WalkChecks::tabRound(&screen.window, true));
    });
    EXPECT_EQ(failures.size(), 0);
    EXPECT_EQ(QApplication::focusWidget(), screen.field);
    EXPECT_EQ(screen.field->text(), "张");
    EXPECT_EQ(screen.list->contentOffset(), QPointF(0, 300));
}

namespace {

// A sheet of three buttons, each 44 points high, at the foot of the window, as the action sheets
// lay them out.
struct ButtonSheet {
    explicit ButtonSheet(UsableScreen& s) : sheet(new QWidget(&s.window)) {
        sheet->setObjectName("photoSheet");
        sheet->setGeometry(s.window.rect());
        box = new QWidget(sheet);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const char* title : {"拍照", "从相册选取", "取消"}) {
            auto* button = new QPushButton(QString::fromUtf8(title), box);
            button->setFixedHeight(44);
            layout->addWidget(button);
            buttons.append(button);
        }
        box->setGeometry(8, s.window.height() - 34 - 3 * 44, s.window.width() - 16, 3 * 44);
        sheet->show();
        sheet->raise();
        Driver::settle();
    }

    QWidget* sheet;
    QWidget* box = nullptr;
    QList<QPushButton*> buttons;
};

} // namespace

// A sheet shows its buttons whole at their full height at both sizes; a sheet shorter than its
// buttons, a button moved over the one above it, and a sheet reaching past the window's bottom
// fail with the button named.
TEST(WalkChecks, AnAlertButtonCutShortOrOverAnotherFailsWithTheButtonNamed) {
    const struct {
        const char* fault;
        std::function<void(ButtonSheet&)> introduce;
        const char* named; // null for the sound sheet
        const char* says;
    } cases[] = {
        {"none", [](ButtonSheet&) {}, nullptr, nullptr},
        {"a sheet 19 points shorter than its buttons",
         [](ButtonSheet& s) { s.box->setGeometry(s.box->geometry().adjusted(0, 19, 0, 0)); }, "取消",
         "shows"},
        {"a button over the one above it",
         [](ButtonSheet& s) { s.buttons[1]->move(s.buttons[1]->x(), s.buttons[1]->y() - 10); }, "从相册选取",
         "lies over"},
        {"a sheet past the window's bottom", [](ButtonSheet& s) { s.box->move(s.box->x(), s.box->y() + 80); },
         "取消", "shows"},
    };
    for (const QSize size : {QSize(375, 812), QSize(320, 568)})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.fault) + " at " + std::to_string(size.width()));
            UsableScreen screen(size);
            ButtonSheet sheet(screen);
            c.introduce(sheet);
            const AssertionResult result = WalkChecks::everyButtonWhole(sheet.sheet);
            if (!c.named) {
                EXPECT_TRUE(result);
                continue;
            }
            EXPECT_FALSE(result);
            EXPECT_THAT(
                result.message(),
                HasSubstr(QStringLiteral("at %1 × %2").arg(size.width()).arg(size.height()).toStdString()));
            EXPECT_THAT(result.message(), HasSubstr(c.named));
            EXPECT_THAT(result.message(), HasSubstr(c.says));
        }
}

namespace {

// Forty rows in a list filling a screen of a navigation stack; a screen that goes back to the top
// of its list whenever it shows again, when asked to.
class ListScreen : public ui::ViewController, public ui::TableViewDataSource {
public:
    ListScreen() {
        setObjectName("listScreen");
        list = new ui::TableView(ui::TableView::Style::Plain, this);
        list->setObjectName("recordList");
        list->registerCell("Row", [] { return new ui::TableViewCell; });
        list->setDataSource(this);
    }
    int numberOfRows(ui::TableView&, int) override { return rows; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath&) override {
        return table.dequeueReusableCell("Row");
    }

    ui::TableView* list;
    int rows = 40;
    bool backToTopOnShow = false;

protected:
    void viewDidLoad() override { list->reloadData(); }
    void viewWillAppear() override {
        if (backToTopOnShow)
            list->setContentOffset({0, list->minOffset()});
    }
    void resizeEvent(QResizeEvent* event) override {
        ui::ViewController::resizeEvent(event);
        list->setGeometry(rect());
    }
};

} // namespace

// A list dragged to its end is there again once the screen pushed over it is popped, or at its new
// end where its content shrank meanwhile; a screen that puts its list back at the top fails with
// the list and the screen named.
TEST(WalkChecks, AListNotWhereItWasLeftAfterAPopFailsWithTheListNamed) {
    const struct {
        const char* meanwhile;
        std::function<void(ListScreen&)> introduce;
        const char* named; // null where the list is kept
    } cases[] = {
        {"nothing", [](ListScreen&) {}, nullptr},
        {"the content shrank", [](ListScreen& s) { s.rows = 20, s.list->reloadData(); }, nullptr},
        {"the screen goes back to its top", [](ListScreen& s) { s.backToTopOnShow = true; }, "recordList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        ui::Window window;
        auto* screen = new ListScreen;
        auto* stack = new ui::NavigationController(screen);
        window.setRootViewController(stack);
        window.makeKeyAndVisible();
        Driver::settle();
        ListPlaces::scrollAwayFromTop(screen);
        ASSERT_GT(screen->list->contentOffset().y(), 0) << "a finger moves the list";
        const ListPlaces places(screen);
        stack->push(new ui::ViewController, true);
        Driver::advance(1);
        c.introduce(*screen);
        stack->pop(true);
        Driver::advance(1);
        const AssertionResult kept = places.kept("a push and a pop");
        if (!c.named) {
            EXPECT_TRUE(kept);
            EXPECT_GT(screen->list->contentOffset().y(), 0);
            continue;
        }
        EXPECT_FALSE(kept);
        EXPECT_THAT(kept.message(), HasSubstr("at 375 × 812"));
        EXPECT_THAT(kept.message(), HasSubstr("listScreen"));
        EXPECT_THAT(kept.message(), HasSubstr(c.named));
    }
}
