/*
 * Checks that each fill-in form keeps everything a person entered, and lets them submit again,
 * when its create request fails. It fails first with a dropped connection, then with a server
 * refusal. Each KeptInputForm entry pairs a form with a fill routine on the fixture and the create
 * path to break. The test snapshots the shown texts plus any extra kept state, and submits through
 * the confirm alert. It then compares a fresh snapshot line by line and checks that the button is
 * enabled and the form is still on top. SetUp must run first: it loads the committed config, swaps
 * in test backends for links and the camera, and registers the plate picker.
 */
#include "forms/FormsFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/ImageCell.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonCell.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelCell.h"
#include "formkit/LabelRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/RadioGroupView.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextFieldRow.h"
#include "formkit/TextViewCell.h"
#include "formkit/TextViewRow.h"
#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "forms/vehicle/PaicheShenqingViewController.h"
#include "pallet/PickNumberViewController.h"
#include "pallet/PlateKeyPad.h"
#include "pallet/ZhanbanShenqingViewController.h"
#include "power/QiesongdianSendViewController.h"
#include "scan/PhotoUploader.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/CollectionView.h"
#include "ui/Config.h"
#include "ui/DatePicker.h"
#include "ui/ImagePicker.h"
#include "ui/ImageView.h"
#include "ui/OptionPicker.h"
#include "ui/Storyboard.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/UrlOpener.h"

#include <QImage>
#include <QJsonArray>

namespace {

// Declared ahead because each form's fill function takes the fixture by reference before the class
// is defined.
class KeptInputTest;

// One fill-in form: how a person fills every field, and where its create request goes.
struct KeptInputForm {
    // Used in screenshot file names and as the parameterized test's name suffix.
    const char* name;
    // The request that is made to fail, and whose count submit waits for.
    QString createPath;
    // Opens the form on the stack and fills it; answers the form and its submit button.
    std::function<std::pair<ui::ViewController*, ui::Button*>(KeptInputTest&)> openAndFill;
    // What the form keeps besides the texts it shows (a photo and its uploaded address).
    std::function<QStringList(ui::ViewController*)> keptBesidesTexts = [](ui::ViewController*) {
        // Forms with no photo add nothing beyond their shown texts.
        return QStringList();
    };
};

// Every text the form's widgets show, in widget order: what a person typed and picked (toasts,
// which come and go, aside).
QStringList shownTexts(QWidget* form) {
    QStringList texts;
    // The snapshot is compared by position, so the same widgets must come back in the same order;
    // a widget that appears or vanishes shifts every later line.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Widgets without text give a null string and are skipped below.
        QString text = test::Driver::textOf(widget);
        // A radio or check button holds its choice in being selected.
        if (auto* button = qobject_cast<ui::Button*>(widget); button && button->isSelected())
            text += QStringLiteral(" [selected]");
        // The toast is left out because each failed submit replaces its text, and that text is
        // checked separately.
        if (!text.isNull() && widget->objectName() != QStringLiteral("toast"))
            texts.append(QStringLiteral("%1/%2: %3")
                             .arg(widget->metaObject()->className(), widget->objectName(), text));
    }
    return texts;
}

// The lines of `after` that differ from `before`, readable in a failure message.
std::string changedTexts(const QStringList& before, const QStringList& after) {
    QStringList changes;
    // Runs to the longer list; value() gives an empty string past the end. Before [a,b] and after
    // [a,c,d] give "was [b] now [c]" and "was [] now [d]". Equal lists give an empty string, which
    // the test expects.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changes.append(QStringLiteral("was [%1] now [%2]").arg(before.value(i), after.value(i)));
    return changes.join(u'\n').toStdString();
}

// A taken photo: shown in its row and uploaded to an address.
QStringList photoState(PhotoUploader* photo, formkit::ImageRow& row) {
    // Pairs the uploaded address with whether the row still shows an image, so losing either one
    // shows up as a change.
    return {photo->imageurl, row.cell()->coverImageView->image().isNull() ? QStringLiteral("no photo")
                                                                          : QStringLiteral("photo")};
}

class KeptInputTest : public FormsFixture, public ::testing::WithParamInterface<KeptInputForm> {
public:
    void SetUp() override {
        FormsFixture::SetUp();
        // Restored in TearDown so that reading the committed file below does not leak into other
        // tests.
        savedConfig = ui::Config::shared();
        ui::Config::shared().readFile(ui::Config::committedFile());
        // Link opening goes to a test backend while forms run; TearDown switches back to the
        // system one.
        ui::UrlOpener::useTestBackend();
        // The pallet form's plate row opens this controller by name, so it must be in the
        // storyboard for fillPallet to find it on top of the stack.
        ui::Storyboard::main().add<PickNumberViewController>(QStringLiteral("PickNumberViewController"));
        // Every photo taken during the test is this 80 by 60 filled image, so the image rows have
        // something non-null to show.
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ui::Camera::setStandInForTesting(picture);
    }

    void TearDown() override {
        // The base fixture is torn down before the camera, storyboard, link backend and config are
        // put back.
        FormsFixture::TearDown();
        ui::Camera::resetForTesting();
        ui::Storyboard::main().remove(QStringLiteral("PickNumberViewController"));
        ui::UrlOpener::useSystemBackend();
        ui::Config::shared() = savedConfig;
    }

    ui::Config savedConfig;

    std::pair<ui::ViewController*, ui::Button*> fillLeave() {
        auto* form = new QingjiaShenqingViewController;
        form->formmain = QStringLiteral("0");
        push(form);
        // Blocks until the manager lookup the form makes on opening has been requested once.
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        // Picking an agent makes the form send the Dlrjiandang request that is waited for next.
        form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("质量管理部")});
        waitFor(QStringLiteral("/notes2/Dlrjiandang"), 1);
        const auto& line = form->line(0);
        pickDateAndTime(line.starttimebutton, QStringLiteral("2026/03/17"), QStringLiteral("08"),
                        QStringLiteral("00"));
        pickDateAndTime(line.endtimebutton, QStringLiteral("2026/03/17"), QStringLiteral("11"),
                        QStringLiteral("30"));
        EXPECT_TRUE(driver.tap(line.selectqingjiatypebutton));
        settle();
        // The leave type is chosen only if tapping the button raised an option picker.
        if (auto* types = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current())) {
            types->selectValues({QStringLiteral("事假")});
            types->confirm();
            settle();
        }
        // The hours reply is stubbed before the tap, so the calculate request finds it; 08:00 to
        // 11:30 gives the 3.5 hours it returns.
        reply(QStringLiteral("/notes2/calculateHrScheduleHours"),
              ok({{"details", QJsonArray{QJsonObject{{"hours", "3.5"}}}}, {"totalhours", "3.5"}}));
        EXPECT_TRUE(driver.tap(form->jisuanshishuqjbutton));
        waitFor(QStringLiteral("/notes2/calculateHrScheduleHours"), 1);
        EXPECT_TRUE(driver.type(form->qingjiashiyoutextview, QStringLiteral("家中有事")));
        form->didPickChangyong({QStringLiteral("王建国")});
        settle();
        // The form is pushed onto the stack and kept there; the caller gets it and its submit
        // button.
        return {form, form->cundangsongqianbutton};
    }

    std::pair<ui::ViewController*, ui::Button*> fillOvertime() {
        auto* form = new JiabanSendViewController;
        form->formmain = QStringLiteral("0");
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        // Overtime fields are set directly on the rows rather than through pickers.
        form->selectdateRow->subTitle = QStringLiteral("2026/03/17");
        form->startTime = QStringLiteral("17:00");
        form->endTime = QStringLiteral("20:30");
        form->selecthmRow->subTitle = QStringLiteral("17:00  -  20:30");
        // The 210 matches the 17:00 to 20:30 span: 3 hours 30 minutes is 210 minutes.
        form->chuqinghourRow->subTitle = QStringLiteral("210");
        form->didPickChangyong({QStringLiteral("王建国")});
        // Reloading makes the rows show the assigned subtitles and the picked approver before the
        // snapshot reads them.
        form->tableView()->reloadData();
        settle();
        typeReason(form->reasontextviewRow.get(), QStringLiteral("设备调试"));
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillAttendance() {
        // Both schedule replies are stubbed before the form is pushed, so any request made while
        // it opens or when a shift is picked finds its answer.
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
        // Picking the shift sends the hours request that is waited for on the next line.
        form->didPickShift(QStringLiteral("全  天"), QStringLiteral("D1"));
        waitFor(QStringLiteral("/notescq/setScheduleDefineDWSAHours"), 1);
        form->didPickChangyong({QStringLiteral("王建国")});
        form->tableView()->reloadData();
        settle();
        typeReason(form->reasontextviewRow.get(), QStringLiteral("设备保养"));
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillTrip() {
        auto* form = new ChuchaiSendViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        typeReason(form->reasontextviewRow.get(), QStringLiteral("客户审核"));
        typeReason(form->addresstextviewRow.get(), QStringLiteral("上海"));
        pickDateAndTime(form->startdatetimeRow->cellInstance(), QStringLiteral("2026/03/17"),
                        QStringLiteral("08"), QStringLiteral("30"));
        pickDateAndTime(form->enddatetimeRow->cellInstance(), QStringLiteral("2026/03/19"),
                        QStringLiteral("17"), QStringLiteral("00"));
        // Stubbed before the calculate tap; 03/17 to 03/19 counted inclusively is the 3 days
        // returned.
        reply(QStringLiteral("/notesccd/setCCdays"), ok({{"days", "3"}}));
        EXPECT_TRUE(driver.tap(form->jisuandaysRow->view()->button));
        waitFor(QStringLiteral("/notesccd/setCCdays"), 1);
        reply(QStringLiteral("/notes2/Dlrjiandang"), ok());
        // Choosing an agent triggers the Dlrjiandang request stubbed just above.
        form->didPickChangyongagent({QStringLiteral("李娜"), QStringLiteral("华东制造")});
        waitFor(QStringLiteral("/notes2/Dlrjiandang"), 1);
        form->didPickChangyong({QStringLiteral("王建国")});
        settle();
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillTripExtension() {
        auto* form = new ChuchaiyanqiSendViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        // The picked trip brings 3 days; the 2 new days from 03/18 to 03/19 give the total of 5 in
        // the reply below.
        form->didPickCostcenterccyq(QStringLiteral("CC1"), QStringLiteral("3"), QStringLiteral("上海"),
                                    QStringLiteral("2026/03/05-2026/03/07"));
        settle();
        typeReason(form->reasontextviewRow.get(), QStringLiteral("客户追加审核"));
        pickDateAndTime(form->startdatetimeRow->cellInstance(), QStringLiteral("2026/03/18"),
                        QStringLiteral("08"), QStringLiteral("00"));
        pickDateAndTime(form->enddatetimeRow->cellInstance(), QStringLiteral("2026/03/19"),
                        QStringLiteral("17"), QStringLiteral("00"));
        reply(QStringLiteral("/notesccyq/setCCYQdays"), ok({{"days", "2"}, {"totaldays", "5"}}));
        EXPECT_TRUE(driver.tap(form->jisuandaysRow->view()->button));
        waitFor(QStringLiteral("/notesccyq/setCCYQdays"), 1);
        form->didPickChangyong({QStringLiteral("王建国")});
        settle();
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillTicket() {
        // Stubbed before the push because this form requests the department approver as it opens,
        // alongside the manager lookup.
        reply(QStringLiteral("/notesdp/getdeptapprove"), ok({{"bmzszg", QStringLiteral("赵敏/人力资源部")}}));
        auto* form = new DingpiaoSendViewController;
        push(form);
        waitFor(QStringLiteral("/notesdp/getdeptapprove"), 1);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        // Taps the second option of the type radio group; shownTexts marks the selected button.
        EXPECT_TRUE(driver.tap(form->tpyeRow->cell()->radioGroupView->butAry.at(1)));
        form->didPickCostcenter(QStringLiteral("C1001 总装一厂管理课"), QStringLiteral("2"));
        settle();
        // Taps the third option of the reason radio group.
        EXPECT_TRUE(driver.tap(form->reasonRow->cell()->radioGroupView->butAry.at(2)));
        pickDay(*form->begindateRow, QStringLiteral("2026/03/20"));
        pickDay(*form->enddateRow, QStringLiteral("2026/03/23"));
        typeReason(form->routingextviewRow.get(), QStringLiteral("上海-广州"));
        form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
        settle();
        return {form, form->cundangsongqianRow->view()->button};
    }

    void pickDay(formkit::LabelRow& row, const QString& day) {
        // A failed assertion here returns only from this helper, so the caller goes on.
        ASSERT_TRUE(driver.tap(row.cellInstance()));
        settle();
        auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
        ASSERT_NE(dates, nullptr);
        dates->setSelectedValue(day);
        dates->confirm();
        settle();
    }

    std::pair<ui::ViewController*, ui::Button*> fillVehicle() {
        reply(QStringLiteral("/common/getfromName"), ok({{"companyname", QStringLiteral("华东制造股份")},
                                                         {"frmname", QStringLiteral("公务派车单")}}));
        // The shared user's password is set before the vehicle form opens.
        User::shared().setPassword(QStringLiteral("Demo@2026"));
        auto* form = new PaicheShenqingViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        EXPECT_TRUE(driver.type(form->applyResions, QStringLiteral("客户来访接送")));
        // applyPickedDate is called twice with flag set first to "1" and then to "2", so the two
        // picked times land in different fields.
        form->flag = QStringLiteral("1");
        form->applyPickedDate({2026, 3, 17, 8, 30});
        form->flag = QStringLiteral("2");
        form->applyPickedDate({2026, 3, 17, 17, 0});
        EXPECT_TRUE(driver.tap(form->jierencheck));
        EXPECT_TRUE(driver.tap(form->songrencheck));
        EXPECT_TRUE(driver.type(form->jierenaddress, QStringLiteral("虹桥机场T2")));
        EXPECT_TRUE(driver.type(form->songrenaddress, QStringLiteral("总装一厂")));
        EXPECT_TRUE(driver.type(form->chengcherenyuan, QStringLiteral("李娜")));
        EXPECT_TRUE(driver.type(form->jiaobanshixiang, QStringLiteral("携带样品")));
        // Editing ends before the approvers are picked and the snapshot is taken.
        form->dismissKeyboard();
        form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
        settle();
        return {form, form->cundangsongqian};
    }

    // A restore order's last device without padlock: the call, the photo, the note, the reviewer and
    // the guardian.
    std::pair<ui::ViewController*, ui::Button*> fillPowerHandling() {
        reply(QStringLiteral("/common/getfromName"), ok({{"companyname", QStringLiteral("华东制造")}}));
        auto* form = new QiesongdianSendViewController;
        // Every field the form reads is set before it is pushed.
        form->formmain = QStringLiteral("2");
        form->lockout = QStringLiteral("1");
        form->islastsb = true;
        form->system = QStringLiteral("动力系统");
        form->pdsname = QStringLiteral("一号配电室");
        form->pname = QStringLiteral("P1");
        form->sbname = QStringLiteral("主电源");
        form->sbno = QStringLiteral("S1");
        form->beizhu = QStringLiteral("王工-班-13812345678");
        form->dutyman = QStringLiteral("张伟");
        form->number = QStringLiteral("2");
        form->scanresult = QStringLiteral("K1");
        // The detail model the form reads is built from JSON, as if it had been loaded from the
        // server.
        form->qiesongdiandetailmodel = convertJSONToModel<QiesongdianData>(
            QJsonObject{{"frmno", "QSD-1"}, {"zbzgdeptflow", "李娜,王强"}, {"dyjhrdeptflow", "王强,赵敏"}});
        push(form);
        waitFor(QStringLiteral("/common/getfromName"), 1);
        // tapLater is used because these taps come in quick succession and each must clear the
        // repeat-tap guard.
        tapLater(form->beizhuRow->cell()->rightButton);
        takePhoto(form->imageRow->cell()->rightButton, form);
        // The upload reply is a raw object rather than ok(); its address becomes the photo's
        // imageurl, which photoState snapshots.
        reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", "http://img/9.jpg"}});
        tapLater(form->upimageRow->view()->button);
        waitFor(QStringLiteral("/main/upload"), 1);
        typeReason(form->descriptiontextviewRow.get(), QStringLiteral("已送电"));
        // Two reviewers are picked, the second with a "1" flag.
        form->didPickFuhe(QStringLiteral("李娜"), QString());
        form->didPickFuhe(QStringLiteral("王强"), QStringLiteral("1"));
        form->tableView()->reloadData();
        settle();
        return {form, form->cundangsongqianRow->view()->button};
    }

    std::pair<ui::ViewController*, ui::Button*> fillPallet() {
        reply(QStringLiteral("/common/getfromName"),
              ok({{"companyname", QStringLiteral("华东制造")}, {"frmname", QStringLiteral("栈板管理单")}}));
        reply(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"),
              ok({{"custname", QStringLiteral("宏达物流")}}));
        auto* form = new ZhanbanShenqingViewController;
        push(form);
        waitFor(QStringLiteral("/common/getfromName"), 1);
        // Tapping the customer code row raises an alert with a text field; confirming it sends the
        // customer lookup stubbed above.
        tapLater(form->customerCodeRow->cellInstance());
        EXPECT_TRUE(driver.fillAlertField(0, QStringLiteral("C1001")));
        EXPECT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        waitFor(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"), 1);
        tapLater(form->plateNumberRow->cellInstance());
        // The plate picker is driven only if it came up; otherwise the check on the next line
        // fails.
        if (auto* picker = qobject_cast<PickNumberViewController*>(stack->topViewController())) {
            EXPECT_TRUE(driver.tap(picker->textField1));
            // Seven keys are typed one by one on the plate keypad.
            for (const char* key : {"苏", "E", "8", "K", "7", "D", "6"})
                EXPECT_TRUE(tapPlateKey(driver, picker, QString::fromUtf8(key)));
            tapLater(picker->buttonSubmitNumber);
        }
        // Submitting the plate must pop the picker and leave the form on top.
        EXPECT_EQ(stack->topViewController(), form);
        // The counts add up: 55 qualified, 4 damaged and 1 rejected make the 60 used.
        const std::pair<formkit::TextFieldRow*, const char*> counts[] = {
            {form->useCountRow.get(), "60"},
            {form->qualifiedCountRow.get(), "55"},
            {form->damagedCountRow.get(), "4"},
            {form->rejectedCountRow.get(), "1"}};
        for (const auto& [row, value] : counts) {
            EXPECT_TRUE(driver.tap(row->cell()));
            EXPECT_TRUE(driver.type(row->cell()->textField, QString::fromLatin1(value)));
        }
        // Ends editing so the last typed count is committed before the photo is taken.
        form->endEditing();
        settle();
        takePhoto(form->imageRow->cell()->rightButton, form);
        reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", "http://img/p1.jpg"}});
        tapLater(form->upimageRow->view()->button);
        waitFor(QStringLiteral("/main/upload"), 1);
        return {form, form->cundangsongqianRow->view()->button};
    }

    // Taps past the repeat-tap guard of the last tap.
    void tapLater(QWidget* widget) {
        // Advances the test clock 3.1 seconds so the tap is not swallowed as a repeat of the
        // previous one.
        test::Driver::advance(3.1);
        EXPECT_TRUE(driver.tap(widget));
        settle(1);
    }

    void takePhoto(QWidget* photoButton, ui::ViewController* form) {
        tapLater(photoButton);
        // Answers the choice alert the photo button raises.
        EXPECT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
        settle(1);
        // The image picker is presented by the form itself, not pushed on the stack.
        auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(driver.tap(picker->shutterButton()));
        settle(1);
    }

    // A tap on the row starts the editing; then a person types.
    void typeReason(formkit::TextViewRow* row, const QString& text) {
        // The row's cell must be a text view cell; any other kind stops the helper.
        auto* cell = dynamic_cast<formkit::TextViewCell*>(row->cellInstance());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver.tap(cell));
        settle();
        ASSERT_TRUE(driver.type(cell->textView, text));
        settle();
    }

    // Taps the submit button and confirms, as a person does; waits for the create reply.
    void submit(ui::Button* button, const QString& path, int count) {
        test::Driver::advance(3.1); // past the repeat-tap guard
        ASSERT_TRUE(driver.tap(button));
        settle();
        // If no confirm alert came up, the last toast is printed, since it usually says why the
        // form refused to submit.
        ASSERT_TRUE(tapAlert(QStringLiteral("确定"))) << test::Driver::lastToast().toStdString();
        // count is the running total of create requests: 1 after the first submit, 2 after the
        // second.
        waitFor(path, count);
        settle(1);
    }
};

TEST_P(KeptInputTest, FailedCreateKeepsEveryFieldAndEnablesSubmitAgain) {
    const KeptInputForm& entry = GetParam();
    // The fill function pushes the form and returns it with its submit button; a null for either
    // stops the test.
    const auto [form, button] = entry.openAndFill(*this);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(button, nullptr);
    // Snapshot of everything entered, taken before any submit, against which both failures are
    // compared.
    const QStringList typed = shownTexts(form) + entry.keptBesidesTexts(form);
    driver.screenshot(QStringLiteral("kept-input-%1-filled").arg(QString::fromLatin1(entry.name)));

    // The first create attempt fails at the network level, with no server reply at all.
    server.reply(api(entry.createPath), test::FakeReply::connectionDropped());
    submit(button, entry.createPath, 1);
    EXPECT_EQ(test::Driver::lastToast(), networkErrorMessage());
    // An empty string means every line of the snapshot matches the one taken before submitting.
    EXPECT_EQ(changedTexts(typed, shownTexts(form) + entry.keptBesidesTexts(form)), "");
    EXPECT_TRUE(button->isEnabled());
    // A failed create must leave the form open rather than pop it.
    EXPECT_EQ(stack->topViewController(), form);

    // The second attempt gets a server refusal; its message must reach the toast unchanged.
    reply(entry.createPath, refused(0, QStringLiteral("流程服务暂停")));
    // Waits for the second create request in total, since the first was counted above.
    submit(button, entry.createPath, 2);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("流程服务暂停"));
    EXPECT_EQ(changedTexts(typed, shownTexts(form) + entry.keptBesidesTexts(form)), "");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(stack->topViewController(), form);
    driver.screenshot(QStringLiteral("kept-input-%1-after-failure").arg(QString::fromLatin1(entry.name)));
}

// Nine forms, each with its create path; only powerHandling and pallet add photo state to the
// snapshot.
INSTANTIATE_TEST_SUITE_P(
    FillInForms, KeptInputTest,
    ::testing::Values(KeptInputForm{"leave", QStringLiteral("/notes2/notescreateQJ"),
                                    [](KeptInputTest& t) { return t.fillLeave(); }},
                      KeptInputForm{"overtime", QStringLiteral("/notesjbsq/notescreateJBSQD"),
                                    [](KeptInputTest& t) { return t.fillOvertime(); }},
                      KeptInputForm{"attendance", QStringLiteral("/notescq/notescreateCQD"),
                                    [](KeptInputTest& t) { return t.fillAttendance(); }},
                      KeptInputForm{"trip", QStringLiteral("/notesccd/notescreateCCD"),
                                    [](KeptInputTest& t) { return t.fillTrip(); }},
                      KeptInputForm{"tripExtension", QStringLiteral("/notesccyq/notescreateCCYQ"),
                                    [](KeptInputTest& t) { return t.fillTripExtension(); }},
                      KeptInputForm{"ticket", QStringLiteral("/notesdp/notescreateDP"),
                                    [](KeptInputTest& t) { return t.fillTicket(); }},
                      KeptInputForm{"vehicle", QStringLiteral("/notes/notescreateGWPC"),
                                    [](KeptInputTest& t) { return t.fillVehicle(); }},
                      KeptInputForm{"powerHandling", QStringLiteral("/notesqsd/notesOperateQSD4"),
                                    [](KeptInputTest& t) { return t.fillPowerHandling(); },
                                    [](ui::ViewController* form) {
                                        // This entry's form always comes from fillPowerHandling,
                                        // so the cast matches the pushed type.
                                        auto* power = static_cast<QiesongdianSendViewController*>(form);
                                        return photoState(power->photo(), *power->imageRow);
                                    }},
                      KeptInputForm{"pallet", QStringLiteral("/notesPallet/notescreatePallet"),
                                    [](KeptInputTest& t) { return t.fillPallet(); },
                                    [](ui::ViewController* form) {
                                        // This entry's form always comes from fillPallet, so the
                                        // cast matches the pushed type.
                                        auto* pallet = static_cast<ZhanbanShenqingViewController*>(form);
                                        return photoState(pallet->photo(), *pallet->imageRow);
                                    }}),
    [](const ::testing::TestParamInfo<KeptInputForm>& info) { return std::string(info.param.name); });

} // namespace
