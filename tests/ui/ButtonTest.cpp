/*
 * Checks Button behaviour: the repeat-tap guard timed on a virtual clock, actions keyed by owner
 * and name or by target and method, per-state title and colour with fallback, and deletion during
 * delivery. Also covers TapRecognizer counting taps over children and naming the widget pressed
 * on, keyboard focus around a button that is disabled or hidden, and Switch reporting only user
 * flips. Guard tests enable the process-wide guard in SetUp and disable it in TearDown, so the
 * plain ButtonTest cases run unguarded.
 */
#include "ui/Button.h"
#include "support/Driver.h"
#include "ui/NavigationController.h"
#include "ui/RunLoop.h"
#include "ui/Switch.h"
#include "ui/TapRecognizer.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QVBoxLayout>

using ui::Button;
using ui::RunLoop;

class ButtonGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::useVirtualClock(QDateTime(QDate(2026, 3, 16), QTime(9, 0), Qt::UTC));
        // The guard switch is static and lives for the whole process, which is why TearDown turns
        // it off again.
        Button::setRepeatTapGuardEnabled(true);
    }
    void TearDown() override {
        Button::setRepeatTapGuardEnabled(false);
        RunLoop::useWallClock();
    }
    // Owner object under which the tests register their named actions.
    QObject owner;
};

TEST_F(ButtonGuardTest, TapsAtZeroOneAndThreeSecondsDeliverTheFirstAndThird) {
    Button button;
    QList<qint64> deliveredAt;
    const auto start = RunLoop::now();
    button.addAction(&owner, "submit", [&] { deliveredAt << start.msecsTo(RunLoop::now()); });

    button.tap();
    RunLoop::advance(1);
    button.tap();
    RunLoop::advance(2);
    button.tap();

    // The tap at 1 s falls inside the window opened by the delivered first tap and is dropped; the
    // one at 3 s is delivered, 3000 ms after start.
    EXPECT_EQ(deliveredAt, QList<qint64>({0, 3000}));
}

TEST_F(ButtonGuardTest, RealMouseClicksAreGuardedToo) {
    Button button;
    button.resize(80, 40);
    button.show();
    int taps = 0;
    button.addAction(&owner, "tap", [&] { ++taps; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    // Two immediate real clicks go through the same guard as tap(): only one action runs until
    // time advances.
    EXPECT_EQ(taps, 1);
    RunLoop::advance(3);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 2);
}

TEST_F(ButtonGuardTest, EveryActionOfOneTapIsDeliveredTouchDownAndUpAlike) {
    Button button;
    QStringList calls;
    button.addAction(
        &owner, "down", [&] { calls << "down"; }, Button::Event::TouchDown);
    button.addAction(&owner, "first", [&] { calls << "first"; });
    button.addAction(&owner, "second", [&] { calls << "second"; });

    button.tap();
    button.tap();

    // The whole second tap is dropped, its touch-down action included, while the first delivers
    // all three.
    EXPECT_EQ(calls, QStringList({"down", "first", "second"}));
}

TEST_F(ButtonGuardTest, TapSentFromInsideAHandlerIsDroppedEvenWhenExempt) {
    // Runs the same check with the exemption off and on, so only re-entry from a handler is being
    // tested.
    for (bool exempt : {false, true}) {
        Button button;
        button.setRepeatTapGuardExempt(exempt);
        int taps = 0;
        button.addAction(&owner, "tap", [&] {
            ++taps;
            button.sendActions(Button::Event::TouchUpInside);
        });
        button.tap();
        EXPECT_EQ(taps, 1) << "exempt " << exempt;
    }
}

TEST_F(ButtonGuardTest, ExemptButtonDeliversEveryTap) {
    Button button;
    button.setRepeatTapGuardExempt(true);
    int taps = 0;
    button.addAction(&owner, "tap", [&] { ++taps; });
    for (int i = 0; i < 4; ++i)
        button.tap();
    EXPECT_EQ(taps, 4);
}

TEST_F(ButtonGuardTest, ButtonDeletedByItsOwnActionOrBeforeTheResetIsSafe) {
    auto* button = new Button;
    int later = 0;
    button->addAction(&owner, "close", [&] { delete button; });
    button->addAction(&owner, "after", [&] { ++later; });
    button->tap();
    EXPECT_EQ(later, 0); // the button went away: its remaining actions do not run
    RunLoop::advance(5); // the pending reset finds nothing

    // Here the button is deleted after a delivered tap but before the guard's pending reset comes
    // due; advancing must not touch it.
    auto* other = new Button;
    other->addAction(&owner, "tap", [] {});
    other->tap();
    delete other;
    RunLoop::advance(5);
}

TEST(ButtonTest, SameTargetAndActionAddedTwiceKeepsOneAndGoesWithItsTarget) {
    struct Cell : QObject {
        int taps = 0;
        void tapped() { ++taps; }
        void other() {}
    };
    Button button;
    auto* cell = new Cell;
    button.addTarget(cell, &Cell::tapped);
    button.addTarget(cell, &Cell::tapped); // a reused cell configures again
    button.addTarget(cell, &Cell::other);
    // The repeated target and method pair is kept once, while a different method on the same
    // target counts separately, giving two.
    EXPECT_EQ(button.actionCount(Button::Event::TouchUpInside), 2);
    button.tap();
    EXPECT_EQ(cell->taps, 1);

    delete cell;
    // Deleting the target removes its actions from the button.
    EXPECT_EQ(button.actionCount(Button::Event::TouchUpInside), 0);
    button.tap(); // no crash, nothing to run
}

TEST(ButtonTest, LooksFallBackToTheNormalStateAndDisabledButtonIgnoresTaps) {
    Button button;
    button.setTitle("提交");
    button.setTitleColor(Qt::blue);
    button.setTitleColor(Qt::gray, Button::State::Disabled);
    button.setTitle("已选", Button::State::Selected);
    EXPECT_EQ(button.currentTitle(), "提交");
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), "已选");
    // No selected colour was set, so the selected button falls back to the normal-state blue.
    EXPECT_EQ(button.currentTitleColor(), QColor(Qt::blue));

    int taps = 0;
    // An action may be registered with no owner.
    button.addAction(nullptr, "tap", [&] { ++taps; });
    button.setEnabled(false);
    // The disabled-state colour is used once the button is disabled.
    EXPECT_EQ(button.currentTitleColor(), QColor(Qt::gray));
    button.tap();
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonGuardTest, TapRecognizerSeesTapsWithoutTakingThemFromChildren) {
    QWidget view;
    view.resize(200, 200);
    auto* button = new Button(&view);
    button->setGeometry(10, 10, 80, 40);
    int buttonTaps = 0;
    button->addAction(&owner, "tap", [&] { ++buttonTaps; });
    int viewTaps = 0;
    int fiveTaps = 0;
    // Both recognisers watch the same view: the first fires on each single tap, the second only
    // after five taps in quick succession.
    new ui::TapRecognizer(&view, [&](QWidget*) { ++viewTaps; });
    new ui::TapRecognizer(
        &view, [&](QWidget*) { ++fiveTaps; }, 5);
    view.show();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(buttonTaps, 1);
    // The recogniser on the parent sees the tap without keeping it from the button.
    EXPECT_EQ(viewTaps, 1);

    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 150));
    // The button click plus these four clicks on the view make five quick taps, so the five-tap
    // recogniser fires once.
    EXPECT_EQ(fiveTaps, 1); // the button tap was the first of five
    RunLoop::advance(1);
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 150));
        RunLoop::advance(0.5); // too slow: each tap starts a new count
    }
    EXPECT_EQ(fiveTaps, 1);
}

// A tap is judged where it was pressed: the recogniser names what the finger went down on, a label
// that passes the press on to its view included, and a button that its own press moved away from
// under the finger.
TEST_F(ButtonGuardTest, TapRecognizerNamesWhatTheFingerWentDownOn) {
    QWidget view;
    view.resize(200, 200);
    auto* label = new QLabel(QStringLiteral("婚姻状况"), &view);
    label->setGeometry(10, 10, 80, 40);
    auto* button = new Button(&view);
    button->setGeometry(10, 60, 80, 40);
    // Pressing moves the button down 60 pixels, so the release lands where it no longer is.
    QObject::connect(button, &QAbstractButton::pressed, [button] { button->move(10, 120); });
    QWidget* tappedOn = nullptr;
    new ui::TapRecognizer(&view, [&](QWidget* pressedOn) { tappedOn = pressedOn; });
    view.show();
    // Clicks below go through the window handle and are routed by position, which needs the window
    // actually exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Inside the label: the recogniser names the label although a label passes the press on to its
    // parent.
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(tappedOn, label);
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(tappedOn, &view);
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(50, 80));
    EXPECT_EQ(button->y(), 120);
    // The button moved from under the finger, yet the tap is still attributed to it.
    EXPECT_EQ(tappedOn, button);
}

// A focused button locked while its work runs keeps the keyboard focus from the controls beside it
// (a Space meant for it must not press the back button), takes it back once unlocked, and leaves it
// where the person has moved it meanwhile. Tab still moves on from a button.
TEST(ButtonTest, ALockedButtonKeepsTheFocusFromItsNeighboursAndTakesItBack) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QList<Button*> buttons;
    QList<int> presses(3, 0);
    for (int i = 0; i < 3; ++i) {
        auto* button = new Button;
        button->setTitle(QStringList{"返回", "存档送签", "扫码"}.at(i));
        button->setFocusPolicy(Qt::StrongFocus);
        button->addAction(&window, "press", [&presses, i] { ++presses[i]; });
        layout->addWidget(button);
        buttons << button;
    }
    window.resize(200, 200);
    window.show();
    test::Driver driver(&window);
    test::Driver::activate(&window);
    Button* back = buttons[0];
    Button* file = buttons[1];
    Button* scan = buttons[2];

    ASSERT_TRUE(driver.tabTo(file));
    // Tab moves focus on from an enabled button as usual.
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), scan);
    ASSERT_TRUE(driver.tabTo(file, true));

    file->setEnabled(false);
    // Disabling the focused button leaves no widget focused, so the Space below reaches none of
    // them.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    driver.press(Qt::Key_Space);
    EXPECT_EQ(presses, QList<int>({0, 0, 0}));
    file->setEnabled(true);
    // Re-enabling hands focus back to the button that was locked.
    EXPECT_EQ(QApplication::focusWidget(), file);

    file->setEnabled(false);
    ASSERT_TRUE(driver.tabTo(scan));
    file->setEnabled(true);
    // Focus moved elsewhere while locked stays there when the button is unlocked.
    EXPECT_EQ(QApplication::focusWidget(), scan);
    EXPECT_EQ(presses, QList<int>({0, 0, 0}));
    EXPECT_FALSE(back->hasFocus());
}

// In the app's window, a focused button that is hidden (its work done, or its screen going) gives
// the focus to none of the controls beside it: a Space meant for it presses neither the button
// below nor the bar's back button. Shown again, it does not take the focus back by itself.
TEST(ButtonTest, AFocusedButtonHiddenInTheWindowHandsTheFocusToNoNeighbour) {
    ui::Window window;
    window.makeKeyAndVisible();
    auto* stack = new ui::NavigationController(new ui::ViewController);
    window.setRootViewController(stack);
    auto* form = new ui::ViewController;
    QMap<QString, int> presses;
    const auto button = [&](const QString& title, int top) {
        auto* b = new Button(form);
        b->setTitle(title);
        b->setGeometry(20, top, 200, 44);
        b->addAction(form, "press", [&presses, title] { ++presses[title]; });
        return b;
    };
    Button* file = button(QStringLiteral("存档送签"), 300);
    Button* scan = button(QStringLiteral("扫码"), 360);
    stack->push(form, false);
    test::Driver driver(&window);
    test::Driver::activate(&window);
    // Only a visible button in this window counts as focused, so focus left on a hidden button or
    // outside the window reads as none.
    const auto focusedControl = [&window]() -> QAbstractButton* {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return focused && focused->isVisible() && focused->window() == &window ? focused : nullptr;
    };

    ASSERT_TRUE(driver.tabTo(file));
    file->hide();
    EXPECT_EQ(focusedControl(), nullptr);
    driver.press(Qt::Key_Space);
    // The streamed message is evaluated only when the check fails, that is when the map is not
    // empty, so firstKey always has a key to return.
    EXPECT_TRUE(presses.isEmpty()) << presses.firstKey().toStdString();
    EXPECT_EQ(stack->topViewController(), form) << "the back button was not pressed";

    file->show();
    file->setEnabled(false);
    // A disable and enable cycle, which hands focus back to a locked button, does not do so for
    // one that was hidden and then shown.
    file->setEnabled(true);
    EXPECT_FALSE(file->hasFocus());
    ASSERT_TRUE(driver.tabTo(scan));
    driver.press(Qt::Key_Space);
    // After tabbing, Space presses only the focused button, once.
    EXPECT_EQ(presses.value(QStringLiteral("扫码")), 1);
}

TEST(SwitchTest, ReportsOnlyTheUsersFlips) {
    ui::Switch toggle;
    QList<bool> reported;
    QObject::connect(&toggle, &ui::Switch::valueChanged, [&](bool on) { reported << on; });
    // A change made in code is not reported.
    toggle.setOn(true);
    EXPECT_TRUE(toggle.isOn());
    toggle.show();
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle.isOn());
    // Only the click's flip from on to off is reported.
    EXPECT_EQ(reported, QList<bool>{false});
}
