/*
 * Runs every registered request against every simulated network fault and checks that each ends in
 * at most one callback, with the failure code and message that fault calls for, and leaves the
 * signed-in user and stored preferences unchanged. One fake server and one test home serve the
 * whole suite. Each case sets the server's default reply to its fault, sends the request with a
 * throwaway context object, drives the event loop until the HTTP layer has nothing in flight, then
 * compares the outcome and the stored state. Parameters are indexes into a cached request list, so
 * that list must read the same each time.
 */
#include "RequestCases.h"

#include "core/ApiRequest.h"
#include "core/User.h"
#include "support/FakeServer.h"
#include "support/NetworkFaults.h"
#include "support/TestHome.h"
#include "ui/Http.h"
#include "ui/Preferences.h"
#include "ui/SecureStore.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using test::NetworkFault;

// Built once and kept, so the indexes handed out at instantiation, the lookup inside each test and
// the case names all refer to the same list.
const std::vector<faults::RequestCase>& registeredRequests() {
    static const std::vector<faults::RequestCase> cases = faults::allRequestCases();
    return cases;
}

// Everything a failed request must leave as it was: the signed-in user and the stored preferences.
QStringList storedState(const QString& preferencesFile) {
    const User& user = User::shared();
    QStringList state;
    // A missing optional field becomes a marker rather than an empty string, so a field going from
    // absent to empty still counts as a change.
    for (const auto& field : {user.mobile(), user.username(), user.jobnumber(), user.ou1(), user.ou2(),
                              user.token(), user.islogin(), user.asn(), user.loginout(), user.dept(),
                              user.password(), user.positiongrade(), user.position(), user.verson()})
        state.append(field.value_or(QStringLiteral("<absent>")));
    state.append(user.level() ? QString::number(*user.level()) : QStringLiteral("<absent>"));
    QFile file(preferencesFile);
    // Fourteen text fields, the level and the file give sixteen entries in a fixed order, so
    // before and after lists compare position by position; a file that cannot be opened gives an
    // empty entry.
    state.append(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    return state;
}

class RequestFaultTest : public ::testing::TestWithParam<std::tuple<std::size_t, NetworkFault>> {
protected:
    // Shared by all cases: preferences live in the test home, the secure store stays in memory, a
    // signed-in user with a token is set, and the base URL routes every request to the fake
    // server.
    static void SetUpTestSuite() {
        home = new test::TestHome;
        server = new test::FakeServer;
        ui::Preferences::setLocation(home->preferencesFile());
        ui::SecureStore::useMemoryBackend();
        User::resetShared();
        User& user = User::shared();
        user.setMobile(QStringLiteral("13800138001"));
        user.setToken(QStringLiteral("tok-faults"));
        user.setUsername(QStringLiteral("张伟"));
        user.setJobnumber(QStringLiteral("A10023"));
        user.setOu1(QStringLiteral("华东制造"));
        user.setDept(QStringLiteral("C1020"));
        user.setIslogin(QStringLiteral("true"));
        setBaseURL(server->baseUrl() + QStringLiteral("/NotesAPI"));
    }

    // Resets the shared user so later suites do not inherit the signed-in state set above.
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        User::resetShared();
        delete home;
        home = nullptr;
    }

    // Runs the event loop until `done` holds: it wakes for every event, so a 20 MB reply arrives
    // at the speed of the connection.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        poll.start();
        if (!done())
            loop.exec();
        // The condition is read again after the loop, so a loop ended by the timeout answers false
        // unless the condition came true at the very end.
        return done();
    }
    // A 20 MB reply is real work: on a busy machine it takes many seconds to arrive and be read.
    static bool settled() {
        return waitUntil([] { return ui::Http::unsettledCount() == 0; }, 120000);
    }

    static inline test::TestHome* home = nullptr;
    static inline test::FakeServer* server = nullptr;
};

TEST_P(RequestFaultTest, EndsInOneCallbackWithTheRightFailureAndNoStateChange) {
    const auto& [index, fault] = GetParam();
    const faults::RequestCase& request = registeredRequests().at(index);
    server->setDefaultReply(test::networkFaultReply(fault));
    const QStringList stateBefore = storedState(home->preferencesFile());
    const int requestsBefore = server->requestCount();

    auto outcome = std::make_shared<faults::RequestOutcome>();
    auto context = std::make_unique<QObject>();
    request.send(outcome, context.get());
    EXPECT_EQ(outcome->successes + outcome->failures, 0) << "a callback ran inside the call";

    // For held faults the server keeps the connection open; waiting until exactly one is held
    // confirms the request reached it before the fault is acted on.
    if (test::networkFaultIsHeld(fault)) {
        ASSERT_TRUE(waitUntil([] { return server->heldCount() == 1; })) << "nothing was sent";
    }
    if (fault == NetworkFault::HeldPastTimeout)
        test::timeOutOpenTransfers();
    // The context is destroyed before the reply is released, so the request has to drop the late
    // reply and run neither callback.
    if (fault == NetworkFault::ReplyAfterScreenGone) {
        context.reset();
        server->releaseAll();
    }
    const bool done = settled();
    // Released only after settling, so the request had to end by its timeout rather than by a
    // reply; releasing also keeps the connection from lingering into the next case.
    if (fault == NetworkFault::HeldPastTimeout)
        server->releaseAll();
    ASSERT_TRUE(done) << "the request never ended";
    waitUntil([] { return false; }, 20); // room for a stray second callback

    // The count must grow for every fault, showing the request went out on the wire rather than
    // failing before it was sent.
    EXPECT_GT(server->requestCount(), requestsBefore) << "nothing was sent";
    switch (fault) {
    case NetworkFault::ReplyAfterScreenGone:
        EXPECT_EQ(outcome->successes + outcome->failures, 0);
        break;
    case NetworkFault::ServerErrorWithJson:
    // Server errors with a JSON body and oversized bodies fail with code 0 and a message of their
    // own; every other fault is reported as the generic network error.
    case NetworkFault::HugeBody:
        EXPECT_EQ(outcome->successes, 0);
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->code, 0);
        EXPECT_EQ(outcome->message,
                  fault == NetworkFault::HugeBody ? test::hugeBodyMessage() : test::serverErrorMessage());
        break;
    default:
        EXPECT_EQ(outcome->successes, 0);
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->code, kNetworkErrorCode);
        EXPECT_EQ(outcome->message, networkErrorMessage());
        break;
    }
    // Compared against the snapshot taken before sending: no fault may alter the user or the
    // preferences file.
    EXPECT_EQ(storedState(home->preferencesFile()), stateBefore);
}

// Indexes 0 to n-1 of the cached list, e.g. 0, 1, 2 for three requests.
std::vector<std::size_t> requestIndexes() {
    std::vector<std::size_t> indexes(registeredRequests().size());
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = i;
    return indexes;
}

// Test names may hold only ASCII letters, digits and underscores, so every other character,
// including non-ASCII letters that isLetterOrNumber accepts, becomes an underscore.
std::string faultCaseName(const ::testing::TestParamInfo<RequestFaultTest::ParamType>& info) {
    QString name = registeredRequests().at(std::get<0>(info.param)).name + u'_' +
                   test::networkFaultName(std::get<1>(info.param));
    for (QChar& c : name)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            c = u'_';
    return name.toStdString();
}

// Every request is crossed with every fault, so adding either multiplies the number of cases.
INSTANTIATE_TEST_SUITE_P(EveryRequest, RequestFaultTest,
                         ::testing::Combine(::testing::ValuesIn(requestIndexes()),
                                            ::testing::ValuesIn(test::allNetworkFaults().toVector())),
                         faultCaseName);

} // namespace
