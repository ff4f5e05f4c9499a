#include "HomeFixture.h"

#include "app/web/WebEngine.h"
#include "app/web/WebViewController.h"
#include "support/Driver.h"
#include "support/RefusingPort.h"
#include "ui/BarButtonItem.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Answers the alerts that show while a page waits for its script panel: the engine asks for the
// answer synchronously, so this runs from a timer inside that wait.
class PanelResponder {
public:
    struct Seen {
        QString title;
        QString message;
        QStringList actions;
        QString fieldText;
    };

    explicit PanelResponder(std::function<void(ui::Alert*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ui::Alert* alert = ui::Alert::current();
            if (!alert || alert == last_)
                return;
            last_ = alert;
            seen.push_back({alert->title(), alert->message(), alert->actionTitles(),
                            alert->textFields().isEmpty() ? QString() : alert->textFields().first()->text()});
            answer_(alert);
        });
        timer_.start(10);
    }

    QList<Seen> seen;

private:
    std::function<void(ui::Alert*)> answer_;
    QTimer timer_;
    QPointer<ui::Alert> last_; // a closed alert goes, and a new one may take its address
};

// Whether the native surface of a window was destroyed while it was watched.
class SurfaceWatch : public QObject {
public:
    explicit SurfaceWatch(QWindow* window) { window->installEventFilter(this); }
    bool destroyed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            destroyed = true;
        return false;
    }
};

class WebViewControllerTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        navigation = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(navigation);
        settle();
    }

    QString page(const QString& path, const QByteArray& html) {
        server.reply(path, test::FakeReply::raw(html));
        return server.baseUrl() + path;
    }
    WebViewController* open(const QString& address) {
        auto* screen = new WebViewController(address);
        navigation->push(screen, false);
        settle();
        return screen;
    }
    static bool waitForTitle(WebViewController* screen, const QString& prefix) {
        return test::spinUntil([&] { return screen->webView()->title().startsWith(prefix); }, 20000);
    }
    // Waits until the engine has ended the load it is on: the title and the full progress bar may
    // come before, the more so on a busy machine. The engine is a plugin: its page object is read by
    // its "loading" property.
    static bool waitForLoadEnd(WebViewController* screen) {
        const auto loading = [screen] {
            for (QObject* child : screen->webView()->widget()->children())
                if (child->metaObject()->indexOfProperty("loading") >= 0)
                    return child->property("loading").toBool();
            return true; // no page object: nothing to wait for would be a mistake
        };
        return test::spinUntil([&] { return !loading(); }, 20000);
    }
    // An address on this machine where nothing listens: its load fails at once.
    QString refusedAddress() const { return refusing.url("/gone"); }
    // Whether the screen shows our message where the page would be, and not the engine's view.
    static bool showsLoadFailed(WebViewController* screen) {
        return screen->loadFailedLabel()->isVisible() && !screen->webView()->widget()->isVisible();
    }

    ui::NavigationController* navigation = nullptr;
    test::RefusingPort refusing;
};

TEST_F(WebViewControllerTest, ScriptPanelsShowAsAlertsAndAnswerThePage) {
    const QString address = page("/panels", R"(<html><head><title>通知</title></head><body><script>
        alert('已提交');
        var yes = confirm('确认提交?');
        var no = confirm('再次确认?');
        var name = prompt('姓名', '张三');
        document.title = 'done:' + yes + ':' + no + ':' + name;
        </script></body></html>)");
    PanelResponder responder([](ui::Alert* alert) {
        if (alert->actionTitles().contains(QStringLiteral("完成"))) {
            alert->textFields().first()->setText(QStringLiteral("李四"));
            alert->trigger(QStringLiteral("完成"));
        } else if (alert->message() == QStringLiteral("再次确认?")) {
            alert->trigger(QStringLiteral("取消"));
        } else {
            alert->trigger(QStringLiteral("确定"));
        }
    });
    WebViewController* screen = open(address);
    ASSERT_TRUE(waitForTitle(screen, "done:")) << screen->webView()->title().toStdString();
    EXPECT_EQ(screen->webView()->title(), QStringLiteral("done:true:false:李四"));
    ASSERT_EQ(responder.seen.size(), 4);
    EXPECT_EQ(responder.seen[0].title, QStringLiteral("通知"));
    EXPECT_EQ(responder.seen[0].message, QStringLiteral("已提交"));
    EXPECT_EQ(responder.seen[0].actions, QStringList{QStringLiteral("确定")});
    EXPECT_EQ(responder.seen[1].title, QString());
    EXPECT_EQ(responder.seen[1].actions, (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}));
    EXPECT_EQ(responder.seen[3].title, QStringLiteral("姓名"));
    EXPECT_EQ(responder.seen[3].fieldText, QStringLiteral("张三"));
    EXPECT_EQ(responder.seen[3].actions, QStringList{QStringLiteral("完成")});
}

// A panel its screen cannot show (the screen is not on the window) answers as dismissed, and its
// alert does not linger.
TEST_F(WebViewControllerTest, APanelOfAScreenNotShownIsAnsweredAndReleased) {
    const QString address = page("/hidden", R"(<html><head><title>first</title></head><body><script>
        var yes = confirm('确认?'); alert('提示'); document.title = 'done:' + yes;</script></body></html>)");
    const auto alertsAround = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<ui::Alert*>(widget) != nullptr ? 1 : 0;
        return count;
    };
    const int before = alertsAround();
    auto screen = std::make_unique<WebViewController>(address);
    screen->loadViewIfNeeded();
    ASSERT_TRUE(waitForTitle(screen.get(), "done:"));
    EXPECT_EQ(screen->webView()->title(), QStringLiteral("done:false"));
    settle();
    EXPECT_EQ(alertsAround(), before);
}

// The screen goes while the page waits for a panel's answer: the wait ends (the test gets control
// back) and the panel closes.
TEST_F(WebViewControllerTest, AScreenFreedWhileItsPanelWaitsEndsTheWait) {
    const QString address = page("/waiting", R"(<html><head><title>t</title></head><body><script>
        alert('等待'); document.title = 'after';</script></body></html>)");
    bool freed = false;
    int levelWhileWaiting = -1;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (freed || !ui::Alert::current())
            return;
        freed = true;
        levelWhileWaiting = QThread::currentThread()->loopLevel();
        window->setRootViewController(new ui::ViewController);
        delete navigation; // at once, from inside the page's wait
        navigation = nullptr;
    });
    watcher.start(10);
    const int outerLevel = QThread::currentThread()->loopLevel();
    navigation->push(new WebViewController(address), false);
    ASSERT_TRUE(test::spinUntil([&] { return freed; }, 20000));
    EXPECT_GT(levelWhileWaiting, outerLevel);
    EXPECT_EQ(QThread::currentThread()->loopLevel(), outerLevel);
    settle();
    EXPECT_EQ(ui::Alert::current(), nullptr);
}

TEST_F(WebViewControllerTest, AlertOnAPageWithoutTitleShowsOnlyTheMessage) {
    const QString address = page("/untitled", R"(<html><body><script>
        alert('只有消息'); document.title = 'done:';</script></body></html>)");
    PanelResponder responder([](ui::Alert* alert) { alert->trigger(QStringLiteral("确定")); });
    WebViewController* screen = open(address);
    ASSERT_TRUE(waitForTitle(screen, "done:"));
    ASSERT_EQ(responder.seen.size(), 1);
    EXPECT_EQ(responder.seen[0].title, QString());
    EXPECT_EQ(responder.seen[0].message, QStringLiteral("只有消息"));
}

TEST_F(WebViewControllerTest, AddressesAreLoadedOnlyOverHttp) {
    struct Case {
        QString text;
        QString loaded;
    };
    const QString hostAndPort = server.baseUrl().mid(QStringLiteral("http://").size());
    const Case cases[] = {
        {hostAndPort + "/plain", server.baseUrl() + "/plain"},
        {"file:///etc/passwd", QString()},
        {"ftp://127.0.0.1/x", QString()},
        {QString(), QString()},
    };
    page("/plain", "<html><body>ok</body></html>");
    for (const Case& c : cases) {
        WebViewController* screen = open(c.text);
        EXPECT_EQ(screen->loadedAddress().toString(), c.loaded) << c.text.toStdString();
        if (c.loaded.isEmpty()) {
            EXPECT_DOUBLE_EQ(screen->progressView()->progress(), WebViewController::initialProgress);
            EXPECT_TRUE(screen->progressView()->isVisible());
        }
        navigation->pop(false);
        settle();
    }
}

TEST_F(WebViewControllerTest, PageHistoryBringsBackAndCloseButtons) {
    const QString second = page("/second", "<html><head><title>second</title></head><body>2</body></html>");
    const QString first = page("/first", "<html><head><title>first</title></head><body>1</body></html>");
    WebViewController* screen = open(first);
    ASSERT_TRUE(waitForTitle(screen, "first"));
    ASSERT_TRUE(waitForLoadEnd(screen));
    test::spinUntil([] { return false; }, 200);
    EXPECT_TRUE(screen->navigationItem()->leftItems().isEmpty());
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
    EXPECT_TRUE(test::spinWithClock([&] { return !screen->progressView()->isVisible(); }, 20000));

    // A page that moves on by script alone leaves no way back (the engine skips such entries), so
    // follow the link as a user would: a navigation from outside the page.
    screen->webView()->load(QUrl(second));
    ASSERT_TRUE(waitForTitle(screen, "second"));
    // The engine's history answers in its own time, as its pages do.
    ASSERT_TRUE(test::spinUntil([&] { return screen->navigationItem()->leftItems().size() == 2; }, 20000));
    EXPECT_EQ(screen->navigationItem()->leftItems().at(1)->title(), QStringLiteral("关闭"));
    EXPECT_FALSE(navigation->isInteractivePopEnabled());

    screen->goBack();
    ASSERT_TRUE(waitForTitle(screen, "first"));
    ASSERT_TRUE(test::spinUntil([&] { return screen->navigationItem()->leftItems().isEmpty(); }, 20000));
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
    ASSERT_TRUE(waitForLoadEnd(screen));

    screen->webView()->load(QUrl(second));
    ASSERT_TRUE(test::spinUntil([&] { return screen->navigationItem()->leftItems().size() == 2; }, 20000));
    ASSERT_TRUE(test::Driver(window.get()).tap(QStringLiteral("关闭")));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// On a display with GL, a page drawn by the GPU would switch the window to a GL surface, which Qt
// does by destroying and recreating the native window (it goes black for a moment).
TEST_F(WebViewControllerTest, APageOpensInTheWindowAsItIs) {
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    const WId id = window->winId();
    SurfaceWatch watch(handle);

    WebViewController* screen =
        open(page("/kept", "<html><head><title>kept</title></head><body>1</body></html>"));
    ASSERT_TRUE(waitForTitle(screen, "kept"));
    settle(0.5);
    EXPECT_FALSE(watch.destroyed);
    EXPECT_EQ(window->windowHandle(), handle);
    EXPECT_EQ(window->winId(), id);
    EXPECT_EQ(handle->surfaceType(), QSurface::RasterSurface);
}

// Started by root with nothing set for the engine's sandbox, as on a fresh machine, the app shows
// its first page and says once in its log that the sandbox is off. The run is a process of its
// own, so that the engine starts there without the variables this test program runs with; it
// turns the sandbox off as the app's start does.
TEST_F(WebViewControllerTest, RunAsRootTheFirstPageOpens) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a run as root meets the sandbox's refusal";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
            WebEngine::turnSandboxOffForRoot();
            WebViewController* screen = open(page("/root", "<html><head><title>root</title></head></html>"));
            const bool shown = waitForTitle(screen, "root");
            std::fflush(nullptr);
            ::_exit(shown ? 0 : 1);
        },
        testing::ExitedWithCode(0), "runs without its sandbox");
}

TEST_F(WebViewControllerTest, ALoadThatHangsGivesUpAfterSixtySeconds) {
    server.reply("/slow", test::FakeReply::raw("<html></html>").held());
    WebViewController* screen = open(server.baseUrl() + "/slow");
    ASSERT_TRUE(server.waitForHeld("/slow", 1, 20000));
    ui::RunLoop::advance(59);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->progressView()->isVisible());
    EXPECT_FALSE(screen->loadFailedLabel()->isVisible());
    ui::RunLoop::advance(2);
    ASSERT_TRUE(test::spinUntil([&] { return !screen->progressView()->isVisible(); }, 10000));
    EXPECT_TRUE(showsLoadFailed(screen));
    server.releaseAll();
}

// A page that cannot be loaded (here nothing listens; a scanned code that names no host fails the
// same way) shows our message in its place, never the engine's own English page, and the bar's
// back button still leaves the screen.
TEST_F(WebViewControllerTest, APageThatCannotBeLoadedShowsOurMessage) {
    WebViewController* screen = open(refusedAddress());
    ASSERT_TRUE(test::spinUntil([&] { return showsLoadFailed(screen); }, 20000));
    test::Driver driver(window.get());
    EXPECT_EQ(screen->loadFailedLabel()->text(), QStringLiteral("页面无法打开，请检查网络或地址"));
    EXPECT_TRUE(driver.shownWhole(screen->loadFailedLabel()));
    EXPECT_TRUE(driver.everyTextFits());
    EXPECT_FALSE(screen->progressView()->isVisible());
    driver.screenshot("web-page-load-failed");

    EXPECT_TRUE(screen->navigationItem()->leftItems().isEmpty());
    ASSERT_TRUE(driver.tap(QStringLiteral("返回")));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

// Only the page itself counts: a frame inside it that fails, or a server that answers with an
// error status and its own page, shows no message.
TEST_F(WebViewControllerTest, AFailingFrameOrAnErrorStatusPageShowsNoMessage) {
    const QString framed = page("/framed", "<html><head><title>framed</title></head>"
                                           "<body onload=\"document.title='framed:done'\"><iframe src='" +
                                               refusedAddress().toUtf8() + "'></iframe></body></html>");
    WebViewController* screen = open(framed);
    ASSERT_TRUE(waitForTitle(screen, "framed:done"));
    ASSERT_TRUE(test::spinWithClock([&] { return !screen->progressView()->isVisible(); }, 20000));
    EXPECT_FALSE(screen->loadFailedLabel()->isVisible());
    EXPECT_TRUE(screen->webView()->widget()->isVisible());
    navigation->pop(false);
    settle();

    server.reply("/missing", test::FakeReply::raw("<html><head><title>not here</title></head></html>",
                                                  "text/html; charset=utf-8", 404));
    screen = open(server.baseUrl() + "/missing");
    ASSERT_TRUE(waitForTitle(screen, "not here"));
    ASSERT_TRUE(test::spinWithClock([&] { return !screen->progressView()->isVisible(); }, 20000));
    EXPECT_FALSE(screen->loadFailedLabel()->isVisible());
    EXPECT_TRUE(screen->webView()->widget()->isVisible());
}

// A link that cannot be loaded leaves the page it was followed from: " 返回" shows that page again.
TEST_F(WebViewControllerTest, AFailedLinkShowsTheMessageAndBackReturnsToThePage) {
    WebViewController* screen =
        open(page("/start", "<html><head><title>start</title></head><body>1</body></html>"));
    ASSERT_TRUE(waitForTitle(screen, "start"));
    ASSERT_TRUE(waitForLoadEnd(screen));
    ASSERT_TRUE(test::spinWithClock([&] { return !screen->progressView()->isVisible(); }, 20000));
    screen->webView()->load(QUrl(refusedAddress()));
    ASSERT_TRUE(test::spinUntil([&] { return showsLoadFailed(screen); }, 20000));
    // The engine's history answers in its own time, slower on a busy machine.
    ASSERT_TRUE(test::spinUntil([&] { return screen->navigationItem()->leftItems().size() == 2; }, 20000));
    EXPECT_FALSE(navigation->isInteractivePopEnabled());

    test::Driver driver(window.get());
    driver.screenshot("web-page-link-failed");
    EXPECT_TRUE(driver.everyTextFits());
    ASSERT_TRUE(driver.tap(QStringLiteral(" 返回")));
    ASSERT_TRUE(test::spinUntil([&] { return screen->navigationItem()->leftItems().isEmpty(); }, 20000));
    settle();
    EXPECT_FALSE(screen->loadFailedLabel()->isVisible());
    EXPECT_TRUE(screen->webView()->widget()->isVisible());
    EXPECT_EQ(screen->webView()->title(), QStringLiteral("start"));
    EXPECT_TRUE(screen->navigationItem()->leftItems().isEmpty());
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
}

} // namespace
