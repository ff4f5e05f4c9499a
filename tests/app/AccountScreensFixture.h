#pragma once

#include "app/MainScenes.h"
#include "core/ApiRequest.h"
#include "core/AppConstants.h"
#include "core/User.h"
#include "support/Driver.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Http.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RunLoop.h"
#include "ui/Storyboard.h"
#include "ui/TextField.h"
#include "ui/Toast.h"
#include "ui/UrlOpener.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

// A window on a temporary home, the main scenes registered, and a fake server as the API.
class AccountScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        User::resetShared();
        registerMainScenes(mainStoryboard());
        setBaseURL(server.baseUrl() + QStringLiteral("/NotesAPI"));
        setIsTestServer(false);
        ui::UrlOpener::useTestBackend();
        ui::UrlOpener::clearRecords();
        ui::Toast::clearHistory();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        User::resetShared();
    }

    static QString api(const QString& path) { return QStringLiteral("/NotesAPI") + path; }

    void reply(const QString& path, const QJsonObject& body) { server.replyJson(api(path), body); }
    static QJsonObject ok(QJsonObject body = {}) {
        body.insert(QStringLiteral("code"), 1);
        if (!body.contains(QStringLiteral("msg")))
            body.insert(QStringLiteral("msg"), QStringLiteral("成功"));
        return body;
    }
    static QJsonObject refused(int code, const QString& message) {
        return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), message}};
    }

    // Shows `screen` as the window's root and lets it load and appear.
    template <class T> T* show(T* screen) {
        window->setRootViewController(screen);
        settle();
        return screen;
    }
    // Lets queued work and transitions finish.
    void settle(double seconds = 0.5) {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            ui::RunLoop::advance(seconds / 5);
        }
        QCoreApplication::processEvents();
    }
    // Waits (real time) for `count` requests to `path` and for their replies to be handled.
    void waitFor(const QString& path, int count = 1) {
        ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api(path)) >= count; }));
        ASSERT_TRUE(test::spinUntil([&] { return server.repliesSent() >= server.requestCount(); }));
        ASSERT_TRUE(
            test::spinUntil([] { return ui::Http::unsettledCount() == 0; })); // the replies are handled
        settle();
    }
    // The screen on top of the window, looking into a presented navigation stack.
    ui::ViewController* top() const {
        ui::ViewController* screen = window->topViewController();
        if (auto* navigation = qobject_cast<ui::NavigationController*>(screen))
            return navigation->topViewController();
        return screen;
    }

    template <class T = ui::Button> static T* find(QWidget* screen, const QString& name) {
        T* widget = screen->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void type(QWidget* screen, const QString& field, const QString& text) {
        find<ui::TextField>(screen, field)->setText(text);
    }
    // A finger on the button.
    void tap(QWidget* screen, const QString& button) {
        EXPECT_TRUE(test::Driver(window.get()).tap(find(screen, button))) << button.toStdString();
        settle(0.1);
    }
    static QString lastToast() { return ui::Toast::history().value(ui::Toast::history().size() - 1); }
    static ui::Alert* alert() { return ui::Alert::current(); }

    test::TestHome home;
    test::FakeServer server;
    std::unique_ptr<ui::Window> window;
};
