#pragma once

// The ways an exchange with the API server goes wrong, as the fault tests play them on the fake
// server. Each fault has its scripted answer; two of them are held replies that the test releases
// itself (after the client's time-out, or after the requesting screen is gone).

#include "support/FakeServer.h"

#include <QList>
#include <QString>

namespace test {

enum class NetworkFault {
    ResetMidBody,         // headers and half of a JSON body, then the connection closes
    HeldPastTimeout,      // no answer until after the client's time-out
    HtmlBadGateway,       // a proxy's HTML page with status 502
    ServerErrorWithJson,  // status 500 with a JSON reply envelope (code 0)
    TruncatedJson,        // status 200, a JSON text cut short
    HugeBody,             // a 20 MB body: a JSON reply envelope (code 0) and blank space
    ReplyAfterScreenGone, // a good reply that arrives after the requesting object was destroyed
};

QList<NetworkFault> allNetworkFaults();
QString networkFaultName(NetworkFault fault); // e.g. "ResetMidBody", usable in test names

// What the fake server answers for the fault. Held ones wait for FakeServer::release.
FakeReply networkFaultReply(NetworkFault fault);
bool networkFaultIsHeld(NetworkFault fault);

// Ends every transfer of the app's network layer still open as its time-out does (Qt aborts it),
// at a moment the test holds, e.g. once the server has the request. Answers the time-out each one
// carried, in milliseconds, so that the test can check what the app asked for.
QList<int> timeOutOpenTransfers();

// The "msg" of the code-0 envelopes above.
QString serverErrorMessage(); // ServerErrorWithJson
QString hugeBodyMessage();    // HugeBody
inline constexpr qsizetype kHugeBodyBytes = 20 * 1024 * 1024;

} // namespace test
