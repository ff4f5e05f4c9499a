/*
 * Tests of the alert, action-sheet and toast layer, run in a window whose navigation stack starts
 * at a root screen that writes to a shared log. Each test builds alerts, presents them from a
 * screen, answers them by trigger(), by driver taps or by key presses, and then checks the queue
 * (current() and queueLength()), when handlers and the closed signal run, that closed alerts are
 * freed, and that the layout keeps texts and buttons whole and above an injected keyboard. The
 * fixture runs a virtual clock, so time moves only through settle() or RunLoop::advance(), and
 * settle() also runs deferred deletions. The keyboard fixture adds an edited field on the root
 * screen and activates the window, so key presses reach the focused widget.
 */
#include "ScreenRecorder.h"
#include "support/Driver.h"
#include "support/WalkChecks.h"

#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/Keyboard.h"
#include "ui/NavigationController.h"
#include "ui/OptionPicker.h"
#include "ui/PickerWheel.h"
#include "ui/RunLoop.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Alert;

// Each test gets a fresh window whose root view controller is a navigation stack over a recording
// root screen; alerts are presented from the root or from screens pushed onto the stack.
class AlertTest : public ::testing::Test {
protected:
    // The virtual clock starts at a fixed moment, so toast lifetimes and deferred completions move
    // only when a test advances it. The toast history is cleared so that history() holds only the
    // toasts of the running test.
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        ui::Toast::clearHistory();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        root = new ScreenRecorder("Root", &log);
        nav = new ui::NavigationController(root);
        window->setRootViewController(nav);
    }
    // Deleting the window takes its screens with it; flushing DeferredDelete then destroys
    // whatever was scheduled with deleteLater before the next test builds its own window.
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One virtual second runs timers and animations that are due; the flush then deletes what they
    // scheduled, so a QPointer to a closed alert reads null afterwards.
    static void settle() {
        ui::RunLoop::advance(1.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Pushed without animation, so the new screen is on top as soon as this returns and can
    // present alerts at once.
    ScreenRecorder* pushScreen(const QString& name) {
        auto* vc = new ScreenRecorder(name, &log);
        nav->push(vc, false);
        return vc;
    }

    // Shared by every ScreenRecorder the fixture creates, in the order they write to it.
    QStringList log;
    std::unique_ptr<ui::Window> window;
    ScreenRecorder* root = nullptr;
    ui::NavigationController* nav = nullptr;
};

// showingDuringHandler starts as the alert itself, so it reads null only if the handler ran while
// no alert was current, which shows that the alert closes before its handler runs.
TEST_F(AlertTest, ActionsInOrderAndTheHandlerRunsAfterTheAlertClosed) {
    auto* alert = new Alert("登录提示", "账号未绑定手机号，是否前往绑定？");
    Alert* showingDuringHandler = alert;
    alert->addAction("取消", Alert::ActionStyle::Cancel);
    alert->addAction("确认", Alert::ActionStyle::Default, [&] { showingDuringHandler = Alert::current(); });
    alert->addAction("删除", Alert::ActionStyle::Destructive);
    alert->present(root);

    ASSERT_EQ(Alert::current(), alert);
    EXPECT_EQ(alert->title(), "登录提示");
    EXPECT_EQ(alert->actionTitles(), QStringList({"取消", "确认", "删除"}));
    EXPECT_EQ(alert->actionStyles(),
              QList<Alert::ActionStyle>({Alert::ActionStyle::Cancel, Alert::ActionStyle::Default,
                                         Alert::ActionStyle::Destructive}));
    // A title that matches no action returns false and leaves the alert showing, so the tap on
    // "确认" that follows still reaches it.
    EXPECT_FALSE(alert->trigger("没有"));
    EXPECT_TRUE(alert->trigger("确认"));
    EXPECT_EQ(showingDuringHandler, nullptr);
    EXPECT_EQ(Alert::current(), nullptr);
    EXPECT_FALSE(alert->trigger("确认")) << "a closed alert takes no more taps";
}

// Titles and messages that wrap make the box grow: every line reads whole.
TEST_F(AlertTest, WrappingTitleAndMessageReadWhole) {
    test::Driver driver(window.get());
    // Three shapes that wrap: a long title with no message, no title with a long message, and both
    // long.
    const QList<std::pair<QString, QString>> texts{
        {"确定作废此单吗？单号 QJ20260310001，代理人 李娜，请假事由 家事", ""},
        {"", "您的账号已在其他设备登录，如非本人操作，请及时修改密码，并联系管理员核实账号的使用情况。"},
        {"提交成功，您的考勤异常说明已提交至部门主管审批，请留意审批结果", "请留意签核进度"},
    };
    for (const auto& [title, message] : texts) {
        auto* alert = new Alert(title, message);
        alert->addAction("取消", Alert::ActionStyle::Cancel);
        alert->addAction("确定", Alert::ActionStyle::Default);
        alert->present(root);
        settle();
        EXPECT_TRUE(driver.everyTextFits()) << title.toStdString() << message.toStdString();
        // The tap goes through the driver, like a finger; settling afterwards lets the closed
        // alert leave before the next one is presented.
        EXPECT_TRUE(driver.tapAlertAction("确定"));
        settle();
    }
}

// An alert can be measured while it waits its turn (by a style, an accessibility query, the window
// laying out its children); the buttons built when it shows still get their room, and its title and
// message read whole.
TEST_F(AlertTest, AnAlertMeasuredWhileItWaitedShowsWhole) {
    test::Driver driver(window.get());
    // Tapping this alert's button pushes a screen, so the waiting alert is shown while a push is
    // going on.
    auto* first = new Alert("提示", "点击确定直接跳转");
    first->addAction("确认", Alert::ActionStyle::Default, [this] { pushScreen("Page"); });
    first->present(root);
    auto* waiting = new Alert("提示", "点击确定直接跳转");
    waiting->addAction("确认", Alert::ActionStyle::Default);
    waiting->present(root);
    // The second alert waits behind the first, so its box exists but has no buttons laid out yet.
    ASSERT_EQ(Alert::queueLength(), 1);
    auto* box = waiting->findChild<QWidget*>("alertBox");
    ASSERT_NE(box, nullptr);
    // Measured at a width of 270 while the alert waits, so the box's layout has already been asked
    // for a size before the buttons are added.
    const int heightWithoutButtons = box->layout()->totalHeightForWidth(270);

    ASSERT_TRUE(driver.tapAlertAction("确认"));
    settle();
    ASSERT_EQ(Alert::current(), waiting);
    // 44 is the height of one row of action buttons; the shown box must be at least that much
    // taller than the height measured while it waited.
    EXPECT_GE(box->height(), heightWithoutButtons + 44) << "the button row takes room of its own";
    driver.screenshot("alert-measured-while-waiting");
    EXPECT_TRUE(driver.everyTextFits());
    EXPECT_TRUE(driver.tapAlertAction("确认"));
}

// An alert or sheet is as tall as what it holds: each button whole at its full height, none over
// another, in the smallest window as in the phone-sized one, whatever its texts (none, a title
// alone, long ones), also when the window is resized while it shows.
TEST_F(AlertTest, EveryButtonShowsWholeAtItsFullHeight) {
    // Four copies of the sentence are long enough to wrap over several lines at both window
    // widths.
    const QString longMessage =
        QString("您的账号已在其他设备登录，如非本人操作，请及时修改密码。").repeated(4);
    const struct {
        const char* name;
        QString title;
        QString message;
        Alert::Style style;
        int actions;
    } cases[] = {
        {"a sheet with a title alone", "拍照记录", "", Alert::Style::ActionSheet, 3},
        {"a sheet without texts", "", "", Alert::Style::ActionSheet, 2},
        {"a sheet with a long message", "请选择", longMessage, Alert::Style::ActionSheet, 4},
        {"an alert with a title alone", "提示", "", Alert::Style::Alert, 2},
        {"an alert with a title alone and three actions", "提示", "", Alert::Style::Alert, 3},
        {"an alert with a long message", "提示", longMessage, Alert::Style::Alert, 2},
    };
    test::Driver driver(window.get());
    // The phone-sized window and the smallest one; settling after the resize lets the window lay
    // out before any alert is shown.
    for (const QSize size : {QSize(375, 812), QSize(320, 568)}) {
        window->resize(size);
        settle();
        for (const auto& c : cases) {
            auto* alert = new Alert(c.title, c.message, c.style);
            // Starting from 1 adds actions - 1 option buttons, and the cancel button below brings
            // the count to actions; for 3 that is 选项1, 选项2 and 取消.
            for (int i = 1; i < c.actions; ++i)
                alert->addAction(QString("选项%1").arg(i));
            alert->addAction("取消", Alert::ActionStyle::Cancel);
            alert->present(root);
            settle();
            EXPECT_TRUE(test::WalkChecks::everyButtonWhole(alert)) << c.name << " at " << size.width();
            EXPECT_TRUE(driver.everyTextFits()) << c.name << " at " << size.width();
            // Cancel is present in every case, so the driver can always close the alert before the
            // next case begins.
            EXPECT_TRUE(driver.tapAlertAction("取消"));
            settle();
        }
    }

    // The cancel action is added first, yet the sheet is checked after every resize while it stays
    // shown.
    auto* sheet = new Alert("拍照记录", "", Alert::Style::ActionSheet);
    sheet->addAction("取消", Alert::ActionStyle::Cancel);
    sheet->addAction("拍照");
    sheet->addAction("从相册选取");
    sheet->present(root);
    settle();
    for (const QSize size : {QSize(375, 812), QSize(320, 568)}) {
        window->resize(size);
        settle();
        EXPECT_TRUE(test::WalkChecks::everyButtonWhole(sheet)) << "resized to " << size.width();
    }
    driver.screenshot("alert-sheet-with-a-title-alone");
    EXPECT_TRUE(driver.tapAlertAction("取消"));
}

TEST_F(AlertTest, LaterAlertsWaitAndOnesFromAClosedScreenAreDiscarded) {
    // The form screen sits above the root, so alerts can be presented both from a screen that will
    // close and from one that stays.
    auto* form = pushScreen("Form");
    QStringList order;
    // Every alert made here appends its own message to order when "确定" runs, so order lists which
    // handlers actually ran.
    auto makeAlert = [&](const QString& title) {
        auto* alert = new Alert("提示", title);
        alert->addAction("确定", Alert::ActionStyle::Default, [&order, title] { order.append(title); });
        return alert;
    };
    // Two look-ups of a form fail; the first alert's "确定" closes the form.
    auto* companyAlert = makeAlert("company");
    // This second action closes the presenting form instead of appending to order.
    companyAlert->addAction("关闭", Alert::ActionStyle::Default, [form] { form->closeScreen(); });
    companyAlert->present(form);
    // QPointer turns null once the alert is deleted, which shows that the dropped alert is freed.
    QPointer<Alert> supervisorAlert = makeAlert("supervisor");
    supervisorAlert->present(form);
    auto* rootAlert = makeAlert("root");
    rootAlert->present(root);
    // The first alert presented shows; the other two wait in the order presented: supervisor, then
    // root.
    EXPECT_EQ(Alert::current(), companyAlert);
    EXPECT_EQ(Alert::queueLength(), 2);

    // Closing the form also removes the form's queued alert, so the queue goes straight to the
    // root's alert and ends up empty.
    companyAlert->trigger("关闭");
    EXPECT_EQ(Alert::current(), rootAlert) << "the form's queued alert is dropped with the form";
    EXPECT_EQ(Alert::queueLength(), 0);
    // Settling runs the deferred deletion of the dropped alert, after which the pointer reads
    // null.
    settle();
    EXPECT_TRUE(supervisorAlert.isNull());
    rootAlert->trigger("确定");
    // Only "root" is listed: company closed through "关闭", whose handler appends nothing, and
    // supervisor was never shown.
    EXPECT_EQ(order, QStringList({"root"}));
}

// second is queued before first's handler runs, yet the follow-up presented inside that handler is
// shown ahead of it.
TEST_F(AlertTest, AnAlertPresentedByAHandlerShowsBeforeTheQueuedOnes) {
    auto* second = new Alert("second");
    second->addAction("确定");
    auto* first = new Alert("first");
    // The follow-up is created and presented while first is closing.
    first->addAction("确定", Alert::ActionStyle::Default, [&] {
        auto* followUp = new Alert("follow-up");
        followUp->addAction("确定");
        followUp->present(root);
    });
    first->present(root);
    second->present(root);
    first->trigger("确定");
    ASSERT_NE(Alert::current(), nullptr);
    EXPECT_EQ(Alert::current()->title(), "follow-up");
    // Closing the follow-up brings up the alert that had been waiting all along.
    Alert::current()->trigger("确定");
    EXPECT_EQ(Alert::current(), second);
}

// The message stays readable after its screen has gone, but the handler, written against that
// screen, does not run on the freed screen.
TEST_F(AlertTest, AShowingAlertOutlivesThePopOfItsPresenterButNotItsHandler) {
    // QPointer shows when the popped screen has been freed.
    QPointer<ScreenRecorder> scanner = pushScreen("Scanner");
    bool handlerRan = false; // a real handler would use the screen
    auto* alert = new Alert("提示", "该锁已被废弃");
    alert->addAction("确定", Alert::ActionStyle::Default, [&] { handlerRan = true; });
    alert->present(scanner);
    // Popping the presenter does not close its showing alert; settling lets the pop finish and the
    // screen be deleted.
    nav->pop();
    settle();
    ASSERT_TRUE(scanner.isNull());
    EXPECT_EQ(nav->topViewController(), root);
    ASSERT_EQ(Alert::current(), alert);
    EXPECT_TRUE(alert->isVisible());
    // A second guard records that the alert itself is freed once it closes.
    QPointer<Alert> closed(alert);
    alert->trigger("确定");
    // The handler captured here only sets a flag, but the alert still skips it because its
    // presenter is gone.
    EXPECT_FALSE(handlerRan);
    EXPECT_EQ(Alert::current(), nullptr);
    settle();
    EXPECT_TRUE(closed.isNull());
}

// Three ways to close: tapped while showing, dismissed while queued, dismissed while showing;
// dismissed has no actions and can only be closed from code.
TEST_F(AlertTest, ClosedAlertsAreReleased) {
    QPointer<Alert> tapped = new Alert("tapped");
    tapped->addAction("确定");
    QPointer<Alert> dismissed = new Alert("dismissed");
    QPointer<Alert> queued = new Alert("queued");
    tapped->present(root);
    queued->present(root);
    ASSERT_TRUE(queued->isQueued());
    // Dismissing a queued alert removes it from the queue before it ever shows.
    queued->dismiss();
    tapped->trigger("确定");
    dismissed->present(root);
    dismissed->dismiss();
    settle();
    EXPECT_TRUE(tapped.isNull());
    EXPECT_TRUE(queued.isNull());
    EXPECT_TRUE(dismissed.isNull());
    // No alert is left as a child of the root screen, so none stays in the widget tree after
    // settling.
    EXPECT_TRUE(root->findChildren<Alert*>().isEmpty());
}

// Fields are indexed in the order they were added, so at(1) is the second field.
TEST_F(AlertTest, TextFieldsAreReadInTheHandlerAndADismissedAlertComesBackAsLeft) {
    auto* dialog = new Alert("新增家庭成员/社会关系");
    auto* relation = dialog->addTextField("家庭成员关系");
    dialog->addTextField("姓        氏", "王");
    QString readBack;
    // The handler reads the field and presents the same dialog again; the text typed must survive
    // both the close and the new present.
    dialog->addAction("确认", Alert::ActionStyle::Default, [&] {
        readBack = dialog->textFields().at(1)->text();
        dialog->present(root); // shown again with what was typed
    });
    dialog->addAction("取消", Alert::ActionStyle::Cancel);
    dialog->present(root);
    EXPECT_EQ(relation->placeholder(), "家庭成员关系");
    dialog->textFields().at(1)->setText("李");
    dialog->trigger("确认");
    EXPECT_EQ(readBack, "李");
    ASSERT_EQ(Alert::current(), dialog);
    EXPECT_EQ(dialog->textFields().at(1)->text(), "李");
}

TEST_F(AlertTest, FieldsOfAnAlertWithoutTextsAreLaidOutInTheBox) {
    // An empty title and message leave the box with no labels, and the field must still be laid
    // out inside it.
    auto* bare = new Alert("", "");
    auto* field = bare->addTextField("备注");
    bare->addAction("确定", Alert::ActionStyle::Default);
    bare->present(root);
    settle();
    ASSERT_TRUE(field->isVisible());
    const QRect box = field->parentWidget()->rect();
    EXPECT_TRUE(box.contains(field->geometry())) << "the field sits inside the alert's box";
    EXPECT_GT(field->width(), box.width() / 2) << "the box's layout sized the field";
}

TEST_F(AlertTest, AnAlertRisesAboveTheKeyboardAndComesBackWhenItGoes) {
    auto* dialog = new Alert("新增家庭成员/社会关系");
    // Nine fields make the alert tall enough that a keyboard 264 high would cover its buttons.
    for (int i = 0; i < 9; ++i)
        dialog->addTextField(QStringLiteral("第%1项").arg(i));
    dialog->addAction("确认", Alert::ActionStyle::Default);
    dialog->present(root);
    settle();
    // Maps the bottom of each action button into window coordinates and keeps the largest, which
    // is the lowest edge.
    const auto lowestButtonEdge = [&] {
        int bottom = 0;
        for (auto* button : dialog->findChildren<QPushButton*>(QStringLiteral("alertAction")))
            bottom = std::max(bottom, button->mapTo(window.get(), button->rect().bottomLeft()).y());
        return bottom;
    };
    const int centredBottom = lowestButtonEdge();
    // The injected keyboard is 264 high and sits at the bottom of the window; for a window 812
    // high its top is at 548.
    const double keyboardTop = window->height() - 264;

    ui::Keyboard::inject(QRectF(0, keyboardTop, window->width(), 264), 0);
    settle();
    EXPECT_LE(lowestButtonEdge(), keyboardTop) << "the actions stay above the keyboard";
    // The alert rises only as far as the top of the window, never above it.
    EXPECT_GE(dialog->findChild<QWidget*>(QStringLiteral("alertBox"))->y(), 0);

    // Putting the keyboard's frame just below the window hides it; the buttons must return exactly
    // to where they were when centred.
    ui::Keyboard::inject(QRectF(0, window->height(), window->width(), 264), 0);
    settle();
    EXPECT_EQ(lowestButtonEdge(), centredBottom);
}

TEST_F(AlertTest, AnAlertWithoutActionsIsClosedByCode) {
    // An alert with no actions cannot be tapped away and is closed only by dismiss().
    auto* waiting = new Alert("", "正在开锁…");
    waiting->present(root);
    EXPECT_EQ(Alert::current(), waiting);
    int completions = 0;
    waiting->dismiss([&] { ++completions; });
    EXPECT_EQ(Alert::current(), nullptr);
    // The completion runs on a later turn of the run loop; one settle runs it exactly once.
    EXPECT_EQ(completions, 0) << "the completion runs on a later turn";
    settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(AlertTest, MarkupInAlertsAndToastsIsShownAsText) {
    const QString markup = "<b>粗体</b> &amp; <a href='x'>链接</a>";
    // The same markup is used as title and as message, so both labels must show it word for word.
    auto* alert = new Alert(markup, markup);
    alert->addAction("确定");
    alert->present(root);
    const auto labels = alert->findChildren<QLabel*>();
    // Two labels, one for the title and one for the message.
    ASSERT_EQ(labels.size(), 2);
    for (auto* label : labels) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), markup);
    }

    ui::Toast::show(root, markup);
    auto* toast = root->findChild<QLabel*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->textFormat(), Qt::PlainText);
    EXPECT_EQ(toast->text(), markup);
}

TEST_F(AlertTest, ToastsFitTheirTextOnOneLineUntilItNeedsWrapping) {
    ui::Toast::show(root, "请输入账号");
    auto* toast = root->findChild<QLabel*>("toast");
    ASSERT_NE(toast, nullptr);
    const QFontMetrics metrics(toast->font());
    // The toast is at least as wide as the text plus 20 of padding, and less than half the root
    // screen wide for this short text.
    EXPECT_GE(toast->width(), metrics.horizontalAdvance("请输入账号") + 20) << "text and padding";
    EXPECT_LT(toast->width(), root->width() / 2);
    // A height below two lines plus padding means the text sits on a single line.
    EXPECT_LT(toast->height(), 2 * metrics.height() + 20) << "one line";
    // Centred across the root screen to within one pixel.
    EXPECT_NEAR(toast->geometry().center().x(), root->rect().center().x(), 1);

    // Three copies of the sentence are too wide for one line: the toast stops at 80% of the root's
    // width and wraps.
    const QString longText = QString("验证码发送失败，请检查网络后重试。").repeated(3);
    ui::Toast::show(root, longText);
    toast = root->findChild<QLabel*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_LE(toast->width(), root->width() * 80 / 100);
    EXPECT_GE(toast->height(), 2 * metrics.height() + 20) << "wrapped over several lines";
}

TEST_F(AlertTest, ToastsAreRecordedInOrderAndGoAwayByThemselves) {
    // A toast with no screen to show on is not recorded: the history holds only the two shown on
    // the root.
    ui::Toast::show(nullptr, "nowhere");
    ui::Toast::show(root, "请输入账号");
    ui::Toast::show(root, "请输入密码");
    EXPECT_EQ(ui::Toast::history(), QStringList({"请输入账号", "请输入密码"}));
    EXPECT_EQ(ui::Toast::showing(root), "请输入密码") << "a new toast replaces the one shown";
    EXPECT_EQ(root->findChildren<QLabel*>("toast").size(), 1);

    // After 1.9 virtual seconds the toast still shows; the settle that follows brings the total to
    // 2.9, by which time it has gone and its label is deleted.
    ui::RunLoop::advance(1.9);
    EXPECT_EQ(ui::Toast::showing(root), "请输入密码");
    settle();
    EXPECT_TRUE(ui::Toast::showing(root).isNull());
    EXPECT_TRUE(root->findChildren<QLabel*>("toast").isEmpty());
}

// ---- the keyboard in an alert ----

// A person at a keyboard: the window is active, and a field of the screen below the alerts can be
// edited.
class AlertKeyboardTest : public AlertTest {
protected:
    // The field below sits on the root screen; activating the window lets key presses from the
    // driver reach the focused widget.
    void SetUp() override {
        AlertTest::SetUp();
        below = new ui::TextField(root);
        below->setGeometry(20, 200, 200, 40);
        below->show();
        test::Driver::activate(window.get());
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Finds an action button by its object name and title; returns null when no button of that
    // title exists.
    static QPushButton* button(Alert* alert, const QString& title) {
        for (auto* button : alert->findChildren<QPushButton*>(QStringLiteral("alertAction")))
            if (button->text() == title)
                return button;
        return nullptr;
    }
    // A wheel field with the bar above its wheel: "取消", then Done.
    static ui::TextField* addWheelField(Alert* alert, const QString& placeholder, QWidget* wheel) {
        ui::TextField* field = alert->addTextField(placeholder);
        field->setInputView(wheel);
        auto* bar = new QWidget;
        bar->setFixedHeight(44);
        auto* layout = new QHBoxLayout(bar);
        for (const QString& title : {QStringLiteral("取消"), QStringLiteral("完成")}) {
            auto* barButton = new ui::Button(bar);
            barButton->setTitle(title);
            barButton->setRepeatTapGuardExempt(true);
            if (title == QStringLiteral("完成"))
                barButton->setObjectName(ui::Keyboard::accessoryDoneName);
            layout->addWidget(barButton);
        }
        field->setInputAccessoryView(bar);
        return field;
    }

    // Built with no window; key presses go to the focused widget of the window activated in SetUp.
    test::Driver driver{nullptr};
    ui::TextField* below = nullptr;
};

// Tab and Shift+Tab go round the fields and buttons of the alert; nothing typed reaches the
// screen below, not even with nothing in the alert focused. A press on a button takes no focus.
TEST_F(AlertKeyboardTest, TabGoesRoundTheAlertAndNoKeyReachesTheScreenBelow) {
    // The field below is edited first, so that the test can show that presenting the alert takes
    // the keyboard from it.
    ASSERT_TRUE(below->becomeFirstResponder());
    auto* alert = new Alert("输入客户代码");
    auto* code = alert->addTextField("请输入客户代码");
    auto* note = alert->addTextField("备注");
    alert->addAction("取消", Alert::ActionStyle::Cancel);
    alert->addAction("确定", Alert::ActionStyle::Default);
    alert->present(root);
    test::Driver::settle();
    EXPECT_FALSE(below->isEditing()) << "the screen below stops editing";
    ASSERT_EQ(focused(), code);

    // Tab goes through the fields, then the buttons in the order they were added, and wraps from
    // the last button back to the first field.
    const QList<QWidget*> forwards{note, button(alert, "取消"), button(alert, "确定"), code};
    for (QWidget* next : forwards) {
        driver.press(Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << test::Driver::textOf(next).toStdString();
    }
    // Shift+Tab from the first field wraps to the last button and goes back the same way.
    const QList<QWidget*> backwards{button(alert, "确定"), button(alert, "取消"), note, code};
    for (QWidget* previous : backwards) {
        driver.press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), previous) << test::Driver::textOf(previous).toStdString();
    }
    driver.typeKeys("C01");
    EXPECT_EQ(code->text(), "C01");

    // Nothing in the alert focused: the keys still stay with it, and Tab goes on from the code.
    code->clearFocus();
    driver.typeKeys("x");
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(focused(), note);

    QPushButton* cancel = button(alert, "取消");
    // Pressing a button does not take the focus from the field being edited.
    QTest::mousePress(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_EQ(focused(), note) << "a press keeps the field being edited";
    // Releasing at (-5, -5), outside the button, makes no tap, so the alert stays current.
    QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(-5, -5)); // slid off: no tap
    driver.typeKeys("y");
    EXPECT_EQ(note->text(), "y");
    EXPECT_TRUE(below->text().isEmpty());
    EXPECT_FALSE(below->isEditing());
    EXPECT_EQ(Alert::current(), alert);
}

// Return presses the focused button, else the default one; Esc the cancel button, or the only one
// unless it destroys.
TEST_F(AlertKeyboardTest, ReturnAndEscAnswerTheAlert) {
    using S = Alert::ActionStyle;
    // An empty onReturn or onEsc means that key runs no handler and the alert stays open.
    struct Case {
        QList<std::pair<QString, S>> actions;
        Alert::Style style;
        QString onReturn; // empty: nothing happens
        QString onEsc;
    };
    // Cases: with a cancel and a default button each key picks its own; one button answers both
    // keys unless it destroys; two default buttons leave both keys unanswered; an action sheet
    // answers only Esc.
    const QList<Case> cases{
        {{{"取消", S::Cancel}, {"确定", S::Default}}, Alert::Style::Alert, "确定", "取消"},
        {{{"确认", S::Default}, {"取消", S::Cancel}}, Alert::Style::Alert, "确认", "取消"},
        {{{"确定", S::Default}}, Alert::Style::Alert, "确定", "确定"},
        {{{"确定", S::Cancel}}, Alert::Style::Alert, "确定", "确定"},
        {{{"取消", S::Default}, {"确定", S::Default}}, Alert::Style::Alert, "", ""},
        {{{"删除", S::Destructive}, {"取消", S::Cancel}}, Alert::Style::Alert, "", "取消"},
        {{{"删除", S::Destructive}}, Alert::Style::Alert, "", ""},
        {{{"拍照", S::Default}, {"从相册选取", S::Default}, {"取消", S::Cancel}},
         Alert::Style::ActionSheet,
         "",
         "取消"},
    };
    for (const Case& c : cases) {
        for (const auto& [key, expected] :
             {std::pair{Qt::Key_Return, c.onReturn}, std::pair{Qt::Key_Escape, c.onEsc}}) {
            const std::string step =
                c.actions.first().first.toStdString() + " … " + (key == Qt::Key_Return ? "Return" : "Esc");
            QString ran;
            auto* alert = new Alert("提示", "", c.style);
            for (const auto& [title, style] : c.actions)
                alert->addAction(title, style, [&ran, title] { ran = title; });
            alert->present(root);
            driver.press(key);
            EXPECT_EQ(ran, expected) << step;
            // The alert has closed exactly when a handler was expected to run.
            EXPECT_EQ(Alert::current() == nullptr, !expected.isEmpty()) << step;
            // An alert left open by a key that did nothing is dismissed, so the next case starts
            // with no alert.
            if (Alert::current())
                Alert::current()->dismiss();
            settle();
        }
    }

    QString ran;
    auto* alert = new Alert("提示");
    alert->addAction("取消", S::Cancel, [&] { ran = "取消"; });
    alert->addAction("确定", S::Default, [&] { ran = "确定"; });
    alert->present(root);
    // In an alert with no fields, the first Tab lands on the first button added, the cancel
    // button.
    driver.press(Qt::Key_Tab);
    ASSERT_EQ(focused(), button(alert, "取消"));
    driver.press(Qt::Key_Return);
    EXPECT_EQ(ran, "取消") << "Return presses the button Tab reached";
}

// While a lock screen holds the window, no key answers its alert or its picker, wherever the
// focus is.
TEST_F(AlertKeyboardTest, ALockedWindowKeepsTheKeysFromItsAlertAndItsPicker) {
    // Disabling interaction on the window stands for a lock screen holding it.
    window->setUserInteractionEnabled(false);
    int answered = 0;
    auto* alert = new Alert("提示", "正在保存");
    alert->addAction("确定", Alert::ActionStyle::Default, [&] { ++answered; });
    alert->present(root);
    // With no fields the alert itself takes the focus; clearing it checks the keys again with
    // nothing focused.
    ASSERT_TRUE(alert->hasFocus());
    alert->clearFocus();
    auto* picker = new ui::OptionPicker(root);
    picker->setOptions({"未婚", "初婚"});
    picker->setOnCancel([&] { ++answered; });
    // Each key is pressed once with only the alert up and once with the picker sheet shown over
    // it; neither answers, and the picker stays current.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        driver.press(key);
        EXPECT_EQ(answered, 0);
        picker->showSheet();
        driver.press(key);
        EXPECT_EQ(answered, 0);
        EXPECT_EQ(ui::PickerSheet::current(), picker);
    }
    window->setUserInteractionEnabled(true);
    // Once unlocked, Esc cancels the picker (one answer) and Return then answers the alert's
    // default button (two).
    driver.press(Qt::Key_Escape);
    EXPECT_EQ(ui::PickerSheet::current(), nullptr);
    driver.press(Qt::Key_Return);
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(Alert::current(), nullptr);
}

// An alert takes the keyboard from the screen below when it shows; editing ends inside it when it
// closes, whatever held the keyboard there, and the focus does not fall to the screen below.
TEST_F(AlertKeyboardTest, EditingEndsInsideAnAlertWhenItCloses) {
    // What holds the keyboard when the alert closes: a wheel field, a button Tab reached, the
    // alert itself (no fields), or a field edited while no window is active.
    enum class Holder { WheelField, ButtonReachedByTab, TheAlertItself, FieldInAWindowNotActive };
    for (Holder holder : {Holder::WheelField, Holder::ButtonReachedByTab, Holder::TheAlertItself,
                          Holder::FieldInAWindowNotActive}) {
        const std::string step = "case " + std::to_string(int(holder));
        if (holder == Holder::FieldInAWindowNotActive) {
            // The last case starts with no active window; the others start with the field below
            // being edited.
            QApplication::setActiveWindow(nullptr);
        } else {
            ASSERT_TRUE(below->becomeFirstResponder()) << step;
        }
        // Kept when closed, so that its field is still there to be asked after the close.
        QPointer<Alert> alert = new Alert("新增家庭成员/社会关系");
        // Kept when closed, so the alert is not freed on closing; it is deleted by hand at the end
        // of each pass.
        alert->setKeptWhenClosed(true);
        ui::TextField* field = nullptr;
        if (holder != Holder::TheAlertItself) {
            auto* wheel = new ui::PickerWheel;
            wheel->setItems({"男", "女"});
            field = addWheelField(alert, "性       别", wheel);
        }
        alert->addAction("确认", Alert::ActionStyle::Default);
        alert->addAction("取消", Alert::ActionStyle::Cancel);
        alert->present(root);
        test::Driver::settle();
        EXPECT_FALSE(below->isEditing()) << step << ": the alert takes the keyboard";
        if (holder == Holder::FieldInAWindowNotActive) {
            // Here the field is made first responder while no window is active.
            ASSERT_TRUE(field->becomeFirstResponder()) << step;
        }
        if (holder == Holder::ButtonReachedByTab) {
            // One Tab from the edited wheel field reaches the first button, "确认".
            driver.press(Qt::Key_Tab);
            ASSERT_EQ(focused(), button(alert, "确认")) << step;
        }
        // In the wheel and inactive-window cases the field is editing and the keyboard, showing
        // its wheel, is up before the close.
        if (field && holder != Holder::ButtonReachedByTab) {
            ASSERT_TRUE(field->isEditing() && ui::Keyboard::instance()->isVisible()) << step;
        }

        ASSERT_TRUE(alert->trigger("确认")) << step;
        test::Driver::settle();
        if (field) {
            EXPECT_FALSE(field->isEditing()) << step;
        }
        EXPECT_FALSE(ui::Keyboard::instance()->isVisible()) << step << ": the wheel went with the alert";
        EXPECT_EQ(ui::Keyboard::firstResponder(window.get()), nullptr) << step;
        // The focus may be anywhere, or nowhere, except on the closed alert or inside it.
        QWidget* keys = focused();
        EXPECT_FALSE(keys && (keys == alert || alert->isAncestorOf(keys)))
            << step << ": the closed alert keeps the keys";
        EXPECT_FALSE(below->isEditing()) << step;
        EXPECT_FALSE(below->hasFocus()) << step;
        ASSERT_TRUE(alert) << step;
        delete alert.data();
        // The window is activated again so that the next case starts with it active.
        test::Driver::activate(window.get());
    }
}

// The field being edited and the buttons stay above its wheel, at the smallest window and up: the
// fields scroll where the room is short.
TEST_F(AlertKeyboardTest, TheEditedFieldAndTheButtonsStayAboveTheWheel) {
    // The smallest window, a middle size and a tall one.
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 896)}) {
        window->resize(size);
        auto* dialog = new Alert("新增家庭成员/社会关系");
        QList<ui::TextField*> fields;
        for (int i = 0; i < 9; ++i) {
            const QString placeholder = QStringLiteral("第%1项").arg(i + 1);
            // Items 1, 4 and 8 take a picker wheel and item 5 a date wheel; the rest are plain
            // text fields.
            if (i == 4)
                fields.append(addWheelField(dialog, placeholder, new ui::DateWheel));
            else if (i == 0 || i == 3 || i == 7)
                fields.append(addWheelField(dialog, placeholder, new ui::PickerWheel));
            else
                fields.append(dialog->addTextField(placeholder));
        }
        dialog->addAction("确认", Alert::ActionStyle::Default);
        dialog->addAction("取消", Alert::ActionStyle::Cancel);
        dialog->present(root);
        for (ui::TextField* field : fields) {
            const std::string step = QStringLiteral("%1 × %2, %3")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(field->placeholder())
                                         .toStdString();
            // Each field in turn is edited, so each kind of keyboard is checked at every window
            // size.
            ASSERT_TRUE(field->becomeFirstResponder()) << step;
            test::Driver::settle();
            EXPECT_TRUE(test::Driver::reachable(field)) << step;
            EXPECT_TRUE(driver.everyControlReachable(dialog)) << step;
            for (const QString& title : {QStringLiteral("确认"), QStringLiteral("取消")}) {
                QPushButton* action = button(dialog, title);
                EXPECT_TRUE(test::Driver::reachable(action)) << step;
                // The bottom of each action button in window coordinates must not fall below the
                // top of the keyboard's frame.
                const int bottom = action->mapTo(window.get(), QPoint(0, action->height())).y();
                EXPECT_LE(bottom, ui::Keyboard::instance()->frame().top()) << step;
            }
        }
        if (size == QSize(320, 568))
            driver.screenshot("alert-wheel-smallest-window");
        dialog->trigger("取消");
        settle();
    }
}

// "closed" comes when the alert closes, also for one that is kept and never deleted, so that what
// waits behind it can go on.
TEST_F(AlertTest, ClosedComesWhenTheAlertClosesEvenWhenItIsKept) {
    // heard records the closed signal and the handler in the order they arrive.
    QStringList heard;
    auto* kept = new Alert("新增家庭成员/社会关系");
    kept->setKeptWhenClosed(true);
    kept->addAction("确认", Alert::ActionStyle::Default, [&] { heard << "handler"; });
    QObject::connect(kept, &Alert::closed, [&] { heard << "closed"; });
    kept->present(root);
    kept->trigger("确认");
    settle();
    // closed comes before the handler, even though the kept alert is never deleted.
    EXPECT_EQ(heard, QStringList({"closed", "handler"}));

    auto* form = pushScreen("Form");
    // showing is presented first, so dismissed and orphaned wait in the queue behind it.
    auto* showing = new Alert("showing");
    showing->addAction("确定");
    showing->present(root);
    auto* dismissed = new Alert("dismissed");
    auto* orphaned = new Alert("orphaned");
    dismissed->present(root);
    orphaned->present(form);
    QObject::connect(dismissed, &Alert::closed, [&] { heard << "dismissed"; });
    QObject::connect(orphaned, &Alert::closed, [&] { heard << "orphaned"; });
    dismissed->dismiss();
    // Closing the form drops orphaned from the queue, which also emits its closed signal.
    form->closeScreen();
    showing->trigger("确定");
    // mid(2) skips the first part's "closed" and "handler"; showing has no listener, so its close
    // adds nothing.
    EXPECT_EQ(heard.mid(2), QStringList({"dismissed", "orphaned"}));
}

} // namespace
