#include "support/FakeServer.h"

#include "ui/Http.h"
#include "ui/RunLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QThread>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace test {

// A scalar is written by wrapping it in a one-element array and stripping the brackets: 42 becomes
// "[42]" and then "42".
FakeReply FakeReply::json(const QJsonValue& value, int status) {
    FakeReply r;
    r.status = status;
    if (value.isObject())
        r.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        r.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else // a bare scalar: wrap and strip, since QJsonDocument only writes containers
        r.body = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return r;
}

FakeReply FakeReply::raw(const QByteArray& body, const QByteArray& contentType, int status) {
    FakeReply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

FakeReply FakeReply::connectionDropped() {
    FakeReply r;
    r.dropConnection = true;
    return r;
}

// The cut is clamped to 0..body size, e.g. 10 on a 6-byte body gives 6, so answer() never reads
// past the body.
FakeReply FakeReply::cutMidBody(const QByteArray& body, int bytes) {
    FakeReply r;
    r.body = body;
    r.cutAfterBytes = std::clamp(bytes, 0, int(body.size()));
    return r;
}

// Works on a copy, so a base reply can be reused both held and unheld; delayed() does the same for
// the delay.
FakeReply FakeReply::held() const {
    FakeReply r = *this;
    r.hold = true;
    return r;
}

FakeReply FakeReply::delayed(int ms) const {
    FakeReply r = *this;
    r.delayMs = ms;
    return r;
}

// Header names match case-insensitively and the first match wins; a missing header gives an empty
// string.
QString RecordedRequest::header(const QString& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

namespace {

// Bodies above this size are not copied per request.
constexpr qsizetype kLargeBodyBytes = 1024 * 1024;

// Keys match exactly and case-sensitively; only the first pair with the key counts.
std::optional<QString> findPair(const QList<QPair<QString, QString>>& pairs, const QString& key) {
    for (const auto& [k, v] : pairs)
        if (k == key)
            return v;
    return std::nullopt;
}

// Doubles use 17 significant digits so they round-trip: 3 gives "3", 0.1 gives
// "0.10000000000000001". Null and undefined give an empty string.
QString jsonText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return {};
}

} // namespace

// Unlike param(), any multipart part counts here, file parts included.
bool RecordedRequest::hasParam(const QString& key) const {
    if (findPair(form, key) || findPair(query, key))
        return true;
    if (jsonObject().contains(key))
        return true;
    for (const auto& part : parts)
        if (part.name == key)
            return true;
    return false;
}

// Looks in form fields first, then the JSON object, then non-file parts, then the query. A name
// that only a file part carries falls through to the query, or to an empty string.
QString RecordedRequest::param(const QString& key) const {
    if (auto v = findPair(form, key))
        return *v;
    const auto object = jsonObject();
    if (object.contains(key))
        return jsonText(object.value(key));
    for (const auto& part : parts)
        if (part.name == key && part.fileName.isEmpty())
            return QString::fromUtf8(part.content);
    return findPair(query, key).value_or(QString());
}

QJsonObject RecordedRequest::jsonObject() const {
    return json && json->isObject() ? json->toObject() : QJsonObject();
}

// '+' becomes a space before percent-decoding, so "a=1+2%2B3" yields ("a", "1 2+3"). Empty items
// are skipped and an item without '=' gets an empty value: "a=1&&b" gives two pairs.
QList<QPair<QString, QString>> decodeForm(const QByteArray& text) {
    QList<QPair<QString, QString>> pairs;
    for (const auto& item : text.split('&')) {
        if (item.isEmpty())
            continue;
        const auto eq = item.indexOf('=');
        auto decode = [](QByteArray s) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(s.replace('+', ' ')));
        };
        if (eq < 0)
            pairs.append({decode(item), QString()});
        else
            pairs.append({decode(item.left(eq)), decode(item.mid(eq + 1))});
    }
    return pairs;
}

// done is checked before the clock, so a condition already true returns true even with a zero
// timeout. Each round delivers posted events, processes events for up to 5 ms and sleeps 1 ms,
// which lets the Qt client on this thread make progress.
bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Each poll first moves the RunLoop clock 0.05 s, so twenty polls run one second of timers.
bool spinWithClock(const std::function<bool()>& done, int timeoutMs) {
    return spinUntil(
        [&] {
            ui::RunLoop::advance(0.05);
            return done();
        },
        timeoutMs);
}

// Shared by the handler thread that waits on it and the test thread that releases it; released and
// replacement are written only under State's mutex.
struct HeldRequest {
    int id = 0;
    QString path;
    bool released = false;
    std::optional<FakeReply> replacement;
};

struct FakeServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable heldChanged;
    bool stopping = false;
    QMap<QString, FakeReply> standing;
    QMap<QString, std::deque<FakeReply>> once;
    // Answer to any path with no scripted reply; setDefaultReply replaces it.
    FakeReply fallback = FakeReply::json(QJsonObject{{"code", 0}, {"msg", QStringLiteral("接口不存在")}});
    QList<RecordedRequest> recorded;
    std::deque<std::shared_ptr<HeldRequest>> held;
    int nextId = 1;
    int sent = 0;

    // Parsing runs without the lock. The id is taken and the request logged under the lock, so ids
    // follow the log's order. Any body that parses as JSON fills json, whatever its Content-Type.
    RecordedRequest record(const httplib::Request& req, const QByteArray& body,
                           const QList<FakePart>& parts) {
        RecordedRequest r;
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        r.contentType = QString::fromStdString(req.get_header_value("Content-Type"));
        for (const auto& [key, value] : req.headers)
            r.headers.append({QString::fromStdString(key), QString::fromStdString(value)});
        for (const auto& [key, value] : req.params)
            r.query.append({QString::fromStdString(key), QString::fromStdString(value)});
        r.body = body;
        r.parts = parts;
        if (r.contentType.startsWith("application/x-www-form-urlencoded", Qt::CaseInsensitive))
            r.form = decodeForm(body);
        QJsonParseError error;
        const auto doc = QJsonDocument::fromJson(body, &error);
        if (error.error == QJsonParseError::NoError)
            r.json = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        std::lock_guard lock(mutex);
        r.id = nextId++;
        recorded.append(r);
        return r;
    }

    // One-shot replies for a path are used first, oldest first; once its queue is empty the
    // standing reply, then the fallback, applies.
    FakeReply scripted(const QString& path) {
        std::lock_guard lock(mutex);
        auto queued = once.find(path);
        if (queued != once.end() && !queued->empty()) {
            auto r = queued->front();
            queued->pop_front();
            return r;
        }
        return standing.value(path, fallback);
    }

    // The handler thread sleeps here until its entry is released or the server stops. On stopping
    // without a release it returns the scripted reply. A replacement is not checked for hold
    // again, since answer() tests hold once.
    FakeReply waitForRelease(int id, const QString& path, const FakeReply& scriptedReply) {
        auto entry = std::make_shared<HeldRequest>();
        entry->id = id;
        entry->path = path;
        std::unique_lock lock(mutex);
        held.push_back(entry);
        heldChanged.notify_all();
        heldChanged.wait(lock, [&] { return entry->released || stopping; });
        std::erase(held, entry);
        return entry->replacement.value_or(scriptedReply);
    }

    // A delay counts from the release, not from arrival. sent is counted once the response is
    // handed to httplib, before its bytes go out.
    void answer(const RecordedRequest& request, httplib::Response& res) {
        auto r = scripted(request.path);
        if (r.hold)
            r = waitForRelease(request.id, request.path, r);
        if (r.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
        // The content provider fails on its first call, so the connection closes after headers
        // that promise 64 bytes, with no body sent.
        if (r.dropConnection) {
            res.status = 200;
            res.set_content_provider(64, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (r.cutAfterBytes >= 0) {
            res.status = r.status;
            const auto body = std::make_shared<QByteArray>(r.body);
            const auto cut = size_t(r.cutAfterBytes);
            res.set_content_provider(size_t(body->size()), r.contentType.toStdString(),
                                     [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call writes everything up to the cut; the
                                         // next call, at offset cut, fails. The client thus gets
                                         // fewer bytes than Content-Length announced.
                                         if (offset >= cut)
                                             return false;
                                         sink.write(body->constData() + offset, cut - offset);
                                         return true;
                                     });
        } else if (r.body.size() > kLargeBodyBytes) {
            // Sent straight from the shared bytes: copying megabytes per request slows the tests.
            res.status = r.status;
            const auto body = std::make_shared<QByteArray>(r.body);
            res.set_content_provider(size_t(body->size()), r.contentType.toStdString(),
                                     [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         return sink.write(body->constData() + offset, length);
                                     });
        } else {
            res.status = r.status;
            res.set_content(r.body.toStdString(), r.contentType.toStdString());
        }
        std::lock_guard lock(mutex);
        ++sent;
    }

    void handle(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader* reader) {
        QByteArray body;
        QList<FakePart> parts;
        // For multipart bodies the first callback starts a part from its headers, and each data
        // chunk then goes to the last part started.
        if (reader && req.is_multipart_form_data()) {
            (*reader)(
                [&](const httplib::MultipartFormData& file) {
                    parts.append({QString::fromStdString(file.name), QString::fromStdString(file.filename),
                                  QString::fromStdString(file.content_type), QByteArray()});
                    return true;
                },
                [&](const char* data, size_t length) {
                    parts.last().content.append(data, qsizetype(length));
                    return true;
                });
        } else if (reader) {
            (*reader)([&](const char* data, size_t length) {
                body.append(data, qsizetype(length));
                return true;
            });
        } else {
            // Methods routed without a content reader already have their body in req.body.
            body = QByteArray::fromStdString(req.body);
        }
        answer(record(req, body, parts), res);
    }
};

// The ".*" pattern routes every path of GET, DELETE, OPTIONS, POST, PUT and PATCH to handle().
FakeServer::FakeServer() : d(std::make_unique<State>()) {
    auto plain = [this](const httplib::Request& req, httplib::Response& res) {
        d->handle(req, res, nullptr);
    };
    auto withBody = [this](const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader& reader) { d->handle(req, res, &reader); };
    d->server.Get(".*", plain);
    d->server.Delete(".*", plain);
    d->server.Options(".*", plain);
    d->server.Post(".*", withBody);
    d->server.Put(".*", withBody);
    d->server.Patch(".*", withBody);
    // One request per connection, so that stopping never waits for an idle keep-alive connection.
    d->server.set_keep_alive_max_count(1);
    d->server.set_keep_alive_timeout(1);
    // Binding to any free port lets tests run side by side; a failed bind aborts at once.
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0)
        qFatal("FakeServer: cannot bind to 127.0.0.1");
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    // Blocks until the server thread is listening, so a request sent right after construction
    // cannot beat it.
    while (!d->server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Sets stopping under the lock and wakes every held handler before stopping, so none stays blocked
// while the server stops and its thread is joined.
FakeServer::~FakeServer() {
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->heldChanged.notify_all();
    d->server.stop();
    d->thread.join();
}

QString FakeServer::baseUrl() const {
    return QString("http://127.0.0.1:%1").arg(d->port);
}
int FakeServer::port() const {
    return d->port;
}

// Paths compare exactly with the request path, which httplib keeps apart from the query string.
void FakeServer::reply(const QString& path, const FakeReply& reply) {
    std::lock_guard lock(d->mutex);
    d->standing.insert(path, reply);
}

void FakeServer::replyOnce(const QString& path, const FakeReply& reply) {
    std::lock_guard lock(d->mutex);
    d->once[path].push_back(reply);
}

void FakeServer::setDefaultReply(const FakeReply& reply) {
    std::lock_guard lock(d->mutex);
    d->fallback = reply;
}

// Returns a copy taken under the lock, so callers can read it while handlers keep appending.
QList<RecordedRequest> FakeServer::requests() const {
    std::lock_guard lock(d->mutex);
    return d->recorded;
}

QList<RecordedRequest> FakeServer::requests(const QString& path) const {
    QList<RecordedRequest> matching;
    for (const auto& r : requests())
        if (r.path == path)
            matching.append(r);
    return matching;
}

// An empty path means any path.
std::optional<RecordedRequest> FakeServer::lastRequest(const QString& path) const {
    const auto list = path.isEmpty() ? requests() : requests(path);
    if (list.isEmpty())
        return std::nullopt;
    return list.last();
}

int FakeServer::requestCount(const QString& path) const {
    return int(path.isEmpty() ? requests().size() : requests(path).size());
}

int FakeServer::repliesSent() const {
    std::lock_guard lock(d->mutex);
    return d->sent;
}

// nextId is not reset, so ids stay unique across a clear.
void FakeServer::clearRequests() {
    std::lock_guard lock(d->mutex);
    d->recorded.clear();
}

// Released entries stay in held until their handler wakes and erases them, so only unreleased ones
// are counted.
int FakeServer::heldCount(const QString& path) const {
    std::lock_guard lock(d->mutex);
    int count = 0;
    for (const auto& h : d->held)
        if (!h->released && (path.isEmpty() || h->path == path))
            ++count;
    return count;
}

// Releases the oldest unreleased request on the path and returns false if there is none; with no
// replacement, the reply it was scripted with is sent.
bool FakeServer::release(const QString& path, const std::optional<FakeReply>& replacement) {
    std::lock_guard lock(d->mutex);
    for (auto& h : d->held) {
        if (!h->released && h->path == path) {
            h->released = true;
            h->replacement = replacement;
            d->heldChanged.notify_all();
            return true;
        }
    }
    return false;
}

bool FakeServer::releaseRequest(int id, const std::optional<FakeReply>& replacement) {
    std::lock_guard lock(d->mutex);
    for (auto& h : d->held) {
        if (!h->released && h->id == id) {
            h->released = true;
            h->replacement = replacement;
            d->heldChanged.notify_all();
            return true;
        }
    }
    return false;
}

// Leaves replacements as they are, so each waiting request gets its earlier replacement or its
// scripted reply.
void FakeServer::releaseAll() {
    std::lock_guard lock(d->mutex);
    for (auto& h : d->held)
        h->released = true;
    d->heldChanged.notify_all();
}

// Polls through spinUntil so the app's client on this thread keeps sending while the test waits.
bool FakeServer::waitForRequests(int count, int timeoutMs) const {
    return spinUntil([&] { return requestCount() >= count; }, timeoutMs);
}

bool FakeServer::waitForHeld(const QString& path, int count, int timeoutMs) const {
    return spinUntil([&] { return heldCount(path) >= count; }, timeoutMs);
}

bool FakeServer::waitForReplies(int count, int timeoutMs) const {
    return spinUntil([&] { return repliesSent() >= count; }, timeoutMs);
}

// Done once Http::unsettledCount() reports no more than the requests held here, so held requests
// do not keep it waiting.
bool FakeServer::waitUntilHandled(int timeoutMs) const {
    return spinUntil([&] { return ui::Http::unsettledCount() <= heldCount(); }, timeoutMs);
}

} // namespace test
