#include "app/web/WebEngine.h"
#include "app/web/WebViewController.h"
#include "formkit/FormMaker.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldCell.h"
#include "formkit/TextFieldRow.h"
#include "hr/EmployeeModel.h"
#include "hr/EmployeeTableViewController.h"
#include "support/ModuleScreenFixture.h"
#include "ui/BarButtonItem.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Keyboard.h"
#include "ui/LockOverlay.h"
#include "ui/OptionPicker.h"
#include "ui/PickerWheel.h"
#include "ui/QrScannerViewController.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

using test::Driver;

// The app quits as main() has it: a desktop's close button closes the window, the event loop ends,
// and the window goes. Whatever overlay is up at that moment, the process ends with status 0. Each
// case quits in a process of its own, so a crash ends only that case.
class AppQuitTest : public test::ModuleScreenFixture {
public:
    // An alert whose field takes a wheel: the field takes the focus, and its wheel comes up.
    void alertWithAWheelField() {
        auto* alert = new ui::Alert(QStringLiteral("性别"));
        ui::TextField* field = alert->addTextField(QStringLiteral("性       别"));
        auto* wheel = new ui::PickerWheel;
        wheel->setItems({QStringLiteral("男"), QStringLiteral("女")});
        field->setInputView(wheel);
        alert->addAction(QStringLiteral("确认"));
        alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
        alert->present(screen);
        Driver::settle();
        ASSERT_EQ(ui::Alert::current(), alert);
        ASSERT_TRUE(field->isEditing() && ui::Keyboard::instance()->isVisible());
    }

    // 员工资料 → 编辑 → 家庭成员 "新增": the dialog comes up with its relationship wheel.
    void familyDialog() {
        const QJsonObject member{{"famsa", QStringLiteral("配偶")},
                                 {"fanam", QStringLiteral("李")},
                                 {"favor", QStringLiteral("梅")},
                                 {"gender", QStringLiteral("女")}};
        reply("/noteszzygzl/GET_PERSONAL_BASIC",
              {{"code", 1},
               {"msg", "ok"},
               {"details",
                QJsonArray{QJsonObject{
                    {"title", employee::familyTitle}, {"data", ""}, {"subproject", QJsonArray{member}}}}}});
        auto* employee = new EmployeeTableViewController;
        stack->push(employee, false);
        waitForReplies(1);
        ASSERT_TRUE(employee->employeeData());
        employee->editButton()->trigger();
        Driver::advance(EmployeeTableViewController::stepDelay + 0.1);
        QWidget* header = employee->tableView()->headerView(0);
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(driver.tap(header->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))));
        Driver::settle();
        ASSERT_NE(employee->familyDialog(), nullptr);
        ASSERT_EQ(ui::Alert::current(), employee->familyDialog());
        ASSERT_TRUE(ui::Keyboard::instance()->isVisible());
    }

    void actionSheet() {
        auto* sheet = new ui::Alert({}, {}, ui::Alert::Style::ActionSheet);
        sheet->addAction(QStringLiteral("拍照"));
        sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
        sheet->present(screen);
        Driver::settle();
        ASSERT_EQ(ui::Alert::current(), sheet);
    }

    void pickerSheet() {
        auto* picker = new ui::OptionPicker(screen);
        picker->setOptions({QStringLiteral("事假"), QStringLiteral("病假")});
        picker->showSheet();
        Driver::settle();
        ASSERT_EQ(ui::PickerSheet::current(), picker);
    }

    // A field of the screen being edited, with its wheel up.
    void keyboardPanel() {
        auto* field = new ui::TextField(screen);
        field->setGeometry(20, 200, 200, 40);
        auto* wheel = new ui::PickerWheel;
        wheel->setItems({QStringLiteral("男"), QStringLiteral("女")});
        field->setInputView(wheel);
        field->show();
        ASSERT_TRUE(driver.tap(field));
        Driver::settle();
        ASSERT_TRUE(field->isEditing() && ui::Keyboard::instance()->isVisible());
    }

    // A form's last row being edited with its wheel up: the form has made room for it above the
    // wheel, and gives that room back as the wheel goes.
    void formRowWithAWheel() {
        auto* table = new ui::TableView(ui::TableView::Style::Plain, screen);
        table->setGeometry(screen->rect());
        auto* form = new formkit::FormMaker(table, screen);
        QList<formkit::RowMakerPtr> rows;
        for (int i = 0; i < 20; ++i)
            rows << std::make_shared<formkit::TextFieldRow>();
        auto edited = std::make_shared<formkit::TextFieldRow>();
        edited->configureCell([](formkit::TextFieldCell* cell) {
            auto* wheel = new ui::PickerWheel;
            wheel->setItems({QStringLiteral("事假"), QStringLiteral("病假")});
            cell->textField->setInputView(wheel);
        });
        rows << edited;
        form->appendSections({formkit::SectionMaker::make(rows)});
        table->show();
        table->reloadData();
        Driver::settle();
        form->selectRow(edited);
        Driver::settle();
        ASSERT_TRUE(edited->cell()->textField->isEditing() && ui::Keyboard::instance()->isVisible());
        ASSERT_TRUE(form->oldBottomContentInset);
    }

    void toast() {
        ui::Toast::show(screen, QStringLiteral("保存成功"));
        ASSERT_EQ(ui::Toast::showing(screen), QStringLiteral("保存成功"));
    }

    void busyIndicator() {
        ui::BusyIndicator::show(screen, screen->rect().center());
        ASSERT_TRUE(ui::BusyIndicator::isShowing(screen));
    }

    void lockScreen() {
        auto* lock = new ui::LockOverlay(screen);
        lock->setLocked(true);
        Driver::settle();
        ASSERT_FALSE(window->isUserInteractionEnabled());
    }

    void webPage() {
        server.reply("/page",
                     test::FakeReply::raw("<html><head><title>公告</title></head><body>1</body></html>"));
        auto* page = new WebViewController(server.baseUrl() + "/page");
        stack->push(page, false);
        ASSERT_TRUE(
            test::spinUntil([page] { return page->webView()->title() == QStringLiteral("公告"); }, 20000));
    }

    // A scanner on a machine without a camera: its scan window animates all the same.
    void scanner() {
        ui::Camera::setAvailabilityForTesting(false);
        auto* scanner = new ui::QrScannerViewController;
        stack->push(scanner, false);
        Driver::settle();
        ASSERT_TRUE(scanner->isScanning());
    }

protected:
    void SetUp() override {
        test::ModuleScreenFixture::SetUp();
        screen = show(new ui::ViewController);
        Driver::activate(window.get()); // on a desktop, fields take the focus in the active window
    }
    void TearDown() override {
        test::ModuleScreenFixture::TearDown();
        ui::Camera::resetForTesting();
    }

    // As main() quits: the window is closed as a desktop's close button closes it, the event loop
    // ends, and then the window goes. The process ends with the loop's status.
    [[noreturn]] void quitAsTheAppDoes() {
        QWindow* handle = window->windowHandle();
        QMetaObject::invokeMethod(
            handle, [handle] { handle->close(); }, Qt::QueuedConnection);
        const int status = QApplication::exec();
        window.reset();
        std::fflush(nullptr);
        ::_exit(status);
    }

    ui::ViewController* screen = nullptr;
};

struct QuitCase {
    const char* name;
    void (AppQuitTest::*showOverlay)();
};

const QuitCase quitCases[] = {
    {"AlertWithAWheelField", &AppQuitTest::alertWithAWheelField},
    {"FamilyDialog", &AppQuitTest::familyDialog},
    {"ActionSheet", &AppQuitTest::actionSheet},
    {"PickerSheet", &AppQuitTest::pickerSheet},
    {"KeyboardPanel", &AppQuitTest::keyboardPanel},
    {"FormRowWithAWheel", &AppQuitTest::formRowWithAWheel},
    {"Toast", &AppQuitTest::toast},
    {"BusyIndicator", &AppQuitTest::busyIndicator},
    {"LockScreen", &AppQuitTest::lockScreen},
    {"WebPage", &AppQuitTest::webPage},
    {"Scanner", &AppQuitTest::scanner},
};

void PrintTo(const QuitCase& quitCase, std::ostream* out) {
    *out << quitCase.name;
}

class AppQuitWithOverlayTest : public AppQuitTest, public ::testing::WithParamInterface<QuitCase> {};

// The overlay comes up here and again in the process that quits, which runs this test anew.
TEST_P(AppQuitWithOverlayTest, ClosingTheWindowEndsTheProcessWithStatusZero) {
    (this->*GetParam().showOverlay)();
    if (HasFatalFailure())
        return;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitAsTheAppDoes(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Overlays, AppQuitWithOverlayTest, ::testing::ValuesIn(quitCases),
                         [](const auto& info) { return std::string(info.param.name); });
