/*
 * Builds the fake server's scripted answer for each network fault in the enum. Most faults are
 * variations of one small successful list reply: cut short, held back, or replaced by an error
 * page or a code-0 envelope. The 20 MB body is built once and reused on every call.
 * networkFaultIsHeld and networkFaultReply agree on which two answers wait for
 * FakeServer::release. timeOutOpenTransfers acts on the replies of the app's shared network
 * manager and must run while a held request is still open.
 */
#include "support/NetworkFaults.h"

#include "ui/Http.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace test {

namespace {

// The shared code-0 envelope. Tests can compare what the app shows with serverErrorMessage() or
// hugeBodyMessage().
QByteArray envelope(const QString& message) {
    return QJsonDocument(QJsonObject{{"code", 0}, {"msg", message}}).toJson(QJsonDocument::Compact);
}

// The envelope and blank space up to 20 MB: every byte travels and is scanned, while parsing
// stays quick enough to send it to every request function.
const QByteArray& hugeBody() {
    // Built on first use and then kept for the life of the process. The padding is kHugeBodyBytes
    // minus the envelope's length, so the whole body is exactly 20 × 1024 × 1024 = 20971520 bytes.
    static const QByteArray body = [] {
        QByteArray text = envelope(hugeBodyMessage());
        text.append(QByteArray(kHugeBodyBytes - text.size(), ' '));
        return text;
    }();
    return body;
}

} // namespace

// Lists each of the seven faults in the order the enum declares them.
QList<NetworkFault> allNetworkFaults() {
    return {NetworkFault::ResetMidBody,        NetworkFault::HeldPastTimeout, NetworkFault::HtmlBadGateway,
            NetworkFault::ServerErrorWithJson, NetworkFault::TruncatedJson,   NetworkFault::HugeBody,
            NetworkFault::ReplyAfterScreenGone};
}

QString networkFaultName(NetworkFault fault) {
    switch (fault) {
    case NetworkFault::ResetMidBody:
        return QStringLiteral("ResetMidBody");
    case NetworkFault::HeldPastTimeout:
        return QStringLiteral("HeldPastTimeout");
    case NetworkFault::HtmlBadGateway:
        return QStringLiteral("HtmlBadGateway");
    case NetworkFault::ServerErrorWithJson:
        return QStringLiteral("ServerErrorWithJson");
    case NetworkFault::TruncatedJson:
        return QStringLiteral("TruncatedJson");
    case NetworkFault::HugeBody:
        return QStringLiteral("HugeBody");
    case NetworkFault::ReplyAfterScreenGone:
        return QStringLiteral("ReplyAfterScreenGone");
    }
    // Reached only for a value outside the enum, and gives an empty name.
    return {};
}

QList<int> timeOutOpenTransfers() {
    QList<int> timeouts;
    // Only replies that are children of the shared manager are found. Replies that have already
    // finished are skipped, so their outcome is left as it was.
    for (QNetworkReply* transfer : ui::Http::manager()->findChildren<QNetworkReply*>()) {
        if (transfer->isFinished())
            continue;
        // Read before the abort, because the abort ends the transfer.
        timeouts.append(transfer->request().transferTimeout());
        transfer->abort();
    }
    return timeouts;
}

QString serverErrorMessage() {
    return QStringLiteral("服务器内部错误");
}

QString hugeBodyMessage() {
    return QStringLiteral("服务器繁忙");
}

bool networkFaultIsHeld(NetworkFault fault) {
    // These are the two faults whose answers networkFaultReply marks with held().
    return fault == NetworkFault::HeldPastTimeout || fault == NetworkFault::ReplyAfterScreenGone;
}

FakeReply networkFaultReply(NetworkFault fault) {
    // A successful list reply. Every fault except the 502 page and the two envelopes starts from
    // these bytes.
    const QByteArray list = R"({"code":1,"msg":"成功","checkitems":[{"frmno":"QJ-001","step":"2"}]})";
    switch (fault) {
    case NetworkFault::ResetMidBody:
        // The headers go out with the full length, but the connection closes after half of the
        // body's bytes.
        return FakeReply::cutMidBody(list, int(list.size() / 2));
    case NetworkFault::HeldPastTimeout:
        // Same bytes and hold as ReplyAfterScreenGone. The two faults differ only in when the test
        // releases the answer.
        return FakeReply::raw(list, "application/json; charset=utf-8").held();
    case NetworkFault::HtmlBadGateway:
        return FakeReply::raw("<html><head><title>502 Bad Gateway</title></head><body><center><h1>502 Bad "
                              "Gateway</h1></center><hr><center>nginx</center></body></html>",
                              "text/html", 502);
    case NetworkFault::ServerErrorWithJson:
        return FakeReply::raw(envelope(serverErrorMessage()), "application/json; charset=utf-8", 500);
    case NetworkFault::TruncatedJson:
        // Dropping the last 7 bytes removes the text :"2"}]}, so the reply ends at "step" with its
        // object and array left open.
        return FakeReply::raw(list.left(list.size() - 7), "application/json; charset=utf-8");
    case NetworkFault::HugeBody:
        return FakeReply::raw(hugeBody(), "application/json; charset=utf-8");
    case NetworkFault::ReplyAfterScreenGone:
        return FakeReply::raw(list, "application/json; charset=utf-8").held();
    }
    // Unreachable for values of the enum; gives a default FakeReply.
    return {};
}

} // namespace test
