/*
 * Drives a live window through the test Driver: before each test the fixture builds one screen
 * with a titled button and a line edit, makes the window key and visible, and settles. Tests tap
 * by title or by widget, type keys and input-method compositions, read toasts, inject keyboard
 * frames, write screenshots, and judge whether a tap starts work that ends in a visible answer.
 * TearDown switches the repeat-tap guard off again, because the guard is set through a static call
 * on ui::Button, not per button, and one test turns it on.
 */
#include "support/Driver.h"
#include "support/TestHome.h"

#include "ui/Alert.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using test::Driver;

// A window with one screen holding a button and a field, as the app's screens are built.
class DriverTest : public ::testing::Test {
protected:
    // Driver::settle() runs only after the window is made key and visible, so whatever it waits
    // for covers the screen's first showing before any test taps.
    void SetUp() override {
        screen = new ui::ViewController;
        button = new ui::Button(screen);
        button->setTitle("登录");
        button->setGeometry(20, 100, 120, 44);
        field = new QLineEdit(screen);
        field->setGeometry(20, 200, 300, 40);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        Driver::settle();
    }
    void TearDown() override { ui::Button::setRepeatTapGuardEnabled(false); }

    // Gives the screenshot test a folder of its own: the output variable is pointed under
    // home.root().
    test::TestHome home;
    ui::Window window;
    ui::ViewController* screen = nullptr;
    ui::Button* button = nullptr;
    QLineEdit* field = nullptr;
    // Declared after the window, so it is destroyed before the window and the screen the window
    // holds.
    Driver driver;
};

// Only passes if driver.tap goes through the button's own tap path, where the guard measures time:
// with advance() moving the clock, two of the three taps reach the action.
TEST_F(DriverTest, TapsGoThroughTheButtonsOwnPathSoTheGuardApplies) {
    ui::Button::setRepeatTapGuardEnabled(true);
    int taps = 0;
    button->addAction(screen, "signIn", [&] { ++taps; });
    ASSERT_TRUE(driver.tap("登录")); // at 0 s: delivered
    driver.advance(1);
    ASSERT_TRUE(driver.tap("登录")); // at 1 s: dropped
    driver.advance(2);
    ASSERT_TRUE(driver.tap("登录")); // at 3 s: delivered
    EXPECT_EQ(taps, 2);
}

// A title that matches nothing makes tap() return false. While the alert is up, the button beneath
// refuses taps and only an action title the alert has can be tapped. Once the alert is gone the
// button takes one tap and refuses again when hidden, so taps ends at 1.
TEST_F(DriverTest, RefusesToTapWhatIsHiddenOrCoveredByAnAlert) {
    int taps = 0;
    button->addAction(screen, "signIn", [&] { ++taps; });
    EXPECT_FALSE(driver.tap("没有这个按钮"));

    auto* alert = new ui::Alert("更新提示", "请更新到新版本");
    alert->setParent(screen);
    alert->addAction("确认");
    alert->present(screen);
    Driver::settle();
    ASSERT_TRUE(driver.alert());
    EXPECT_FALSE(driver.tap(button));
    EXPECT_FALSE(driver.tapAlertAction("取消"));
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(driver.tap(button));

    button->hide();
    EXPECT_FALSE(driver.tap(button));
    EXPECT_EQ(taps, 1);
}

TEST_F(DriverTest, TypesKeysAndInputMethodCompositions) {
    // The trailing \b is typed as a backspace and removes the x, so the text ends at the emoji.
    ASSERT_TRUE(driver.type(field, "ab张😀x\b"));
    EXPECT_EQ(field->text(), "ab张😀");

    Driver::preedit(field, "zhang");
    EXPECT_EQ(field->text(), "ab张😀"); // marked text is not yet part of the text
    // The intermediate strings are shown as marked text in turn; only the final string is
    // committed and appended.
    Driver::compose(field, {"zhang s", "zhang san"}, "张三");
    EXPECT_EQ(field->text(), "ab张😀张三");
}

TEST_F(DriverTest, ReadsToastsInOrderAndInjectsKeyboardFrames) {
    // The second toast's markup comes back as the literal string it was given, and toasts() keeps
    // the order of showing.
    ui::Toast::show(screen, "请输入账号");
    ui::Toast::show(screen, "<b>网络错误!</b>");
    EXPECT_EQ(Driver::toasts(), QStringList({"请输入账号", "<b>网络错误!</b>"}));
    EXPECT_EQ(Driver::lastToast(), "<b>网络错误!</b>");

    QRectF announced;
    QObject::connect(ui::Keyboard::instance(), &ui::Keyboard::willShow, screen,
                     [&](const QRectF& frame, double) { announced = frame; });
    // A 300-point keyboard at the foot of the 812-point window starts at 812 − 300 = 512 and spans
    // the full 375-point width.
    driver.showKeyboard(300);
    EXPECT_EQ(announced, QRectF(0, 512, 375, 300));
    driver.hideKeyboard();
    EXPECT_FALSE(ui::Keyboard::instance()->isVisible());
}

TEST_F(DriverTest, WritesScreenshotsToTheTestOutputFolder) {
    // Unset right after the call, so later tests do not write into this folder; the file lands at
    // <root>/shots/<name>.png.
    qputenv("BRISVANE_TEST_OUTPUT", home.root().toUtf8() + "/shots");
    const auto path = driver.screenshot("driver-window");
    qunsetenv("BRISVANE_TEST_OUTPUT");
    EXPECT_EQ(path, home.root() + "/shots/driver-window.png");
    EXPECT_TRUE(QFile::exists(path));
}

// Work behind the button: after `startDelay` the busy indicator for a second, then what `answer`
// puts on screen.
TEST_F(DriverTest, WorkShowsProgressThenAnAnswerWhichMayBeAResultPutInPlace) {
    // The label that some answers fill in. tapStartsWork passes only when progress shows and an
    // answer then appears, whether a toast or text put in place. The cases that follow vary the
    // delay, the progress and the answer.
    auto* result = new ui::Label(screen);
    result->setGeometry(20, 300, 200, 30);
    result->show();
    std::function<void()> answer;
    bool withProgress = true;
    double startDelay = 0;
    const auto work = [&] {
        if (withProgress)
            ui::BusyIndicator::show(screen, {187, 400});
        ui::RunLoop::after(
            1,
            [&] {
                ui::BusyIndicator::hide(screen);
                if (answer)
                    answer();
            },
            screen);
    };
    button->addAction(screen, "work", [&] {
        if (startDelay > 0)
            ui::RunLoop::after(startDelay, work, screen);
        else
            work();
    });

    answer = [&] { ui::Toast::show(screen, "保存成功"); };
    EXPECT_TRUE(driver.tapStartsWork(button));
    answer = [&] { result->setText("3"); };
    EXPECT_TRUE(driver.tapStartsWork(button));
    startDelay = 0.3; // a scroll first
    answer = [&] { result->setText("4"); };
    EXPECT_TRUE(driver.tapStartsWork(button));

    // The spinner going away says nothing by itself, nor does one that stays.
    startDelay = 0;
    answer = nullptr;
    EXPECT_FALSE(driver.tapStartsWork(button));
    answer = [&] { ui::BusyIndicator::show(screen, {187, 400}); };
    // The extra argument 3 gives the check more time, yet a spinner that comes back is still no
    // answer.
    EXPECT_FALSE(driver.tapStartsWork(button, 3));
    ui::BusyIndicator::hide(screen);

    // A button counting down meanwhile is no answer either.
    answer = nullptr;
    // Tied to the button, this timer appends a dot to its title every 0.2 s, so the title keeps
    // changing through the check.
    ui::RunLoop::every(
        0.2, [&] { button->setTitle(button->currentTitle() + "."); }, button);
    EXPECT_FALSE(driver.tapStartsWork(button));

    // An answer without progress, at once or a moment later.
    withProgress = false;
    answer = [&] { result->setText("5"); };
    // No spinner was shown, so a result that appears is not enough.
    EXPECT_FALSE(driver.tapStartsWork(button));
    startDelay = 0.3;
    answer = [&] { ui::Toast::show(screen, "保存成功"); };
    EXPECT_FALSE(driver.tapStartsWork(button));
}

// An alert whose title and message are squashed into one strip (laid out in too little room) cannot
// be read: a tap on it fails.
TEST_F(DriverTest, AnAlertWithItsTextsSquashedIsNotReadable) {
    // The first pass shows the alert laid out whole; the second squashes its two labels before
    // tapping.
    for (const bool squashed : {false, true}) {
        QPointer<ui::Alert> alert = new ui::Alert("提示", "此设备信息不存在于此表单内，请扫描正确的设备");
        alert->addAction("确定");
        alert->present(screen);
        Driver::settle();
        const QList<QLabel*> texts = alert->findChildren<QLabel*>();
        ASSERT_EQ(texts.size(), 2);
        if (squashed) {
            for (QLabel* text : texts)
                text->setGeometry(text->x(), texts.first()->y(), text->width(), 8);
            Driver::settle();
        }
        EXPECT_EQ(bool(driver.tapAlertAction("确定")), !squashed) << (squashed ? "squashed" : "whole");
        // The QPointer is null if the alert object was already deleted, so dismiss is called only
        // on one still alive.
        if (alert)
            alert->dismiss();
        Driver::settle();
    }
}
