/*
 * Drives the sample screens end to end on the fixture's stack. The menu opens one batch screen per
 * stage, and the batch screen or the scanner looks up records by stage key and then opens the
 * stage form: sampling, confirmation or receiving. On the form the user fills in seal numbers,
 * photos and remarks and saves. The fake server answers each path, and held replies let a test
 * inspect a screen while its request is still open. Look-ups replace the shared current sample
 * list only on success. Notification recording shows the close signal that a successful look-up
 * posts.
 */
#include "SampleFixture.h"

#include "scan/SampleViewController.h"
#include "scan/ScanJieShouViewController.h"
#include "scan/ScanQuYangViewController.h"
#include "scan/ScanSampelViewController.h"
#include "scan/SealScanViewController.h"
#include "scan/centerSanViewController.h"
#include "scan/centerViewController.h"
#include "scan/jieshouSanViewController.h"
#include "scan/jieshouViewController.h"
#include "scan/quyangSanViewController.h"
#include "scan/quyangViewController.h"
#include "support/ImageBackButtonCheck.h"
#include "ui/Http.h"
#include "ui/NotificationCenter.h"
#include "ui/ScrollIndicator.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimeZone>

using test::Driver;

namespace {

// A QR-code result. With nullopt text the read sends no look-up: the first scanner test injects
// one beside QY8 and counts a single request.
ui::ScanCodeResult scanned(const std::optional<QString>& text) {
    return {text, {}, QStringLiteral("QRCode")};
}

// A look-up item with the fields the forms read when they open; other fields stay absent.
QJsonObject sampleJson(const QString& frmnob) {
    return {{"frmnob", frmnob}, {"itemname", QStringLiteral("铜精矿")}, {"plasticbinderid", "FQ1"}};
}

class SampleScreensTest : public SampleFixture {
protected:
    // Reads `seal` with the seal scanner that the row's scan button opens, back on `form`.
    ::testing::AssertionResult scanSeal(ui::ViewController* form, formkit::TextViewScanRow& row,
                                        const QString& seal) {
        // A failed tap is returned at once. The button must bring a SealScanViewController to the
        // top, and the injected result must pop it and leave `form` on top again.
        if (auto tapped = tapLater(row.cell()->rightButton); !tapped)
            return tapped;
        Driver::advance(1);
        auto* scanner = qobject_cast<SealScanViewController*>(top());
        if (!scanner)
            return ::testing::AssertionFailure() << "no seal scanner";
        scanner->injectResults({scanned(seal)});
        Driver::advance(1);
        if (top() != form)
            return ::testing::AssertionFailure() << "not back on the form";
        return ::testing::AssertionSuccess();
    }
    static QRect onScreen(const QWidget* widget) {
        // Global coordinates, so a widget's place can be compared with one that has a different
        // parent.
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }
    // The desktop scroll bars on show in the window.
    int shownScrollBars() const {
        int shown = 0;
        // Views may own hidden scroll bars; only visible ones are counted.
        for (const QScrollBar* bar : window->findChildren<QScrollBar*>())
            shown += bar->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(SampleScreensTest, TheMenuOpensEachStage) {
    auto* menu = push(new SampleViewController);
    EXPECT_EQ(menu->title(), QStringLiteral("取样记录"));
    driver.screenshot(QStringLiteral("sample-menu"));
    EXPECT_TRUE(driver.everyControlReachable());
    struct Case {
        const char* button;
        const char* stage;
    };
    // Each menu button matches a stage key: sampling 1, confirmation 2, receiving 3. Both the
    // batch screen and its scanner must carry that key.
    for (const Case& c : {Case{"取样记录", "1"}, Case{"样品确认", "2"}, Case{"样品接收", "3"}}) {
        ASSERT_TRUE(tapLater(driver.find<ui::Button>(QString::fromUtf8(c.button))));
        Driver::advance(1);
        // One batch class serves every stage, and only its title and stageKey tell the stages
        // apart.
        auto* batch = qobject_cast<SampleBatchViewController*>(top());
        ASSERT_NE(batch, nullptr) << c.button;
        EXPECT_EQ(batch->title(), QString::fromUtf8(c.button));
        EXPECT_EQ(batch->stageKey(), QString::fromLatin1(c.stage));
        // "扫码" opens the scanner of this stage.
        ASSERT_TRUE(tapLater(batch->scanButton()));
        Driver::advance(1);
        auto* scanner = qobject_cast<ScanSampelViewController*>(top());
        ASSERT_NE(scanner, nullptr);
        EXPECT_EQ(scanner->keys, QString::fromLatin1(c.stage));
        // Back to the menu so the next button can be found and tapped.
        stack->popTo(menu, false);
        Driver::advance(1);
    }
}

TEST_F(SampleScreensTest, EverySampleScreenGoesBackByTheImageBackButton) {
    // Each maker builds a fresh screen. Forms read the current record when they open, so every
    // iteration puts one record in the shared list before pushing.
    const std::pair<const char*, std::function<ui::ViewController*()>> cases[] = {
        {"menu", [] { return new SampleViewController; }},
        {"sampling batch", [] { return new quyangSanViewController; }},
        {"confirmation batch", [] { return new centerSanViewController; }},
        {"receiving batch", [] { return new jieshouSanViewController; }},
        {"sampling form", [] { return new quyangViewController; }},
        {"confirmation form", [] { return new centerViewController; }},
        {"receiving form", [] { return new jieshouViewController; }},
    };
    for (const auto& [name, make] : cases) {
        currentSampledata() = QList<SampleData>{sample(QStringLiteral("Q1"))};
        ui::ViewController* screen = push(make());
        // Lets the name look-up answer arrive before the back button is tried.
        settleReplies();
        // The image back button must return to the root that the fixture showed, since each screen
        // is pushed directly on it.
        EXPECT_TRUE(test::goesBackByImageButton(driver, screen, stack->viewControllers().first())) << name;
        // Pops to the root even if going back failed, so every case starts from the same stack.
        stack->popTo(stack->viewControllers().first(), false);
        Driver::advance(1);
    }
}

TEST_F(SampleScreensTest, ABatchLookUpOpensTheStageFormWithTheRecordsFound) {
    auto* batch = push(new centerSanViewController);
    driver.screenshot(QStringLiteral("sample-batch"));
    EXPECT_TRUE(driver.everyControlReachable());
    // An empty batch number is refused with a toast before any request; the count checked below is
    // zero.
    ASSERT_TRUE(driver.tap(batch->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("批次编号不可为空"));
    const QString path = api(kSampleBatchPath);
    EXPECT_EQ(server.requestCount(path), 0);

    // A failure shows its message and opens nothing; the earlier records stay.
    currentSampledata() = QList<SampleData>{sample(QStringLiteral("OLD"))};
    // held() keeps the failure answer back, so the button can be checked while the look-up is
    // open.
    server.replyOnce(
        path, test::FakeReply::json(QJsonObject{{"code", 0}, {"msg", QStringLiteral("查无待处理的样品记录")}})
                  .held());
    ASSERT_TRUE(driver.tap(batch->pcnoRow->cell()));
    // The leading space is kept; the request below must carry it unchanged.
    ASSERT_TRUE(driver.type(batch->pcnoRow->cell()->textField, QStringLiteral(" PC1")));
    ASSERT_TRUE(tapLater(batch->cundangsongqianRow->view()->button));
    ASSERT_TRUE(server.waitForHeld(path, 1));
    // The confirm button stays disabled while the look-up is open, so a second tap cannot send
    // another request.
    EXPECT_FALSE(batch->cundangsongqianRow->view()->button->isEnabled());
    server.releaseAll();
    // It is enabled again only after the released answer has been handled.
    ASSERT_TRUE(waitUntil([&] { return batch->cundangsongqianRow->view()->button->isEnabled(); }));
    Driver::advance(0.5);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("查无待处理的样品记录"));
    EXPECT_EQ(top(), batch);
    EXPECT_EQ(currentSampledata()->first().frmnob, QStringLiteral("OLD"));

    reply(kSampleBatchPath, {{"code", 1}, {"checkitems", QJsonArray{sampleJson("Q1"), sampleJson("Q2")}}});
    // Recording starts just before the successful look-up, so only what that look-up posts is
    // counted.
    ui::NotificationCenter::startRecording();
    ASSERT_TRUE(tapLater(batch->cundangsongqianRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return top() != batch; }));
    Driver::advance(1);
    const auto sent = server.lastRequest(path);
    // The confirmation batch screen sends stage key 2 with the number.
    EXPECT_EQ(sent->param("key"), QStringLiteral("2"));
    EXPECT_EQ(sent->param("pcno"), QStringLiteral(" PC1")); // as typed
    ASSERT_EQ(currentSampledata()->size(), 2);
    const auto notes = ui::NotificationCenter::recorded();
    ui::NotificationCenter::stopRecording();
    // Exactly one notification, named CloseOpen, whose value is the string "false".
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].name, QStringLiteral("CloseOpen"));
    EXPECT_EQ(notes[0].info.value(QStringLiteral("CloseOpenvalue")), QStringLiteral("false"));
    auto* form = qobject_cast<centerViewController*>(top());
    ASSERT_NE(form, nullptr);
    // The form receives both records found, and it hides the bottom bar when pushed.
    EXPECT_EQ(form->centerdetailmodel->size(), 2);
    EXPECT_TRUE(form->hidesBottomBarWhenPushed());

    // Back on the batch screen the number is still there; code 9 shows the signed-in-elsewhere alert.
    stack->pop(false);
    Driver::advance(1);
    // The batch screen keeps its field when the form is popped.
    EXPECT_EQ(batch->pcnoRow->cell()->textField->text(), QStringLiteral(" PC1"));
    // On this screen code 9 raises an alert and leaves the screen in place; the scanner test
    // further down shows it only as a toast.
    reply(kSampleBatchPath, {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    ASSERT_TRUE(tapLater(batch->cundangsongqianRow->view()->button));
    ASSERT_TRUE(waitForAlert(QStringLiteral("异地登录提醒")));
    EXPECT_EQ(top(), batch);
}

// By keyboard alone: Return in the batch number presses "确认", as Tab to "确认" and Space do, and
// does nothing while "确认" is locked by the look-up; the number typed stays for the next try.
TEST_F(SampleScreensTest, TheBatchNumberIsLookedUpByKeyboardAlone) {
    auto* batch = push(new centerSanViewController);
    settleReplies();
    Driver::activate(window.get());
    ui::TextField* field = batch->pcnoRow->cell()->textField;
    ui::Button* confirm = batch->cundangsongqianRow->view()->button;
    const QString path = api(kSampleBatchPath);
    const QJsonObject none{{"code", 0}, {"msg", QStringLiteral("查无待处理的样品记录")}};
    // A standing no-records answer serves later look-ups. The first one is held, so the second
    // Return arrives while the look-up is open.
    reply(kSampleBatchPath, none);
    server.replyOnce(path, test::FakeReply::json(none).held());

    ASSERT_TRUE(driver.tabTo(field));
    // The newline acts as Return in the field, which starts the look-up as the button would.
    driver.typeKeys(QStringLiteral("PC1\n"));
    ASSERT_TRUE(server.waitForHeld(path, 1));
    Driver::advance(3.1); // past the repeat-tap interval: only the lock holds the key back
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Return while the button is locked must not send a second request.
    driver.press(Qt::Key_Return);
    server.releaseAll();
    // Waiting also for no unsettled HTTP calls makes sure any request from the second Return would
    // have been counted below.
    ASSERT_TRUE(waitUntil([&] { return confirm->isEnabled() && ui::Http::unsettledCount() == 0; }));
    EXPECT_EQ(server.requestCount(path), 1);
    Driver::advance(0.5);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("查无待处理的样品记录"));
    EXPECT_EQ(field->text(), QStringLiteral("PC1"));

    Driver::advance(3.1);
    ASSERT_TRUE(driver.tabTo(confirm));
    driver.press(Qt::Key_Space);
    // The second look-up, by Tab and Space, sends the same number the field kept.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount(path) == 2 && confirm->isEnabled(); }));
    EXPECT_EQ(server.lastRequest(path)->param("pcno"), QStringLiteral("PC1"));

    // The focus stayed on "确认" through the look-up (not passed on to the back button, where a
    // second Space left the screen and its number): a second Space tries again.
    Driver::advance(3.1);
    driver.press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return server.requestCount(path) == 3 && confirm->isEnabled(); }));
    EXPECT_EQ(server.lastRequest(path)->param("pcno"), QStringLiteral("PC1"));
    EXPECT_EQ(field->text(), QStringLiteral("PC1"));
}

TEST_F(SampleScreensTest, TheSampleScannerPutsTheStageFormInItsPlace) {
    auto* batch = push(new jieshouSanViewController);
    auto* scanner = new ScanSampelViewController;
    // Key "3" makes this the receiving scanner, so a found sample opens the receiving form.
    scanner->keys = QStringLiteral("3");
    push(scanner);
    const QString path = api(kSampleCodePath);

    // A code 9 is only a toast here, and the scanner stays.
    replyOnce(kSampleCodePath, {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    // Two results in one scan: the one with no text sends nothing, so only QY8 is looked up.
    scanner->injectResults({scanned(std::nullopt), scanned(QStringLiteral("QY8"))});
    ASSERT_TRUE(waitUntil([&] { return !Driver::toasts().isEmpty(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("账号在其他设备登录，请重新登录！"));
    EXPECT_EQ(top(), scanner);
    EXPECT_EQ(ui::Alert::current(), nullptr);
    // A single request, with the scanned number and the stage key as form parameters.
    EXPECT_EQ(server.requestCount(path), 1);
    EXPECT_EQ(server.lastRequest(path)->param("frmnob"), QStringLiteral("QY8"));
    EXPECT_EQ(server.lastRequest(path)->param("key"), QStringLiteral("3"));

    // Another sample: the one just looked up is held back while the camera may still show it.
    reply(kSampleCodePath, {{"code", 1}, {"checkitems", QJsonArray{sampleJson("QY9")}}});
    // The scanner took up scanning again after the toast, so it accepts the next results.
    EXPECT_TRUE(scanner->isScanning());
    // QY8 was just looked up and is skipped, so only QY9 is sent, making two requests in all.
    scanner->injectResults({scanned(QStringLiteral("QY8")), scanned(QStringLiteral("QY9"))});
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<jieshouViewController*>(top()) != nullptr; }));
    Driver::advance(1);
    // Three screens: root, batch and form. The form takes the scanner's place rather than being
    // pushed above it.
    ASSERT_EQ(stack->viewControllers().size(), 3);
    EXPECT_EQ(server.requestCount(path), 2);
    EXPECT_EQ(stack->viewControllers().at(1), batch);
    EXPECT_EQ(qobject_cast<jieshouViewController*>(top())->jieshoudetailmodel->first().frmnob,
              QStringLiteral("QY9"));
    // A successful look-up also replaces the shared current list.
    EXPECT_EQ(currentSampledata()->first().frmnob, QStringLiteral("QY9"));
}

TEST_F(SampleScreensTest, AScannedCodeOutsideTheStageOrAfterTheScannerLeftChangesNothing) {
    push(new quyangSanViewController);
    auto* scanner = new ScanSampelViewController;
    // Key "1" is the sampling stage.
    scanner->keys = QStringLiteral("1");
    push(scanner);
    const QString path = api(kSampleCodePath);
    currentSampledata() = QList<SampleData>{sample(QStringLiteral("OLD"))};
    ui::NotificationCenter::startRecording();

    // A code the server does not find waiting for this stage: its message, nothing else.
    replyOnce(kSampleCodePath, {{"code", 0}, {"msg", QStringLiteral("查无待处理的样品记录")}});
    scanner->injectResults({scanned(QStringLiteral("QY-OTHER"))});
    ASSERT_TRUE(waitUntil([&] { return !Driver::toasts().isEmpty(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("查无待处理的样品记录"));
    EXPECT_EQ(top(), scanner);
    EXPECT_EQ(currentSampledata()->first().frmnob, QStringLiteral("OLD"));
    EXPECT_TRUE(scanner->isScanning()); // the next sample brought into view is taken

    // A reply that is not a list of samples is a data error.
    replyOnce(kSampleCodePath, {{"code", 1}, {"checkitems", QJsonArray{QJsonObject{{"frmnob", 7}}}}});
    scanner->injectResults({scanned(QStringLiteral("QY7"))});
    ASSERT_TRUE(waitUntil([&] { return Driver::toasts().size() == 2; }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("数据错误!!!"));
    // Neither failure posts any notification.
    EXPECT_TRUE(ui::NotificationCenter::recorded().isEmpty());

    // The user leaves before the answer comes: the answer is dropped.
    server.reply(
        path, test::FakeReply::json(QJsonObject{{"code", 1}, {"checkitems", QJsonArray{sampleJson("QY1")}}})
                  .held());
    scanner->injectResults({scanned(QStringLiteral("QY1"))});
    ASSERT_TRUE(server.waitForHeld(path));
    EXPECT_FALSE(scanner->isScanning()); // it waits for the answer
    // The scanner is popped while its look-up is open. The late success must not push a form,
    // change the shared list or post the close signal.
    stack->pop(false);
    Driver::advance(1);
    server.releaseAll();
    // Three replies in all: the two failures and this late one.
    ASSERT_TRUE(server.waitForReplies(3));
    settleReplies();
    // Only root and batch remain, so no form was pushed.
    EXPECT_EQ(stack->viewControllers().size(), 2);
    EXPECT_EQ(currentSampledata()->first().frmnob, QStringLiteral("OLD"));
    EXPECT_TRUE(ui::NotificationCenter::recorded().isEmpty());
    ui::NotificationCenter::stopRecording();
}

TEST_F(SampleScreensTest, TwoCodesInOneScanOpenOneForm) {
    push(new centerSanViewController);
    auto* scanner = new ScanSampelViewController;
    scanner->keys = QStringLiteral("2");
    push(scanner);
    // Every look-up answers QY1, so both requests succeed.
    reply(kSampleCodePath, {{"code", 1}, {"checkitems", QJsonArray{sampleJson("QY1")}}});
    scanner->injectResults({scanned(QStringLiteral("QY1")), scanned(QStringLiteral("QY2"))});
    // Both answers have arrived, yet only one form opens: the second success pushes nothing.
    ASSERT_TRUE(server.waitForReplies(2));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<centerViewController*>(top()) != nullptr; }));
    settleReplies();
    const auto sent = server.requests(api(kSampleCodePath));
    ASSERT_EQ(sent.size(), 2);
    // Both look-ups are in flight at once, so they may reach the server in either order.
    QStringList asked{sent[0].param("frmnob"), sent[1].param("frmnob")};
    asked.sort();
    EXPECT_EQ(asked, QStringList({"QY1", "QY2"}));
    // Root, batch and one form.
    EXPECT_EQ(stack->viewControllers().size(), 3);
}

TEST_F(SampleScreensTest, SamplingSavesTheSealNumberWithTheTime) {
    // A fixed virtual clock, so the sampling time sent can be checked by its prefix.
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 12, 14), QTime(10, 5, 9), QTimeZone("Asia/Shanghai")));
    SampleData first = sample(QStringLiteral("QY1"));
    // The first record has no seal, so the counter opens at 0/45 and the save needs one first.
    first.plasticbinderid.reset();
    first.mage = QStringLiteral("http://img.example/q1.jpg");
    auto* form = new quyangViewController;
    // Two records are given; the save expected below carries only the first record's frmnob and
    // photo.
    form->quyangdetailmodel = QList<SampleData>{first, sample(QStringLiteral("QY2"))};
    push(form);
    // companyname is filled when the name look-up answer arrives, which the test takes as the form
    // being ready.
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));
    EXPECT_EQ(form->title(), QStringLiteral("填写取样记录"));
    EXPECT_EQ(form->itemNameRow->cell()->subTitleLabel->text(), QStringLiteral("铜精矿"));
    EXPECT_EQ(form->accompanyFlowRow->cell()->subTitleLabel->text(), QStringLiteral("李娜"));
    EXPECT_EQ(form->plasticBinderIDviewRow->cell()->subTitleLabel->text(), QStringLiteral("0/45"));
    driver.screenshot(QStringLiteral("sample-sampling-form"));
    EXPECT_TRUE(driver.everyControlReachable());

    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    // With no seal number the save is refused before the save question.
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("封签号不可为空"));

    // A scanned seal number is taken whole, also past 45 characters; a key typed into it is refused.
    ASSERT_TRUE(tapLater(form->plasticBinderIDviewRow->cell()->rightButton));
    Driver::advance(1);
    auto* seal = qobject_cast<ScanQuYangViewController*>(top());
    ASSERT_NE(seal, nullptr);
    // 50 characters, five past the limit of 45.
    const QString longSeal = QString(50, QLatin1Char('S'));
    seal->injectResults({scanned(longSeal)});
    Driver::advance(1);
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->plasticBinderIDviewRow->text, longSeal);
    // The text keeps all 50 characters while the counter caps at 45/45.
    EXPECT_EQ(form->plasticBinderIDviewRow->cell()->subTitleLabel->text(), QStringLiteral("45/45"));
    ui::TextView* view = form->plasticBinderIDviewRow->cell()->textView;
    ASSERT_TRUE(driver.tap(form->plasticBinderIDviewRow->cell()));
    // One more typed character is refused: text and view stay unchanged and the limit toast
    // appears.
    ASSERT_TRUE(driver.type(view, QStringLiteral("X")));
    EXPECT_EQ(form->plasticBinderIDviewRow->text, longSeal);
    EXPECT_EQ(view->text(), longSeal);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("最多可输入45个字"));
    EXPECT_EQ(form->plasticBinderIDviewRow->cell()->subTitleLabel->text(), QStringLiteral("45/45"));
    // The text is set directly and update() shows it. endEditing ends typing, so the save runs
    // with this value.
    form->plasticBinderIDviewRow->text = QStringLiteral("FQ20261214");
    form->plasticBinderIDviewRow->update();
    form->endEditing();

    // A held failure, so the footer button can be seen locked while the save is open.
    server.replyOnce(
        api(kSampleOperatePath),
        test::FakeReply::json(QJsonObject{{"code", 0}, {"msg", QStringLiteral("系统忙")}}).held());
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    EXPECT_FALSE(form->cundangsongqianRow->view()->button->isEnabled());
    // Retried until release reports that the held save was let go, because the request may not
    // have arrived yet.
    ASSERT_TRUE(waitUntil([&] { return server.release(api(kSampleOperatePath)); }));
    ASSERT_TRUE(waitUntil([&] { return form->cundangsongqianRow->view()->button->isEnabled(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("系统忙"));

    reply(kSampleOperatePath, saveReply());
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    ASSERT_TRUE(waitForAlert(QStringLiteral("样品取样记录单")));
    EXPECT_EQ(alertMessage(), QStringLiteral("保存成功"));
    // samplingtime is copied from what was sent, since its minutes and seconds follow the clock;
    // only its prefix is checked below.
    const QJsonObject expected{{"key", "1"},
                               {"frmnob", "QY1"},
                               {"plasticbinderid", "FQ20261214"},
                               {"samplingtime", savedParameters().value("samplingtime")},
                               {"accompanyman", ""},
                               {"confirmstatus", ""},
                               {"confirmtime", ""},
                               {"samplingreceivetime", ""},
                               {"samplingreceiveoperator", ""},
                               {"sealnnotes", ""},
                               {"mage", "http://img.example/q1.jpg"},
                               {"mage2", ""},
                               {"sealnumberstatus", ""},
                               {"jcplasticbinderid", ""}};
    EXPECT_EQ(savedParameters(), expected);
    EXPECT_TRUE(
        savedParameters().value("samplingtime").toString().startsWith(QStringLiteral("2026/12/14 10:")));
    // Dismissing the success alert also leaves the form.
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(1);
    EXPECT_NE(top(), form);
}

// The seal number's counter follows its text however it changes: opened with a record's number,
// typed, or scanned. A scanned number longer than the limit is kept whole, shows "45/45" and
// scrolls in its box behind the thin indicator, clear of the counter, with no desktop scroll bars.
// Typed or pasted characters never cut it: they are refused with the limit's toast, wherever the
// caret stands, while deleting shortens it.
TEST_F(SampleScreensTest, TheSealCounterFollowsTheTextTypedOrScanned) {
    struct Case {
        const char* what;
        std::function<ui::ViewController*()> open;
        std::function<formkit::TextViewScanRow&(ui::ViewController*)> sealRow;
        // Sampling opens with the record's seal "FQ1", three characters, giving 3/45. Receiving
        // opens with an empty receiving seal, giving 0/45.
        QString counterAtOpen;
    };
    const Case cases[] = {
        {"sampling",
         [] {
             auto* form = new quyangViewController;
             form->quyangdetailmodel = QList<SampleData>{sample(QStringLiteral("QY1"))};
             return form;
         },
         [](ui::ViewController* form) -> formkit::TextViewScanRow& {
             return *static_cast<quyangViewController*>(form)->plasticBinderIDviewRow;
         },
         QStringLiteral("3/45")},
        {"receiving",
         [] {
             auto* form = new jieshouViewController;
             form->jieshoudetailmodel = QList<SampleData>{sample(QStringLiteral("QY3"))};
             return form;
         },
         [](ui::ViewController* form) -> formkit::TextViewScanRow& {
             return *static_cast<jieshouViewController*>(form)->pcnoviewRow;
         },
         QStringLiteral("0/45")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ViewController* form = push(c.open());
        formkit::TextViewScanRow& row = c.sealRow(form);
        ui::TextView* view = row.cell()->textView;
        // Read afresh each time, since the label changes with the text.
        const auto counter = [&] { return row.cell()->subTitleLabel->text(); };
        EXPECT_EQ(counter(), c.counterAtOpen);

        ASSERT_TRUE(driver.tap(row.cell()));
        // 46 characters typed stop at the limit, and the counter shows 45/45.
        ASSERT_TRUE(driver.type(view, QString(46, QLatin1Char('A'))));
        EXPECT_EQ(counter(), QStringLiteral("45/45"));
        form->endEditing();
        // A scan replaces the whole text: "FQ20261214" has ten characters, so the counter shows
        // 10/45.
        ASSERT_TRUE(scanSeal(form, row, QStringLiteral("FQ20261214")));
        EXPECT_EQ(view->text(), QStringLiteral("FQ20261214"));
        EXPECT_EQ(counter(), QStringLiteral("10/45"));

        // 90 characters, twice the limit.
        const QString longSeal = QStringLiteral("FQ").repeated(45);
        ASSERT_TRUE(scanSeal(form, row, longSeal));
        EXPECT_EQ(row.text, longSeal);
        EXPECT_EQ(view->text(), longSeal);
        EXPECT_EQ(counter(), QStringLiteral("45/45"));
        const QSize size = window->size();
        // Checked at a small phone size, then at the window's original size, which is also left in
        // place for the steps after the loop.
        for (const QSize& windowSize : {QSize(320, 568), size}) {
            SCOPED_TRACE(windowSize.width());
            window->resize(windowSize);
            Driver::advance(0.5);
            EXPECT_EQ(shownScrollBars(), 0);
            EXPECT_TRUE(view->scrollIndicator()->isVisible());
            // The indicator's bottom above the counter's top keeps the two from overlapping.
            EXPECT_LT(onScreen(view->scrollIndicator()).bottom(), onScreen(row.cell()->subTitleLabel).top());
            EXPECT_TRUE(Driver::textBoxReads(view, 2)) << "the seal keeps clear of its counter";
            EXPECT_TRUE(driver.screenUsable());
            driver.screenshot(
                QStringLiteral("sample-%1-long-seal-%2").arg(QLatin1String(c.what)).arg(windowSize.width()));
        }

        ASSERT_TRUE(driver.tap(row.cell()));
        // Cleared so that this refusal's toast is the only one.
        Driver::clearToasts();
        ASSERT_TRUE(driver.type(view, QStringLiteral("X")));
        EXPECT_EQ(row.text, longSeal);
        EXPECT_EQ(view->text(), longSeal);
        EXPECT_EQ(counter(), QStringLiteral("45/45"));
        EXPECT_EQ(Driver::toasts(), QStringList{"最多可输入45个字"});
        QTextCursor caret = view->textCursor();
        // The caret is moved into the middle of the text, so the refused paste is tested away from
        // the end.
        caret.setPosition(2);
        view->setTextCursor(caret);
        driver.paste(QStringLiteral("YZ"));
        EXPECT_EQ(row.text, longSeal);
        EXPECT_EQ(view->textCursor().position(), 2) << "the caret stays where the paste was refused";
        EXPECT_EQ(Driver::toasts().size(), 2);
        // Backspace at position 2 deletes index 1, the first "Q", leaving 89 characters.
        driver.typeKeys(QStringLiteral("\b"));
        EXPECT_EQ(row.text, QString(longSeal).remove(1, 1));
        // 89 characters still exceed 45, so the counter stays 45/45 and no limit toast is shown.
        EXPECT_EQ(counter(), QStringLiteral("45/45"));
        EXPECT_EQ(Driver::toasts().size(), 2) << "shortening is no limit case";
        EXPECT_EQ(shownScrollBars(), 0);
        form->endEditing();
    }
}

// The seal box shows two lines whole at either window size, clear of its counter: two seals typed on
// two lines show no scroll indicator; a seal longer than the two lines scrolls, shows the indicator
// and whole lines at its start and at its end.
TEST_F(SampleScreensTest, TheSealBoxShowsTwoLinesWholeClearOfItsCounter) {
    auto* form = new quyangViewController;
    form->quyangdetailmodel = QList<SampleData>{sample(QStringLiteral("QY1"))};
    push(form);
    formkit::TextViewScanRow& row = *form->plasticBinderIDviewRow;
    ui::TextView* box = row.cell()->textView;
    // Tall window first, then the small one.
    for (const QSize& windowSize : {QSize(375, 812), QSize(320, 568)}) {
        SCOPED_TRACE(windowSize.width());
        window->resize(windowSize);
        Driver::advance(0.5);
        for (const QString& seal :
             {QStringLiteral("FQ20261214\nFQ20261215"), QStringLiteral("FQ2026121").repeated(5)}) {
            SCOPED_TRACE(seal.toStdString());
            ASSERT_TRUE(driver.tap(row.cell()));
            // Ctrl+A selects the previous seal so that typing replaces it.
            driver.press(Qt::Key_A, Qt::ControlModifier);
            driver.typeKeys(seal);
            EXPECT_EQ(row.text, seal);
            // The caret is at the end after typing, so this checks the last lines.
            EXPECT_TRUE(Driver::textBoxReads(box, 2));
            driver.screenshot(QStringLiteral("sample-seal-%1-%2").arg(windowSize.width()).arg(seal.size()));
            // Ctrl+Home moves to the start, so the first lines are checked whole too.
            QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
            EXPECT_TRUE(Driver::textBoxReads(box, 2));
            form->endEditing();
        }
    }
}

TEST_F(SampleScreensTest, AFormWithoutASampleRecordSavesNothing) {
    auto* sampling = new quyangViewController;
    // An empty list: the save stops at the no-record toast and no question is raised.
    sampling->quyangdetailmodel = QList<SampleData>{};
    push(sampling);
    sampling->plasticBinderIDviewRow->text = QStringLiteral("FQ1");
    ASSERT_TRUE(tapLater(sampling->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("无样品记录，不能保存"));
    EXPECT_EQ(ui::Alert::current(), nullptr);

    auto* receiving = new jieshouViewController;
    SampleData unnumbered = sample(QString());
    // A record whose frmnob is absent counts as no record.
    unnumbered.frmnob.reset();
    receiving->jieshoudetailmodel = QList<SampleData>{unnumbered};
    push(receiving);
    // The record has no photo address, so the photo view stays hidden.
    EXPECT_FALSE(receiving->imagequyang->cell()->coverImageView->isVisible());
    receiving->pcnoviewRow->text = QStringLiteral("FQ1");
    ASSERT_TRUE(tapLater(receiving->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("无样品记录，不能保存"));
    // Neither form sent a save request.
    EXPECT_EQ(server.requestCount(api(kSampleOperatePath)), 0);
}

TEST_F(SampleScreensTest, ConfirmationNeedsAnUploadedPhotoOfItsOwn) {
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 12, 14), QTime(11, 0), QTimeZone("Asia/Shanghai")));
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    // The camera yields this fixed image when the shutter is tapped.
    ui::Camera::setStandInForTesting(photo);
    QImage sampling(30, 30, QImage::Format_RGB32);
    sampling.fill(Qt::blue);
    // The sampling photo is encoded as PNG and served at a path on the fake server. The record's
    // mage points there, so the form loads it as its first photo.
    QByteArray png;
    {
        QBuffer buffer(&png);
        sampling.save(&buffer, "PNG");
    }
    server.reply(QStringLiteral("/pics/s.png"), test::FakeReply::raw(png, "image/png"));
    SampleData first = sample(QStringLiteral("QY2"));
    first.mage = server.baseUrl() + QStringLiteral("/pics/s.png");
    auto* form = new centerViewController;
    form->centerdetailmodel = QList<SampleData>{first};
    push(form);
    // Waits for both the photo download and the name look-up.
    ASSERT_TRUE(waitUntil([&] {
        return !form->imageRow->cell()->coverImageView->image().isNull() && !form->companyname.isEmpty();
    }));
    // Confirmation shows the record's seal as plain text, not a counter.
    EXPECT_EQ(form->plasticBinderIDviewRow->cell()->subTitleLabel->text(), QStringLiteral("FQ1"));
    driver.screenshot(QStringLiteral("sample-confirmation-form"));
    EXPECT_TRUE(driver.everyControlReachable());

    // The sampling photo is not one to upload, and a save needs an upload.
    ASSERT_TRUE(tapLater(form->upimageRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请先拍照，再点击上传"));
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请点击 上传照片"));

    // Takes a photo through the action sheet and picker. With an address it also uploads and waits
    // until the form reports that address. With nullptr it stops after the shot and leaves a photo
    // that is not uploaded.
    const auto takeAndUpload = [&](const char* address) {
        ASSERT_TRUE(tapLater(form->imageRow->cell()->rightButton));
        EXPECT_EQ(driver.alert()->actionTitles(), (QStringList{"取消", "拍照"}));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
        Driver::advance(1);
        auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(driver.tap(picker->shutterButton()));
        Driver::advance(1);
        if (!address)
            return;
        reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", address}});
        ASSERT_TRUE(tapLater(form->upimageRow->view()->button));
        ASSERT_TRUE(waitUntil([&] { return form->imageurl() == QString::fromUtf8(address); }));
    };
    takeAndUpload("http://img.example/c1.jpg");
    EXPECT_EQ(server.lastRequest(api(QStringLiteral("/main/upload")))->parts.size(), 1); // no "mobile"
    // A new photo needs its own upload.
    takeAndUpload(nullptr);
    // An upload made before the new shot does not count, so the save is refused again.
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("请点击 上传照片"));
    takeAndUpload("http://img.example/c2.jpg");

    // A failed save keeps the upload: "确认" works again without a new one.
    replyOnce(kSampleOperatePath, {{"code", 0}, {"msg", QStringLiteral("系统忙")}});
    // After a failed save, the next one succeeds without a new upload and sends the second
    // upload's address.
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    ASSERT_TRUE(waitUntil([&] { return form->cundangsongqianRow->view()->button->isEnabled(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("系统忙"));
    reply(kSampleOperatePath, saveReply());
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    ASSERT_TRUE(waitForAlert(QStringLiteral("样品取样记录单")));
    // Confirmation sends "TRUE" as confirmstatus and the upload address as mage. accompanyman is
    // filled by the form; the record does not supply it.
    const QJsonObject expected{{"key", "2"},
                               {"frmnob", "QY2"},
                               {"plasticbinderid", "FQ1"},
                               {"samplingtime", ""},
                               {"accompanyman", "张伟"},
                               {"confirmstatus", "TRUE"},
                               {"confirmtime", savedParameters().value("confirmtime")},
                               {"samplingreceivetime", ""},
                               {"samplingreceiveoperator", ""},
                               {"sealnnotes", ""},
                               {"mage", "http://img.example/c2.jpg"},
                               {"mage2", ""},
                               {"sealnumberstatus", ""},
                               {"jcplasticbinderid", ""}};
    EXPECT_EQ(savedParameters(), expected);
    // The confirmation time follows the virtual clock set at the start of the test.
    EXPECT_TRUE(
        savedParameters().value("confirmtime").toString().startsWith(QStringLiteral("2026/12/14 11:")));
}

// The keyboard alone: after the camera the focus is back on the camera button, so the next Tab
// reaches the upload and not the bar's back button, which would drop the photo.
TEST_F(SampleScreensTest, AfterTheCameraTheKeyboardGoesOnToTheUpload) {
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    ui::Camera::setStandInForTesting(photo);
    auto* form = new centerViewController;
    form->centerdetailmodel = QList<SampleData>{sample(QStringLiteral("QY2"))};
    push(form);
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));
    // The camera button opens the action sheet; Space on it acts as a tap.
    ui::Button* camera = form->imageRow->cell()->rightButton;

    ASSERT_TRUE(driver.tabTo(camera));
    driver.press(Qt::Key_Space);
    ASSERT_NE(driver.alert(), nullptr);
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
    Driver::advance(1);
    auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->shutterButton()));
    Driver::advance(1);
    // The picker is dismissed once the shot is taken.
    ASSERT_EQ(form->presentedViewController(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), camera);
    driver.screenshot(QStringLiteral("sample-focus-back-on-camera"));

    reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", "http://img.example/c1.jpg"}});
    // A single Tab from the camera reaches the upload button.
    driver.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->upimageRow->view()->button);
    // Past the repeat-tap interval, so the Space press is not ignored.
    Driver::advance(3.1);
    driver.press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return form->imageurl() == QStringLiteral("http://img.example/c1.jpg"); }));
    // The form stays on top: the keys uploaded the photo and did not leave the screen.
    EXPECT_EQ(top(), form);
}

TEST_F(SampleScreensTest, ReceivingNeedsTheSealAndARemarkForABrokenOne) {
    auto* form = new jieshouViewController;
    form->jieshoudetailmodel = QList<SampleData>{sample(QStringLiteral("QY3"))};
    push(form);
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));
    // The record's seal is shown as a label. The receiving seal is a separate entry that starts
    // empty, so a save is refused first.
    EXPECT_EQ(form->plasticBinderIDLabelRow->cell()->subTitleLabel->text(), QStringLiteral("FQ1"));
    driver.screenshot(QStringLiteral("sample-receiving-form"));
    EXPECT_TRUE(driver.everyControlReachable());

    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("接收封签号不可为空"));

    // The receiving seal number comes from the seal scanner.
    ASSERT_TRUE(tapLater(form->pcnoviewRow->cell()->rightButton));
    Driver::advance(1);
    auto* seal = qobject_cast<ScanJieShouViewController*>(top());
    ASSERT_NE(seal, nullptr);
    seal->injectResults({scanned(QStringLiteral("FQ2"))});
    Driver::advance(1);
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->pcnoviewRow->text, QStringLiteral("FQ2"));

    // "否" needs a remark.
    ASSERT_TRUE(driver.tap(driver.find<ui::Button>(QStringLiteral("否"))));
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("备注不可为空"));
    ASSERT_TRUE(driver.tap(form->plasticBinderIDviewRow->cell()));
    // On this form the remark is typed into plasticBinderIDviewRow and is sent as sealnnotes.
    ASSERT_TRUE(driver.type(form->plasticBinderIDviewRow->cell()->textView, QStringLiteral("封签破损")));
    form->endEditing();

    // A failed save keeps everything entered.
    replyOnce(kSampleOperatePath, {{"code", -2}, {"msg", QStringLiteral("网络错误!")}});
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    ASSERT_TRUE(waitUntil([&] { return form->cundangsongqianRow->view()->button->isEnabled(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("网络错误!"));
    EXPECT_EQ(form->pcnoviewRow->cell()->textView->text(), QStringLiteral("FQ2"));
    EXPECT_EQ(form->plasticBinderIDviewRow->cell()->textView->text(), QStringLiteral("封签破损"));
    EXPECT_EQ(form->sealStatus(), QStringLiteral("False"));

    reply(kSampleOperatePath, saveReply());
    ASSERT_TRUE(confirmSave(*form->cundangsongqianRow));
    ASSERT_TRUE(waitForAlert(QStringLiteral("样品取样记录单")));
    // The receive time follows the clock, so it is only checked as non-empty and then removed
    // before the comparison.
    QJsonObject sent = savedParameters();
    EXPECT_FALSE(sent.value("samplingreceivetime").toString().isEmpty());
    sent.remove("samplingreceivetime");
    // jcplasticbinderid carries the scanned receiving seal, and plasticbinderid the record's own
    // seal.
    const QJsonObject expected{{"key", "3"},
                               {"frmnob", "QY3"},
                               {"plasticbinderid", "FQ1"},
                               {"samplingtime", ""},
                               {"accompanyman", ""},
                               {"confirmstatus", ""},
                               {"confirmtime", ""},
                               {"samplingreceiveoperator", "张伟"},
                               {"sealnnotes", "封签破损"},
                               {"mage", ""},
                               {"mage2", ""},
                               {"sealnumberstatus", "False"},
                               {"jcplasticbinderid", "FQ2"}};
    EXPECT_EQ(sent, expected);
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(1);

    // "是" saves without a remark as "True".
    auto* again = new jieshouViewController;
    again->jieshoudetailmodel = QList<SampleData>{sample(QStringLiteral("QY4"))};
    push(again);
    // The text is set directly, without the scanner, which is enough for validation to pass.
    again->pcnoviewRow->text = QStringLiteral("FQ1");
    ASSERT_TRUE(confirmSave(*again->cundangsongqianRow));
    ASSERT_TRUE(waitForAlert(QStringLiteral("样品取样记录单")));
    EXPECT_EQ(savedParameters().value("sealnumberstatus").toString(), QStringLiteral("True"));
    EXPECT_EQ(savedParameters().value("sealnnotes").toString(), QString());
}

} // namespace
