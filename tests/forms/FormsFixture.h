#pragma once

#include "core/ApiRequest.h"
#include "core/User.h"
#include "support/Driver.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/NavigationController.h"
#include "ui/OptionPicker.h"
#include "ui/PickerSheet.h"
#include "ui/Preferences.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

// A window with a navigation stack on a temporary home, the API on a fake server, and the signed-in
// user 张伟 (supervisor 王建国) of 华东制造.
class FormsFixture : public ::testing::Test {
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
        ui::Toast::clearHistory();
        reply(QStringLiteral("/common/getfromName"), ok({{"companyname", QStringLiteral("华东制造股份")}}));
        reply(QStringLiteral("/common/getDeptManager"),
              ok({{"domainzg", QStringLiteral("王建国/总装一厂/华东")}}));
        window = std::make_unique<ui::Window>();
        stack = new ui::NavigationController;
        stack->push(new ui::ViewController, false); // the screen the tests' screens are pushed over
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        window.reset();
        User::resetShared();
    }

    static QString api(const QString& path) { return QStringLiteral("/NotesAPI") + path; }
    void reply(const QString& path, const QJsonObject& body) { server.replyJson(api(path), body); }
    void replyOnce(const QString& path, const QJsonObject& body) {
        server.replyOnce(api(path), test::FakeReply::json(body));
    }
    static QJsonObject ok(QJsonObject body = {}) {
        body.insert(QStringLiteral("code"), 1);
        if (!body.contains(QStringLiteral("msg")))
            body.insert(QStringLiteral("msg"), QStringLiteral("成功"));
        return body;
    }
    static QJsonObject refused(int code, const QString& message) {
        return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), message}};
    }
    static QJsonObject listReply(const QJsonArray& items) { return ok({{"checkitems", items}}); }

    // Lets queued work and transitions finish on the virtual clock.
    static void settle(double seconds = 0.5) {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            ui::RunLoop::advance(seconds / 5);
        }
        QCoreApplication::processEvents();
    }
    // Waits (real time) until `count` requests to `path` have had their replies handled.
    void waitFor(const QString& path, int count) {
        ASSERT_TRUE(test::spinUntil([&] { return server.requestCount(api(path)) >= count; }))
            << path.toStdString() << " " << server.requestCount(api(path));
        ASSERT_TRUE(server.waitUntilHandled());
        settle();
    }
    void push(ui::ViewController* screen) {
        stack->push(screen, false);
        settle();
    }
    // Taps `opener`, then picks as `pickShownDateAndTime` does, as a person would.
    void pickDateAndTime(QWidget* opener, const QString& date, const QString& hour, const QString& minute) {
        ASSERT_TRUE(driver.tap(opener));
        settle();
        pickShownDateAndTime(date, hour, minute);
    }
    // The date picker on show takes `date`, then the time picker after it `hour` and `minute`.
    void pickShownDateAndTime(const QString& date, const QString& hour, const QString& minute) {
        auto* dates = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
        ASSERT_NE(dates, nullptr);
        dates->setSelectedValue(date);
        confirmSheet(dates);
        auto* times = qobject_cast<ui::OptionPicker*>(ui::PickerSheet::current());
        ASSERT_NE(times, nullptr);
        times->selectValues({hour, minute});
        confirmSheet(times);
    }
    // A finger on the sheet's confirm button.
    void confirmSheet(ui::PickerSheet* sheet) {
        for (ui::Button* button : sheet->findChildren<ui::Button*>())
            if (button->title() == sheet->confirmTitle()) {
                ASSERT_TRUE(driver.tap(button));
                settle();
                return;
            }
        ADD_FAILURE() << "no confirm button on the sheet";
    }
    ui::Alert* alert() const { return ui::Alert::current(window.get()); }
    QString alertText() const {
        ui::Alert* shown = alert();
        return shown ? shown->title() + QStringLiteral("|") + shown->message() : QString();
    }
    ::testing::AssertionResult tapAlert(const QString& title) {
        // Through the driver, which first checks that the alert reads whole.
        auto tapped = test::Driver(window.get()).tapAlertAction(title);
        if (!tapped)
            return tapped;
        settle();
        return ::testing::AssertionSuccess();
    }

    test::TestHome home;
    test::FakeServer server;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* stack = nullptr;
    test::Driver driver;
};
