/*
 * Drives the power cut and restore screens, the handling form and the read screen, against the
 * fake server and a padlock on the simulated Bluetooth radio. openForm pushes the form with one
 * device's fields set and waits for the company-name reply that SetUp serves. Padlock tests add a
 * DemoPadlock that uses the committed cipher settings and scan it through the form's own scanner
 * so the open and close buttons show. They then count the lock record reports the exchange sends
 * to the lock server. Separate tests cover the checks, submission, the call gate, keyboard focus,
 * the read screen and the photo upload.
 */
#include "PowerFixture.h"

#include "core/HexUtil.h"
#include "formkit/ButtonFooter.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonMoreRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "power/PadlockExchange.h"
#include "power/QiesongdianSendViewController.h"
#include "power/QiesongdianreadViewController.h"
#include "power/ScanlockViewController.h"
#include "scan/PhotoUploader.h"
#include "support/ImageBackButtonCheck.h"
#include "support/StandInOpener.h"
#include "ui/Button.h"
#include "ui/ImagePicker.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QApplication>
#include <QJsonArray>
#include <QLocale>

using test::Driver;
using test::FakeReply;

namespace {

// The demo padlock's address in lower case. holdLock uses it by default, so the lock record names
// the padlock that addPadlock creates.
const QString padlockAddress = QStringLiteral("a1b2c3d4e5f6");

// A minimal order with a number, which the form shows as its title, and the two person lists. The
// dereference relies on the conversion succeeding.
QiesongdianData formOrder() {
    return *convertJSONToModel<QiesongdianData>(
        QJsonObject{{"frmno", "QSD-1"}, {"zbzgdeptflow", "李娜,王强"}, {"dyjhrdeptflow", "王强,赵敏"}});
}

class PowerFormTest : public test::PowerFixture {
protected:
    void SetUp() override {
        PowerFixture::SetUp();
        // Every form asks for the company name on opening. openForm waits for this one reply.
        reply(QStringLiteral("/common/getfromName"), {{"code", 1}, {"companyname", "华东制造"}});
    }
    void TearDown() override {
        // Drops the padlock before the fixture resets the radio and the Bluetooth backend.
        padlock.reset();
        PowerFixture::TearDown();
    }

    // Two plain controllers sit under the form, so the form is never the stack's root. The tests
    // pass ("2", "2", true) for a form that shows the call, padlock and reviewer rows, and ("1",
    // "1", false) for one that hides them.
    QiesongdianSendViewController* openForm(const QString& formmain, const QString& lockout, bool last) {
        show(new ui::ViewController);
        stack->push(new ui::ViewController, false); // where the device scan would be
        auto* form = new QiesongdianSendViewController;
        form->formmain = formmain;
        form->lockout = lockout;
        form->islastsb = last;
        form->system = QStringLiteral("动力系统");
        form->pdsname = QStringLiteral("一号配电室");
        form->pname = QStringLiteral("P1");
        form->sbname = QStringLiteral("主电源");
        form->sbno = QStringLiteral("S1");
        // The duty phone is the third dash-separated part of this remark. The call button dials
        // 13812345678 from it.
        form->beizhu = QStringLiteral("王工-班-13812345678");
        form->dutyman = QStringLiteral("张伟");
        form->number = QStringLiteral("2");
        // The lock server base URL. The form sends getLockInfo, lockRecordReport and workReport
        // requests under it.
        form->qsdurlname = lockBase();
        form->scanresult = QStringLiteral("K1");
        form->qiesongdiandetailmodel = formOrder();
        stack->push(form, false);
        Driver::advance(1);
        // Waiting for the company-name reply makes it the first reply counted. That is why a
        // single submission later waits for 2 replies: this one plus operate.
        waitForReplies(1);
        return form;
    }

    // A lock record as the padlock scan leaves it.
    static void holdLock(const QString& state, const QString& electricity,
                         const QString& mac = padlockAddress) {
        // Replaces the current lock record as a scan would. The form reads its state and
        // electricity in checkFailure and before opening or closing.
        currentLockdata() = *convertJSONToModel<Lockdata>(
            QJsonObject{{"lockId", "LK-1"}, {"mac", mac}, {"state", state}, {"electricity", electricity}});
    }

    DemoPadlock* addPadlock() {
        // Uses the cipher from the settings the fixture read from the committed file, so the
        // padlock's frames and the form's checks agree.
        padlock = std::make_unique<DemoPadlock>(padlockAddress,
                                                PadlockCipher(*PadlockCipherSettings::fromConfig()));
        return padlock.get();
    }

    // Scans the padlock from the form (the lock server knows it) and comes back with its buttons.
    void scanPadlock(QiesongdianSendViewController* form, const QString& state) {
        // The lock server answers the scan of LK-1 with this padlock's address and the given
        // state.
        server.replyJson(lockPath("getLockInfo"), {{"code", 200},
                                                   {"data", QJsonObject{{"lockId", "LK-1"},
                                                                        {"mac", padlockAddress},
                                                                        {"state", state},
                                                                        {"electricity", "80"},
                                                                        {"status", "1"},
                                                                        {"keyNumber", "K1"}}}});
        // Moves past the repeat-tap guard before tapping the scan button.
        Driver::advance(3.1);
        ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->rightButton));
        Driver::advance(1);
        auto* scanner = qobject_cast<ScanlockViewController*>(top());
        ASSERT_NE(scanner, nullptr);
        // Feeds the scanner the QR code LK-1 in place of a camera reading. The scanner leaves once
        // the lock server has answered.
        scanner->injectResults({{QStringLiteral("LK-1"), {}, QStringLiteral("QRCode")}});
        // The clock advances inside the spin so the scanner's pop and the request can finish.
        ASSERT_TRUE(test::spinUntil([&] {
            Driver::advance(0.1);
            return top() == form;
        }));
        // The open button shows only after a scan. The first test finds it hidden on a fresh form.
        ASSERT_TRUE(form->lockgsButtonRow->cell()->midnoeButton->isVisible());
    }

    int recordReports() const { return server.requestCount(lockPath("lockRecordReport")); }
    // The report goes out within a second of the padlock's answer; past that the wait is for the
    // socket alone, so a slow machine does not run the clock into the exchange's time-out.
    void waitForRecordReports(int count) {
        // The clock advances at most ten steps of 0.1 s, which is 1 s. After that only real time
        // passes.
        double advanced = 0;
        ASSERT_TRUE(test::spinUntil([&] {
            if (advanced < 1.0) {
                Driver::advance(0.1);
                advanced += 0.1;
            }
            return recordReports() >= count;
        }));
        // Once the request is in, the test waits for the server to finish handling it, with half a
        // second on each side so the reply reaches the form.
        Driver::advance(0.5);
        ASSERT_TRUE(server.waitUntilHandled());
        Driver::advance(0.5);
    }

    // Null until addPadlock is called; reset in TearDown.
    std::unique_ptr<DemoPadlock> padlock;
};

TEST_F(PowerFormTest, TheFormShowsItsDeviceAndARestoreOrderWaitsForTheCall) {
    auto* form = openForm("2", "2", true);
    // The title is the order number from formOrder.
    EXPECT_EQ(form->title(), "QSD-1");
    EXPECT_EQ(form->companyNameRow->cell()->titleLabel->text(), "华东制造");
    EXPECT_EQ(form->formNameRow->cell()->titleLabel->text(), "送电单");
    // The device number and name are joined by a run of spaces.
    EXPECT_EQ(form->sbnameRow->cell()->subTitleLabel->text(), "S1        主电源");
    EXPECT_TRUE(form->beizhuRow->cell()->rightButton->isVisible());
    EXPECT_TRUE(form->lockgsButtonRow->cell()->isVisible());
    EXPECT_FALSE(form->lockgsButtonRow->cell()->midnoeButton->isVisible());
    EXPECT_TRUE(form->setfuheRow1->cell()->isVisible());
    EXPECT_TRUE(driver.everyControlReachable());
    EXPECT_TRUE(Driver::shownWhole(form->cundangsongqianRow->view()->button)) << "the form fits";
    for (ui::Button* icon :
         {form->beizhuRow->cell()->rightButton.data(), form->lockgsButtonRow->cell()->rightButton.data()}) {
        EXPECT_FALSE(icon->image().isNull());
        EXPECT_EQ(icon->image().deviceIndependentSize(), QSizeF(30, 30)) << "as large as its button";
        EXPECT_TRUE(icon->title().isEmpty());
    }
    driver.screenshot("power-handling-form");

    // Each of these buttons is refused with the same toast until a call has been made. Advancing
    // 3.1 s before each tap keeps the repeat-tap guard from swallowing it.
    for (QWidget* gated : std::initializer_list<QWidget*>{form->lockgsButtonRow->cell()->rightButton,
                                                          form->imageRow->cell()->rightButton,
                                                          form->setfuheRow1->cell()->rightButton}) {
        Driver::clearToasts();
        Driver::advance(3.1);
        ASSERT_TRUE(driver.tap(gated));
        EXPECT_EQ(Driver::lastToast(), "请先拨打电话，再进行其它操作");
    }
    EXPECT_EQ(top(), form);

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->beizhuRow->cell()->rightButton));
    // The call button dials the remark's third part through the recording opener. It also stamps
    // the call time from the simulated clock in yyyy/MM/dd HH:mm.
    EXPECT_EQ(ui::UrlOpener::opened(), QList<QUrl>{QUrl("tel://13812345678")});
    EXPECT_EQ(form->strNowTime, QLocale::c().toString(ui::RunLoop::now(), "yyyy/MM/dd HH:mm"));
    EXPECT_TRUE(form->strNowTime.startsWith("2026/03/16 09:0"));

    // The two-part and four-part remarks give the no-number toast. The three-part remark with an x
    // in its number gives no toast. None of the three sets the call time.
    for (const char* remark : {"王工-13812345678", "a-b-c-13812345678", "王工-班-1381234567x"}) {
        form->strNowTime.clear();
        form->beizhu = QString::fromUtf8(remark);
        Driver::clearToasts();
        // Called directly, so the repeat-tap guard plays no part.
        form->callDutyPhone();
        const bool threeParts = QString::fromUtf8(remark).split('-').size() == 3;
        EXPECT_EQ(Driver::toasts(), threeParts ? QStringList() : QStringList{"未检测到电话号码,无法拨号"})
            << remark;
        EXPECT_TRUE(form->strNowTime.isEmpty()) << remark;
    }
}

// Where the desktop's opener cannot place the call (it ends with an error), the number to dial is
// shown once it has ended, and the work goes on.
TEST_F(PowerFormTest, ACallThatCannotBePlacedShowsTheNumberAndStillCounts) {
    auto* form = openForm("2", "2", true);
    // Sends the call through the system backend, which the scoped StandInOpener below ends with an
    // error.
    ui::UrlOpener::useSystemBackend();
    Driver::advance(3.1);
    {
        // The opener lasts for the tap alone. The toast comes after it is gone, so the wait below
        // allows up to 60 seconds.
        test::StandInOpener failing(3);
        ASSERT_TRUE(driver.tap(form->beizhuRow->cell()->rightButton));
    }
    ASSERT_TRUE(waitUntil([] { return !Driver::toasts().isEmpty(); }, 60000));
    EXPECT_EQ(Driver::toasts(), QStringList{"无法拨打电话，请拨打 13812345678"});
    // The call time is set even though the call failed. That is why the reviewer button is no
    // longer refused.
    EXPECT_FALSE(form->strNowTime.isEmpty());
    driver.screenshot("power-call-not-placed");
    Driver::clearToasts();
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->setfuheRow1->cell()->rightButton));
    EXPECT_NE(Driver::lastToast(), "请先拨打电话，再进行其它操作");
}

TEST_F(PowerFormTest, BothFormsGoBackByTheImageBackButton) {
    auto* form = openForm("2", "2", true);
    EXPECT_TRUE(test::goesBackByImageButton(driver, form, stack->viewControllers().first()));

    auto* read = new QiesongdianreadViewController;
    read->formmain = "1";
    read->qiesongdiandetailmodel = formOrder();
    stack->push(read, false);
    Driver::advance(1);
    EXPECT_TRUE(test::goesBackByImageButton(driver, read, stack->viewControllers().first()));
}

TEST_F(PowerFormTest, ACutOrderDeviceWithoutPadlockHidesWhatItDoesNotNeed) {
    auto* form = openForm("1", "1", false);
    EXPECT_EQ(form->formNameRow->cell()->titleLabel->text(), "切电单");
    EXPECT_FALSE(form->beizhuRow->cell()->rightButton->isVisible());
    EXPECT_FALSE(form->lockgsButtonRow->cell()->isVisible());
    EXPECT_FALSE(form->setfuheRow1->cell()->isVisible());
    // Measures each cell's top in form coordinates. A hidden row must leave no gap between its
    // neighbours.
    const auto top = [form](QWidget* cell) { return cell->mapTo(form, QPoint(0, 0)).y(); };
    EXPECT_EQ(top(form->imageRow->cell()),
              top(form->descriptiontextviewRow->cell()) + form->descriptiontextviewRow->cell()->height())
        << "no gap where the padlock row would be";
    EXPECT_EQ(top(form->jiangeRow->cell()), top(form->imageRow->cell()) + form->imageRow->cell()->height())
        << "no gap where the reviewer and guardian rows would be";
    // With no call row, the photo button opens its alert straight away.
    ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton)); // no call needed
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "拍照记录");
}

TEST_F(PowerFormTest, ChecksRunInOrderAndTheFirstFailureIsShown) {
    auto* form = openForm("2", "2", true);
    // The default state passes every check. Each case changes only the fields it names.
    struct State {
        bool lock = true;
        QString lockState = "0";
        int reported = 100;
        bool scanned = false;
        QString photo = "http://img/1.jpg";
        QString note = "已断电";
        QString call = "2026/12/14 09:30";
        QString reviewer = "李娜";
        QString guardian = "王强";
    };
    // The expected failure text, or empty when every check passes. A case with several gaps shows
    // the first one: "no reviewer" also clears the guardian, yet it expects the reviewer message.
    const struct {
        const char* name;
        State state;
        QString failure;
    } cases[] = {
        {"complete", {}, ""},
        {"no lock", {.lock = false}, "请先扫码蓝牙锁，再进行存档送签"},
        {"reported open", {.reported = 1}, "请先关闭蓝牙锁，再进行存档送签"},
        {"open by record after a scan",
         {.lockState = "1", .scanned = true},
         "请先关闭蓝牙锁，再进行存档送签"},
        {"open by record, closed by report", {.lockState = "1", .reported = 0}, ""},
        {"no photo", {.photo = ""}, "请点击 上传照片"},
        {"no note", {.note = ""}, "处理说明不可为空"},
        {"no call", {.call = ""}, "请先拨打电话，再进行存档送签"},
        {"no reviewer", {.reviewer = "", .guardian = ""}, "请挑选复核人员"},
        {"no guardian", {.guardian = ""}, "请挑选监护人"},
        {"guardian is the user", {.guardian = "张伟"}, "监护人不能为自己"},
    };
    // One form is reused, so every field the checks read is set afresh for each case.
    for (const auto& c : cases) {
        if (c.state.lock)
            holdLock(c.state.lockState, "80");
        else
            currentLockdata().reset();
        form->exchange()->reply_lock_state = c.state.reported;
        form->islocksan = c.state.scanned;
        form->photo()->imageurl = c.state.photo;
        form->descriptiontextviewRow->text = c.state.note;
        form->strNowTime = c.state.call;
        form->setfuheRow1->text = c.state.reviewer;
        form->setDuardianRow->text = c.state.guardian;
        EXPECT_EQ(form->checkFailure(), c.failure) << c.name;
    }
    // Not the last device: no reviewer or guardian needed, and an empty guardian is never the user.
    form->islastsb = false;
    form->setfuheRow1->text = QString();
    form->setDuardianRow->text = QString();
    // With the user name cleared, the empty guardian equals the user's name. The own-guardian
    // check must therefore be skipped for a device that is not the last.
    User::shared().setUsername(QString());
    EXPECT_EQ(form->checkFailure(), "");
}

TEST_F(PowerFormTest, SubmittingSendsTheDeviceThenTheWorkReportAndClosesOnConfirmation) {
    auto* form = openForm("1", "2", true);
    holdLock("0", "80");
    form->photo()->imageurl = QStringLiteral("http://img/1.jpg");
    form->descriptiontextviewRow->text = QStringLiteral("已断电");
    // A pick with an empty second argument sets the reviewer and the guardian. A pick with "1"
    // sets the guardian only.
    form->didPickFuhe(QStringLiteral("李娜"), QString());
    EXPECT_EQ(form->setDuardianRow->text, "李娜"); // a reviewer pick fills the guardian too
    form->didPickFuhe(QStringLiteral("王强"), QStringLiteral("1"));
    EXPECT_EQ(form->setfuheRow1->text, "李娜");
    // The reply is held so the buttons can be checked while the request is in flight. Code 5 then
    // fails the submission with the server's message.
    server.replyOnce(api(qsdpaths::operate),
                     FakeReply::json(QJsonObject{{"code", 5}, {"msg", "表单已锁定"}}).held());

    ASSERT_TRUE(driver.tap("存档送签"));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "确定存档送签吗？");
    // Cancelling the confirmation sends nothing.
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    Driver::settle();
    EXPECT_EQ(server.requestCount(api(qsdpaths::operate)), 0);

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap("存档送签"));
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    ASSERT_TRUE(server.waitForHeld(api(qsdpaths::operate)));
    // The submit and upload buttons are disabled while the request waits, so neither can be sent
    // twice.
    EXPECT_FALSE(form->cundangsongqianRow->view()->button->isEnabled());
    EXPECT_FALSE(form->upimageRow->view()->button->isEnabled());
    server.release(api(qsdpaths::operate));
    // 2 replies so far: the company name and the failed operate.
    waitForReplies(2);
    EXPECT_EQ(Driver::lastToast(), "表单已锁定");
    EXPECT_TRUE(form->cundangsongqianRow->view()->button->isEnabled());
    // A failed operate never goes on to the work report.
    EXPECT_EQ(server.requestCount(lockPath("workReport")), 0);

    reply(qsdpaths::operate, {{"code", 1}, {"frmname", "切电单"}, {"frmno", "QSD-1"}});
    server.replyJson(lockPath("workReport"), {{"code", 500}, {"msg", "工单不存在"}});
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap("存档送签"));
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    // 4 replies so far: the company name, the failed operate, the second operate and the work
    // report.
    waitForReplies(4);
    const auto sent = *server.lastRequest(api(qsdpaths::operate));
    // phoneTime is empty because strNowTime was never set in this form. lockId comes from the lock
    // record held above.
    const QList<QPair<QString, QString>> expected{{"key", "1"},
                                                  {"frmNo", "QSD-1"},
                                                  {"mage", "http://img/1.jpg"},
                                                  {"description", "已断电"},
                                                  {"number", "2"},
                                                  {"nextSigner", "李娜"},
                                                  {"phoneTime", ""},
                                                  {"jianhuMan", "王强"},
                                                  {"lockId", "LK-1"},
                                                  {"address", ""}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(sent.param(key), value) << key.toStdString();
    const QJsonObject work = server.lastRequest(lockPath("workReport"))->jsonObject();
    EXPECT_EQ(work.value("state"), "100");
    EXPECT_EQ(work.value("lockId"), "LK-1");
    // keyNumber is the scanresult that openForm set, and remarks is beizhu.
    EXPECT_EQ(work.value("keyNumber"), "K1");
    EXPECT_EQ(work.value("operator"), "张伟");
    EXPECT_EQ(work.value("remarks"), "王工-班-13812345678");
    EXPECT_EQ(work.value("systemName"), "动力系统");
    EXPECT_FALSE(work.value("phoneModel").toString().isEmpty());
    // A failed work report only adds a toast. The order still counts as sent and the success alert
    // follows.
    EXPECT_TRUE(Driver::toasts().contains("工单不存在"));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "切电单送签成功");
    EXPECT_EQ(alertMessage(), "单号为：QSD-1");
    // The submit button stays disabled after success, so the order cannot be sent again.
    EXPECT_FALSE(form->cundangsongqianRow->view()->button->isEnabled());
    driver.screenshot("power-handling-sent");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    Driver::advance(1);
    // Confirming the alert closes the form.
    EXPECT_NE(top(), form);
}

// 设定主管 and 监护人 are written by their pickers only: a tap on either row starts no typing, Tab and
// Shift+Tab pass their fields by, so nothing typed or pasted reaches what the form sends.
TEST_F(PowerFormTest, PersonRowsTakeNoFocusSoNothingTypedIsSent) {
    auto* form = openForm("1", "2", true);
    holdLock("0", "80");
    form->photo()->imageurl = QStringLiteral("http://img/1.jpg");
    form->descriptiontextviewRow->text = QStringLiteral("已断电");
    form->didPickFuhe(QStringLiteral("李娜"), QString());
    form->didPickFuhe(QStringLiteral("王强"), QStringLiteral("1"));
    for (formkit::TextFieldButtonRow* row : {form->setfuheRow1.get(), form->setDuardianRow.get()}) {
        ui::TextField* field = row->cell()->textField;
        const QString shown = field->text();
        // The person fields take no typing. Typing reports failure, and tabbing in types zero
        // characters.
        EXPECT_FALSE(driver.type(field, "xyz")) << shown.toStdString();
        EXPECT_EQ(driver.tabInAndType(row->cell()->rightButton, field, "xyz"), 0) << shown.toStdString();
        EXPECT_EQ(row->text, shown);
    }

    reply(qsdpaths::operate, {{"code", 1}, {"frmname", "切电单"}, {"frmno", "QSD-1"}});
    server.replyJson(lockPath("workReport"), {{"code", 200}});
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap("存档送签"));
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    // 3 replies: the company name, operate and the work report.
    waitForReplies(3);
    const auto sent = *server.lastRequest(api(qsdpaths::operate));
    EXPECT_EQ(sent.param("nextSigner"), "李娜");
    EXPECT_EQ(sent.param("jianhuMan"), "王强");
}

TEST_F(PowerFormTest, ASignedInElsewhereSubmissionLeadsToSignIn) {
    auto* form = openForm("1", "1", false);
    form->photo()->imageurl = QStringLiteral("http://img/1.jpg");
    form->descriptiontextviewRow->text = QStringLiteral("已断电");
    reply(qsdpaths::operate, {{"code", 9}, {"msg", "x"}});
    ASSERT_TRUE(driver.tap("存档送签"));
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(2);
    EXPECT_EQ(server.lastRequest(api(qsdpaths::operate))->param("lockId"), "");
    EXPECT_EQ(alertMessage(), "账号在其他设备登陆，请重新登录！");
    EXPECT_EQ(server.requestCount(lockPath("workReport")), 0);
}

TEST_F(PowerFormTest, OpeningWritesOneCommandAndClosingOnlyListens) {
    auto* form = openForm("1", "2", true);
    DemoPadlock* lock = addPadlock();
    server.replyJson(lockPath("lockRecordReport"), {{"code", 200}});
    // The scan sets islocksan, and the reported opening clears it.
    scanPadlock(form, "0");
    EXPECT_TRUE(form->islocksan);

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midnoeButton));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "开锁中");
    EXPECT_EQ(alertMessage(), "请按下锁的操作键打开蓝牙");
    driver.screenshot("power-padlock-opening");
    waitForRecordReports(1);
    EXPECT_EQ(lock->device()->writes().size(), 1);
    EXPECT_TRUE(lock->isOpen());
    // The padlock's answer gives state 1 and electricity 87. The lock record report carries these
    // in place of the scan's 80.
    EXPECT_EQ(form->replyLockState(), 1);
    EXPECT_EQ(form->exchange()->reply_lock_power, 87);
    EXPECT_FALSE(form->islocksan);
    EXPECT_EQ(server.lastRequest(lockPath("lockRecordReport"))->jsonObject(),
              (QJsonObject{{"type", "1"},
                           {"state", "1"},
                           {"lockId", "LK-1"},
                           {"electricity", "87"},
                           {"createUser", "张伟"},
                           {"equipmentName", "主电源"},
                           {"equipmentNo", "S1"},
                           {"workOrder", "QSD-1"}}));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "开锁成功");
    driver.screenshot("power-padlock-opened");
    // The padlock is disconnected once the opening has been reported.
    EXPECT_FALSE(lock->device()->isConnected());

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midnoeButton));
    // With the padlock reported open, a second open is refused by a toast. The write count checked
    // later is still 1.
    EXPECT_EQ(Driver::lastToast(), "蓝牙锁是打开的状态，请勿再次开锁");

    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midtwoButton));
    EXPECT_EQ(driver.alert()->title(), "关锁中");
    // Closing subscribes to the report characteristic and waits. Only a report from the padlock
    // ends the wait.
    ASSERT_TRUE(test::spinUntil([&] {
        Driver::advance(0.1);
        return lock->device()->isSubscribed(DemoPadlock::reportUuid);
    }));
    // A frame whose tag does not verify changes nothing.
    QByteArray tampered = *lock->reportFrame(false);
    tampered[19] = char(tampered[19] ^ 0x01);
    lock->device()->notify(DemoPadlock::reportUuid, tampered);
    // A frame cut to 19 bytes is also ignored.
    lock->device()->notify(DemoPadlock::reportUuid, tampered.left(19));
    Driver::advance(1);
    EXPECT_EQ(form->replyLockState(), 1);
    EXPECT_EQ(recordReports(), 1);

    lock->device()->reportRepeats = 2; // the padlock says it twice: one report all the same
    lock->pressLockHead();
    waitForRecordReports(2);
    // Two more seconds give a repeated report time to go out. The count stays at 2.
    Driver::advance(2);
    EXPECT_EQ(recordReports(), 2);
    EXPECT_EQ(server.lastRequest(lockPath("lockRecordReport"))->jsonObject().value("state"), "0");
    EXPECT_EQ(lock->device()->writes().size(), 1); // closing writes nothing
    EXPECT_EQ(form->replyLockState(), 0);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "关锁成功");
}

// The keyboard alone: once the padlock's alert has closed, the focus is back on 开锁, so the next
// Tab reaches 关锁 and not the bar's back button, which would drop the note and leave the padlock open.
TEST_F(PowerFormTest, AfterThePadlockOpensTheKeyboardGoesOnFromOpenToClose) {
    auto* form = openForm("2", "2", true);
    DemoPadlock* lock = addPadlock();
    server.replyJson(lockPath("lockRecordReport"), {{"code", 200}});
    // With these openForm arguments the padlock buttons are refused until a call is made.
    ASSERT_TRUE(driver.tap(form->beizhuRow->cell()->rightButton)); // the call comes first
    scanPadlock(form, "0");
    ui::Button* open = form->lockgsButtonRow->cell()->midnoeButton;
    ui::Button* close = form->lockgsButtonRow->cell()->midtwoButton;
    ui::TextView* note = form->descriptiontextviewRow->cell()->textView;

    Driver::advance(3.1);
    ASSERT_TRUE(driver.type(note, "已断电"));
    // From the note, one Tab reaches the open button.
    driver.press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), open);
    driver.press(Qt::Key_Space);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "开锁中");
    waitForRecordReports(1);
    EXPECT_TRUE(lock->isOpen());
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "开锁成功");
    EXPECT_EQ(QApplication::focusWidget(), open) << "the focus is back where the padlock was opened";
    driver.screenshot("power-focus-back-on-open");

    Driver::advance(3.1);
    // Moves past the repeat-tap guard, so the space on the close button is not swallowed.
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), close);
    driver.press(Qt::Key_Space);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "关锁中");
    EXPECT_EQ(top(), form);
    // The close alert leaves the form and its typed note in place.
    EXPECT_EQ(note->text(), "已断电");
}

// In the smallest window, a finger scrolls the form to its end and back: Tab then goes down the
// form from its first control, each in view, and Shift+Tab comes back the same way.
TEST_F(PowerFormTest, AfterAFingerScrolledTheFormTabGoesDownItFromTheTopInView) {
    // The window is small enough that the form must scroll.
    window->resize(320, 568);
    auto* form = openForm("1", "2", true);
    auto* table = form->findChild<ui::TableView*>();
    ASSERT_NE(table, nullptr);
    // At most 20 drags each way, stopping at the end. The offset must end at its minimum.
    for (int i = 0; i < 20 && table->contentOffset().y() < table->maxOffset(); ++i) {
        ASSERT_TRUE(driver.drag(table, {0, -200}));
        Driver::advance(1);
    }
    for (int i = 0; i < 20 && table->contentOffset().y() > table->minOffset(); ++i) {
        ASSERT_TRUE(driver.drag(table, {0, 200}));
        Driver::advance(1);
    }
    ASSERT_EQ(table->contentOffset().y(), table->minOffset());
    // As in a window that did not have the keyboard focus while the finger scrolled it.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();

    QList<QWidget*> down;
    // Collects up to 30 Tab stops. The first widget outside the table ends the loop without being
    // added, because break skips the append.
    for (QWidget* focused = nullptr; down.size() < 30; down << focused) {
        driver.press(Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_TRUE(Driver::shownWhole(focused)) << "Tab " << down.size();
        if (!table->isAncestorOf(focused))
            break;
    }
    ASSERT_GE(down.size(), 3);
    // The first stop must lie in the table's top half, so Tab starts from the top and not where
    // the finger left the scroll.
    EXPECT_LT(down[0]->mapTo(table, QPoint(0, 0)).y(), table->height() / 2)
        << "the first Tab stays at the top";
    // Walks back from the last stop. Shift+Tab from the widget outside the table returns first to
    // the last entry in down.
    for (qsizetype i = down.size() - 1; i >= 0; --i) {
        driver.press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), down[i]);
        EXPECT_TRUE(Driver::shownWhole(QApplication::focusWidget())) << "Shift+Tab back to " << i;
    }
}

TEST_F(PowerFormTest, OnlyThePadlockScannerTheFormPushedShowsOrHidesItsButtons) {
    auto* form = openForm("1", "2", true);
    ui::Button* open = form->lockgsButtonRow->cell()->midnoeButton;
    QObject stranger;
    // Posts from an unknown sender and from no sender are both ignored while no scan has happened.
    ui::NotificationCenter::post("CloseOpen", &stranger, QMap<QString, QString>{{"CloseOpenvalue", "false"}});
    ui::NotificationCenter::post("CloseOpen", nullptr, QMap<QString, QString>{{"CloseOpenvalue", "false"}});
    EXPECT_FALSE(open->isVisible());

    addPadlock();
    scanPadlock(form, "0"); // the form's own scanner: shown
    // After the form's own scan shows the buttons, a stranger's request to hide them is ignored.
    ui::NotificationCenter::post("CloseOpen", &stranger, QMap<QString, QString>{{"CloseOpenvalue", "true"}});
    EXPECT_TRUE(open->isVisible());
}

TEST_F(PowerFormTest, AFailedLockReportEndsTheExchangeFifteenSecondsLater) {
    auto* form = openForm("1", "2", true);
    DemoPadlock* lock = addPadlock();
    // Every lock record report fails, so the exchange stays connected after the padlock's answer.
    server.replyJson(lockPath("lockRecordReport"), {{"code", 500}, {"msg", "服务器忙"}});
    scanPadlock(form, "0");
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midnoeButton));
    waitForRecordReports(1);
    EXPECT_EQ(Driver::lastToast(), "服务器忙");
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_TRUE(lock->device()->isConnected());
    // 13 s on the alert remains. After 2 s more the exchange ends as failed and disconnects.
    Driver::advance(13);
    EXPECT_NE(driver.alert(), nullptr);
    Driver::advance(2);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "开锁失败");
    EXPECT_FALSE(lock->device()->isConnected());
    EXPECT_TRUE(form->islocksan); // nothing was reported
}

TEST_F(PowerFormTest, AReportThePadlockRepeatsAfterAFailedLockReportIsReportedAgain) {
    auto* form = openForm("1", "2", true);
    DemoPadlock* lock = addPadlock();
    // Only the first report fails. After that the standing 200 reply answers.
    server.replyOnce(lockPath("lockRecordReport"),
                     FakeReply::json(QJsonObject{{"code", 500}, {"msg", "服务器忙"}}));
    server.replyJson(lockPath("lockRecordReport"), {{"code", 200}});
    scanPadlock(form, "0");
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midnoeButton));
    waitForRecordReports(1);
    EXPECT_EQ(Driver::lastToast(), "服务器忙");
    ASSERT_NE(driver.alert(), nullptr);

    Driver::advance(5);
    lock->sendReport(); // the padlock says it is open once more
    waitForRecordReports(2);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "开锁成功");
    EXPECT_FALSE(form->islocksan);
    EXPECT_FALSE(lock->device()->isConnected());
    // A further 15 s does not end the finished exchange again: the toast and the report count stay
    // as they were.
    Driver::advance(15);
    EXPECT_EQ(Driver::lastToast(), "开锁成功");
    EXPECT_EQ(recordReports(), 2);
}

TEST_F(PowerFormTest, AReportErrorEndsTheExchangeAsFailedAndTheWaitGoesWithTheForm) {
    auto* form = openForm("1", "2", true);
    DemoPadlock* lock = addPadlock();
    // Scanned as state 1, so close is the action under test.
    scanPadlock(form, "1");
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midtwoButton));
    ASSERT_TRUE(test::spinUntil([&] {
        Driver::advance(0.1);
        return lock->device()->isSubscribed(DemoPadlock::reportUuid);
    }));
    // A notification error on the report characteristic fails the close without any lock record
    // report.
    lock->device()->notifyError(DemoPadlock::reportUuid, QStringLiteral("broken"));
    Driver::advance(1);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(Driver::lastToast(), "关锁失败");
    EXPECT_FALSE(lock->device()->isConnected());
    EXPECT_EQ(recordReports(), 0);

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->lockgsButtonRow->cell()->midtwoButton));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "关锁中");
    // Popping the form while the close alert waits removes the alert with it.
    stack->pop(false);
    Driver::advance(1);
    EXPECT_EQ(driver.alert(), nullptr);
}

TEST_F(PowerFormTest, OnlyThePadlockOfTheLockRecordIsUsedAndTheWaitCanBeCancelled) {
    auto* form = openForm("1", "2", true);
    DemoPadlock* lock = addPadlock();
    // The record gives the padlock's address in upper case. Within 3 s no connection is made, and
    // the wait is then cancelled.
    holdLock("0", "80", padlockAddress.toUpper());
    form->openLock();
    Driver::advance(3);
    EXPECT_FALSE(lock->device()->isConnected());
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    Driver::advance(1);
    EXPECT_EQ(driver.alert(), nullptr);
    // Cancelling also stops the scan.
    EXPECT_FALSE(form->exchange()->centralManager()->isScanning());
    EXPECT_EQ(recordReports(), 0);

    const QByteArray data = lock->manufacturerData();
    // The full data gives the lower-case address, 17 bytes give only "a1", and 16 bytes give an
    // empty string.
    EXPECT_EQ(PadlockExchange::macStringFromManufacturerData(data), padlockAddress);
    EXPECT_EQ(PadlockExchange::macStringFromManufacturerData(data.left(17)), "a1");
    EXPECT_EQ(PadlockExchange::macStringFromManufacturerData(data.left(16)), "");

    // Electricity 29 is refused for both open and close with the low-charge toast. 30 passes
    // without a toast.
    holdLock("0", "29");
    form->openLock();
    EXPECT_EQ(Driver::lastToast(), "锁的电量低于30%，请跟换锁");
    form->closeLock();
    EXPECT_EQ(Driver::lastToast(), "锁的电量低于30%，请跟换锁");
    holdLock("0", "30");
    Driver::clearToasts();
    form->openLock();
    EXPECT_TRUE(Driver::toasts().isEmpty());
}

TEST_F(PowerFormTest, ThePhotoIsTakenUploadedAndItsAddressKept) {
    auto* form = openForm("1", "1", false);
    // The httpurl in the upload answer becomes the photo's address.
    server.replyJson(api("/main/upload"), {{"code", "1"}, {"httpurl", "http://img/9.jpg"}});
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
    ASSERT_TRUE(driver.tapAlertAction("拍照"));
    Driver::advance(1);
    auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
    ASSERT_NE(picker, nullptr);
    // The camera shows the fixture's picture. The shutter hands it to the form's cover view.
    ASSERT_TRUE(driver.tap(picker->shutterButton()));
    Driver::advance(1);
    EXPECT_TRUE(form->imageRow->cell()->coverImageView->isVisible());
    Driver::advance(3.1);
    ASSERT_TRUE(driver.tap("上传照片"));
    ASSERT_TRUE(test::spinUntil([] { return !Driver::toasts().isEmpty(); }));
    EXPECT_EQ(Driver::lastToast(), "图片上传成功!");
    EXPECT_EQ(form->photo()->imageurl, "http://img/9.jpg");
    // The picture is sent as the first multipart part, named image.png.
    EXPECT_EQ(server.lastRequest(api("/main/upload"))->parts.value(0).fileName, "image.png");
}

TEST_F(PowerFormTest, TheReadScreenShowsEveryDeviceAndSendsTheOrderOn) {
    show(new ui::ViewController);
    auto* read = new QiesongdianreadViewController;
    read->formmain = "2";
    // Each field holds one value per device, joined by &#. rowcount 2 gives two devices of six
    // rows each, 12 in all.
    read->qiesongdiandetailmodel =
        *convertJSONToModel<QiesongdianData>(QJsonObject{{"frmno", "QSD-2"},
                                                         {"system", "动力系统"},
                                                         {"pdsname", "一号&#二号"},
                                                         {"rowcount", "2"},
                                                         {"pno", "P1&#P2"},
                                                         {"sbno", "S1&#S2"},
                                                         {"sbname", "主电源&#照明"},
                                                         {"beizhu", "王工-班-13812345678&#无"},
                                                         {"description", "断电&#挂锁"},
                                                         {"mage", "&#"},
                                                         {"operate", "1&#1"},
                                                         {"zbzgdeptflow", "李娜,王强"},
                                                         {"dyjhrdeptflow", "王强"}});
    stack->push(read, false);
    Driver::advance(1);
    waitForReplies(1);
    EXPECT_EQ(read->title(), "QSD-2");
    EXPECT_EQ(read->deviceRows().size(), 12);
    // The room row shows the first of the joined values.
    EXPECT_EQ(read->pdsnameRow->cell()->subTitleLabel->text(), "一号");
    EXPECT_EQ(static_cast<formkit::LabelRow*>(read->deviceRows().at(1).get())->cell()->subTitleLabel->text(),
              "S1        主电源 ");
    EXPECT_FALSE(
        static_cast<formkit::ImageRow*>(read->deviceRows().at(3).get())->cell()->coverImageView->isVisible());
    EXPECT_FALSE(read->cundangsongqianRow->view()->button->isHidden());
    driver.screenshot("power-read-and-sign");

    // Row 8 is the second device's remark row (6 + 2) and row 2 is the first device's. The remark
    // "无" has no phone number, so the toast shows.
    static_cast<formkit::LabelButtonRow*>(read->deviceRows().at(8).get())->onRightButtonClick();
    EXPECT_EQ(Driver::lastToast(), "未检测到电话号码,无法拨号");
    static_cast<formkit::LabelButtonRow*>(read->deviceRows().at(2).get())->onRightButtonClick();
    EXPECT_EQ(ui::UrlOpener::opened(), QList<QUrl>{QUrl("tel://13812345678")});

    // The reviewer is checked before the guardian. Picking the user as reviewer also fills the
    // guardian, which then fails as the user.
    read->checkAndConfirm();
    EXPECT_EQ(Driver::lastToast(), "请挑选复核人员");
    read->didPickFuhe(QStringLiteral("张伟"), QString());
    read->checkAndConfirm();
    EXPECT_EQ(Driver::lastToast(), "监护人不能为自己");
    read->didPickFuhe(QStringLiteral("王强"), QStringLiteral("1"));
    // The sign request carries key formmain, the order number and both people.
    reply(qsdpaths::sign, {{"code", 1}});
    read->checkAndConfirm();
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    waitForReplies(2);
    const auto sent = *server.lastRequest(api(qsdpaths::sign));
    EXPECT_EQ(sent.param("key"), "2");
    EXPECT_EQ(sent.param("frmNo"), "QSD-2");
    EXPECT_EQ(sent.param("nextSigner"), "张伟");
    EXPECT_EQ(sent.param("jianhuMan"), "王强");
    EXPECT_EQ(driver.alert()->title(), "送签成功");
    // The sign reply has only a code, so the number after the prefix is empty.
    EXPECT_EQ(alertMessage(), "单号为：");
}

TEST_F(PowerFormTest, AnUnfinishedDeviceLeavesTheOrderReadOnly) {
    const struct {
        std::optional<QString> rowcount;
        QString operate;
        bool hidden;
    } cases[] = {{"2", "1&#0", true},        {"2", "1&#1", false}, {"2", "0", false},
                 {std::nullopt, "0", false}, {"1x", "0", true},    {"x", "0", false}};
    for (const auto& c : cases) {
        QiesongdianData order;
        order.rowcount = c.rowcount;
        order.operate = c.operate;
        EXPECT_EQ(QiesongdianreadViewController::hidesSending(order), c.hidden)
            << c.rowcount.value_or("none").toStdString() << " " << c.operate.toStdString();
    }
    // An empty note gets height 40 at width 375. Eighty wide characters exceed 60 and wrap into
    // more lines at 320.
    EXPECT_EQ(QiesongdianreadViewController::descriptionHeight(QString(), 375), 40);
    const QString note(80, QChar(0x65AD));
    EXPECT_GT(QiesongdianreadViewController::descriptionHeight(note, 375), 60);
    EXPECT_GT(QiesongdianreadViewController::descriptionHeight(note, 320),
              QiesongdianreadViewController::descriptionHeight(note, 375))
        << "a narrower form wraps the note into more lines";
}

} // namespace
