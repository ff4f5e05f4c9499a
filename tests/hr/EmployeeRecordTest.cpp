#include "support/ModuleScreenFixture.h"

#include "hr/BasicInfoCell.h"
#include "hr/ContactInfoCell.h"
#include "hr/EmployeeTableViewController.h"
#include "hr/FamilyInfoCell.h"
#include "hr/PickerToolbar.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/FocusMark.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/LockOverlay.h"
#include "ui/PickerWheel.h"
#include "ui/RunLoop.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using test::Driver;

namespace {

QJsonObject section(const QString& title, const QJsonArray& items) {
    return {{"title", title}, {"data", ""}, {"subproject", items}};
}

QJsonObject member(const QString& famsa, const QString& fanam, const QString& favor, const QString& gender) {
    return {
        {"famsa", famsa}, {"fanam", fanam}, {"favor", favor}, {"gender", gender}, {"fgbdt", "1990/02/18"}};
}

QJsonObject record() {
    return {
        {"code", 1},
        {"msg", "ok"},
        {"details", QJsonArray{section(QStringLiteral("个人基本信息"),
                                       {QJsonObject{{"sname", "张伟"}, {"zfamst", "初婚"}}}),
                               section(QStringLiteral("身份信息"), {QJsonObject{{"icnum", "3201"}}}),
                               section(QStringLiteral("通讯信息"), {QJsonObject{{"city", "南京"},
                                                                                {"locat", "上海"},
                                                                                {"telephone", "13800138001"},
                                                                                {"email", "zw@example.com"},
                                                                                {"zecontact", "李梅 配偶"}}}),
                               section(QStringLiteral("家庭成员/社会关系"),
                                       {member("配偶", "李", "梅", "女"), member("子", "张", "宇", "男")}),
                               section(QStringLiteral("教育信息"), {QJsonObject{{"insti", "南京理工大学"}}}),
                               section(QStringLiteral("其他"), {QJsonObject{}})}}};
}

} // namespace

class EmployeeRecordTest : public test::ModuleScreenFixture {
protected:
    void SetUp() override {
        test::ModuleScreenFixture::SetUp();
        reply("/noteszzygzl/GET_PERSONAL_BASIC", record());
        screen = show(new EmployeeTableViewController);
        waitForReplies(1);
        ASSERT_TRUE(screen->employeeData());
    }
    ui::TableViewCell* cell(int section, int row) {
        screen->tableView()->scrollToRow({section, row}, ui::TableView::ScrollPosition::Top);
        screen->tableView()->layoutIfNeeded();
        return screen->tableView()->cellForRow({section, row});
    }
    void toggle() {
        screen->editButton()->trigger();
        Driver::advance(EmployeeTableViewController::stepDelay + 0.1);
    }
    ui::Alert* dialog() const { return screen->familyDialog(); }
    // The focused control: its row and class in the record (a row's cell may change as the record
    // scrolls), or the title of a button outside it.
    QString focusedStop() const {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return QStringLiteral("nothing");
        for (QWidget* w = focused; w; w = w->parentWidget())
            if (auto* rowCell = qobject_cast<ui::TableViewCell*>(w))
                if (auto path = screen->tableView()->indexPathForCell(rowCell))
                    return QStringLiteral("%1.%2 %3")
                        .arg(path->section)
                        .arg(path->row)
                        .arg(QString::fromLatin1(focused->metaObject()->className()));
        if (auto* button = qobject_cast<ui::Button*>(focused))
            return button->title();
        return QString::fromLatin1(focused->metaObject()->className());
    }

    EmployeeTableViewController* screen = nullptr;
};

TEST_F(EmployeeRecordTest, SectionsShowTheirCellsWithAlternatingBackgrounds) {
    EXPECT_EQ(screen->title(), QStringLiteral("SAP员工资料"));
    EXPECT_EQ(server.lastRequest(api("/noteszzygzl/GET_PERSONAL_BASIC"))->param("empno"), "A10023");
    EXPECT_EQ(screen->editButton()->title(), QStringLiteral("编辑"));
    ASSERT_EQ(screen->tableView()->numberOfSections(), 6);
    driver.screenshot(QStringLiteral("hr-employee-record"));

    auto* spouse = qobject_cast<FamilyInfoCell*>(cell(3, 0));
    auto* child = qobject_cast<FamilyInfoCell*>(cell(3, 1));
    ASSERT_TRUE(spouse && child);
    EXPECT_EQ(spouse->relationshipLabelTextField->text(), QStringLiteral("配偶"));
    EXPECT_EQ(spouse->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(child->backgroundColor(), QColor(255, 254, 240));
    EXPECT_STREQ(cell(5, 0)->metaObject()->className(), "EmployeeInfoCell");
    auto* add = screen->viewForHeader(*screen->tableView(), 3)
                    ->findChild<ui::Button*>(QStringLiteral("addFamilyMember"));
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isHidden());
    cell(0, 0);
    EXPECT_TRUE(screen->tableView()
                    ->headerView(0)
                    ->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))
                    ->isHidden());

    // A child's row opens no dialog.
    ASSERT_TRUE(driver.tap(cell(3, 1)));
    Driver::settle();
    EXPECT_EQ(dialog(), nullptr);
}

// In edit mode the bar's "保存", whose title fills its width, shows the keyboard focus along its
// edge and keeps every pixel of its title.
TEST_F(EmployeeRecordTest, TheSaveButtonReadsWholeWithItsFocusMark) {
    toggle();
    auto* save = driver.find<ui::Button>(QStringLiteral("保存"));
    ASSERT_NE(save, nullptr);
    Driver::activate(save->window());
    save->setFocus(Qt::BacktabFocusReason);
    Driver::settle();
    EXPECT_TRUE(ui::FocusMark::isShown(save));
    EXPECT_FALSE(driver.noFocusMarkShown());
    driver.screenshot(QStringLiteral("hr-employee-record-save-focused"));
    EXPECT_TRUE(driver.everyFocusMarkClearOfContent());
    EXPECT_TRUE(driver.everyFocusMarkShown());
}

// A tap on 编辑 leaves the focus, with no mark, on the button it becomes, 保存: the next Tab goes on
// from it, round to the first field of the record, not onto 保存, and the Space after it saves
// nothing.
TEST_F(EmployeeRecordTest, TabAfterATapOnEditGoesOnFromTheButton) {
    Driver::activate(window.get());
    ASSERT_TRUE(driver.tap(driver.find<ui::Button>(QStringLiteral("编辑"))));
    Driver::advance(EmployeeTableViewController::stepDelay + 0.1);
    ASSERT_TRUE(screen->isEditable());
    auto* save = driver.find<ui::Button>(QStringLiteral("保存"));
    EXPECT_EQ(QApplication::focusWidget(), save);
    EXPECT_FALSE(ui::FocusMark::isShown(save));

    const int requests = server.requestCount();
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(focusedStop(), QStringLiteral("0.0 ui::TextField"));
    driver.press(Qt::Key_Space);
    driver.press(Qt::Key_Escape);
    Driver::advance(EmployeeTableViewController::stepDelay + 0.1);
    EXPECT_TRUE(screen->isEditable());
    EXPECT_EQ(server.requestCount(), requests);
}

TEST_F(EmployeeRecordTest, EditChecksTheEmailFirstThenSavesTheSixValuesAndReloads) {
    toggle();
    EXPECT_TRUE(screen->isEditable());
    EXPECT_EQ(screen->editButton()->title(), QStringLiteral("保存"));

    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
    basic->maritalStatusPicker->userSelectRow(3);
    ASSERT_TRUE(driver.tap(basic->toolbar->doneButton()));
    EXPECT_EQ(basic->maritalStatusTextField->text(), QStringLiteral("离异"));

    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    contact->emailTextView->setText(QStringLiteral("not-an-address"));
    contact->emailTextView->didChange();
    toggle();
    ASSERT_NE(ui::Alert::current(), nullptr);
    EXPECT_EQ(ui::Alert::current()->title(), QStringLiteral("提示"));
    EXPECT_EQ(alertMessage(), QStringLiteral("你输入的不是邮箱格式，请重新输入"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::settle();
    EXPECT_EQ(server.requestCount(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION")), 0);
    EXPECT_TRUE(screen->isEditable());

    contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    contact->emailTextView->setText(QStringLiteral("zw@example.cn"));
    contact->emailTextView->didChange();
    server.replyOnce(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"),
                     test::FakeReply::json(QJsonObject{{"code", 1}}).held());
    toggle();
    ASSERT_TRUE(server.waitForHeld(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION")));
    EXPECT_TRUE(screen->lockScreenView()->isLocked());
    server.release(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"));
    waitForReplies(2);
    EXPECT_FALSE(screen->lockScreenView()->isLocked());
    const QJsonObject body =
        server.lastRequest(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"))->jsonObject();
    const std::pair<const char*, QString> expected[] = {{"pernr", "A10023"},
                                                        {"zfamst", QStringLiteral("离异")},
                                                        {"city", QStringLiteral("南京")},
                                                        {"locat", QStringLiteral("上海")},
                                                        {"telephone", "13800138001"},
                                                        {"email", "zw@example.cn"},
                                                        {"zecontact", QStringLiteral("李梅 配偶")},
                                                        {"token", "tok-1"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(body.value(QLatin1String(key)).toString(), value) << key;

    // No "msg": an alert with only its button; the record reloads after it.
    ASSERT_NE(ui::Alert::current(), nullptr);
    EXPECT_EQ(ui::Alert::current()->title(), QString());
    EXPECT_EQ(alertMessage(), QString());
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    waitForReplies(3);
    EXPECT_EQ(screen->editButton()->title(), QStringLiteral("编辑"));
    EXPECT_FALSE(screen->isEditable());
    // The reloaded row shows what the server holds, not the earlier edit.
    contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->emailTextView->text(), "zw@example.com");
    EXPECT_FALSE(contact->emailTextView->isEditable());
}

// Edits not yet saved outlive a reload of the record for a family member added: the fields still
// show them, edit mode stays on and 保存 sends them. A turned wheel left by 取消 is such an edit too.
// Only a successful save clears them, so the rows then show what the server holds.
TEST_F(EmployeeRecordTest, AMemberAddedKeepsTheUnsavedEditsThatSaveThenSends) {
    toggle();
    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    ASSERT_TRUE(driver.type(contact->addressTextView, QStringLiteral("路")));
    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
    driver.press(Qt::Key_Down);
    ASSERT_TRUE(driver.tap(basic->toolbar->cancelButton()));
    ASSERT_EQ(basic->maritalStatusTextField->text(), QStringLiteral("再婚"));

    cell(3, 0);
    ASSERT_TRUE(driver.tap(
        screen->tableView()->headerView(3)->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
    ASSERT_NE(dialog(), nullptr);
    driver.press(Qt::Key_Return); // the relationship wheel's first option
    driver.press(Qt::Key_Tab);
    driver.typeKeys(QStringLiteral("王"));
    driver.press(Qt::Key_Tab);
    driver.typeKeys(QStringLiteral("芳"));
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Space);
    driver.press(Qt::Key_Return); // the gender wheel's first option
    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 1}, {"msg", QStringLiteral("家庭成员新增成功")}});
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    waitForReplies(2);
    ASSERT_EQ(alertMessage(), QStringLiteral("家庭成员新增成功"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    waitForReplies(3);
    EXPECT_EQ(server.requestCount(api("/noteszzygzl/GET_PERSONAL_BASIC")), 2);

    EXPECT_TRUE(screen->isEditable());
    contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    EXPECT_EQ(contact->addressTextView->text(), QStringLiteral("上海路"));
    basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    EXPECT_EQ(basic->maritalStatusTextField->text(), QStringLiteral("再婚"));

    reply("/noteszzygzl/FAMST_COMMUNICATION_OPERATION", {{"code", 1}, {"msg", QStringLiteral("保存成功")}});
    toggle();
    waitForReplies(4);
    const QJsonObject body =
        server.lastRequest(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"))->jsonObject();
    EXPECT_EQ(body.value("locat").toString(), QStringLiteral("上海路"));
    EXPECT_EQ(body.value("zfamst").toString(), QStringLiteral("再婚"));
    EXPECT_EQ(body.value("city").toString(), QStringLiteral("南京"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    waitForReplies(5);
    EXPECT_FALSE(screen->isEditable());
    EXPECT_EQ(qobject_cast<ContactInfoCell*>(cell(2, 0))->addressTextView->text(), QStringLiteral("上海"));
    EXPECT_EQ(qobject_cast<BasicInfoCell*>(cell(0, 0))->maritalStatusTextField->text(),
              QStringLiteral("初婚"));
}

// The marital wheel opens at the status shown, so Done without a turn keeps it and saves it; a status
// that is none of the options opens it at 未婚. Keys and a paste never reach the field.
TEST_F(EmployeeRecordTest, DoneOnAnUnturnedMaritalWheelKeepsTheStatusShown) {
    const std::pair<QString, QString> cases[] = {{QStringLiteral("初婚"), QStringLiteral("初婚")},
                                                 {QStringLiteral("分居"), QStringLiteral("未婚")}};
    int replies = 1;
    for (const auto& [shown, done] : cases) {
        QJsonObject loaded = record();
        QJsonArray details = loaded.value("details").toArray();
        details[0] =
            section(QStringLiteral("个人基本信息"), {QJsonObject{{"sname", "张伟"}, {"zfamst", shown}}});
        loaded.insert("details", details);
        reply("/noteszzygzl/GET_PERSONAL_BASIC", loaded);
        screen->loadEmployeeData();
        waitForReplies(++replies);
        toggle();
        auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
        ASSERT_NE(basic, nullptr);
        ASSERT_EQ(basic->maritalStatusTextField->text(), shown);
        ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
        ASSERT_TRUE(basic->maritalStatusPicker->isVisible());
        driver.typeKeys(QStringLiteral("离异x\b\b\b"));
        driver.paste(QStringLiteral("再婚"));
        EXPECT_EQ(basic->maritalStatusTextField->text(), shown);
        EXPECT_EQ(basic->maritalStatusPicker->selectedValue(), done);
        ASSERT_TRUE(driver.tap(basic->toolbar->doneButton()));
        EXPECT_EQ(basic->maritalStatusTextField->text(), done);

        reply("/noteszzygzl/FAMST_COMMUNICATION_OPERATION",
              {{"code", 1}, {"msg", QStringLiteral("保存成功")}});
        toggle();
        waitForReplies(++replies);
        const QJsonObject body =
            server.lastRequest(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION"))->jsonObject();
        EXPECT_EQ(body.value("zfamst").toString(), done) << shown.toStdString();
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        waitForReplies(++replies);
    }
}

// By keyboard alone: in edit mode Tab reaches the marital status, which shows its mark and opens
// its wheel only on Space, keeping the focus once Return closes it; a member's row takes the focus
// and Return or Space opens its dialog, as a tap does; a son's row, which opens nothing, takes no
// focus.
TEST_F(EmployeeRecordTest, TheMaritalWheelAndTheMembersAreReachedByKeyboard) {
    Driver::activate(window.get());
    toggle();
    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tabTo(basic->maritalStatusTextField));
    EXPECT_FALSE(basic->maritalStatusPicker->isVisible());
    EXPECT_TRUE(ui::FocusMark::isShown(basic->maritalStatusTextField));
    driver.press(Qt::Key_Space);
    EXPECT_TRUE(basic->maritalStatusPicker->isVisible());
    driver.press(Qt::Key_Return);
    EXPECT_FALSE(basic->maritalStatusPicker->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), basic->maritalStatusTextField);

    ui::TableViewCell* spouse = cell(3, 0);
    for (const bool backwards : {false, true}) {
        if (backwards)
            driver.press(Qt::Key_Tab);
        ASSERT_TRUE(driver.tabTo(spouse, backwards));
        driver.press(backwards ? Qt::Key_Space : Qt::Key_Return);
        Driver::settle();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_TRUE(dialog()->isShowing());
        EXPECT_EQ(dialog()->textFields().value(0)->text(), QStringLiteral("配偶"));
        dialog()->dismiss();
        Driver::advance(0.5);
    }
    // The second member's row is no stop: Tab round the whole window never lands in it.
    for (int step = 0; step < 40; ++step) {
        driver.press(Qt::Key_Tab);
        EXPECT_NE(focusedStop().section(QLatin1Char(' '), 0, 0), QStringLiteral("3.1"));
    }
}

// At the smallest window the rows scroll away as Tab goes down the record; Tab from "保存" comes
// round to the first field again, and Shift+Tab goes back through the same stops, each shown.
TEST_F(EmployeeRecordTest, TabGoesRoundTheWholeRecordBothWaysAtTheSmallestWindow) {
    window->resize(320, 568);
    Driver::activate(window.get());
    toggle();
    auto* save = driver.find<ui::Button>(QStringLiteral("保存"));
    ASSERT_NE(save, nullptr);
    const QString first =
        QStringLiteral("0.0 ") + QString::fromLatin1(ui::TextField::staticMetaObject.className());
    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tabTo(basic->maritalStatusTextField));

    const auto walk = [&](bool backwards, const QString& until) {
        QStringList stops;
        for (int step = 0; step < 40 && (stops.isEmpty() || stops.last() != until); ++step) {
            driver.press(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            EXPECT_TRUE(Driver::reachable(QApplication::focusWidget())) << focusedStop().toStdString();
            stops.append(focusedStop());
            EXPECT_FALSE(basic->maritalStatusPicker->isVisible()) << "Tab opens no wheel";
        }
        return stops;
    };
    const QString saveStop = QStringLiteral("保存");
    QStringList down = walk(false, saveStop);
    ASSERT_EQ(down.value(down.size() - 1), saveStop);
    EXPECT_TRUE(down.contains(QStringLiteral("3.0 FamilyInfoCell")))
        << down.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(walk(false, first), QStringList{first});

    QStringList up = walk(true, first);
    std::reverse(up.begin(), up.end());
    down.prepend(first);
    EXPECT_EQ(up, down);
}

// At the smallest window, a tap on the row 证件号码 while 个人邮箱 is edited ends that editing and leaves
// the record where it is: the next Tab goes on from 个人邮箱 to 紧急联络人, not back at the top to the
// marital status and its wheel.
TEST_F(EmployeeRecordTest, ATapOnALabelRowLeavesTabGoingOnFromTheFieldAtTheSmallestWindow) {
    window->resize(320, 568);
    Driver::activate(window.get());
    toggle();
    ASSERT_NE(cell(1, 0), nullptr);
    auto* basic = qobject_cast<BasicInfoCell*>(screen->tableView()->cellForRow({0, 0}));
    auto* contact = qobject_cast<ContactInfoCell*>(screen->tableView()->cellForRow({2, 0}));
    ASSERT_NE(contact, nullptr);
    ASSERT_TRUE(driver.tap(contact->phoneTextView));
    driver.press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), contact->emailTextView);

    QWidget* idLabel = driver.find(QStringLiteral("证件号码"));
    ASSERT_NE(idLabel, nullptr);
    const double offset = screen->tableView()->contentOffset().y();
    ASSERT_TRUE(driver.tap(idLabel));
    EXPECT_FALSE(contact->emailTextView->isEditing());
    EXPECT_EQ(screen->tableView()->contentOffset().y(), offset);
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), contact->sosnameTextView) << focusedStop().toStdString();
    EXPECT_GE(screen->tableView()->contentOffset().y(), offset) << "the record stays clear of its top";
    EXPECT_FALSE(basic && basic->maritalStatusPicker->isVisible());
}

// At the smallest window the marital wheel leaves its field in view above it, whether a key or a tap
// opened it; once the wheel is gone the record takes back its room.
TEST_F(EmployeeRecordTest, TheMaritalFieldStaysAboveItsWheelAtTheSmallestWindow) {
    window->resize(320, 568);
    ASSERT_EQ(window->size(), QSize(320, 568));
    Driver::activate(window.get());
    toggle();
    ui::TableView* table = screen->tableView();
    const double inset = table->contentInset().bottom();
    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ui::TextField* field = basic->maritalStatusTextField;
    const auto aboveTheWheel = [&]() -> ::testing::AssertionResult {
        if (!basic->maritalStatusPicker->isVisible())
            return ::testing::AssertionFailure() << "no wheel";
        const int bottom = field->mapTo(window.get(), QPoint(0, field->height())).y();
        if (bottom > ui::Keyboard::instance()->frame().top())
            return ::testing::AssertionFailure()
                   << "the field ends at " << bottom << ", below the wheel's top "
                   << ui::Keyboard::instance()->frame().top();
        return Driver::reachable(field);
    };
    // The first field of the record is the first Tab's; Down opens its wheel.
    ASSERT_TRUE(driver.tabTo(field));
    driver.press(Qt::Key_Down);
    EXPECT_TRUE(aboveTheWheel()) << "reached by Tab";
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(basic->maritalStatusPicker->isVisible());
    EXPECT_EQ(table->contentInset().bottom(), inset);

    table->setContentOffset({0, table->minOffset()});
    ASSERT_TRUE(driver.tap(field));
    EXPECT_TRUE(aboveTheWheel()) << "tapped";
    driver.screenshot(QStringLiteral("hr-marital-wheel-smallest-window"));
    ASSERT_TRUE(driver.tap(basic->toolbar->doneButton()));
    EXPECT_EQ(table->contentInset().bottom(), inset);
}

// The wheel scrolls the record to keep its field above it; 取消 gives the record back as the person
// left it: the 姓名 row whole below the section's header, and no room left at the foot for a wheel
// that has gone.
TEST_F(EmployeeRecordTest, CancelOnTheMaritalWheelPutsTheRecordBackAtTheSmallestWindow) {
    window->resize(320, 568);
    ASSERT_EQ(window->size(), QSize(320, 568));
    toggle();
    ui::TableView* table = screen->tableView();
    const double inset = table->contentInset().bottom();
    const QPointF left = table->contentOffset();
    auto* basic = qobject_cast<BasicInfoCell*>(table->cellForRow({0, 0}));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(Driver::shownWhole(basic->nameTextField));

    ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
    ASSERT_TRUE(basic->maritalStatusPicker->isVisible());
    ASSERT_NE(table->contentOffset(), left) << "the wheel needs the record scrolled at this size";
    EXPECT_GT(table->contentInset().bottom(), inset);
    ASSERT_TRUE(driver.tap(basic->toolbar->cancelButton()));
    Driver::advance(0.5);
    ASSERT_FALSE(basic->maritalStatusPicker->isVisible());

    EXPECT_EQ(table->contentInset().bottom(), inset) << "the inset the wheel added stays";
    EXPECT_EQ(table->contentOffset(), left);
    const QWidget* header = table->headerView(0);
    ASSERT_NE(header, nullptr);
    const int nameTop = basic->nameTextField->mapTo(table->viewport(), QPoint(0, 0)).y();
    EXPECT_GE(nameTop, header->geometry().bottom() + 1) << "姓名 lies under the header";
    EXPECT_TRUE(Driver::shownWhole(basic->nameTextField));
    driver.screenshot(QStringLiteral("hr-record-after-cancel-on-the-marital-wheel"));
}

// At the smallest window the wheel that a press on 婚姻状况 opens scrolls the record up under the
// finger before it lifts; a click low on the field is still a tap on the field, and the wheel stays.
TEST_F(EmployeeRecordTest, AClickLowOnTheMaritalFieldKeepsItsWheelUpAtTheSmallestWindow) {
    window->resize(320, 568);
    toggle();
    ui::TableView* table = screen->tableView();
    const double left = table->contentOffset().y();
    auto* basic = qobject_cast<BasicInfoCell*>(table->cellForRow({0, 0}));
    ASSERT_NE(basic, nullptr);
    ui::TextField* field = basic->maritalStatusTextField;
    ASSERT_TRUE(Driver::shownWhole(field));

    ASSERT_TRUE(driver.tapAt(field, QPoint(field->width() / 2, field->height() - 3)));
    Driver::advance(0.5);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(basic->maritalStatusPicker->isVisible());
    EXPECT_GT(table->contentOffset().y(), left) << "the wheel scrolls the record up under the finger";
    EXPECT_TRUE(driver.noFocusMarkShown());
}

// The wheel scrolls the record up to clear it; a record the person then moves with the mouse wheel
// stays where they put it once the wheel closes, and the room the wheel took goes.
TEST_F(EmployeeRecordTest, TheRecordMovedWhileTheMaritalWheelIsUpStaysWhereThePersonPutIt) {
    window->resize(320, 568);
    toggle();
    ui::TableView* table = screen->tableView();
    const double inset = table->contentInset().bottom();
    const double left = table->contentOffset().y();
    auto* basic = qobject_cast<BasicInfoCell*>(table->cellForRow({0, 0}));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
    ASSERT_TRUE(basic->maritalStatusPicker->isVisible());
    const double scrolled = table->contentOffset().y();
    ASSERT_GT(scrolled, left) << "the wheel needs the record scrolled at this size";

    ASSERT_TRUE(driver.turnWheel(table->headerView(0), 2));
    const double moved = table->contentOffset().y();
    ASSERT_GT(moved, scrolled);
    ASSERT_TRUE(basic->maritalStatusPicker->isVisible());
    ASSERT_TRUE(driver.tap(basic->toolbar->doneButton()));
    Driver::advance(0.5);
    ASSERT_FALSE(basic->maritalStatusPicker->isVisible());

    EXPECT_EQ(table->contentInset().bottom(), inset);
    EXPECT_EQ(table->contentOffset().y(), std::min(moved, table->maxOffset()));
}

TEST_F(EmployeeRecordTest, ATapBesideTheFieldsClosesTheWheelAndTheKeyboard) {
    toggle();
    auto* basic = qobject_cast<BasicInfoCell*>(cell(0, 0));
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(driver.tap(basic->maritalStatusTextField));
    Driver::settle();
    ASSERT_TRUE(basic->maritalStatusTextField->isEditing());
    ASSERT_TRUE(basic->maritalStatusPicker->isVisible());
    // A tap on a row, which the table takes for itself.
    ASSERT_TRUE(driver.tap(basic));
    Driver::advance(0.5);
    EXPECT_FALSE(basic->maritalStatusTextField->isEditing());
    EXPECT_FALSE(basic->maritalStatusPicker->isVisible());

    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    ASSERT_TRUE(driver.type(contact->addressTextView, QStringLiteral("路")));
    ASSERT_TRUE(contact->addressTextView->isEditing());
    ASSERT_TRUE(driver.tap(screen->tableView()->headerView(2)));
    Driver::advance(0.5);
    EXPECT_FALSE(contact->addressTextView->isEditing());
    EXPECT_EQ(contact->addressTextView->text(), QStringLiteral("上海路"));
}

// As on a phone, a finger dragged from a text view that is not being edited moves the record and
// selects nothing; a tap on it starts its editing.
TEST_F(EmployeeRecordTest, InEditModeADragFromAFieldScrollsTheRecordAndATapEditsIt) {
    toggle();
    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    ui::TableView* table = screen->tableView();
    const double before = table->contentOffset().y();
    ASSERT_TRUE(driver.drag(contact->phoneTextView, {0, -80}));
    Driver::advance(0.5);
    EXPECT_GT(table->contentOffset().y(), before + 60);
    EXPECT_FALSE(contact->phoneTextView->isEditing());
    EXPECT_FALSE(contact->phoneTextView->textCursor().hasSelection());
    EXPECT_FALSE(table->isDragging());

    ASSERT_TRUE(driver.drag(contact->phoneTextView, {}));
    EXPECT_TRUE(contact->phoneTextView->isEditing());
    EXPECT_EQ(contact->phoneTextView->text(), QStringLiteral("13800138001"));
}

// Tab from 现住地址 at the foot of the list into 手机号码 below it brings 手机号码 into view, so what is
// typed next is seen where it goes.
TEST_F(EmployeeRecordTest, TabIntoAFieldBelowTheVisiblePartScrollsItIntoView) {
    toggle();
    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    ui::TableView* table = screen->tableView();
    const auto bottomIn = [table](QWidget* view) {
        return view->mapTo(table->viewport(), QPoint(0, view->height())).y();
    };
    const double visibleBottom = table->viewport()->height() - table->adjustedContentInset().bottom();
    table->setContentOffset(
        {0, table->contentOffset().y() + bottomIn(contact->addressTextView) - visibleBottom});
    ASSERT_TRUE(Driver::shownWhole(contact->addressTextView));
    ASSERT_FALSE(Driver::shownWhole(contact->phoneTextView));

    ASSERT_TRUE(driver.type(contact->addressTextView, QString()));
    driver.press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), contact->phoneTextView);
    EXPECT_TRUE(Driver::shownWhole(contact->phoneTextView));
    driver.typeKeys(QStringLiteral("x"));
    EXPECT_EQ(contact->phoneTextView->text(), QStringLiteral("13800138001x"));
    driver.screenshot(QStringLiteral("hr-tab-into-phone"));
}

TEST_F(EmployeeRecordTest, SaveChecksRunInOrderOnTheValuesShown) {
    toggle();
    auto* contact = qobject_cast<ContactInfoCell*>(cell(2, 0));
    ASSERT_NE(contact, nullptr);
    const std::pair<ui::TextView*, QString> cases[] = {
        {contact->cityTextView, QStringLiteral("户口地址不能为空")},
        {contact->addressTextView, QStringLiteral("现住地址不能为空")},
        {contact->phoneTextView, QStringLiteral("手机号码不能为空")},
        {contact->sosnameTextView, QStringLiteral("紧急联络人不能为空")},
    };
    for (const auto& [view, message] : cases) {
        const QString kept = view->text();
        view->setText(QString());
        view->didChange();
        toggle();
        EXPECT_EQ(alertMessage(), message);
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        Driver::settle();
        EXPECT_TRUE(view->isEditing()) << message.toStdString();
        view->resignFirstResponder(true);
        view->setText(kept);
        view->didChange();
    }
    EXPECT_TRUE(contact->sosnamePlaceholderLabel->isHidden());
    EXPECT_EQ(server.requestCount(api("/noteszzygzl/FAMST_COMMUNICATION_OPERATION")), 0);

    reply("/noteszzygzl/FAMST_COMMUNICATION_OPERATION", {{"code", 4}, {"msg", QStringLiteral("SAP忙")}});
    toggle();
    waitForReplies(2);
    EXPECT_EQ(alertMessage(), QStringLiteral("SAP忙"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    EXPECT_EQ(screen->editButton()->title(), QStringLiteral("保存"));
}

TEST_F(EmployeeRecordTest, NewFamilyMemberNeedsFourFieldsAndSendsEmptyOldValues) {
    // "新增" sits 16 points from the family header's right edge, centred, with a finger's room; the
    // title stays centred in the header.
    cell(3, 0);
    QWidget* header = screen->tableView()->headerView(3);
    ASSERT_NE(header, nullptr);
    auto* add = header->findChild<ui::Button*>(QStringLiteral("addFamilyMember"));
    EXPECT_GE(add->width(), 30);
    EXPECT_GE(add->height(), 30);
    EXPECT_EQ(header->width() - add->geometry().right() - 1, 16);
    EXPECT_EQ(QRectF(add->geometry()).center().y(), QRectF(header->rect()).center().y());
    const QWidget* title = header->findChild<ui::Label*>(QStringLiteral("sectionTitle"));
    EXPECT_EQ(title->width(), header->width());
    EXPECT_EQ(QRectF(title->geometry()).center(), QRectF(header->rect()).center());
    EXPECT_EQ(header->childAt(add->geometry().topLeft()), add); // over the title
    driver.screenshot(QStringLiteral("hr-family-header"));
    ASSERT_TRUE(driver.tap(add));
    Driver::settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title(), QStringLiteral("新增家庭成员/社会关系"));
    QList<ui::TextField*> fields = dialog()->textFields();
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[1]->placeholder(), QStringLiteral("姓        氏"));
    EXPECT_EQ(fields[3]->placeholder(), QStringLiteral("性       别"));
    driver.screenshot(QStringLiteral("hr-family-dialog"));

    fields[1]->setText(QStringLiteral("王"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    Driver::settle();
    EXPECT_EQ(ui::Alert::current()->title(), QStringLiteral("错误"));
    EXPECT_EQ(alertMessage(), QStringLiteral("家庭成员关系、姓氏、名字和性别不能为空。"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::settle();
    ASSERT_EQ(ui::Alert::current(), dialog());
    EXPECT_EQ(fields[1]->text(), QStringLiteral("王"));

    // Done on an unturned wheel takes its first option; on the date wheel, today.
    for (int index : {0, 3, 4, 7}) {
        ASSERT_TRUE(driver.tap(fields[index])) << index;
        ASSERT_TRUE(
            driver.tap(qobject_cast<PickerToolbar*>(fields[index]->inputAccessoryView())->doneButton()))
            << index;
    }
    EXPECT_EQ(fields[0]->text(), QStringLiteral("配偶"));
    EXPECT_EQ(fields[3]->text(), QStringLiteral("男"));
    EXPECT_EQ(fields[4]->text(), "2026/03/16");
    EXPECT_EQ(fields[7]->text(), QStringLiteral("存"));
    // Turning a wheel writes at once; "取消" keeps it.
    ASSERT_TRUE(driver.tap(fields[3]));
    qobject_cast<ui::PickerWheel*>(fields[3]->inputView())->userSelectRow(1);
    ASSERT_TRUE(driver.tap(qobject_cast<PickerToolbar*>(fields[3]->inputAccessoryView())->cancelButton()));
    EXPECT_EQ(fields[3]->text(), QStringLiteral("女"));

    fields[2]->setText(QStringLiteral("芳"));
    reply("/noteszzygzl/RELATIONS_OPERATION",
          {{"code", 1}, {"msg", QStringLiteral("新增成功")}, {"zalive", "存"}});
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    waitForReplies(2);
    const QJsonObject body = server.lastRequest(api("/noteszzygzl/RELATIONS_OPERATION"))->jsonObject();
    const std::pair<const char*, QString> expected[] = {{"pernr", "A10023"},
                                                        {"famsa", QStringLiteral("配偶")},
                                                        {"fanam", QStringLiteral("王")},
                                                        {"favor", QStringLiteral("芳")},
                                                        {"gender", QStringLiteral("女")},
                                                        {"fgbdt", "2026/03/16"},
                                                        {"ztitle", ""},
                                                        {"zsevorg", ""},
                                                        {"zalive", QStringLiteral("存")},
                                                        {"znotes", ""},
                                                        {"oldfamsa", ""},
                                                        {"oldfanam", ""},
                                                        {"oldfavor", ""},
                                                        {"oldgender", ""}};
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(body.contains(QLatin1String(key))) << key;
        EXPECT_EQ(body.value(QLatin1String(key)).toString(), value) << key;
    }
    EXPECT_EQ(alertMessage(), QStringLiteral("新增成功"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    waitForReplies(3);
    EXPECT_EQ(server.requestCount(api("/noteszzygzl/GET_PERSONAL_BASIC")), 2);
}

TEST_F(EmployeeRecordTest, ChangingAMemberSendsItsOldValuesAndKeepsItsRelationship) {
    ASSERT_TRUE(driver.tap(cell(3, 0)));
    Driver::settle();
    ASSERT_NE(dialog(), nullptr);
    QList<ui::TextField*> fields = dialog()->textFields();
    EXPECT_EQ(fields[0]->text(), QStringLiteral("配偶"));
    // The relationship cannot be changed: the dialog opens on the surname, and neither a tap nor
    // Tab nor Shift+Tab reaches the relationship or opens its wheel.
    EXPECT_EQ(fields[0]->window()->focusWidget(), fields[1]);
    EXPECT_FALSE(fields[0]->isEditing());
    EXPECT_FALSE(fields[0]->inputView()->isVisible());
    EXPECT_FALSE(driver.type(fields[0], QStringLiteral("xyz")));
    ASSERT_TRUE(driver.type(fields[1], QString()));
    EXPECT_FALSE(driver.tabTo(fields[0], true));
    EXPECT_FALSE(driver.tabTo(fields[0]));
    EXPECT_EQ(fields[0]->text(), QStringLiteral("配偶"));
    EXPECT_EQ(fields[4]->text(), "1990/02/18");
    ASSERT_TRUE(driver.tap(fields[3]));
    ASSERT_TRUE(driver.tap(qobject_cast<PickerToolbar*>(fields[3]->inputAccessoryView())->doneButton()));
    EXPECT_EQ(fields[3]->text(), QStringLiteral("女")); // the wheel starts at the member's value
    fields[1]->setText(QStringLiteral("刘"));

    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 0}, {"msg", QStringLiteral("未找到")}});
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    waitForReplies(2);
    const QJsonObject body = server.lastRequest(api("/noteszzygzl/RELATIONS_OPERATION"))->jsonObject();
    EXPECT_EQ(body.value("famsa").toString(), QStringLiteral("配偶"));
    EXPECT_EQ(body.value("fanam").toString(), QStringLiteral("刘"));
    EXPECT_EQ(body.value("oldfanam").toString(), QStringLiteral("李"));
    EXPECT_EQ(body.value("oldfamsa").toString(), QStringLiteral("配偶"));
    EXPECT_EQ(body.value("oldgender").toString(), QStringLiteral("女"));
    EXPECT_EQ(ui::Alert::current()->title(), QStringLiteral("提示"));
    EXPECT_EQ(alertMessage(), QStringLiteral("未找到"));
    EXPECT_FALSE(screen->lockScreenView()->isLocked());
}

// The family dialog driven by the finger alone: every picker field opens its own wheel only while
// it is edited, its toolbar's Done fills the wheel's option (or today) and closes it, and the
// dialog's buttons stay above the wheel and answer a tap.
class FamilyDialogByFingerTest : public EmployeeRecordTest {
protected:
    QPushButton* dialogButton(const QString& title) const {
        for (auto* button : dialog()->findChildren<QPushButton*>())
            if (button->text() == title)
                return button;
        return nullptr;
    }
    PickerToolbar* toolbarOf(int index) const {
        return qobject_cast<PickerToolbar*>(dialog()->textFields()[index]->inputAccessoryView());
    }
    // At most the edited field shows its wheel, and 确认 and 取消 lie whole above it.
    ::testing::AssertionResult noTrap(const char* step) const {
        const QList<ui::TextField*> fields = dialog()->textFields();
        for (int i = 0; i < fields.size(); ++i) {
            const QWidget* input = fields[i]->inputView();
            if (input && input->isVisible() != fields[i]->isEditing())
                return ::testing::AssertionFailure()
                       << step << ": field " << i << " editing " << fields[i]->isEditing()
                       << ", its wheel shown " << input->isVisible();
        }
        const auto* keyboard = ui::Keyboard::instance();
        for (const QString& title : {QStringLiteral("确认"), QStringLiteral("取消")}) {
            QPushButton* button = dialogButton(title);
            if (auto reached = Driver::reachable(button); !reached)
                return reached << " (" << step << ")";
            const int bottom = button->mapTo(button->window(), QPoint(0, button->height())).y();
            if (keyboard->isVisible() && bottom > keyboard->frame().top())
                return ::testing::AssertionFailure()
                       << step << ": " << title.toStdString() << " ends at " << bottom
                       << ", below the wheel's top " << keyboard->frame().top();
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FamilyDialogByFingerTest, DoneFillsEachWheelAndNoWheelIsLeftBehind) {
    cell(3, 0);
    ASSERT_TRUE(driver.tap(
        screen->tableView()->headerView(3)->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
    ASSERT_NE(dialog(), nullptr);
    const QList<ui::TextField*> fields = dialog()->textFields();
    ASSERT_TRUE(noTrap("shown"));

    // Done on an unturned wheel: the first option, or today. 性别 comes just before 出生日期, so
    // its Done must not open the date wheel.
    const std::pair<int, QString> cases[] = {
        {3, QStringLiteral("男")}, {0, QStringLiteral("配偶")}, {7, QStringLiteral("存")}, {4, "2026/03/16"}};
    for (const auto& [index, filled] : cases) {
        const std::string step = "field " + std::to_string(index);
        ASSERT_TRUE(driver.tap(fields[index])) << step;
        ASSERT_TRUE(fields[index]->isEditing()) << step;
        ASSERT_TRUE(fields[index]->inputView()->isVisible()) << step;
        ASSERT_TRUE(noTrap(step.c_str()));
        driver.screenshot(QStringLiteral("hr-family-dialog-wheel-%1").arg(index));
        ASSERT_TRUE(driver.tap(toolbarOf(index)->doneButton())) << step;
        EXPECT_EQ(fields[index]->text(), filled) << step;
        EXPECT_FALSE(ui::Keyboard::firstResponder(window.get())) << step;
        EXPECT_FALSE(ui::Keyboard::instance()->isVisible()) << step;
        ASSERT_TRUE(noTrap(("after Done on " + step).c_str()));
    }

    // A turned wheel writes at once; the toolbar's 取消 keeps it and ends all editing.
    ASSERT_TRUE(driver.tap(fields[3]));
    qobject_cast<ui::PickerWheel*>(fields[3]->inputView())->userSelectRow(1);
    ASSERT_TRUE(driver.tap(toolbarOf(3)->cancelButton()));
    EXPECT_EQ(fields[3]->text(), QStringLiteral("女"));
    EXPECT_FALSE(ui::Keyboard::firstResponder(window.get()));
    ASSERT_TRUE(noTrap("after 取消"));

    // Tab moves on to the next field, whose wheel stays closed until Space; Esc closes a wheel.
    ASSERT_TRUE(driver.tap(fields[3]));
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[4]);
    EXPECT_FALSE(fields[4]->isEditing());
    ASSERT_TRUE(noTrap("after Tab"));
    driver.press(Qt::Key_Space);
    EXPECT_TRUE(fields[4]->isEditing());
    ASSERT_TRUE(noTrap("after Space"));
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(fields[4]->isEditing());
    ASSERT_TRUE(noTrap("after Esc"));

    // 确认 pressed while a wheel is open lands: the entry goes out.
    ASSERT_TRUE(driver.type(fields[1], QStringLiteral("王")));
    ASSERT_TRUE(driver.type(fields[2], QStringLiteral("芳")));
    ASSERT_TRUE(driver.tap(fields[4]));
    ASSERT_TRUE(noTrap("before 确认"));
    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 1}, {"msg", QStringLiteral("新增成功")}});
    // The finger stays where it pressed: the release there must still be on 确认.
    QPushButton* confirm = dialogButton(QStringLiteral("确认"));
    const QPoint finger = confirm->mapTo(window.get(), confirm->rect().center());
    QTest::mousePress(confirm, Qt::LeftButton, {}, confirm->mapFrom(window.get(), finger));
    Driver::settle();
    EXPECT_EQ(confirm->mapTo(window.get(), confirm->rect().center()), finger);
    QTest::mouseRelease(confirm, Qt::LeftButton, {}, confirm->mapFrom(window.get(), finger));
    waitForReplies(2);
    const QJsonObject body = server.lastRequest(api("/noteszzygzl/RELATIONS_OPERATION"))->jsonObject();
    EXPECT_EQ(body.value("famsa").toString(), QStringLiteral("配偶"));
    EXPECT_EQ(body.value("gender").toString(), QStringLiteral("女"));
    EXPECT_EQ(body.value("fgbdt").toString(), "2026/03/16");
    EXPECT_EQ(body.value("zalive").toString(), QStringLiteral("存"));
    EXPECT_EQ(alertMessage(), QStringLiteral("新增成功"));
    EXPECT_FALSE(ui::Keyboard::instance()->isVisible());
}

// A member added reloads the record, which stays where the person had scrolled it: at the family
// section, not back at the sections above.
TEST_F(FamilyDialogByFingerTest, TheRecordReloadedAfterAMemberIsAddedStaysAtTheFamilySection) {
    window->resize(320, 568);
    toggle();
    ui::TableView* table = screen->tableView();
    const auto addButton = [table]() -> ui::Button* {
        QWidget* header = table->headerView(3);
        return header ? header->findChild<ui::Button*>(QStringLiteral("addFamilyMember")) : nullptr;
    };
    const auto familyInView = [&] {
        return addButton() && Driver::reachable(addButton()) &&
               table->rectForSection(3).top() - table->contentOffset().y() < table->height() / 2;
    };
    for (int drags = 0; drags < 12 && !familyInView(); ++drags) {
        ASSERT_TRUE(driver.drag(table, {0, -120}));
        Driver::advance(1);
    }
    ASSERT_TRUE(familyInView());
    const double offset = table->contentOffset().y();
    const int headerTop = addButton()->mapTo(window.get(), QPoint(0, 0)).y();

    ASSERT_TRUE(driver.tap(addButton()));
    ASSERT_NE(dialog(), nullptr);
    const QList<ui::TextField*> fields = dialog()->textFields();
    for (int wheel : {0, 3}) {
        ASSERT_TRUE(driver.tap(fields[wheel]));
        ASSERT_TRUE(driver.tap(toolbarOf(wheel)->doneButton()));
    }
    ASSERT_TRUE(driver.type(fields[1], QStringLiteral("王")));
    ASSERT_TRUE(driver.type(fields[2], QStringLiteral("芳")));
    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 1}, {"msg", QStringLiteral("家庭成员新增成功")}});
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    waitForReplies(2);
    EXPECT_EQ(alertMessage(), QStringLiteral("家庭成员新增成功"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    waitForReplies(3);
    Driver::advance(0.5);

    EXPECT_EQ(table->contentOffset().y(), offset);
    ASSERT_NE(addButton(), nullptr);
    // The contact row above, partly in view, is measured afresh and may differ by a line's spacing.
    EXPECT_NEAR(addButton()->mapTo(window.get(), QPoint(0, 0)).y(), headerTop, 10);
    EXPECT_TRUE(Driver::reachable(addButton()));
    EXPECT_TRUE(Driver::shownWhole(addButton()));
    driver.screenshot(QStringLiteral("hr-record-reloaded-after-a-member-is-added"));
}

// The family dialog by the keyboard alone: the arrows turn a field's wheel, Return fills it as 完成
// does and otherwise presses 确认, and Tab goes round the dialog, never into the record below.
class FamilyDialogByKeyboardTest : public FamilyDialogByFingerTest {
protected:
    void SetUp() override {
        FamilyDialogByFingerTest::SetUp();
        cell(3, 0);
        ASSERT_TRUE(driver.tap(
            screen->tableView()->headerView(3)->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
        ASSERT_NE(dialog(), nullptr);
        fields = dialog()->textFields();
        watching = QObject::connect(qApp, &QApplication::focusChanged, dialog(),
                                    [this, shown = QPointer<ui::Alert>(dialog())](QWidget*, QWidget* now) {
                                        if (now && shown->isShowing() && !shown->isAncestorOf(now))
                                            focusedOutside << now;
                                    });
    }
    // The record goes before its dialog: the focus moving as it goes must not reach a screen that
    // is half destroyed.
    void TearDown() override {
        QObject::disconnect(watching);
        FamilyDialogByFingerTest::TearDown();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    QList<ui::TextField*> fields;
    QList<QPointer<QWidget>> focusedOutside;
    QMetaObject::Connection watching;
};

TEST_F(FamilyDialogByKeyboardTest, AMemberIsAddedWithKeysOnly) {
    ASSERT_EQ(focused(), fields[0]);
    ASSERT_TRUE(fields[0]->inputView()->isVisible());
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Down);
    EXPECT_EQ(fields[0]->text(), QStringLiteral("母亲")) << "a turn writes at once";
    driver.press(Qt::Key_Return);
    EXPECT_EQ(fields[0]->text(), QStringLiteral("母亲"));
    EXPECT_FALSE(fields[0]->isEditing()) << "Return closes the wheel as 完成 does";
    EXPECT_EQ(ui::Alert::current(), dialog());

    driver.press(Qt::Key_Tab);
    driver.typeKeys(QStringLiteral("王"));
    driver.press(Qt::Key_Tab);
    driver.typeKeys(QStringLiteral("芳"));
    driver.press(Qt::Key_Tab);
    EXPECT_FALSE(fields[3]->inputView()->isVisible()) << "Tab opens no wheel";
    driver.press(Qt::Key_Space);
    ASSERT_TRUE(fields[3]->inputView()->isVisible());
    driver.press(Qt::Key_Down);
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Space);
    ASSERT_TRUE(fields[4]->inputView()->isVisible());
    driver.press(Qt::Key_Up); // the year
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Right);
    driver.press(Qt::Key_Down); // the day
    driver.press(Qt::Key_Return);
    EXPECT_EQ(fields[4]->text(), "2025/03/17");
    for (int i = 0; i < 4; ++i)
        driver.press(Qt::Key_Tab); // on from the date: to 称谓, 服务单位, 存殁, 联系方式
    ASSERT_EQ(focused(), fields[8]);
    driver.typeKeys("13900000000");

    // Out of the last field Tab goes to the buttons and round, never below.
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(test::Driver::textOf(focused()), QStringLiteral("确认"));
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(test::Driver::textOf(focused()), QStringLiteral("取消"));
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(focused(), fields[0]);
    driver.press(Qt::Key_Down);
    ASSERT_TRUE(fields[0]->inputView()->isVisible());
    driver.press(Qt::Key_Escape); // closes the wheel only
    EXPECT_EQ(ui::Alert::current(), dialog());
    for (int i = 0; i < 3; ++i)
        driver.press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), fields[8]);
    EXPECT_TRUE(focusedOutside.isEmpty()) << test::Driver::textOf(focusedOutside.first()).toStdString();

    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 1}, {"msg", QStringLiteral("新增成功")}});
    driver.press(Qt::Key_Return);
    waitForReplies(2);
    const QJsonObject body = server.lastRequest(api("/noteszzygzl/RELATIONS_OPERATION"))->jsonObject();
    EXPECT_EQ(body.value("famsa").toString(), QStringLiteral("母亲"));
    EXPECT_EQ(body.value("fanam").toString(), QStringLiteral("王"));
    EXPECT_EQ(body.value("favor").toString(), QStringLiteral("芳"));
    EXPECT_EQ(body.value("gender").toString(), QStringLiteral("女"));
    EXPECT_EQ(body.value("fgbdt").toString(), "2025/03/17");
    EXPECT_EQ(body.value("zalive").toString(), QString()) << "passing its wheel fills nothing";
    EXPECT_EQ(body.value("znotes").toString(), "13900000000");
    ASSERT_EQ(alertMessage(), QStringLiteral("新增成功"));
    driver.press(Qt::Key_Return);
    waitForReplies(3);
    EXPECT_EQ(server.requestCount(api("/noteszzygzl/GET_PERSONAL_BASIC")), 2);
}

// At the smallest window the field being edited and 确认 and 取消 stay above the wheel, for every
// field in turn.
TEST_F(FamilyDialogByKeyboardTest, EveryFieldAndTheButtonsStayAboveTheWheelAtTheSmallestWindow) {
    window->resize(320, 568);
    ASSERT_EQ(window->size(), QSize(320, 568));
    Driver::settle();
    for (int index = 0; index < fields.size(); ++index) {
        const std::string step = "field " + std::to_string(index);
        ASSERT_EQ(focused(), fields[index]) << step;
        if (fields[index]->inputView() && !fields[index]->isEditing())
            driver.press(Qt::Key_Space); // Tab left its wheel closed
        EXPECT_TRUE(Driver::reachable(fields[index])) << step;
        EXPECT_TRUE(driver.everyControlReachable(dialog())) << step;
        EXPECT_TRUE(noTrap(step.c_str()));
        if (fields[index]->inputView()) {
            EXPECT_EQ(ui::Keyboard::instance()->frame().bottom(), window->height()) << step;
        }
        if (index == 4)
            driver.screenshot(QStringLiteral("hr-family-dialog-smallest-window"));
        driver.press(Qt::Key_Tab);
    }
}

// The keyboard alone on a new member's wheel fields: Tab lands on each, Space opens its wheel, but
// nothing typed or pasted gets in, before it opens, while it is open or after Done; what goes out
// is what the wheels gave.
TEST_F(FamilyDialogByFingerTest, WheelFieldsTakeNothingFromTheKeyboard) {
    cell(3, 0);
    ASSERT_TRUE(driver.tap(
        screen->tableView()->headerView(3)->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
    ASSERT_NE(dialog(), nullptr);
    const QList<ui::TextField*> fields = dialog()->textFields();
    ASSERT_TRUE(driver.type(fields[1], QStringLiteral("王")));
    ASSERT_TRUE(driver.type(fields[2], QStringLiteral("芳")));

    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("配偶")}, {3, QStringLiteral("男")}, {4, "2026/03/16"}, {7, QStringLiteral("存")}};
    for (const auto& [index, filled] : cases) {
        const std::string step = "field " + std::to_string(index);
        ASSERT_TRUE(driver.tabTo(fields[index])) << step;
        EXPECT_FALSE(fields[index]->inputView()->isVisible()) << step;
        for (const bool open : {false, true}) {
            if (open)
                driver.press(Qt::Key_Space);
            EXPECT_EQ(fields[index]->inputView()->isVisible(), open) << step;
            driver.typeKeys(QStringLiteral("2026/12/1577"));
            driver.paste(QStringLiteral("配偶xyz"));
            EXPECT_EQ(fields[index]->text(), QString()) << step;
        }
        ASSERT_TRUE(driver.tap(toolbarOf(index)->doneButton())) << step;
        ASSERT_EQ(QApplication::focusWidget(), fields[index]) << step;
        driver.typeKeys(QStringLiteral("qq\b\b\b"));
        driver.paste(QStringLiteral("abc"));
        EXPECT_EQ(fields[index]->text(), filled) << step;
        driver.press(Qt::Key_Return);
        ASSERT_TRUE(fields[index]->inputView()->isVisible()) << step;
        ASSERT_TRUE(driver.tap(toolbarOf(index)->cancelButton())) << step;
    }

    reply("/noteszzygzl/RELATIONS_OPERATION", {{"code", 1}, {"msg", QStringLiteral("新增成功")}});
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    waitForReplies(2);
    const QJsonObject body = server.lastRequest(api("/noteszzygzl/RELATIONS_OPERATION"))->jsonObject();
    const std::pair<const char*, QString> expected[] = {
        {"famsa", QStringLiteral("配偶")}, {"fanam", QStringLiteral("王")}, {"favor", QStringLiteral("芳")},
        {"gender", QStringLiteral("男")},  {"fgbdt", "2026/03/16"},         {"zalive", QStringLiteral("存")}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(body.value(QLatin1String(key)).toString(), value) << key;
}
