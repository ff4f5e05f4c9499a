/*
 * Drives the power screens through the fixture's driver and server: the container with its cut and
 * restore lists, the order cards, the device scanner and the send form it opens, the padlock
 * scanner and its lock checks, the equipment check and the candidate picker. Tests push
 * controllers onto the fixture's stack and either inject scan results or give the camera a fixed
 * frame. They then move the event loop on with Driver::advance, settle or waitFor. Afterwards they
 * read the alerts, toasts, posted notifications, stack contents and server requests that resulted.
 */
#include "PowerFixture.h"

#include "power/FuheCell.h"
#include "power/FuheViewController.h"
#include "power/QieSongdianViewController.h"
#include "power/QiedianViewController.h"
#include "power/QiesongdianCell.h"
#include "power/QiesongdianSendViewController.h"
#include "power/QiesongdianreadViewController.h"
#include "power/ScancheckViewController.h"
#include "power/ScanlockViewController.h"
#include "power/ScanqiesongViewController.h"
#include "power/SongdianViewController.h"
#include "support/QrImages.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/PagedTabView.h"
#include "ui/TableView.h"

#include <QJsonArray>

using test::Driver;
using test::FakeReply;

namespace {

// A scan result with the given text, an empty middle field and the QRCode type, the shape
// injectResults takes.
ui::ScanCodeResult scanned(const QString& text) {
    return {text, {}, QStringLiteral("QRCode")};
}

// A two-device order with keys K1 and K2: device 1 is open (operate 0) and device 2 completed
// (operate 1). List fields separate entries with '&#', and the two dept-flow fields use commas.
QJsonObject cutOrder() {
    return {{"frmno", "QSD-1"},
            {"system", "动力系统"},
            {"dutyman", "张伟"},
            {"pdsname", "一号配电室&#二号配电室"},
            {"pno", "P1&#P2"},
            {"sbno", "S1&#S2"},
            {"sbname", "主电源&#照明"},
            {"beizhu", "王工-班-13812345678&#-"},
            {"description", "断电&#挂锁"},
            {"operate", "0&#1"},
            {"lockout", "2&#1"},
            {"scankey", "K1&#K2"},
            {"rowcount", "2"},
            {"zbzgdeptflow", "李娜,王强"},
            {"dyjhrdeptflow", "王强,"},
            {"qsdurlname", "http://127.0.0.1:1/lockserver"}};
}

// Records each didPickFuhe call as an (entry, flag) pair, so a test can check both what came back
// and how many calls there were.
class RecordingDelegate : public QObject, public fuheDelegate {
public:
    void didPickFuhe(const QString& entry, const QString& flag) override { picks.append({entry, flag}); }
    QList<QPair<QString, QString>> picks;
};

class PowerScreensTest : public test::PowerFixture {
protected:
    // The table is laid out first so cellForRow has a cell to return; every row is in section 0.
    QiesongdianCell* cardAt(QiesongdianListViewController* list, int row) {
        list->tableView()->layoutIfNeeded();
        return static_cast<QiesongdianCell*>(list->tableView()->cellForRow({0, row}));
    }
    // Null when the top controller is not a T.
    template <class T> T* topAs() { return qobject_cast<T*>(top()); }
};

// The container opens on the cut tab, which loads with key 1, and switching tabs loads with key 2.
// A card shows only the first pdsname entry, pairs sbno with pno as "S1/P1" joined by commas, and
// joins description entries with commas. An order without frmno shows a blank system line, and one
// without rowcount shows no device line.
TEST_F(PowerScreensTest, TheContainerListsCutOrdersFirstAndCardsShowTheOrder) {
    QJsonObject blank = cutOrder();
    blank.remove("frmno");
    QJsonObject noDevices = cutOrder();
    noDevices.insert("frmno", "QSD-3");
    noDevices.remove("rowcount");
    reply(qsdpaths::list, {{"code", 1}, {"checkitems", QJsonArray{cutOrder(), blank, noDevices}}});
    auto* container = show(new QieSongdianViewController);
    // The argument is the running total of replies in this test, which is why later waits pass 2
    // and 3.
    waitForReplies(1);
    EXPECT_EQ(container->title(), "切送电");
    EXPECT_EQ(container->pagedTabView()->selectedIndex(), 0);
    EXPECT_EQ(container->titles(), (QStringList{"切电承办", "送电承办"}));
    EXPECT_EQ(server.lastRequest(api(qsdpaths::list))->param("key"), "1");

    auto* cuts = qobject_cast<QiedianViewController*>(container->viewControllers().at(0));
    ASSERT_EQ(cuts->tableView()->numberOfRows(0), 3);
    QiesongdianCell* card = cardAt(cuts, 0);
    EXPECT_EQ(card->h11->text(), "系统名称:动力系统");
    EXPECT_EQ(card->h12->text(), "QSD-1");
    EXPECT_EQ(card->h21->text(), "配电室:一号配电室");
    EXPECT_EQ(card->h31->text(), "设备盘号:S1/P1,S2/P2");
    EXPECT_EQ(card->h41->text(), "处理说明:断电,挂锁");
    EXPECT_TRUE(cardAt(cuts, 1)->h11->text().isEmpty());
    EXPECT_TRUE(cardAt(cuts, 2)->h31->text().isEmpty());
    EXPECT_TRUE(driver.everyControlReachable());
    // Lets animations finish so the screenshot shows the settled screen.
    Driver::advance(1);
    driver.screenshot("power-container");

    container->pagedTabView()->tapTitle(1);
    waitForReplies(2);
    EXPECT_EQ(server.lastRequest(api(qsdpaths::list))->param("key"), "2");
}

// Tapping a card raises an alert offering view, edit and cancel. View opens the read screen with
// formmain 2 and the tapped order. Edit opens the device scanner with the order's whole scankey
// list.
TEST_F(PowerScreensTest, ACardOffersViewingOrHandlingTheOrderItWasTappedOn) {
    reply(qsdpaths::list, {{"code", 1}, {"checkitems", QJsonArray{cutOrder()}}});
    // Answers the company-name request the read screen sends, so the reply count below can be
    // reached.
    reply(QStringLiteral("/common/getfromName"), {{"code", 1}, {"companyname", "华东制造"}});
    auto* list = show(new SongdianViewController);
    waitForReplies(1);
    ASSERT_TRUE(driver.tap(cardAt(list, 0)));
    Driver::settle();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "请选择查看或者编辑");
    EXPECT_EQ(driver.alert()->actionTitles(), (QStringList{"查看送电单", "编辑送电单", "取消"}));
    ASSERT_TRUE(driver.tapAlertAction("查看送电单"));
    Driver::advance(1);
    auto* read = topAs<QiesongdianreadViewController>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->formmain, "2");
    EXPECT_EQ(read->qiesongdiandetailmodel->frmno, "QSD-1");
    stack->pop(false);
    waitForReplies(3); // the list reloads when shown again

    ASSERT_TRUE(driver.tap(cardAt(list, 0)));
    Driver::settle();
    ASSERT_TRUE(driver.tapAlertAction("编辑送电单"));
    Driver::advance(1);
    auto* scanner = topAs<ScanqiesongViewController>();
    ASSERT_NE(scanner, nullptr);
    EXPECT_EQ(scanner->keys, "K1&#K2");
    EXPECT_EQ(scanner->formmain, "2");
    // The restore scanner, formmain 2, uses the green scan-light image.
    EXPECT_EQ(scanner->style().animationImage, "scan/qrcode_scan_light_green");
}

// A reply without checkitems empties the table and toasts the data-error message. Code 9 instead
// raises the signed-in-elsewhere alert, whose confirm button presents the login screen.
TEST_F(PowerScreensTest, FailedLoadsEmptyTheListWithTheirMessage) {
    reply(qsdpaths::list, {{"code", 1}, {"checkitems", QJsonArray{cutOrder()}}});
    auto* list = show(new QiedianViewController);
    waitForReplies(1);
    ASSERT_EQ(list->tableView()->numberOfRows(0), 1);
    reply(qsdpaths::list, {{"code", 1}});
    // Reloading the same controller shows the old rows being dropped rather than kept.
    list->requestCheckQSDForDutyMan();
    waitForReplies(2);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(Driver::lastToast(), "数据错误!!!");

    reply(qsdpaths::list, {{"code", 9}, {"msg", "elsewhere"}});
    list->requestCheckQSDForDutyMan();
    waitForReplies(3);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(alertMessage(), "账号在其他设备登录，请重新登录！");
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    Driver::advance(1);
    EXPECT_NE(dynamic_cast<test::StandInLoginScreen*>(list->presentedViewController()), nullptr);
}

// Bare text and JSON arrays are refused as unreadable, with a confirm button. A key not in the
// order (case counts) and a completed device each get their own message and an OK button. After
// any refusal the scanner resumes. A matching open key replaces the scanner with the send form,
// filled from that device's entries and the order.
TEST_F(PowerScreensTest, TheDeviceScanOpensTheFormOfTheMatchedDeviceOrTellsWhyNot) {
    auto* list = show(new ui::ViewController);
    auto* scanner = new ScanqiesongViewController;
    scanner->formmain = "2";
    scanner->qiesongdiandetailmodel = *convertJSONToModel<QiesongdianData>(cutOrder());
    stack->push(scanner, false);
    Driver::advance(1);
    const struct {
        QString text;
        QString message;
        QString button;
    } refused[] = {
        {"K1", "二维码解析失败，重新扫码", "确认"},
        {R"(["K1"])", "二维码解析失败，重新扫码", "确认"},
        {R"({"key":"k1"})", "此设备信息不存在于此表单内，请扫描正确的设备", "确定"},
        {R"({"key":"K2"})", "此设备已完成，不可继续处理，请更换设备扫码操作", "确定"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text.toStdString());
        // Delivers the result as a finished scan, without decoding any image.
        scanner->injectResults({scanned(c.text)});
        Driver::advance(0.5);
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alert()->title(), "提示");
        EXPECT_EQ(alertMessage(), c.message);
        EXPECT_EQ(driver.alert()->actionTitles(), QStringList{c.button});
        if (c.text == "K1")
            driver.screenshot("power-device-scan-refused");
        ASSERT_TRUE(driver.tapAlertAction(c.button));
        Driver::advance(0.5);
        // Scanning must have resumed after the button, or the next case's injection would go
        // unhandled.
        EXPECT_TRUE(scanner->isScanning());
    }

    scanner->injectResults({scanned(R"({"key":"K1"})")});
    Driver::advance(1);
    auto* form = topAs<QiesongdianSendViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(stack->viewControllers(), (QList<ui::ViewController*>{list, form})); // the scanner is gone
    EXPECT_EQ(form->number, "1");
    EXPECT_FALSE(form->islastsb == false); // the other device is completed
    EXPECT_EQ(form->formmain, "2");
    EXPECT_EQ(form->sbname, "主电源");
    // Only the matched device's beizhu entry is passed, not the whole list.
    EXPECT_EQ(form->beizhu, "王工-班-13812345678");
    EXPECT_EQ(form->lockout, "2");
    EXPECT_EQ(form->dutyman, "张伟");
    EXPECT_EQ(form->qsdurlname, "http://127.0.0.1:1/lockserver");
    // scanresult holds the matched key, not the scanned JSON text.
    EXPECT_EQ(form->scanresult, "K1");
}

// The camera keeps showing another order's device label while the user answers the alert: the
// alert does not come back, and the way back to the list stays open.
TEST_F(PowerScreensTest, AfterTheAlertTheDeviceStillInViewIsNotTakenAgain) {
    // Every capture shows the same code for a device that is not in the order.
    ui::Camera::setStandInForTesting(test::cameraFrame(test::qrImage(R"({"key":"SB-1002"})", 8), {400, 200}));
    auto* list = show(new ui::ViewController);
    auto* scanner = new ScanqiesongViewController;
    scanner->qiesongdiandetailmodel = *convertJSONToModel<QiesongdianData>(cutOrder());
    stack->push(scanner, false);
    Driver::advance(1);
    ASSERT_TRUE(Driver::waitFor([&] { return driver.alert() != nullptr; }, 10000));
    EXPECT_EQ(alertMessage(), "此设备信息不存在于此表单内，请扫描正确的设备");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    EXPECT_TRUE(scanner->isScanning());

    for (int frame = 0; frame < 4; ++frame) { // the camera offers its picture again and again
        // Waiting for decodedCount to pass this value proves a fresh frame was decoded before the
        // check that no alert came back.
        const int read = scanner->decodeWorker()->decodedCount();
        Driver::advance(0.6);
        ASSERT_TRUE(Driver::waitFor([&] { return scanner->decodeWorker()->decodedCount() > read; }, 10000));
        Driver::settle();
        ASSERT_EQ(driver.alert(), nullptr) << "after " << frame + 1 << " frames";
    }
    // Back still works, so the refused device left the scanner usable.
    ASSERT_TRUE(driver.tap(stack->navigationBar()->backButton()));
    Driver::advance(1);
    EXPECT_EQ(top(), list);
}

// Each code of one scan ends in its own alert or form, in order: the second waits for the first
// alert's button.
TEST_F(PowerScreensTest, TheCodesOfOneScanAreHandledInTurn) {
    show(new ui::ViewController);
    auto* scanner = new ScanqiesongViewController;
    scanner->qiesongdiandetailmodel = *convertJSONToModel<QiesongdianData>(cutOrder());
    stack->push(scanner, false);
    Driver::advance(1);
    // One scan with two codes: the first is not in the order, the second matches the open device
    // K1.
    scanner->injectResults({scanned(R"({"key":"SB-1002"})"), scanned(R"({"key":"K1"})")});
    Driver::advance(0.5);
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(alertMessage(), "此设备信息不存在于此表单内，请扫描正确的设备");
    // The form waits behind the first alert; until its button is tapped the scanner stays on top.
    EXPECT_EQ(top(), scanner);
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    Driver::advance(1);
    auto* form = topAs<QiesongdianSendViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->scanresult, "K1");
}

// The camera shows the device's label beside its padlock's code, or beside a second open device of
// the order. The device code opens the form and takes the scanner off the stack; the rest of the
// picture is dropped: no alert over the form, no second form.
TEST_F(PowerScreensTest, OnceTheFormHasOpenedTheRestOfThePictureIsDropped) {
    // Both devices are open, so K2 beside K1 would also be a valid match if the rest of the
    // picture were still processed.
    QJsonObject order = cutOrder();
    order["operate"] = "0&#0";
    const QByteArray device = R"({"key":"K1"})";
    reply(QStringLiteral("/common/getfromName"), {{"code", 1}, {"companyname", "华东制造"}});
    const struct {
        const char* name;
        QByteArray besideDevice;
    } cases[] = {{"form, then an alert", "LK-0001"}, {"form, then a form", R"({"key":"K2"})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture =
            test::cameraFrame({test::qrImage(device, 8), test::qrImage(c.besideDevice, 8)});
        // Decoding the frame here shows both codes are readable and that the device code comes
        // first, which the expected outcome depends on.
        const auto codes = ui::decodeQrCodes(picture);
        ASSERT_EQ(codes.size(), 2);
        ASSERT_EQ(codes.first().text, QString::fromUtf8(device)) << "the device code is read first";
        ui::Camera::setStandInForTesting(picture);
        auto* list = show(new ui::ViewController);
        auto* scanner = new ScanqiesongViewController;
        scanner->qiesongdiandetailmodel = *convertJSONToModel<QiesongdianData>(order);
        stack->push(scanner, false);
        Driver::advance(1);
        ASSERT_TRUE(
            Driver::waitFor([&] { return topAs<QiesongdianSendViewController>() != nullptr; }, 10000));
        // Four half-second steps with short real waits give any later frame or queued code a
        // chance to act before the checks.
        for (int step = 0; step < 4; ++step) {
            Driver::advance(0.5);
            Driver::waitFor([] { return false; }, 50);
        }
        auto* form = topAs<QiesongdianSendViewController>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(stack->viewControllers(), (QList<ui::ViewController*>{list, form}));
        EXPECT_EQ(form->scanresult, "K1");
        EXPECT_EQ(driver.alert(), nullptr) << alertMessage().toStdString();
        // Nothing is left waiting in the alert queue either.
        EXPECT_EQ(ui::Alert::queueLength(), 0);
    }
}

// lockCheckFailure returns an empty string when the lock may be used. A discarded lock and an
// empty lock id fail before any binding check. For formmain 1, status 1 means already bound unless
// keyNumber is present and empty. For formmain 2, keyNumber must equal the scanned key, and no
// record fails unless nothing was scanned. Other formmain values pass.
TEST_F(PowerScreensTest, LockChecksRefuseDiscardedAndWronglyBoundLocks) {
    auto lock = [](std::initializer_list<std::pair<const char*, const char*>> fields) {
        QJsonObject object;
        for (const auto& [key, value] : fields)
            object.insert(QLatin1String(key), value);
        // Fields left out are absent, which these checks treat differently from empty ones: a
        // missing lockId passes while an empty one fails.
        return convertJSONToModel<Lockdata>(object);
    };
    const std::optional<QString> key = QStringLiteral("K1");
    const struct {
        const char* name;
        std::optional<Lockdata> record;
        std::optional<QString> formmain;
        std::optional<QString> scanresult;
        QString failure;
    } cases[] = {
        {"cut, no record", std::nullopt, "1", key, ""},
        {"restore, no record", std::nullopt, "2", key, "该锁没有和此设备绑定"},
        {"restore, no record, nothing scanned", std::nullopt, "2", std::nullopt, ""},
        {"cut, bound elsewhere", lock({{"status", "1"}, {"keyNumber", "K9"}}), "1", key, "该锁已已绑定"},
        {"cut, bound, no key", lock({{"status", "1"}}), "1", key, "该锁已已绑定"},
        {"cut, bound to nothing", lock({{"status", "1"}, {"keyNumber", ""}}), "1", key, ""},
        {"cut, unbound", lock({{"status", "0"}, {"keyNumber", "K9"}}), "1", key, ""},
        {"restore, bound here", lock({{"keyNumber", "K1"}}), "2", key, ""},
        {"restore, bound to nothing", lock({{"keyNumber", ""}}), "2", key, "该锁没有和此设备绑定"},
        {"discarded first", lock({{"isDiscard", "1"}, {"keyNumber", "K9"}}), "2", key, "该锁已被废弃"},
        {"empty lock id", lock({{"lockId", ""}}), "1", key, "获取锁id失败，请重新扫码该锁"},
        {"other order kind", lock({{"keyNumber", "K9"}, {"status", "1"}}), "3", key, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScanlockViewController::lockCheckFailure(c.record, c.formmain, c.scanresult), c.failure)
            << c.name;
}

TEST_F(PowerScreensTest, ThePadlockScanKeepsTheLockTellsItsSenderAndClosesAfterALookUp) {
    auto* form = show(new ui::ViewController);
    // Stands for the screen that opened the scanner; each CloseOpen notification carries it as
    // sender.
    QObject ticket;
    auto* scanner = new ScanlockViewController;
    scanner->formmain = "2";
    scanner->scanresult = "K1";
    scanner->url = lockBase();
    scanner->notificationSender = &ticket;
    stack->push(scanner, false);
    Driver::advance(1);

    // A dropped connection toasts the network error, keeps the scanner on top and posts nothing.
    server.reply(lockPath("getLockInfo"), FakeReply::connectionDropped());
    scanner->injectResults({scanned("LK-1")});
    ASSERT_TRUE(test::spinUntil([] { return !Driver::toasts().isEmpty(); }));
    EXPECT_EQ(Driver::lastToast(), "网络错误!");
    EXPECT_EQ(top(), scanner);
    EXPECT_TRUE(ui::NotificationCenter::recorded().isEmpty());

    // A lock the server does not know: its message, and the scanner reads on.
    server.replyJson(lockPath("getLockInfo"), {{"code", 404}, {"msg", "锁不存在"}});
    scanner->injectResults({scanned("LK-404")});
    ASSERT_TRUE(test::spinUntil([] { return Driver::toasts().size() == 2; }));
    EXPECT_EQ(Driver::lastToast(), "锁不存在");
    EXPECT_TRUE(scanner->isScanning());

    // A known lock is stored as the current lock data, the scanner pops back to the form and
    // CloseOpen false is posted, all before the binding check runs.
    server.replyJson(
        lockPath("getLockInfo"),
        {{"code", 200}, {"data", QJsonObject{{"lockId", "LK-2"}, {"keyNumber", "K2"}, {"mac", "aa"}}}});
    scanner->injectResults({scanned("LK-2")});
    ASSERT_TRUE(test::spinUntil([&] { return top() == form; }));
    EXPECT_EQ(server.lastRequest(lockPath("getLockInfo"))->jsonObject().value("lockId"), "LK-2");
    ASSERT_TRUE(currentLockdata());
    EXPECT_EQ(currentLockdata()->mac, "aa");
    const auto posted = ui::NotificationCenter::recorded();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.at(0).name, "CloseOpen");
    EXPECT_EQ(posted.at(0).sender, &ticket);
    EXPECT_EQ(posted.at(0).info.value("CloseOpenvalue"), "false");

    // The binding check then runs over the form: K2 does not match the restore key K1, so
    // confirming clears the lock data and posts CloseOpen true.
    Driver::advance(1);
    ASSERT_NE(driver.alert(), nullptr); // over the form, which outlives the scanner
    EXPECT_EQ(alertMessage(), "该锁没有和此设备绑定");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    Driver::settle();
    EXPECT_FALSE(currentLockdata());
    ASSERT_EQ(ui::NotificationCenter::recorded().size(), 2);
    EXPECT_EQ(ui::NotificationCenter::recorded().at(1).info.value("CloseOpenvalue"), "true");
    EXPECT_EQ(ui::NotificationCenter::recorded().at(1).sender, &ticket);
}

// Codes that are not JSON objects with a text key get the unreadable-code alert and send no
// request. A valid code is sent unaltered as skey, and its answer is shown in an alert titled with
// the code. A code-0 reply toasts the server's message and a dropped connection toasts the network
// error; in both cases scanning continues.
TEST_F(PowerScreensTest, TheEquipmentCheckSendsDeviceCodesWholeAndShowsTheAnswer) {
    show(new ui::ViewController);
    auto* check = new ScancheckViewController;
    stack->push(check, false);
    Driver::advance(1);
    for (const char* text : {"plain", R"({"key":5})", "[1]"}) {
        check->injectResults({scanned(text)});
        Driver::advance(0.5);
        ASSERT_NE(driver.alert(), nullptr) << text;
        EXPECT_EQ(alertMessage(), "二维码解析失败，重新扫码");
        ASSERT_TRUE(driver.tapAlertAction("确认"));
        Driver::advance(0.5);
    }
    // Refusals happen before any request is sent.
    EXPECT_EQ(server.requestCount(api(qsdpaths::checkQRcode)), 0);

    // The spaces inside the JSON show that skey carries the scanned text as read, not a
    // re-serialised object.
    const QString code = QStringLiteral(R"({ "key": "K1", "line": "A" })");
    reply(qsdpaths::checkQRcode, {{"code", 1}});
    check->injectResults({scanned(code)});
    waitForReplies(1);
    const auto sent = *server.lastRequest(api(qsdpaths::checkQRcode));
    EXPECT_EQ(sent.param("skey"), code);
    EXPECT_EQ(sent.param("mobile"), "13800138001");
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), "二维码信息");
    EXPECT_EQ(alertMessage(), "设备信息：\n" + code);
    driver.screenshot("power-equipment-check");
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    Driver::advance(0.5);

    // A device the server does not know: its message, and the check reads on.
    reply(qsdpaths::checkQRcode, {{"code", 0}, {"msg", "未找到此设备"}});
    check->injectResults({scanned(R"({"key":"K9"})")});
    waitForReplies(2);
    EXPECT_EQ(Driver::lastToast(), "未找到此设备");
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(check->isScanning());

    server.reply(api(qsdpaths::checkQRcode), FakeReply::connectionDropped());
    check->injectResults({scanned(R"({"key":"K2"})")});
    waitForReplies(3);
    EXPECT_EQ(server.lastRequest(api(qsdpaths::checkQRcode))->param("skey"), R"({"key":"K2"})");
    EXPECT_EQ(Driver::lastToast(), "网络错误!");
    EXPECT_TRUE(check->isScanning());
}

// The container's right bar button pushes the equipment check.
TEST_F(PowerScreensTest, TheContainerScanButtonOpensTheEquipmentCheck) {
    reply(qsdpaths::list, {{"code", 1}, {"checkitems", QJsonArray()}});
    auto* container = show(new QieSongdianViewController);
    waitForReplies(1);
    ASSERT_TRUE(driver.tap(container->rightBarButton()));
    Driver::advance(1);
    EXPECT_NE(topAs<ScancheckViewController>(), nullptr);
}

// candidates splits the comma-separated field, keeping an empty entry after a trailing comma, and
// a missing field still gives one empty row. Tapping a row reports its text, with flag "1" when
// setDuardian is set and an empty flag otherwise, then leaves the picker.
TEST_F(PowerScreensTest, ThePickerOffersTheCandidatesAndHandsBackOneWithItsMarker) {
    show(new ui::ViewController);
    RecordingDelegate delegate;
    const struct {
        std::optional<QString> field;
        bool guardian;
        int rows;
        int tapped;
        QString entry;
    } cases[] = {
        {"李娜,王强", false, 2, 1, "王强"},
        {"李娜,", true, 2, 1, ""},
        {std::nullopt, false, 1, 0, ""},
    };
    for (const auto& c : cases) {
        auto* picker = new FuheViewController;
        // The third case shows that a missing field yields one empty candidate rather than none.
        picker->fuhes = FuheViewController::candidates(c.field);
        picker->setDuardian = c.guardian;
        picker->setFuheDelegate(&delegate);
        stack->push(picker, false);
        Driver::advance(1);
        ASSERT_EQ(picker->tableView()->numberOfRows(0), c.rows);
        picker->tableView()->layoutIfNeeded();
        auto* cell = static_cast<FuheCell*>(picker->tableView()->cellForRow({0, c.tapped}));
        EXPECT_EQ(cell->type->text(), c.entry);
        if (c.rows == 2 && !c.guardian)
            driver.screenshot("power-picker");
        ASSERT_TRUE(driver.tap(cell));
        Driver::advance(1);
        ASSERT_FALSE(delegate.picks.isEmpty());
        EXPECT_EQ(delegate.picks.last(), qMakePair(c.entry, c.guardian ? QStringLiteral("1") : QString()));
        EXPECT_NE(top(), picker);
    }
    // A picker left with the back action instead of a tap.
    auto* picker = new FuheViewController;
    picker->setFuheDelegate(&delegate);
    stack->push(picker, false);
    Driver::advance(1);
    stack->pop(false);
    Driver::advance(1);
    EXPECT_EQ(delegate.picks.size(), 3); // going back reports nothing
}

} // namespace
