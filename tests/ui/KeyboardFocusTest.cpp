#include "support/Driver.h"
#include "ui/Alert.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/FocusMark.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/LockOverlay.h"
#include "ui/MainButton.h"
#include "ui/NavigationController.h"
#include "ui/OptionPicker.h"
#include "ui/PickerWheel.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// A screen read from the top: a field, a button, a second field, a button, and last a month field
// that hands over to a sheet.
class KeyboardFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        window = std::make_unique<ui::Window>();
        screen = new ui::ViewController;
        stack = new ui::NavigationController(screen);
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        name = field(100);
        send = button(QStringLiteral("查询"), 200);
        note = field(300);
        tail = button(QStringLiteral("重置"), 400);
        month = field(500);
        month->setFilledByPicker(true);
        month->setShouldBeginEditing([this] {
            auto* sheet = new ui::OptionPicker(screen);
            sheet->setOptions({QStringLiteral("202601"), QStringLiteral("202602")});
            sheet->showSheet();
            return false;
        });
        test::Driver::settle();
        test::Driver::activate(window.get());
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::TextField* field(int top) {
        auto* field = new ui::TextField(screen);
        field->setGeometry(20, top, 200, 40);
        field->show();
        return field;
    }
    ui::Button* button(const QString& title, int top, QWidget* parent = nullptr) {
        auto* button = new ui::Button(parent ? parent : screen);
        button->setTitle(title);
        button->setGeometry(20, top, 200, 44);
        button->show();
        return button;
    }
    // A field filled by a wheel, with a bar over the wheel whose 完成 ends the editing.
    ui::TextField* wheelField(int top) {
        ui::TextField* wheelled = field(top);
        wheelled->setFilledByPicker(true);
        auto* wheel = new ui::PickerWheel;
        wheel->setItems({QStringLiteral("未婚"), QStringLiteral("已婚")});
        wheelled->setInputView(wheel);
        auto* bar = new QWidget;
        bar->setFixedHeight(44);
        auto* done = new ui::Button(bar);
        done->setTitle(QStringLiteral("完成"));
        done->setObjectName(ui::Keyboard::accessoryDoneName);
        done->setGeometry(300, 0, 60, 44);
        done->setRepeatTapGuardExempt(true);
        done->addAction(screen, QStringLiteral("done"), [wheelled] { wheelled->resignFirstResponder(true); });
        wheelled->setInputAccessoryView(bar);
        return wheelled;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Tabs to `target` the short way: backwards from below it, or from nothing focused.
    ::testing::AssertionResult reach(QWidget* target) const {
        const QWidget* from = focused();
        return driver.tabTo(target, !from || from->y() > target->y());
    }
    void tab(bool next) const {
        driver.press(Qt::Key_Tab, next ? Qt::NoModifier : Qt::ShiftModifier);
        test::Driver::settle();
    }

    std::unique_ptr<ui::Window> window;
    ui::ViewController* screen = nullptr;
    ui::NavigationController* stack = nullptr;
    ui::TextField* name = nullptr;
    ui::Button* send = nullptr;
    ui::TextField* note = nullptr;
    ui::Button* tail = nullptr;
    ui::TextField* month = nullptr;
    test::Driver driver{nullptr};
};

// Wherever the focus was cleared, Tab goes on from the control that had it and Shift+Tab back from
// it, and from where it stood once it is gone or hidden; never over from the first field. A locked
// or hidden control is reached from the far side of the way Tab then goes, so that the control
// before it cannot stand in for it as the start.
TEST_F(KeyboardFocusTest, TabGoesOnFromWhereTheFocusWasCleared) {
    QPointer<ui::Button> gone;
    struct Case {
        const char* what;
        std::function<void(bool next)> clear; // brings the focus to a control, then clears it
        std::function<void()> restore;
        QWidget* next;
        QWidget* previous;
    };
    // `send` reached by Shift+Tab from `note` when Tab goes on next, by Tab from `name` when back.
    const auto reachSendFromTheFarSide = [&](bool next) {
        ASSERT_TRUE(reach(next ? note : name));
        tab(!next);
        ASSERT_EQ(focused(), send);
    };
    const Case cases[] = {
        {"a button locked while its work runs",
         [&](bool next) {
             reachSendFromTheFarSide(next);
             send->setEnabled(false);
         },
         [&] { send->setEnabled(true); }, note, name},
        {"a control hidden",
         [&](bool next) {
             reachSendFromTheFarSide(next);
             send->hide();
         },
         [&] { send->show(); }, note, name},
        {"a control gone",
         [&](bool) {
             gone = button(QStringLiteral("删除"), 250);
             ASSERT_TRUE(reach(gone));
             delete gone;
         },
         [] {}, note, send},
        {"an alert closed over a field",
         [&](bool) {
             ASSERT_TRUE(reach(note));
             auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("请稍候"));
             alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
             alert->addAction(QStringLiteral("确定"));
             alert->present(screen);
             test::Driver::settle();
             driver.press(Qt::Key_Tab); // into the alert, whose buttons go with it
             driver.press(Qt::Key_Escape);
             test::Driver::advance(1);
         },
         [] {}, tail, send},
    };
    ASSERT_TRUE(driver.tabTo(name));
    for (const Case& c : cases) {
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (next ? ", Tab" : ", Shift+Tab"));
            c.clear(next);
            ASSERT_EQ(focused(), nullptr);
            tab(next);
            EXPECT_EQ(focused(), next ? c.next : c.previous);
            c.restore();
        }
    }
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(note->text().isEmpty());
}

// A screen pushed or presented over a field that had the focus starts its own order: Tab at its
// first control (the presented one's Shift+Tab at its last), whatever stood where on the screen
// below, even where that screen still shows under one presented over its context. Once it closes, Tab goes on
// from the field, or from the control of the bar it last went to.
TEST_F(KeyboardFocusTest, ACoveredScreenGivesNoStartingPoint) {
    enum class Cover { Pushed, Presented, PresentedOverContext };
    ASSERT_TRUE(driver.tabTo(note));
    for (const Cover how : {Cover::Pushed, Cover::Presented, Cover::PresentedOverContext}) {
        const bool pushed = how == Cover::Pushed;
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::string(pushed ? "pushed"
                                     : how == Cover::Presented
                                         ? "presented"
                                         : "presented over its context, the screen below shown") +
                         (next ? ", Tab" : ", Shift+Tab"));
            ASSERT_TRUE(reach(note));
            auto* cover = new ui::ViewController;
            if (pushed)
                stack->push(cover, false);
            else
                screen->present(cover,
                                how == Cover::Presented ? ui::PresentationStyle::FullScreen
                                                        : ui::PresentationStyle::OverContext,
                                false);
            test::Driver::settle();
            ui::Button* first = button(QStringLiteral("第一"), 100, cover);
            ui::Button* last = button(QStringLiteral("最后"), 600, cover);
            ASSERT_EQ(focused(), nullptr);
            tab(next);
            if (next) {
                EXPECT_EQ(focused(), first);
            } else if (!pushed) { // a pushed screen's back button comes last
                EXPECT_EQ(focused(), last);
            }
            if (pushed)
                stack->pop(false);
            else
                cover->dismiss(false);
            test::Driver::settle();
            ASSERT_EQ(focused(), nullptr);
            tab(true);
            // From the back button, gone from the bar that follows the screen, Tab comes round to
            // the top.
            EXPECT_EQ(focused(), pushed && !next ? static_cast<QWidget*>(name) : tail);
        }
    }
}

// A field whose editing ended as the work began gets the focus back once the busy indicator, the
// toast or the lock screen goes, so what is typed next lands there; not when an alert came with
// the answer, when the person went on to another control or left the field later by a tap beside
// it, or for a field filled by a wheel.
TEST_F(KeyboardFocusTest, AFieldGetsTheFocusBackWhenTheBusyIndicatorTheToastOrTheLockGoes) {
    auto* lock = new ui::LockOverlay(screen);
    struct Case {
        const char* what;
        std::function<void()> cover;
        std::function<void()> uncover;
    };
    const Case cases[] = {
        {"busy indicator",
         [&] {
             ui::BusyIndicator::show(screen, {100, 100});
         },
         [&] { ui::BusyIndicator::hide(screen); }},
        {"toast", [&] { ui::Toast::show(screen, QStringLiteral("账号或密码错误")); },
         [] { test::Driver::advance(3); }},
        {"lock screen", [&] { lock->setLocked(true); }, [&] { lock->setLocked(false); }},
    };
    ASSERT_TRUE(driver.tabTo(name));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(reach(note));
        driver.typeKeys(QStringLiteral("pw"));
        note->resignFirstResponder(true);
        c.cover();
        c.uncover();
        test::Driver::settle();
        EXPECT_EQ(focused(), note);
        driver.typeKeys(QStringLiteral("1"));
        EXPECT_EQ(note->text(), QStringLiteral("pw1"));
        EXPECT_TRUE(name->text().isEmpty());

        note->resignFirstResponder(true);
        c.cover();
        auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("绑定成功"));
        alert->addAction(QStringLiteral("确定"));
        alert->present(screen);
        c.uncover();
        test::Driver::settle();
        EXPECT_NE(focused(), note) << "the alert has the keys";
        driver.press(Qt::Key_Return);
        test::Driver::advance(1);

        ASSERT_TRUE(reach(send));
        c.cover();
        send->clearFocus();
        c.uncover();
        test::Driver::settle();
        EXPECT_EQ(focused(), nullptr) << "the last control to have the focus was no field";
        tab(true);
        EXPECT_EQ(focused(), note);
        note->clear();

        // The person ends the editing later, by a tap beside the field while the cover shows.
        driver.typeKeys(QStringLiteral("pw"));
        c.cover();
        test::Driver::settle();
        ui::Keyboard::endEditing(screen, true);
        c.uncover();
        test::Driver::settle();
        EXPECT_EQ(focused(), nullptr) << "the field stays where the person left it";
        driver.typeKeys(QStringLiteral("X"));
        EXPECT_EQ(note->text(), QStringLiteral("pw"));
        tab(true);
        EXPECT_EQ(focused(), tail) << "Tab goes on from the field";
        note->clear();
    }
    ASSERT_TRUE(reach(tail));
    tab(true);
    ASSERT_EQ(focused(), month);
    month->clearFocus();
    ui::BusyIndicator::show(screen, {100, 100});
    ui::BusyIndicator::hide(screen);
    test::Driver::settle();
    EXPECT_EQ(ui::PickerSheet::current(), nullptr) << "the month's sheet stays closed";
}

// Runs `task` once, as the next press of a finger reaches the window and before anything there
// takes it.
class OnNextPress : public QObject {
public:
    explicit OnNextPress(std::function<void()> task) : task_(std::move(task)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~OnNextPress() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && task_)
            std::exchange(task_, nullptr)();
        return false;
    }

private:
    std::function<void()> task_;
};

// A toast whose work was queued before the tap beside the field comes on a later turn than the tap,
// which ended the editing: the field stays where the person left it once the toast goes, what is
// typed then lands in no field, and Tab goes on from it.
TEST_F(KeyboardFocusTest, AToastQueuedBeforeATapBesideTheFieldGivesItNoFocusBack) {
    auto* beside = new ui::Label(screen);
    beside->setText(QStringLiteral("备注"));
    beside->setGeometry(240, 300, 100, 40);
    beside->show();
    ASSERT_TRUE(reach(note));
    driver.typeKeys(QStringLiteral("pw"));
    const OnNextPress queue(
        [this] { ui::RunLoop::post([this] { ui::Toast::show(screen, QStringLiteral("已同步")); }, screen); });
    ASSERT_TRUE(driver.tap(beside));
    ASSERT_EQ(ui::Toast::showing(screen), QStringLiteral("已同步"));
    EXPECT_FALSE(note->isEditing());
    test::Driver::advance(3);
    ASSERT_TRUE(ui::Toast::showing(screen).isEmpty());
    EXPECT_EQ(focused(), nullptr);
    driver.typeKeys(QStringLiteral("X"));
    EXPECT_EQ(note->text(), QStringLiteral("pw"));
    tab(true);
    EXPECT_EQ(focused(), tail);
}

// A field filled by a wheel or a sheet takes Tab, either way, as a row with a selection does: it
// shows its mark and opens nothing. Space, Return or Down opens it, and so does a tap, at once, also
// on the field Tab left it in. Once it closes, done or cancelled, the field has the focus, and Tab
// goes on from it.
TEST_F(KeyboardFocusTest, AFieldFilledByAWheelOrASheetOpensOnAKeyOrATap) {
    ui::TextField* status = wheelField(600);
    QWidget* wheel = status->inputView();
    struct Kind {
        const char* what;
        ui::TextField* field;
        std::function<bool()> open;
        QWidget* next;
    };
    const Kind kinds[] = {
        {"sheet", month, [] { return ui::PickerSheet::current() != nullptr; }, status},
        {"wheel", status, [&] { return status->isEditing() && wheel->isVisible(); }, name},
    };
    const auto close = [&](int key) {
        driver.press(key);
        test::Driver::advance(0.5);
    };
    for (const Kind& k : kinds) {
        for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) {
            SCOPED_TRACE(std::string(k.what) + ", key " + std::to_string(key));
            ASSERT_TRUE(driver.tabTo(k.field));
            EXPECT_FALSE(k.open()) << "Tab opens nothing";
            EXPECT_TRUE(ui::FocusMark::isShown(k.field));
            driver.press(key);
            ASSERT_TRUE(k.open());
            close(key == Qt::Key_Return ? Qt::Key_Return : Qt::Key_Escape);
            EXPECT_FALSE(k.open());
            EXPECT_EQ(focused(), k.field);
            EXPECT_TRUE(ui::FocusMark::isShown(k.field));
            tab(true);
            EXPECT_EQ(focused(), k.next);
            tab(false);
            EXPECT_EQ(focused(), k.field);
            EXPECT_FALSE(k.open()) << "Shift+Tab opens nothing";
            tab(true);
        }
        for (const bool tabbedFirst : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (tabbedFirst ? ", tapped after Tab" : ", tapped"));
            if (tabbedFirst) {
                tab(true);
                ASSERT_TRUE(driver.tabTo(k.field, true));
                ASSERT_FALSE(k.open());
            } else {
                ASSERT_NE(focused(), k.field);
            }
            ASSERT_TRUE(driver.tap(k.field));
            EXPECT_TRUE(k.open());
            close(Qt::Key_Escape);
            EXPECT_FALSE(k.open());
            EXPECT_EQ(focused(), k.field);
            EXPECT_FALSE(ui::FocusMark::isShown(k.field)) << "a tap leaves no mark";
        }
    }
}

// A field filled by a wheel that stops taking touches while its wheel is up gives the focus up as
// the wheel closes, by key or by its 完成: a Space then opens nothing, and Tab and Shift+Tab go on
// from the field.
TEST_F(KeyboardFocusTest, AWheelFieldThatStopsTakingTouchesGivesUpTheFocusAsItsWheelCloses) {
    ui::TextField* status = wheelField(600);
    QWidget* wheel = status->inputView();
    const struct {
        const char* what;
        std::function<void()> close;
    } closings[] = {
        {"Esc", [&] { driver.press(Qt::Key_Escape); }},
        {"完成", [&] { ASSERT_TRUE(driver.tap(QStringLiteral("完成"))); }},
    };
    for (const auto& closing : closings) {
        for (const bool next : {true, false}) {
            SCOPED_TRACE(std::string(closing.what) + (next ? ", Tab" : ", Shift+Tab"));
            ASSERT_TRUE(driver.tabTo(status));
            driver.press(Qt::Key_Space);
            ASSERT_TRUE(wheel->isVisible());
            status->setUserInteractionEnabled(false);
            EXPECT_TRUE(status->isEditing()) << "the wheel stays up until it is closed";
            closing.close();
            test::Driver::advance(0.5);
            ASSERT_FALSE(wheel->isVisible());
            EXPECT_EQ(focused(), nullptr);
            driver.press(Qt::Key_Space);
            EXPECT_FALSE(wheel->isVisible());
            EXPECT_FALSE(status->isEditing());
            tab(next);
            EXPECT_EQ(focused(), next ? static_cast<QWidget*>(name) : month);
            status->setUserInteractionEnabled(true);
        }
    }
}

// Return in the given fields presses the main button as a tap does: not while it is locked, not
// for a held key's repeats, and not from a field it was not given.
// A pad of keys standing in for the keyboard may be a list: a tap on a key serves the field being
// edited, which keeps editing, and the key takes the tap.
TEST_F(KeyboardFocusTest, ATapOnAKeyOfTheFieldsPadKeepsItsEditing) {
    struct Keys : ui::TableViewDataSource, ui::TableViewDelegate {
        int numberOfRows(ui::TableView&, int) override { return 3; }
        ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override {
            ui::TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("key"));
            cell->textLabel()->setText(QString::number(path.row));
            return cell;
        }
        void didSelectRow(ui::TableView&, const ui::IndexPath& path) override {
            typed += QString::number(path.row);
        }
        QString typed;
    };
    auto* pad = new ui::TableView(ui::TableView::Style::Plain);
    // The keys go with the pad, which goes with the field.
    auto* keys = new Keys;
    QObject::connect(pad, &QObject::destroyed, [keys] { delete keys; });
    pad->registerCell(QStringLiteral("key"), [] { return new ui::TableViewCell; });
    pad->setDataSource(keys);
    pad->setDelegate(keys);
    pad->setRowHeight(60);
    pad->resize(375, 180);
    note->setInputView(pad);

    ASSERT_TRUE(driver.tap(note));
    ASSERT_TRUE(note->isEditing());
    pad->reloadData();
    pad->layoutIfNeeded();
    for (int row : {1, 2}) {
        ASSERT_TRUE(driver.tap(pad->cellForRow({0, row}))) << row;
        EXPECT_TRUE(note->isEditing()) << row;
        EXPECT_TRUE(pad->isVisible()) << row;
    }
    EXPECT_EQ(keys->typed, QStringLiteral("12"));
    ASSERT_TRUE(driver.tap(send));
    EXPECT_FALSE(note->isEditing());
}

TEST_F(KeyboardFocusTest, ReturnInTheLastFieldPressesTheMainButton) {
    int presses = 0;
    send->addAction(screen, QStringLiteral("press"), [&presses] { ++presses; });
    ui::MainButton::pressOnReturn(send, {note});

    ASSERT_TRUE(reach(note));
    driver.typeKeys(QStringLiteral("pw\n"));
    EXPECT_EQ(presses, 1);
    QTest::keyPress(note, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(note, &repeat);
    EXPECT_EQ(presses, 2) << "a held key presses once";

    send->setEnabled(false);
    driver.press(Qt::Key_Enter);
    EXPECT_EQ(presses, 2) << "locked";
    send->setEnabled(true);

    ASSERT_TRUE(driver.tabTo(name, true));
    driver.press(Qt::Key_Return);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(note->text(), QStringLiteral("pw"));
}

} // namespace
