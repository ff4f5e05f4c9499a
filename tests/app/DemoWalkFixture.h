#pragma once

#include "DemoServer.h"
#include "HomeFixture.h"
#include "app/account/LoginViewController.h"
#include "support/DemoServerThread.h"
#include "support/Driver.h"
#include "ui/TextField.h"

#include <thread>

// Walks through the app as a person does, against the stand-in server, from a device on which
// nobody has signed in yet.
class DemoWalkFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        User& user = User::shared();
        for (auto set : {&User::setMobile, &User::setToken, &User::setUsername, &User::setJobnumber,
                         &User::setOu1, &User::setOu2, &User::setDept})
            (user.*set)(std::nullopt);
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
    }

    // Waits in real time (replies travel over loopback) while the virtual clock moves on.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        return test::spinWithClock(done, timeoutMs);
    }

    // The screen on top of everything the window shows.
    ui::ViewController* topScreen() const {
        ui::ViewController* top = window->rootViewController();
        while (top && top->presentedViewController())
            top = top->presentedViewController();
        return top;
    }
    template <class T> T* top() const { return qobject_cast<T*>(topScreen()); }
    // The tab bar screen, once a sign-in has shown it.
    ui::TabBarController* tabs() const { return top<ui::TabBarController>(); }

    // Types the account and password into the sign-in screen on top and taps "登录", which shows
    // progress and then an answer.
    ::testing::AssertionResult signIn(const QString& account, const QString& password) {
        auto* login = top<LoginViewController>();
        if (!login)
            return ::testing::AssertionFailure() << "the sign-in screen is not on top";
        test::Driver driver(window.get());
        auto* accountField = driver.byName<ui::TextField>(QStringLiteral("mobileTextFiled"));
        accountField->setText(QString());
        if (auto typed = driver.type(accountField, account); !typed)
            return typed;
        if (auto typed =
                driver.type(driver.byName<ui::TextField>(QStringLiteral("passwordTextFiled")), password);
            !typed)
            return typed;
        return driver.tapStartsWork(driver.byName(QStringLiteral("submitButton")));
    }

    test::DemoServerThread demo;
};
