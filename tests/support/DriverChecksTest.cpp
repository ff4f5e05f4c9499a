#include "support/Driver.h"

#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/ContentScrollView.h"
#include "ui/FocusMark.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <functional>

using test::Driver;
using ::testing::AssertionResult;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A screen built as the app builds its screens, every view readable, whole and large enough to tap:
// a title, a wrapped note, a field with a placeholder, an icon button, a bar holding a button, and
// a button whose work shows a spinner and then a toast. A test breaks one of them.
struct SoundScreen {
    SoundScreen() {
        screen = new ui::ViewController;
        title = new ui::Label("工号与姓名", screen);
        title->setObjectName("titleLabel");
        title->setGeometry(20, 60, 200, 24);
        note = new ui::Label("请在每月五日前提交上月的加班单，逾期的单据需要部门主管另行签核后才能送出。",
                             screen);
        note->setObjectName("noteLabel");
        note->setNumberOfLines(0);
        note->setGeometry(20, 90, 335, int(std::ceil(note->sizeThatFits(335).height())));
        field = new ui::TextField(screen);
        field->setObjectName("accountField");
        field->setPlaceholder("请输入工号");
        field->setGeometry(20, 200, 335, 40);
        closeButton = new ui::Button(screen);
        closeButton->setObjectName("closeButton");
        QPixmap cross(20, 20);
        cross.fill(Qt::gray);
        closeButton->setImage(cross);
        closeButton->setGeometry(20, 250, 44, 44);
        bar = new QWidget(screen);
        bar->setObjectName("toolbar");
        bar->setGeometry(0, 320, 375, 50);
        saveButton = new ui::Button(bar);
        saveButton->setObjectName("saveButton");
        saveButton->setTitle("保存");
        saveButton->setGeometry(20, 3, 100, 44);
        saveButton->addAction(screen, "save", [this] {
            if (showsProgress)
                ui::BusyIndicator::show(screen, {187, 500});
            ui::RunLoop::after(
                1,
                [this] {
                    ui::BusyIndicator::hide(screen);
                    ui::Toast::show(screen, "保存成功");
                },
                screen);
        });
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        Driver::settle();
    }

    ui::Window window;
    ui::ViewController* screen = nullptr;
    ui::Label* title = nullptr;
    ui::Label* note = nullptr;
    ui::TextField* field = nullptr;
    ui::Button* closeButton = nullptr;
    QWidget* bar = nullptr;
    ui::Button* saveButton = nullptr;
    bool showsProgress = true;
};

using Check = std::function<AssertionResult(Driver&, SoundScreen&)>;

const Check textsFit = [](Driver& driver, SoundScreen&) { return driver.everyTextFits(); };
const Check tapTargetsLargeEnough = [](Driver& driver, SoundScreen&) {
    return driver.everyTapTargetLargeEnough();
};
const Check controlsWhole = [](Driver& driver, SoundScreen&) { return driver.everyControlWhole(); };
const Check saveStartsWork = [](Driver& driver, SoundScreen& s) {
    return driver.tapStartsWork(s.saveButton);
};
const Check partsScrollIntoView = [](Driver& driver, SoundScreen&) {
    return driver.everyPartScrollsIntoView();
};
const Check focusMarksShown = [](Driver& driver, SoundScreen&) { return driver.everyFocusMarkShown(); };
const Check focusMarksClearOfContent = [](Driver& driver, SoundScreen&) {
    return driver.everyFocusMarkClearOfContent();
};

// A button that paints the same whether or not it has the keyboard focus.
class MarklessButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGray); }
};

// A bar button whose title fills its width and whose ring runs along its edge, over the title.
class RingOverTitleButton : public ui::Button {
public:
    using ui::Button::Button;

protected:
    void paintEvent(QPaintEvent* event) override {
        ui::Button::paintEvent(event);
        QPainter painter(this);
        ui::FocusMark::paint(painter, this);
    }
};

// A button that shows a ring whenever it has the focus, a tap's too.
class AlwaysMarkedButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGray);
        if (hasFocus())
            painter.fillRect(rect().adjusted(0, 0, 0, -40), ui::FocusMark::color());
    }
};

// A button that draws the app's focus ring, at `percent` percent opacity, while it shows the mark.
template <int percent> class RingButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGray);
        painter.setOpacity(percent / 100.0);
        ui::FocusMark::paint(painter, this);
    }
};
using FaintRingButton = RingButton<2>;

// A button of type T on the sound screen, named, at a 44 × 44 square from (x, 250).
template <class T> T* placedButton(SoundScreen& s, const char* name, int x = 80) {
    auto* button = new T(s.screen);
    button->setObjectName(name);
    button->setGeometry(x, 250, 44, 44);
    button->show();
    return button;
}

} // namespace

TEST(DriverChecks, EachCheckPassesOnASoundScreenAndNamesTheViewOneFaultBreaks) {
    const struct {
        const char* fault;
        std::function<void(SoundScreen&)> introduce;
        Check check;
        const char* named; // what the failure has to name
    } cases[] = {
        {"a title cut at its tail", [](SoundScreen& s) { s.title->resize(40, 24); }, textsFit, "titleLabel"},
        {"a wrapped note clipped at the bottom", [](SoundScreen& s) { s.note->resize(335, 24); }, textsFit,
         "noteLabel"},
        {"a placeholder cut", [](SoundScreen& s) { s.field->resize(60, 40); }, textsFit, "accountField"},
        {"an icon button under 30 × 30", [](SoundScreen& s) { s.closeButton->resize(24, 24); },
         tapTargetsLargeEnough, "closeButton"},
        {"a button taller than its bar", [](SoundScreen& s) { s.saveButton->resize(100, 60); }, controlsWhole,
         "saveButton"},
        {"work that shows no progress", [](SoundScreen& s) { s.showsProgress = false; }, saveStartsWork,
         "saveButton"},
        {"a bar below the window's edge, where nothing scrolls", [](SoundScreen& s) { s.bar->move(0, 840); },
         partsScrollIntoView, "saveButton"},
        {"a button that shows no keyboard focus",
         [](SoundScreen& s) {
             auto* markless = new MarklessButton(s.screen);
             markless->setObjectName("marklessButton");
             markless->setGeometry(80, 250, 44, 44);
             markless->show();
         },
         focusMarksShown, "marklessButton"},
        {"a focus ring drawn at 2 % opacity",
         [](SoundScreen& s) { placedButton<FaintRingButton>(s, "faintRingButton"); }, focusMarksShown,
         "faintRingButton"},
        {"a focus ring over a bar button's title",
         [](SoundScreen& s) {
             auto* covered = new RingOverTitleButton(s.bar);
             covered->setObjectName("coveredButton");
             covered->setTitle("保存");
             covered->setGeometry(140, 3, covered->sizeHint().width(), 44);
             covered->show();
         },
         focusMarksClearOfContent, "coveredButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Driver driver;
        {
            SoundScreen sound;
            EXPECT_TRUE(c.check(driver, sound));
        }
        SoundScreen faulty;
        c.introduce(faulty);
        const AssertionResult result = c.check(driver, faulty);
        EXPECT_FALSE(result);
        EXPECT_THAT(result.message(), HasSubstr(c.named));
    }
}

TEST(DriverChecks, TheFirstTapOnAScreenFailsTheTestWhereATextIsCut) {
    SoundScreen faulty;
    faulty.title->resize(40, 24);
    Driver driver;
    ::testing::TestPartResultArray failures;
    AssertionResult tapped = ::testing::AssertionFailure();
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        tapped = driver.tap(faulty.closeButton);
    }
    EXPECT_TRUE(tapped);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr("titleLabel"));
}

// A text box showing its lines whole passes; a box whose edge cuts a line fails with the box and the
// line named: one too short for its line, and one scrolled two lines down a paragraph it shows two
// and a half lines of.
TEST(DriverChecks, ATextBoxThatCutsALineFailsWithTheBoxNamed) {
    SoundScreen sound;
    auto* reason = new ui::TextView(sound.screen);
    reason->setObjectName("reasonBox");
    reason->setText("加班原因\nTag");
    reason->setGeometry(20, 380, 250, 70);
    reason->show();
    Driver driver;
    EXPECT_TRUE(driver.everyTextBoxLineWhole());
    EXPECT_TRUE(Driver::textBoxReads(reason, 2));

    reason->resize(250, 30);
    AssertionResult result = driver.everyTextBoxLineWhole();
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("reasonBox"));
    EXPECT_THAT(result.message(), HasSubstr("cuts its line \"加班原因\" at its bottom edge"));

    reason->resize(250, 70);
    auto* notes = new QPlainTextEdit(sound.screen);
    notes->setObjectName("notesBox");
    notes->setPlainText(QStringLiteral("一二三四五六七八九十").repeated(12)); // one paragraph, many lines
    notes->setGeometry(20, 460, 250, 62);
    notes->show();
    notes->verticalScrollBar()->setValue(2);
    const QTextLine third = notes->document()->begin().layout()->lineAt(4); // the third line shown
    result = driver.everyTextBoxLineWhole();
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("notesBox"));
    EXPECT_THAT(result.message(),
                HasSubstr("cuts its line \"" +
                          notes->toPlainText().mid(third.textStart(), third.textLength()).toStdString() +
                          "\" at its bottom edge"));
    EXPECT_THAT(result.message(), Not(HasSubstr("reasonBox")));
}

// A tap leaves no focus mark: a button or a field tapped shows none (a field its caret only); a
// control that shows one whenever it has the focus fails the test, named.
TEST(DriverChecks, ATapAfterWhichAFocusMarkShowsFailsTheTest) {
    const struct {
        const char* tapped;
        std::function<QWidget*(SoundScreen&)> target;
        const char* named; // null where the tap leaves no mark
    } cases[] = {
        {"an icon button", [](SoundScreen& s) { return s.closeButton; }, nullptr},
        {"a field", [](SoundScreen& s) { return s.field; }, nullptr},
        {"a button that always shows its focus",
         [](SoundScreen& s) { return placedButton<AlwaysMarkedButton>(s, "markedButton"); }, "markedButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        SoundScreen screen;
        QWidget* target = c.target(screen);
        // The keyboard was in use before the tap.
        Driver driver;
        ASSERT_TRUE(driver.tabTo(screen.closeButton));
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            EXPECT_TRUE(driver.tap(target));
        }
        EXPECT_EQ(QApplication::focusWidget(), target);
        if (!c.named) {
            EXPECT_EQ(failures.size(), 0);
            continue;
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr(c.named));
    }
}

// Every Tab press checks the control it brings the focus to: a sound one passes (the app's ring drawn
// by a button of its own too); one that shows no mark or one too faint to see, one that the
// window's edge cuts, one under a label that lets touches through and one with its foot under a
// floating bar fail the running test, named; by tabTo() and by press() alike.
TEST(DriverChecks, ATabToAControlThatShowsNoMarkOrIsNotWholeInViewFailsTheTest) {
    const struct {
        const char* reached;
        std::function<QWidget*(SoundScreen&)> target;
        const char* named; // null where the control is seen
        const char* fault;
    } cases[] = {
        {"an icon button", [](SoundScreen& s) { return s.closeButton; }, nullptr, nullptr},
        {"a button that shows no keyboard focus",
         [](SoundScreen& s) { return placedButton<MarklessButton>(s, "marklessButton"); }, "marklessButton",
         "shows no mark"},
        {"a button drawing the app's ring",
         [](SoundScreen& s) { return placedButton<RingButton<100>>(s, "ringButton"); }, nullptr, nullptr},
        {"a button drawing the ring at 2 % opacity",
         [](SoundScreen& s) { return placedButton<FaintRingButton>(s, "faintRingButton"); },
         "faintRingButton", "shows no mark"},
        {"a button under a label that lets touches through",
         [](SoundScreen& s) {
             QWidget* button = placedButton<RingButton<100>>(s, "ringButton");
             auto* label = new ui::Label("提示", s.screen);
             label->setObjectName("hintLabel");
             label->setAttribute(Qt::WA_TransparentForMouseEvents);
             label->setGeometry(button->geometry());
             label->show();
             return button;
         },
         "hintLabel", "covered by"},
        {"a button with its foot under a floating bar",
         [](SoundScreen& s) {
             QWidget* button = placedButton<RingButton<100>>(s, "ringButton", 140);
             auto* floating = new QWidget(s.screen);
             floating->setObjectName("floatingBar");
             floating->setAutoFillBackground(true);
             floating->setGeometry(130, 284, 100, 30); // over the button's lowest 10 points only
             floating->show();
             return button;
         },
         "floatingBar", "covered by"},
        {"a button cut by the window's edge",
         [](SoundScreen& s) {
             auto* cut = ui::Button::systemButton("删除", s.screen);
             cut->setObjectName("cutButton");
             cut->setGeometry(345, 250, 60, 44);
             cut->show();
             return cut;
         },
         "cutButton", "not whole in view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        SoundScreen screen;
        QWidget* target = c.target(screen);
        Driver driver;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            EXPECT_TRUE(driver.tabTo(target));
            driver.press(Qt::Key_Tab);
            driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        EXPECT_EQ(QApplication::focusWidget(), target);
        if (!c.named) {
            EXPECT_EQ(failures.size(), 0);
            continue;
        }
        ASSERT_EQ(failures.size(), 2);
        EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr("after Tab"));
        EXPECT_THAT(failures.GetTestPartResult(1).message(), HasSubstr("after Shift+Tab"));
        for (int i = 0; i < failures.size(); ++i) {
            EXPECT_THAT(failures.GetTestPartResult(i).message(), HasSubstr(c.named));
            EXPECT_THAT(failures.GetTestPartResult(i).message(), HasSubstr(c.fault));
        }
    }
}

// A tap on a label leaves the focus on no list or screen, from whose top Tab would go on: a list
// that takes the click, or a screen that does, fails the test with the view named, and so do a
// screen and a plain scroll area that Tab would stop at; as the app's lists are, the tap ends the
// field's editing and leaves the focus on no view.
TEST(DriverChecks, ATapAfterWhichAListOrAScreenHasTheFocusFailsTheTest) {
    const struct {
        const char* fault;
        bool plainScrollArea; // the label's list is a desktop scroll area
        std::function<void(SoundScreen&, QWidget& list)> introduce;
        const char* named; // null for the sound screen
    } cases[] = {
        {"none", false, [](SoundScreen&, QWidget&) {}, nullptr},
        {"a list that takes the click", false,
         [](SoundScreen&, QWidget& list) { list.setFocusPolicy(Qt::StrongFocus); }, "remarkList"},
        {"a screen that takes the click", false,
         [](SoundScreen& s, QWidget&) { s.screen->setFocusPolicy(Qt::ClickFocus); }, "remarkScreen"},
        {"a screen that takes Tab", false,
         [](SoundScreen& s, QWidget&) { s.screen->setFocusPolicy(Qt::StrongFocus); }, "remarkScreen"},
        {"a plain scroll area that takes Tab", true,
         [](SoundScreen&, QWidget& list) { list.setFocusPolicy(Qt::StrongFocus); }, "remarkList"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        SoundScreen screen;
        screen.screen->setObjectName("remarkScreen");
        auto* rows = new QWidget;
        rows->resize(375, 300);
        auto* label = new ui::Label("备注", rows);
        label->setGeometry(20, 10, 100, 24);
        QAbstractScrollArea* list = nullptr;
        if (c.plainScrollArea) {
            auto* area = new QScrollArea(screen.screen);
            area->setFocusPolicy(Qt::NoFocus);
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setWidget(rows);
            list = area;
        } else {
            auto* content = new ui::ContentScrollView(screen.screen);
            content->setWidget(rows);
            list = content;
        }
        list->setObjectName("remarkList");
        list->setGeometry(0, 400, 375, 200);
        list->show();
        // A label of the screen itself, outside the list.
        auto* screenLabel = new ui::Label("说明", screen.screen);
        screenLabel->setGeometry(20, 700, 100, 24);
        screenLabel->show();
        c.introduce(screen, *list);
        Driver driver;
        ASSERT_TRUE(driver.type(screen.field, "备注"));
        for (QWidget* tapped : {static_cast<QWidget*>(label), static_cast<QWidget*>(screenLabel)}) {
            ::testing::TestPartResultArray failures;
            {
                ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
                EXPECT_TRUE(driver.tap(tapped));
            }
            EXPECT_NE(QApplication::focusWidget(), screen.field) << "the tap ends the editing";
            if (!c.named) {
                EXPECT_EQ(failures.size(), 0);
                continue;
            }
            ASSERT_EQ(failures.size(), 1);
            EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr(c.named));
        }
    }
}

namespace {

// Thirty rows of 44 points in a list on the sound screen, from 400 points down to the window's
// lower edge (812).
struct LongListScreen {
    struct Rows : ui::TableViewDataSource {
        int numberOfRows(ui::TableView&, int) override { return 30; }
        ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath&) override {
            return table.dequeueReusableCell("Row");
        }
    };

    LongListScreen() : list(new ui::TableView(ui::TableView::Style::Plain, sound.screen)) {
        list->setObjectName("longList");
        list->registerCell("Row", [] { return new ui::TableViewCell; });
        list->setDataSource(&rows);
        list->setGeometry(0, 400, 375, 412);
        list->show();
        list->reloadData();
    }

    SoundScreen sound;
    Rows rows;
    ui::TableView* list;
};

} // namespace

// A list reaching below the window's edge never shows its last rows, however far a finger scrolls
// it; ending at the window's edge, it brings them up.
TEST(DriverChecks, AListThatRunsPastTheWindowLeavesItsLastRowOutOfReach) {
    LongListScreen screen;
    Driver driver;
    EXPECT_TRUE(driver.everyPartScrollsIntoView());

    screen.list->setGeometry(0, 400, 375, 600);
    const AssertionResult result = driver.everyPartScrollsIntoView();
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("the last row of ui::TableView \"longList\""));
}

// A row under a button floating at the foot of its list is within reach while the list can scroll it
// clear of the button; at the list's end, a row left under the button is not.
TEST(DriverChecks, ARowUnderAFloatingButtonIsInReachWhileItsListCanScrollItClear) {
    LongListScreen screen;
    auto* floating = new ui::Button(screen.list->viewport());
    floating->setObjectName("floatingButton");
    floating->setTitle("计算");
    floating->setGeometry(0, 362, 375, 50);
    floating->show();
    floating->raise();
    Driver driver;
    EXPECT_TRUE(driver.everyControlReachable());

    screen.list->setContentOffset({0, screen.list->maxOffset()});
    const AssertionResult result = driver.everyControlReachable();
    EXPECT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("is covered by ui::Button \"floatingButton\""));
}
