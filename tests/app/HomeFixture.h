/*
 * Gives each app test a visible window over a fresh preferences file and an in-memory secure
 * store. The shared User is filled in as signed in, and every API call goes to a local fake server
 * under the /NotesAPI prefix. Tests register canned JSON replies by path through reply and the
 * item builders, drive the UI, then use settle and waitForReplies so the virtual clock and the
 * real loopback traffic catch up. SetUp must run before any helper, since it points the base URL
 * at the server.
 */
#pragma once

#include "app/MainScenes.h"
#include "app/home/HomeVIPController.h"
#include "core/ApiRequest.h"
#include "core/User.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/Http.h"
#include "ui/NavigationController.h"
#include "ui/Preferences.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"
#include "ui/Storyboard.h"
#include "ui/TabBarController.h"
#include "ui/Toast.h"
#include "ui/UrlOpener.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

// A window on a temporary home with the main scenes, the API pointed at a fake server, and a
// signed-in user of "华东制造".
class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Redirected first, so nothing set later in the test reaches the real preferences file or
        // key store.
        ui::Preferences::setLocation(home.preferencesFile());
        ui::SecureStore::useMemoryBackend();
        User::resetShared();
        User::shared().setMobile(QStringLiteral("13800138001"));
        User::shared().setToken(QStringLiteral("tok-1"));
        User::shared().setUsername(QStringLiteral("张伟"));
        User::shared().setJobnumber(QStringLiteral("A10023"));
        User::shared().setOu1(QStringLiteral("华东制造"));
        User::shared().setOu2(QStringLiteral("总装一厂"));
        User::shared().setDept(QStringLiteral("C1020"));
        registerMainScenes(ui::Storyboard::main());
        setBaseURL(server.baseUrl() + QStringLiteral("/NotesAPI"));
        // The title tests switch this per case; false gives the title without the test-system
        // marker.
        setIsTestServer(false);
        ui::UrlOpener::useTestBackend();
        ui::Toast::clearHistory();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the window and its screens go before the
        // user is reset.
        window.reset();
        User::resetShared();
    }

    static QString api(const QString& path) { return QStringLiteral("/NotesAPI") + path; }
    // Uses the same /NotesAPI prefix that SetUp gave the base URL, so tests find the matching
    // request with api(path).
    void reply(const QString& path, const QJsonObject& body) { server.replyJson(api(path), body); }

    // Code 1 with a checkitems array is the success shape. The failure cases drop or null
    // checkitems, or change the code.
    static QJsonObject listReply(const QJsonArray& items) {
        return {{"code", 1}, {"msg", QStringLiteral("成功")}, {"checkitems", items}};
    }
    static QJsonObject gongao(const QString& subject, const QString& url) {
        return {{"id", subject}, {"subject", subject}, {"composedateforapp", "2026/03/01"}, {"url", url}};
    }
    static QJsonObject question(const QString& project, const QString& url1) {
        return {
            {"applydate", "2026/03/02"}, {"id", "q1"}, {"key", "k1"}, {"project", project}, {"url1", url1}};
    }

    // Lets queued work and transitions finish on the virtual clock.
    static void settle(double seconds = 0.5) {
        // Five steps with events processed between them let work queued by one tick run before the
        // next. The default 0.5 s advances 0.1 s per step.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            ui::RunLoop::advance(seconds / 5);
        }
        QCoreApplication::processEvents();
    }
    // Waits (real time) until every request so far has its reply handled.
    void waitForReplies(int requests) {
        // Three waits, in this order: enough requests arrived, each got a reply, and the app's
        // HTTP layer has handled them all. Only then does settle let the results reach the
        // screens.
        ASSERT_TRUE(test::spinUntil([&] { return server.requestCount() >= requests; }));
        ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() >= server.requestCount(); }));
        ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
        settle();
    }

    // The tab bar screen as the window's root.
    ui::TabBarController* showTabbar() {
        // Built from the main storyboard, so registerMainScenes in SetUp must have run.
        auto* tabs = qobject_cast<ui::TabBarController*>(
            ui::Storyboard::main().instantiate(QStringLiteral("TabbarViewController")));
        window->setRootViewController(tabs);
        settle();
        return tabs;
    }
    static ui::NavigationController* stackOf(ui::TabBarController* tabs, int index) {
        // value() gives null past the last tab, and qobject_cast also gives null for a tab that is
        // not a navigation stack.
        return qobject_cast<ui::NavigationController*>(tabs->viewControllers().value(index));
    }

    test::TestHome home;
    test::FakeServer server;
    std::unique_ptr<ui::Window> window;
};
