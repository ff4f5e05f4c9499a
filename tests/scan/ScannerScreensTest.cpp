#include "core/User.h"
#include "core/WebPages.h"
#include "scan/GeneralScanViewController.h"
#include "scan/ScanQuYangViewController.h"
#include "scan/ScanResult.h"
#include "support/Driver.h"
#include "support/QrImages.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/ImagePicker.h"
#include "ui/ImageView.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The page screen the scanner opens, as the app's web page screen would be made.
class PageScreen : public ui::ViewController {
public:
    explicit PageScreen(const QString& address) : address(address) {}
    QString address;
};

ui::ScanCodeResult code(const std::optional<QString>& text) {
    return {text, {}, QStringLiteral("QRCode")};
}

class ScannerScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Camera::setAvailabilityForTesting(false);
        setWebPageFactory([](const QString& address) { return new PageScreen(address); });
        User& user = User::shared();
        user.setUsername(QStringLiteral("张伟"));
        user.setOu1(QStringLiteral("A&B 公司"));
        user.setOu2(std::nullopt);
        window = std::make_unique<ui::Window>();
        nav = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setWebPageFactory(nullptr);
        ui::Camera::resetForTesting();
    }
    template <class T> T* push(T* scanner) {
        nav->push(scanner, false);
        test::Driver::advance(1);
        return scanner;
    }
    QString openedPage() const {
        auto* page = dynamic_cast<PageScreen*>(nav->topViewController());
        return page ? page->address : QString();
    }

    test::TestHome home;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* nav = nullptr;
};

TEST_F(ScannerScreensTest, TheBarIsBuiltOnceTheWindowRaisedAndTheTorchFlipsWithoutACamera) {
    auto* scanner = push(new GeneralScanViewController);
    EXPECT_EQ(scanner->style().centerUpOffset, ui::ScanStyle().centerUpOffset + 10);
    ASSERT_TRUE(scanner->bottomItemsView);
    EXPECT_EQ(scanner->bottomItemsView->geometry(), QRect(0, 812 - 200, 375, 100));
    EXPECT_TRUE(scanner->btnPhoto->isVisible()); // the general scanner shows the album
    test::Driver driver(window.get());
    driver.screenshot("general-scanner");

    ASSERT_TRUE(driver.tap(scanner->btnFlash));
    EXPECT_TRUE(scanner->isOpenedFlash);
    EXPECT_EQ(scanner->btnFlash->image().toImage(),
              ui::ImageView::imageNamed("scan/qrcode_scan_btn_flash_down").toImage());
    test::Driver::advance(3.1);
    ASSERT_TRUE(driver.tap(scanner->btnFlash));
    EXPECT_FALSE(scanner->isOpenedFlash);
    EXPECT_EQ(scanner->btnFlash->image().toImage(),
              ui::ImageView::imageNamed("scan/qrcode_scan_btn_flash_nor").toImage());

    // Coming back from a pushed screen builds nothing new.
    nav->push(new ui::ViewController, false);
    test::Driver::advance(1);
    nav->pop(false);
    test::Driver::advance(1);
    EXPECT_EQ(scanner->findChildren<QWidget*>("bottomItemsView").size(), 1);
    EXPECT_EQ(scanner->findChildren<ui::Button*>("btnFlash").size(), 1);

    auto* seal = push(new ScanQuYangViewController);
    EXPECT_FALSE(seal->btnPhoto->isVisible());
}

TEST(FormCodeTest, AddressesOfScannedCodes) {
    const ScanUserParameters user{QStringLiteral("张 伟"), QStringLiteral("A&B"), QString()};
    struct Case {
        const char* text;
        const char* expected; // empty: not a form code
    };
    const Case cases[] = {
        {R"({"db":"dyrl/q.nsf","form":"fm","key":"K1","server":"10.0.0.5","dyYN":"Y","extra":1})",
         "http://10.0.0.5/dyrl/q.nsf/fm?key=K1&dyYN=Y&username=%E5%BC%A0%20%E4%BC%9F&ou1=A%26B&ou2="},
        {R"({"db":"d b","form":"表单","key":"a+b=c","server":"srv:8080","dyYN":"N"})",
         "http://srv:8080/d%20b/"
         "%E8%A1%A8%E5%8D%95?key=a%2Bb%3Dc&dyYN=N&username=%E5%BC%A0%20%E4%BC%9F&ou1=A%26B&ou2="},
        {R"({"db":"d","form":"f","key":"k","server":"s"})", ""},
        {R"({"db":"d","form":"f","key":"k","server":"s","dyYN":1})", ""},
        {R"([{"db":"d","form":"f","key":"k","server":"s","dyYN":"Y"}])", ""},
        {"http://example.com/page", ""},
    };
    for (const Case& c : cases) {
        const auto record = ScanResult::fromScannedText(QString::fromUtf8(c.text));
        const QString address =
            record ? formPageAddress(*record, user).value_or(QUrl()).toString(QUrl::FullyEncoded) : QString();
        EXPECT_EQ(address, QString::fromUtf8(c.expected)) << c.text;
    }
    // A server that is no host gives no address at all.
    const ScanResult sneaky{"d", "f", "k", "evil.com/x?y=", "Y"};
    EXPECT_FALSE(formPageAddress(sneaky, user));

    struct Plain {
        const char* text;
        const char* expected; // empty: refused
    };
    const Plain plain[] = {
        {"http://example.com/page", "http://example.com/page?username=%E5%BC%A0%20%E4%BC%9F&ou1=A%26B&ou2="},
        {"https://example.com/p?id=7",
         "https://example.com/p?id=7&username=%E5%BC%A0%20%E4%BC%9F&ou1=A%26B&ou2="},
        {"example.com", "http://example.com?username=%E5%BC%A0%20%E4%BC%9F&ou1=A%26B&ou2="},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://example.com/x", ""}, // a host of its own: only the scheme check refuses it
    };
    for (const Plain& p : plain)
        EXPECT_EQ(
            scannedPageAddress(QString::fromUtf8(p.text), user).value_or(QUrl()).toString(QUrl::FullyEncoded),
            QString::fromUtf8(p.expected))
            << p.text;
}

TEST_F(ScannerScreensTest, AFormCodeOpensItsPageAndOtherCodesAskFirst) {
    auto* scanner = push(new GeneralScanViewController);
    scanner->injectResults(
        {code(std::nullopt), code(R"({"db":"d","form":"f","key":"k","server":"s.example","dyYN":"Y"})")});
    test::Driver::advance(1);
    EXPECT_EQ(
        openedPage(),
        "http://s.example/d/f?key=k&dyYN=Y&username=%E5%BC%A0%E4%BC%9F&ou1=A%26B%20%E5%85%AC%E5%8F%B8&ou2=");

    nav->pop(false);
    test::Driver::advance(1);
    EXPECT_TRUE(scanner->isScanning());
    scanner->injectResults({code("http://example.com/q"), code("[1,2]")});
    test::Driver::advance(1);
    test::Driver driver(window.get());
    ui::Alert* alert = driver.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "提示");
    EXPECT_EQ(alert->message(), "点击确定直接跳转");
    EXPECT_EQ(alert->actionTitles(), QStringList{"确认"});
    EXPECT_EQ(ui::Alert::queueLength(), 0);
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    test::Driver::advance(1);
    const QString firstPage =
        "http://example.com/q?username=%E5%BC%A0%E4%BC%9F&ou1=A%26B%20%E5%85%AC%E5%8F%B8&ou2=";
    EXPECT_EQ(openedPage(), firstPage);
    // The page has opened: the rest of the scan is dropped, nothing asks over the page.
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(test::Driver::toasts().isEmpty());

    // Back from the page the camera still sees both codes: the one not handled yet is asked about.
    nav->pop(false);
    test::Driver::advance(1);
    scanner->injectResults({code("http://example.com/q"), code("[1,2]")});
    test::Driver::advance(1);
    ASSERT_NE(driver.alert(), nullptr);
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    test::Driver::advance(1);
    EXPECT_EQ(test::Driver::lastToast(), "无法打开该地址"); // "[1,2]" is no web address it may open
    EXPECT_EQ(nav->topViewController(), scanner);

    // Both handled now: no question again, scanning goes on.
    scanner->injectResults({code("http://example.com/q"), code("[1,2]")});
    test::Driver::advance(1);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(nav->topViewController(), scanner);
    EXPECT_TRUE(scanner->isScanning());
}

// A form code whose address may not be opened says so, and the scanner goes on reading.
TEST_F(ScannerScreensTest, AFormCodeItCannotOpenLeavesTheScannerScanning) {
    auto* scanner = push(new GeneralScanViewController);
    scanner->injectResults({code(R"({"db":"d","form":"f","key":"k","server":"evil.com/x?y=","dyYN":"Y"})")});
    test::Driver::advance(1);
    EXPECT_EQ(test::Driver::lastToast(), "无法打开该地址");
    EXPECT_EQ(nav->topViewController(), scanner);
    EXPECT_TRUE(scanner->isScanning());

    scanner->injectResults({code(R"({"db":"d","form":"f","key":"k","server":"s.example","dyYN":"Y"})")});
    test::Driver::advance(1);
    EXPECT_TRUE(openedPage().startsWith("http://s.example/d/f?key=k&dyYN=Y&"));
}

// The camera shows two form codes at once. The first opens its page; the scanner under the page
// reads nothing more and opens no second page over it. Back on the scanner, the code still in view
// that was never handled opens its page; the one handled before does not.
TEST_F(ScannerScreensTest, TwoFormCodesInViewOpenOnePageAtATime) {
    const QByteArray first = R"({"db":"d","form":"one","key":"k","server":"s.example","dyYN":"Y"})";
    const QByteArray second = R"({"db":"d","form":"two","key":"k","server":"s.example","dyYN":"Y"})";
    ui::Camera::resetForTesting();
    ui::Camera::setStandInForTesting(test::cameraFrame({test::qrImage(first, 8), test::qrImage(second, 8)}));
    auto* scanner = push(new GeneralScanViewController);
    test::Driver driver(window.get());
    const auto pageFor = [](const QByteArray& form) {
        return QStringLiteral("http://s.example/d/%1?key=k").arg(QString::fromUtf8(form));
    };
    // Lets the camera offer its picture a few more times.
    const auto watchFrames = [&] {
        for (int step = 0; step < 4; ++step) {
            test::Driver::advance(0.6);
            test::Driver::waitFor([] { return false; }, 50);
        }
    };
    ASSERT_TRUE(test::Driver::waitFor([&] { return nav->viewControllers().size() == 3; }, 10000));
    watchFrames();
    ASSERT_EQ(nav->viewControllers().size(), 3);
    const QString opened = openedPage();
    EXPECT_TRUE(opened.startsWith(pageFor("one")) || opened.startsWith(pageFor("two")))
        << opened.toStdString();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
    driver.screenshot("general-scanner-two-codes-page");

    ASSERT_TRUE(driver.tap(nav->navigationBar()->backButton()));
    test::Driver::advance(1);
    ASSERT_TRUE(test::Driver::waitFor([&] { return nav->viewControllers().size() == 3; }, 10000));
    const QString other = opened.startsWith(pageFor("one")) ? pageFor("two") : pageFor("one");
    EXPECT_TRUE(openedPage().startsWith(other)) << openedPage().toStdString();

    ASSERT_TRUE(driver.tap(nav->navigationBar()->backButton()));
    test::Driver::advance(1);
    watchFrames();
    EXPECT_EQ(nav->topViewController(), scanner);
    EXPECT_TRUE(scanner->isScanning());
}

// The camera keeps showing a code that no page can be opened for: after the toast the question
// does not come back, and the way back stays open.
TEST_F(ScannerScreensTest, AfterTheToastTheCodeStillInViewIsNotAskedAboutAgain) {
    ui::Camera::resetForTesting();
    ui::Camera::setStandInForTesting(test::cameraFrame(test::qrImage("[1,2]", 8), {400, 200}));
    auto* scanner = push(new GeneralScanViewController);
    test::Driver driver(window.get());
    ASSERT_TRUE(test::Driver::waitFor([&] { return driver.alert() != nullptr; }, 10000));
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    EXPECT_EQ(test::Driver::lastToast(), "无法打开该地址");
    for (int frame = 0; frame < 4; ++frame) {
        const int read = scanner->decodeWorker()->decodedCount();
        test::Driver::advance(0.6);
        ASSERT_TRUE(
            test::Driver::waitFor([&] { return scanner->decodeWorker()->decodedCount() > read; }, 10000));
        test::Driver::settle();
        ASSERT_EQ(driver.alert(), nullptr) << "after " << frame + 1 << " frames";
    }
    ASSERT_TRUE(driver.tap(nav->navigationBar()->backButton()));
    test::Driver::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

// A code is asked about and its page opened; back on the scanner, a picture from the album opens
// another page while the camera still shows the first code. The scanner under that page reads
// nothing: no second question over it, no second page.
TEST_F(ScannerScreensTest, UnderThePageItOpenedTheScannerReadsNothing) {
    ui::Camera::resetForTesting();
    ui::Camera::setStandInForTesting(test::cameraFrame(test::qrImage("http://example.com/q", 8), {400, 200}));
    const QString albumPicture = home.root() + "/album-code.png";
    ASSERT_TRUE(test::qrImage("http://example.com/r").save(albumPicture));
    auto* scanner = push(new GeneralScanViewController);
    test::Driver driver(window.get());
    ASSERT_TRUE(test::Driver::waitFor([&] { return driver.alert() != nullptr; }, 10000));
    driver.screenshot("general-scanner-question");
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    test::Driver::advance(1);
    ASSERT_TRUE(openedPage().startsWith("http://example.com/q?"));
    ASSERT_TRUE(driver.tap(nav->navigationBar()->backButton()));
    test::Driver::advance(1);
    ASSERT_EQ(nav->topViewController(), scanner);

    ASSERT_TRUE(driver.tap(scanner->btnPhoto));
    test::Driver::advance(0.1);
    auto* picker = qobject_cast<ui::ImagePicker*>(scanner->presentedViewController());
    ASSERT_NE(picker, nullptr);
    picker->chooseFile(albumPicture);
    ASSERT_TRUE(test::Driver::waitFor([&] { return driver.alert() != nullptr; }, 10000));
    for (int step = 0; step < 4; ++step) { // the picker goes; the camera shows the first code again
        test::Driver::advance(0.5);
        test::Driver::waitFor([] { return false; }, 50);
    }
    driver.screenshot("general-scanner-album-question");
    EXPECT_FALSE(scanner->isScanning()) << "under its question";
    ASSERT_TRUE(driver.tapAlertAction("确认"));
    for (int step = 0; step < 6; ++step) { // the camera still shows the first code
        test::Driver::advance(0.5);
        test::Driver::waitFor([] { return false; }, 50);
    }
    driver.screenshot("general-scanner-album-page");
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_TRUE(openedPage().startsWith("http://example.com/r?"));
    EXPECT_EQ(nav->viewControllers().size(), 3);
    EXPECT_FALSE(scanner->isScanning());
}

// The camera keeps showing a code that is no address (the sample bag's "QY2026120101") while the
// user comes back from the page it opened: no second question. Once the code has been out of view
// and is shown again, it is asked about again, as a user scanning it once more expects.
TEST_F(ScannerScreensTest, BackFromThePageTheCodeStillInViewIsNotAskedAboutAgain) {
    const QImage sampleCode(QStringLiteral(BRISVANE_SOURCE_DIR "/devserver/data/samples/QY2026120101.png"));
    ASSERT_FALSE(sampleCode.isNull());
    QImage nothing(sampleCode.size(), QImage::Format_RGB32);
    nothing.fill(Qt::white);
    auto* scanner = push(new GeneralScanViewController);
    test::Driver driver(window.get());
    // Shows the picture to the scanner as one camera frame and waits until it has been read.
    const auto show = [&](const QImage& frame, double secondsAfter) {
        const int read = scanner->decodeWorker()->decodedCount();
        scanner->feedFrame(frame);
        EXPECT_TRUE(test::Driver::waitFor([&] { return scanner->decodeWorker()->decodedCount() > read; }));
        test::Driver::advance(secondsAfter);
    };
    const auto askedAndOpened = [&] {
        ui::Alert* alert = driver.alert();
        if (!alert || alert->message() != QStringLiteral("点击确定直接跳转"))
            return ::testing::AssertionFailure() << "no question";
        if (auto tapped = driver.tapAlertAction(QStringLiteral("确认")); !tapped)
            return tapped;
        test::Driver::advance(1);
        if (!openedPage().startsWith(QStringLiteral("http://qy2026120101?username=")))
            return ::testing::AssertionFailure() << "opened " << openedPage().toStdString();
        nav->pop(false); // the page failed to load: the user goes back
        test::Driver::advance(1);
        return ::testing::AssertionSuccess();
    };

    show(sampleCode, 0.5);
    ASSERT_TRUE(askedAndOpened());
    for (int frame = 0; frame < 4; ++frame)
        show(sampleCode, 0.5);
    EXPECT_EQ(driver.alert(), nullptr);
    // A moment without it (the phone moves, a blurred frame) is not leaving the view.
    show(nothing, 0.3);
    show(sampleCode, 0.5);
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(nav->topViewController(), scanner);
    EXPECT_TRUE(scanner->isScanning());

    for (int frame = 0; frame < 3; ++frame)
        show(nothing, 0.6);
    show(sampleCode, 0.5);
    ASSERT_TRUE(askedAndOpened());
    show(sampleCode, 0.5);
    EXPECT_EQ(driver.alert(), nullptr);
}

TEST_F(ScannerScreensTest, ASealScannerHandsBackTheFirstTextAndCloses) {
    QStringList handed;
    auto* seal = push(new ScanQuYangViewController);
    seal->scanResultCallback = [&handed](const QString& text) { handed.append(text); };
    seal->injectResults({code(std::nullopt)});
    test::Driver::advance(1);
    EXPECT_EQ(nav->topViewController(), seal); // nothing readable: still open, scanning again
    EXPECT_TRUE(seal->isScanning());

    seal->injectResults({code(std::nullopt), code("SEAL-001"), code("SEAL-002")});
    test::Driver::advance(1);
    EXPECT_EQ(handed, QStringList{"SEAL-001"});
    EXPECT_NE(nav->topViewController(), seal);

    // Without a callback it still closes.
    auto* other = push(new ScanQuYangViewController);
    other->injectResults({code("SEAL-003")});
    test::Driver::advance(1);
    EXPECT_NE(nav->topViewController(), other);
    EXPECT_EQ(handed.size(), 1);
}

} // namespace
