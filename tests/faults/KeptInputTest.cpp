#include "forms/FormsFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/LabelRow.h"
#include "formkit/TextViewCell.h"
#include "formkit/TextViewRow.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/OptionPicker.h"
#include "ui/TextView.h"

#include <QJsonArray>

namespace {

class KeptInputTest;

// One fill-in form: how a person fills every field, and where its create request goes.
struct KeptInputForm {
    const char* name;
    QString createPath;
    // Opens the form on the stack and fills it; answers the form and its submit button.
    std::function<std::pair<ui::ViewController*, ui::Button*>(KeptInputTest&)> openAndFill;
};

// Every text the form's widgets show, in widget order: what a person typed and picked (toasts,
// which come and go, aside).
QStringList shownTexts(QWidget* form) {
    QStringList texts;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QString text = test::Driver::textOf(widget);
        if (!text.isNull() && widget->objectName() != QStringLiteral("toast"))
            texts.append(QStringLiteral("%1/%2: %3")
                             .arg(widget->metaObject()->className(), widget->objectName(), text));
    }
    return texts;
}

// The lines of `after` that differ from `before`, readable in a failure message.
std::string changedTexts(const QStringList& before, const QStringList& after) {
    QStringList changes;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changes.append(QStringLiteral("was [%1] now [%2]").arg(before.value(i), after.value(i)));
    return changes.join(u'\n').toStdString();
}

class KeptInputTest : public FormsFixture, public ::testing::WithParamInterface<KeptInputForm> {
public:
    void pickDateAndTime(ui::Button* button, const QString& date, const QString& hour,
                         const QString& minute) {
        ASSERT_TRUE(driver.tap(button));
        settle();
        auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
        ASSERT_NE(dates, nullptr);
        dates->setSelectedValue(date);
        dates->confirm();
        settle();
        auto* times = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
        ASSERT_NE(times, nullptr);
        times->selectValues({hour, minute});
        times->confirm();
        settle();
    }

    std::pair<ui::ViewController*, ui::Button*> fillLeave() {
        auto* form = new QingjiaShenqingViewController;
        form->formmain = QStringLiteral("0");
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("质量管理部")});
        waitFor(QStringLiteral("/notes2/Dlrjiandang"), 1);
        const auto& line = form->line(0);
        pickDateAndTime(line.starttimebutton, QStringLiteral("2026/03/17"), QStringLiteral("08"),
                        QStringLiteral("00"));
        pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("11"),
                        QStringLiteral("30"));
        EXPECT_TRUE(driver.tap(line.selectqingjiatypebutton));
        settle();
        if (auto* types = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current())) {
            types->selectValues({QStringLiteral("事假")});
            types->confirm();
            settle();
        }
        reply(QStringLiteral("/notes2/calculateHrScheduleHours"),
              ok({{"details", QJsonArray{QJsonObject{{"hours", "3.5"}}}}, {"totalhours", "3.5"}}));
        EXPECT_TRUE(driver.tap(form->jisuanshishuqjbutton));
        waitFor(QStringLiteral("/notes2/calculateHrScheduleHours"), 1);
        EXPECT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("家中有事")));
        form->didPickChangyong({QStringLiteral("王建国")});
        settle();
        return {form, form->cundangsongqianbutton};
    }

    std::pair<ui::ViewController*, ui::Button*> fillOvertime() {
        auto* form = new JiabanSendViewController;
        form->formmain = QStringLiteral("0");
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        form->selectdateRow->subTitle = QStringLiteral("2026/03/17");
        form->startTime = QStringLiteral("17:00");
        form->endTime = QStringLiteral("20:30");
        form->selecthmRow->subTitle = QStringLiteral("17:00  -  20:30");
        form->chuqinghourRow->subTitle = QStringLiteral("210");
        form->didPickChangyong({QStringLiteral("王建国")});
        form->tableView()->reloadData();
        settle();
        typeReason(form->reasontextviewRow.get(), QStringLiteral("设备调试"));
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillAttendance() {
        reply(QStringLiteral("/notescq/getScheduleDefineDWSA01"),
              ok({{"details", QJsonArray{QJsonObject{{"d", "D1"}, {"dc", QStringLiteral("常日班")}}}}}));
        reply(QStringLiteral("/notescq/setScheduleDefineDWSAHours"), ok({{"d", "D1"},
                                                                         {"dc", QStringLiteral("常日班")},
                                                                         {"starttime", "08:00"},
                                                                         {"endtime", "17:00"},
                                                                         {"hours", "8"},
                                                                         {"hourrang", "2"}}));
        auto* form = new ChuqingShenqingViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        form->chuqingdateRow->subTitle = QStringLiteral("2026/03/21");
        form->didPickShift(QStringLiteral("全  天"), QStringLiteral("D1"));
        waitFor(QStringLiteral("/notescq/setScheduleDefineDWSAHours"), 1);
        form->didPickChangyong({QStringLiteral("王建国")});
        form->tableView()->reloadData();
        settle();
        typeReason(form->reasontextviewRow.get(), QStringLiteral("设备保养"));
        return {form, form->cundangsongqianRow->view()->button};
    }

    // A tap on the row starts the editing; then a person types.
    void typeReason(formkit::TextViewRow* row, const QString& text) {
        auto* cell = dynamic_cast<formkit::TextViewCell*>(row->cellInstance());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver.tap(cell));
        settle();
        ASSERT_TRUE(driver.type(cell->textView, text));
        settle();
    }

    // Taps the submit button and confirms, as a person does; waits for the create reply.
    void submit(ui::Button* button, const QString& path, int count) {
        ASSERT_TRUE(driver.tap(button));
        settle();
        ASSERT_TRUE(tapAlert(QStringLiteral("确定"))) << test::Driver::lastToast().toStdString();
        waitFor(path, count);
        settle(1);
    }
};

TEST_P(KeptInputTest, FailedCreateKeepsEveryFieldAndEnablesSubmitAgain) {
    const KeptInputForm& entry = GetParam();
    const auto [form, button] = entry.openAndFill(*this);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(button, nullptr);
    const QStringList typed = shownTexts(form);
    driver.screenshot(QStringLiteral("kept-input-%1-filled").arg(QString::fromLatin1(entry.name)));

    server.reply(api(entry.createPath), test::FakeReply::connectionDropped());
    submit(button, entry.createPath, 1);
    EXPECT_EQ(test::Driver::lastToast(), networkErrorMessage());
    EXPECT_EQ(changedTexts(typed, shownTexts(form)), "");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(stack->topViewController(), form);

    reply(entry.createPath, refused(0, QStringLiteral("流程服务暂停")));
    submit(button, entry.createPath, 2);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("流程服务暂停"));
    EXPECT_EQ(changedTexts(typed, shownTexts(form)), "");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(stack->topViewController(), form);
    driver.screenshot(QStringLiteral("kept-input-%1-after-failure").arg(QString::fromLatin1(entry.name)));
}

INSTANTIATE_TEST_SUITE_P(
    FillInForms, KeptInputTest,
    ::testing::Values(KeptInputForm{"leave", QStringLiteral("/notes2/notescreateQJ"),
                                    [](KeptInputTest& t) { return t.fillLeave(); }},
                      KeptInputForm{"overtime", QStringLiteral("/notesjbsq/notescreateJBSQD"),
                                    [](KeptInputTest& t) { return t.fillOvertime(); }},
                      KeptInputForm{"attendance", QStringLiteral("/notescq/notescreateCQD"),
                                    [](KeptInputTest& t) { return t.fillAttendance(); }}),
    [](const ::testing::TestParamInfo<KeptInputForm>& info) { return std::string(info.param.name); });

} // namespace
