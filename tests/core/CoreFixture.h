#pragma once

#include "core/ApiRequest.h"
#include "core/User.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Device.h"
#include "ui/Preferences.h"
#include "ui/SecureStore.h"

#include <gtest/gtest.h>

// A fresh home, stores and signed-in user, with the request layer pointed at a fake server.
class CoreFixture : public ::testing::Test {
protected:
    test::TestHome home;
    test::FakeServer server;

    void SetUp() override {
        ui::Preferences::setLocation(home.preferencesFile());
        ui::SecureStore::useMemoryBackend();
        User::resetShared();
        ui::Device::setInfo({"iPhone12,1", "Brisvane QA", "17.2", "1.0.0", "1"});
        setBaseURL(server.baseUrl() + "/NotesAPI");
        ui::Http::setDefaultTimeout(60);
    }
    void TearDown() override {
        User::resetShared();
        ui::Device::reset();
    }

    static QString api(const QString& path) { return "/NotesAPI" + path; }
};

// What reached the two callbacks of one request. The request names `context` as its context
// object: a reply that comes after the outcome has gone (a test that failed before its settle) is
// dropped, never written into a dead stack frame.
struct Outcome {
    QObject context;
    int successes = 0;
    int failures = 0;
    qint64 code = 0;
    QString message;
    std::optional<AppResponse> response;

    int calls() const { return successes + failures; }
    ApiSuccess success() {
        return [this](const AppResponse& r) {
            ++successes;
            response = r;
        };
    }
    ApiFailure failure() {
        return [this](qint64 c, const QString& m) {
            ++failures;
            code = c;
            message = m;
        };
    }
    // Waits for the first callback and until every request has run or dropped its completion, so
    // that a second callback would have shown.
    bool settle() {
        const bool called = test::spinUntil([this] { return calls() > 0; });
        return test::spinUntil([] { return ui::Http::unsettledCount() == 0; }) && called;
    }
};
