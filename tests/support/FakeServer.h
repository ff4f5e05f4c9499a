#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace test {

// One scripted answer of the fake server.
struct FakeReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
    int delayMs = 0;             // real-time pause before answering
    bool hold = false;           // wait until the test releases it
    bool dropConnection = false; // send headers, then close without the body (a transport failure)
    int cutAfterBytes = -1;      // >= 0: announce the whole body, send this many bytes of it, then close

    static FakeReply json(const QJsonValue& value, int status = 200);
    // Body text sent as it stands, e.g. an HTML error page or a broken JSON text.
    static FakeReply raw(const QByteArray& body, const QByteArray& contentType = "text/html; charset=utf-8",
                         int status = 200);
    static FakeReply connectionDropped();
    // The status line, the headers and the first `bytes` of `body`, then the connection closes.
    static FakeReply cutMidBody(const QByteArray& body, int bytes);
    FakeReply held() const;
    FakeReply delayed(int ms) const;
};

struct FakePart {
    QString name;
    QString fileName;
    QString contentType;
    QByteArray content;
};

// Everything the fake server saw of one request.
struct RecordedRequest {
    int id = 0; // arrival order, from 1
    QString method;
    QString path;
    QString contentType;
    QList<QPair<QString, QString>> headers;
    QByteArray body;
    QList<QPair<QString, QString>> query; // URL query, decoded
    QList<QPair<QString, QString>> form;  // form body, decoded in order
    std::optional<QJsonValue> json;       // JSON body, when it parsed
    QList<FakePart> parts;                // multipart body

    QString header(const QString& name) const; // case-insensitive; empty when missing
    bool hasParam(const QString& key) const;
    // A form field, a JSON member (numbers and booleans as text), a text part or a query item.
    QString param(const QString& key) const;
    QJsonObject jsonObject() const;
};

// An HTTP server on 127.0.0.1 (ephemeral port) in its own thread. Tests script replies per path and
// read back every request. Paths are matched exactly; unscripted paths get the default reply.
class FakeServer {
public:
    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    QString baseUrl() const; // "http://127.0.0.1:<port>", no trailing slash
    int port() const;

    void reply(const QString& path, const FakeReply& reply);     // every request to path
    void replyOnce(const QString& path, const FakeReply& reply); // queued, used before the standing one
    void replyJson(const QString& path, const QJsonObject& body) { reply(path, FakeReply::json(body)); }
    void setDefaultReply(const FakeReply& reply);

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requests(const QString& path) const;
    std::optional<RecordedRequest> lastRequest(const QString& path = {}) const;
    int requestCount(const QString& path = {}) const;
    int repliesSent() const;
    void clearRequests();

    // Held replies: released oldest first per path, or by request id, in any order. A replacement
    // reply may be given at release time.
    int heldCount(const QString& path = {}) const;
    bool release(const QString& path, const std::optional<FakeReply>& replacement = std::nullopt);
    bool releaseRequest(int id, const std::optional<FakeReply>& replacement = std::nullopt);
    void releaseAll();

    // Spin the Qt event loop until the condition holds or the real-time limit passes.
    bool waitForRequests(int count, int timeoutMs = 5000) const;
    bool waitForHeld(const QString& path, int count = 1, int timeoutMs = 5000) const;
    bool waitForReplies(int count, int timeoutMs = 5000) const;
    // Waits (real time) until every request the app has sent has been answered and its completion
    // has run (or been dropped), apart from the replies held here.
    bool waitUntilHandled(int timeoutMs = 5000) const;

private:
    struct State;
    std::unique_ptr<State> d;
};

// Processes Qt events until `done()` is true or `timeoutMs` of real time have passed. The default
// allows for a reply over a socket on a busy machine; a passing wait returns as soon as it holds.
bool spinUntil(const std::function<bool()>& done, int timeoutMs = 20000);
// The same while the virtual clock moves on 50 ms each turn: loopback replies arrive in real time
// while the screens' timers and animations run on.
bool spinWithClock(const std::function<bool()>& done, int timeoutMs = 10000);

// Decodes an application/x-www-form-urlencoded text ("+" is a blank, %XX bytes are UTF-8).
QList<QPair<QString, QString>> decodeForm(const QByteArray& text);

} // namespace test
