#pragma once

// A window on a temporary home with a signed-in user and the API pointed at a fake server, for the
// screens of a module tested on their own: web pages and the sign-in screen are stand-ins that
// record what was opened.

#include "core/ApiRequest.h"
#include "core/SharedScreens.h"
#include "core/User.h"
#include "core/WebPages.h"
#include "support/Driver.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"
#include "ui/Preferences.h"
#include "ui/SecureStore.h"
#include "ui/Storyboard.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

namespace test {

// What a web page opened by a module screen was made with (find it with dynamic_cast).
class RecordedWebPage : public ui::ViewController {
public:
    explicit RecordedWebPage(const QString& address) : address(address) {}
    QString address;
};

class StandInLoginScreen : public ui::ViewController {};

class ModuleScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Preferences::setLocation(home.preferencesFile());
        ui::SecureStore::useMemoryBackend();
        User::resetShared();
        User& user = User::shared();
        user.setMobile(QStringLiteral("13800138001"));
        user.setToken(QStringLiteral("tok-1"));
        user.setUsername(QStringLiteral("张伟"));
        user.setJobnumber(QStringLiteral("A10023"));
        user.setOu1(QStringLiteral("华东制造"));
        user.setOu2(QStringLiteral("总装一厂"));
        user.setDept(QStringLiteral("C1020"));
        setBaseURL(server.baseUrl() + QStringLiteral("/NotesAPI"));
        ui::Storyboard::main().add<StandInLoginScreen>(QStringLiteral("LoginViewController"));
        setWebPageFactory([](const QString& address) { return new RecordedWebPage(address); });
        ui::Toast::clearHistory();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        setWebPageFactory({});
        ui::Storyboard::main().remove(QStringLiteral("LoginViewController"));
        User::resetShared();
    }

    static QString api(const QString& path) { return QStringLiteral("/NotesAPI") + path; }
    void reply(const QString& path, const QJsonObject& body) { server.replyJson(api(path), body); }
    void replyOnce(const QString& path, const QJsonObject& body) {
        server.replyOnce(api(path), FakeReply::json(body));
    }

    // Shows `screen` as the root of a navigation stack and lets it load.
    template <class T> T* show(T* screen) {
        stack = new ui::NavigationController(screen);
        window->setRootViewController(stack);
        Driver::settle();
        return screen;
    }
    ui::ViewController* top() const { return stack ? stack->topViewController() : nullptr; }

    // Taps past the repeat-tap guard of the last tap.
    ::testing::AssertionResult tapLater(QWidget* widget) {
        Driver::advance(3.1);
        return driver.tap(widget);
    }
    // Waits in real time for loopback replies while the virtual clock moves on.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        return spinWithClock(done, timeoutMs);
    }
    // Waits (real time) until `count` requests in all have been answered and handled.
    void waitForReplies(int count) {
        ASSERT_TRUE(spinUntil([&] { return server.repliesSent() >= count; }))
            << "replies: " << server.repliesSent();
        server.waitUntilHandled();
        Driver::advance(0.5);
    }

    static QString alertMessage() {
        ui::Alert* alert = ui::Alert::current();
        return alert ? alert->message() : QString();
    }

    TestHome home;
    FakeServer server;
    Driver driver;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* stack = nullptr;
};

} // namespace test
