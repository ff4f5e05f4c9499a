#include "support/Driver.h"
#include "support/QrImages.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/Camera.h"
#include "ui/ImagePicker.h"
#include "ui/NavigationController.h"
#include "ui/QrScannerViewController.h"
#include "ui/ScanWindowView.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// A scanner that keeps every result list it is handed, and does what `onCode` says with each text.
class RecordingScanner : public ui::QrScannerViewController {
public:
    QList<QList<ui::ScanCodeResult>> scans;
    std::function<void(RecordingScanner*, const QString&)> onCode;

protected:
    void scanResultWithArray(const QList<ui::ScanCodeResult>& results) override {
        scans.append(results);
        for (const auto& result : results)
            if (result.text && onCode)
                onCode(this, *result.text);
    }
};

void openScreen(RecordingScanner* scanner, const QString&) {
    scanner->navigationController()->push(new ui::ViewController, true);
}

// An alert about the code whose button scans again, as the scanner screens' alerts do.
ui::Alert* askUser(RecordingScanner* scanner, const QString& text) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), text);
    QPointer<RecordingScanner> guard(scanner);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->startScan();
    });
    alert->present(scanner);
    return alert;
}

QStringList textsOf(const QList<ui::ScanCodeResult>& results) {
    QStringList texts;
    for (const auto& r : results)
        texts.append(r.text.value_or("<none>"));
    return texts;
}

TEST(QrDecodeTest, CodesRenderedByLibqrencodeReadBackThroughZxing) {
    const QString longText = QString(4000, QLatin1Char('X'));
    struct Case {
        const char* name;
        QByteArray data;
        QStringList expected;
    };
    const Case cases[] = {
        {"plain", "{\"db\":\"a.nsf\"}", {"{\"db\":\"a.nsf\"}"}},
        {"chinese", QString("取样 封签").toUtf8(), {"取样 封签"}},
        {"4000 characters", longText.toLatin1(), {longText}},
    };
    for (const Case& c : cases) {
        const QImage image =
            c.data.size() > 1000 ? test::qrTextImage(QString::fromUtf8(c.data), 3) : test::qrImage(c.data);
        ASSERT_FALSE(image.isNull()) << c.name;
        const auto results = ui::decodeQrCodes(image);
        EXPECT_EQ(textsOf(results), c.expected) << c.name;
        if (!results.isEmpty()) {
            EXPECT_EQ(results[0].codeType, "QRCode");
            EXPECT_EQ(results[0].image, image);
        }
    }
    QImage blank(400, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(ui::decodeQrCodes(blank).isEmpty());
    EXPECT_TRUE(ui::decodeQrCodes(QImage()).isEmpty());
}

TEST(QrDecodeTest, BytesThatAreNoTextGiveACodeWithoutTextAndTwoCodesGiveTwoResults) {
    const QByteArray binary = QByteArray::fromHex("fffe00c3289f80");
    const auto results = ui::decodeQrCodes(test::qrImage(binary));
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].text);

    QImage both(900, 400, QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(20, 40, test::qrImage("first"));
    p.drawImage(500, 40, test::qrImage("second"));
    p.end();
    QStringList texts = textsOf(ui::decodeQrCodes(both));
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"first", "second"}));
}

class QrScannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Camera::setAvailabilityForTesting(false);
        window = std::make_unique<ui::Window>();
        scanner = new RecordingScanner;
        nav = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        nav->push(scanner, false);
        test::Driver::advance(1);
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Camera::resetForTesting();
    }
    // Real time passes for the worker thread; the virtual clock stands still.
    static bool waitFor(const std::function<bool()>& done) { return test::Driver::waitFor(done, 10000); }

    test::TestHome home;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* nav = nullptr;
    RecordingScanner* scanner = nullptr;
};

TEST_F(QrScannerTest, ScansWhileShownAndStopsWhenCovered) {
    EXPECT_TRUE(scanner->isScanning());
    EXPECT_TRUE(scanner->scanWindowView()->isAnimating());
    EXPECT_EQ(scanner->captureSession(), nullptr); // no camera here
    test::Driver(window.get()).screenshot("qr-scanner-no-camera");

    nav->push(new ui::ViewController, false);
    test::Driver::advance(1);
    EXPECT_FALSE(scanner->isScanning());
    scanner->startScan(); // say, from the button of an alert it put up before
    EXPECT_FALSE(scanner->isScanning());
    scanner->injectResults({{QString("late"), {}, "QRCode"}});
    test::Driver::advance(1);
    EXPECT_TRUE(scanner->scans.isEmpty());

    nav->pop(false);
    test::Driver::advance(1);
    EXPECT_TRUE(scanner->isScanning());
}

TEST_F(QrScannerTest, InjectedResultsArriveInOrderOnceAndScanningGoesOn) {
    scanner->injectResults(
        {{QString("a"), {}, "QRCode"}, {std::nullopt, {}, "QRCode"}, {QString("b"), {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(scanner->scans.size(), 2); // one code at a time
    EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{"a"});
    EXPECT_EQ(textsOf(scanner->scans[1]), QStringList{"b"});
    // Nothing opened, no alert: scanning goes on past the codes still in view.
    EXPECT_TRUE(scanner->isScanning());
    scanner->injectResults({{QString("b"), {}, "QRCode"}, {QString("c"), {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(scanner->scans.size(), 3);
    EXPECT_EQ(textsOf(scanner->scans[2]), QStringList{"c"});

    scanner->scans.clear();
    scanner->injectResults({{std::nullopt, {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(scanner->scans.size(), 1); // nothing readable goes to the screen as it is
    EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{"<none>"});
    EXPECT_TRUE(scanner->isScanning());
}

// The codes of one scan go to the hook in turn: the next one once the question the code before it
// asked has been answered, also when that alert is kept after closing. Once a code has opened a
// screen, the rest of the scan is dropped; back on the scanner, a dropped code still in view is read
// afresh, the one handled is not.
TEST_F(QrScannerTest, TheCodesOfOneScanAreHandledInTurn) {
    const auto askKept = [](RecordingScanner* scanner, const QString& text) {
        askUser(scanner, text)->setKeptWhenClosed(true);
    };
    const struct {
        const char* name;
        std::function<void(RecordingScanner*, const QString&)> onCode;
    } asking[] = {{"asks the user", askUser}, {"asks with a kept alert", askKept}};
    test::Driver driver(window.get());
    for (const auto& c : asking) {
        SCOPED_TRACE(c.name);
        const QString other = QString(c.name) + ", the other code";
        scanner->scans.clear();
        scanner->onCode = c.onCode;
        scanner->injectResults({{QString(c.name), {}, "QRCode"}, {other, {}, "QRCode"}});
        test::Driver::advance(1);
        ASSERT_EQ(scanner->scans.size(), 1);
        EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{c.name});
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alert()->message(), c.name);
        EXPECT_FALSE(scanner->isScanning());
        ASSERT_TRUE(driver.tapAlertAction("确认"));
        test::Driver::advance(1);
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alert()->message(), other);
        EXPECT_FALSE(scanner->isScanning()) << "the first alert's button scanned again";
        ASSERT_EQ(scanner->scans.size(), 2);
        EXPECT_EQ(textsOf(scanner->scans[1]), QStringList{other});
        ASSERT_TRUE(driver.tapAlertAction("确认"));
        test::Driver::advance(1);
        EXPECT_TRUE(scanner->isScanning()) << "after the last answer";
        scanner->injectResults({{other, {}, "QRCode"}}); // still in view
        test::Driver::advance(1);
        EXPECT_EQ(scanner->scans.size(), 2);
    }

    scanner->scans.clear();
    scanner->onCode = openScreen;
    scanner->injectResults({{QString("page"), {}, "QRCode"}, {QString("next page"), {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(scanner->scans.size(), 1);
    EXPECT_EQ(nav->viewControllers().size(), 3);
    EXPECT_FALSE(scanner->isScanning());
    nav->pop(false);
    test::Driver::advance(1);
    scanner->injectResults({{QString("page"), {}, "QRCode"}, {QString("next page"), {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(scanner->scans.size(), 2);
    EXPECT_EQ(textsOf(scanner->scans[1]), QStringList{"next page"});
}

// The camera still sees the code when the user comes back from the screen it opened.
TEST_F(QrScannerTest, ComingBackDoesNotTakeTheSameCodeAgain) {
    nav->pop(false);
    test::Driver::advance(1);
    ui::Camera::resetForTesting();
    ui::Camera::setStandInForTesting(test::cameraFrame(test::qrImage("page code", 8), {400, 200}));
    auto* second = new RecordingScanner;
    second->onCode = openScreen;
    nav->push(second, false);
    test::Driver::advance(1);
    ASSERT_TRUE(waitFor([&] { return !second->scans.isEmpty(); }));
    test::Driver::advance(1);
    ASSERT_NE(nav->topViewController(), second);

    nav->pop(false);
    test::Driver::advance(1);
    const int before = second->decodeWorker()->decodedCount();
    for (int frame = 1; frame <= 3; ++frame) { // the stand-in picture is offered again and again
        ASSERT_TRUE(waitFor([&] { return second->decodeWorker()->decodedCount() >= before + frame; }));
        test::Driver::advance(0.6);
    }
    EXPECT_EQ(second->scans.size(), 1);
    EXPECT_EQ(nav->topViewController(), second);
    EXPECT_TRUE(second->isScanning());

    // Another code is taken; the first one, in view all along, is still not taken again.
    second->injectResults({{QString("other"), {}, "QRCode"}});
    test::Driver::advance(1);
    ASSERT_EQ(second->scans.size(), 2);
    nav->pop(false);
    test::Driver::advance(1);
    for (int frame = 1; frame <= 3; ++frame) {
        const int read = second->decodeWorker()->decodedCount();
        test::Driver::advance(0.6);
        ASSERT_TRUE(waitFor([&] { return second->decodeWorker()->decodedCount() > read; }));
    }
    EXPECT_EQ(second->scans.size(), 2);
}

TEST_F(QrScannerTest, ACameraSizedFrameIsReadByTheWorker) {
    scanner->feedFrame(test::cameraFrame(test::qrImage("DEVICE-0042", 8), {500, 180}));
    ASSERT_TRUE(waitFor([&] { return !scanner->scans.isEmpty(); }));
    EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{"DEVICE-0042"});
}

// Nanoseconds the threads of this process have spent ready to run but waiting for a processor (0
// where the system does not tell). On a loaded machine that is time the window could not have used
// either: its own wait, or the decoder's while the window waits a moment for their shared lock.
static qint64 qrScannerTestRunDelay() {
    qint64 delay = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stats(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!stats.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stats.readAll().simplified().split(' ');
        delay += fields.size() >= 2 ? fields[1].toLongLong() : 0;
    }
    return delay;
}

TEST_F(QrScannerTest, DecodingFramesAtThirtyPerSecondNeverBlocksTheWindow) {
    const QImage empty = test::cameraFrame(QImage(), {0, 0});
    const QImage withCode = test::cameraFrame(test::qrImage("late code", 8), {600, 200});
    QElapsedTimer clock;
    qint64 longestNs = 0;
    for (int frame = 0; frame < 45; ++frame) {
        const qint64 delayBefore = qrScannerTestRunDelay();
        clock.start();
        scanner->feedFrame(frame == 44 ? withCode : empty);
        QCoreApplication::processEvents();
        // Time spent working or waiting on the decoder counts; time other processes took from this
        // thread or from the decoder does not.
        const qint64 elapsedNs = clock.nsecsElapsed();
        const qint64 heldNs = elapsedNs - (qrScannerTestRunDelay() - delayBefore);
        longestNs = std::max(longestNs, heldNs);
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    EXPECT_LT(longestNs, 16'000'000);
    ASSERT_TRUE(waitFor([&] { return !scanner->scans.isEmpty(); }));
    EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{"late code"});
    EXPECT_LE(scanner->decodeWorker()->decodedCount(), 45);
}

TEST_F(QrScannerTest, AnAlbumPictureIsReadAndOneWithoutACodeSaysSo) {
    const QString withCode = home.root() + "/code.png";
    const QString without = home.root() + "/blank.png";
    ASSERT_TRUE(test::qrImage("album code").save(withCode));
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(without));

    scanner->openPhotoAlbum();
    test::Driver::advance(1);
    auto* picker = qobject_cast<ui::ImagePicker*>(scanner->presentedViewController());
    ASSERT_NE(picker, nullptr);
    picker->chooseFile(without);
    ASSERT_TRUE(waitFor([] { return test::Driver::toasts().contains("未识别到二维码"); }));
    EXPECT_TRUE(scanner->scans.isEmpty());

    scanner->openPhotoAlbum();
    test::Driver::advance(1);
    picker = qobject_cast<ui::ImagePicker*>(scanner->presentedViewController());
    ASSERT_NE(picker, nullptr);
    picker->chooseFile(withCode);
    ASSERT_TRUE(waitFor([&] { return !scanner->scans.isEmpty(); }));
    EXPECT_EQ(textsOf(scanner->scans[0]), QStringList{"album code"});
}

TEST_F(QrScannerTest, AStandInCameraFeedsItsPictureToTheDecoder) {
    nav->pop(false);
    test::Driver::advance(1);
    ui::Camera::resetForTesting();
    ui::Camera::setStandInForTesting(test::cameraFrame(test::qrImage("stand-in", 8), {400, 200}));
    auto* second = new RecordingScanner;
    nav->push(second, false);
    test::Driver::advance(1);
    ASSERT_TRUE(waitFor([&] { return !second->scans.isEmpty(); }));
    EXPECT_EQ(textsOf(second->scans[0]), QStringList{"stand-in"});
}

} // namespace
