/*
 * Sends GET and POST requests through one shared QNetworkAccessManager, which is made on first
 * use, and hands each result to a completion on a later turn of the event loop. makeRequest sets
 * the timeout, the cache policy and the headers. track then ties the reply to a State that the
 * returned HttpHandle and the reply's handlers share, and that State carries cancellation, the
 * size cap and settlement. A global count goes up for each tracked request and down once, when its
 * completion has run or been dropped. setupCache and shutDown change the shared manager and its
 * cache; the request functions only read them.
 */
#include "ui/Http.h"

#include "ui/RunLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace ui {

// Shared by the handle, the progress handler, the finished handler and the queued delivery, so the
// flags stay valid after the reply is deleted.
struct HttpHandle::State {
    QPointer<QNetworkReply> reply;
    bool cancelled = false;
    bool finished = false; // the transfer has ended
    bool tooLarge = false; // stopped by us: the body passed its cap
    bool settled = false;  // the completion has run, or has been dropped
};

namespace {
// Goes up in track and down only in markSettled; Http::unsettledCount reports it.
int& unsettledRequests() {
    static int count = 0;
    return count;
}

void markSettled(HttpHandle::State& state) {
    if (state.settled)
        return;
    // The settled flag makes the decrement happen at most once per request, whichever path settles
    // it first.
    state.settled = true;
    --unsettledRequests();
}
} // namespace

// A transfer that has ended may still wait for its completion's turn: cancelling then stops the
// completion too.
void HttpHandle::cancel() {
    if (!state_ || state_->settled)
        return;
    state_->cancelled = true;
    // Once the transfer has ended there is nothing to abort; the cancelled flag alone makes the
    // queued delivery drop the completion.
    if (!state_->finished && state_->reply)
        state_->reply->abort();
}

bool HttpHandle::isActive() const {
    return state_ && !state_->settled && !state_->cancelled;
}

HttpPart HttpPart::text(const QString& name, const QString& value) {
    // A text part has no file name or content type, so postMultipart writes it with a bare name in
    // its disposition.
    return {name, {}, {}, value.toUtf8()};
}

HttpPart HttpPart::file(const QString& name, const QString& fileName, const QString& contentType,
                        const QByteArray& content) {
    return {name, fileName, contentType, content};
}

namespace {

struct Shared {
    QNetworkAccessManager* manager = nullptr;
    QNetworkDiskCache* cache = nullptr;
    QString cacheDirectory;
    qint64 diskCapacity = 0;
    qint64 memoryCapacity = 0;
    double defaultTimeout = 60;
    // 64 MiB, which is 67,108,864 bytes. Both defaults apply only when a request's options hold a
    // negative value.
    qint64 defaultMaxReplyBytes = 64 * 1024 * 1024;
};

Shared& shared() {
    static Shared s;
    return s;
}

enum class Verb { Get, Post };

void applyCachePolicy(QNetworkRequest& request, Verb verb, CachePolicy policy) {
    // A POST neither reads from nor writes to the cache, whatever policy the options ask for.
    if (verb == Verb::Post) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        return;
    }
    switch (policy) {
    case CachePolicy::Default:
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
        break;
    case CachePolicy::CachedIfPresent: {
        // Qt's PreferCache still revalidates an entry without expiry; a stored reply is used as it is.
        const bool stored = shared().cache && shared().cache->metaData(request.url()).isValid();
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             stored ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
        break;
    }
    case CachePolicy::IgnoreCache:
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        break;
    }
}

QNetworkRequest makeRequest(const QUrl& url, Verb verb, const HttpOptions& options) {
    QNetworkRequest request(url);
    // A negative timeout takes the default. The result is in milliseconds and at least 1: 2.5 s
    // gives 2500, and 0 or 0.0004 s gives 1.
    const double seconds = options.timeoutSeconds >= 0 ? options.timeoutSeconds : shared().defaultTimeout;
    request.setTransferTimeout(std::max(1, int(std::lround(seconds * 1000))));
    applyCachePolicy(request, verb, options.cache);
    // Headers are set after the cache attributes, and a header repeated in the options ends with
    // its last value.
    for (const auto& [name, value] : options.headers)
        request.setRawHeader(name, value);
    return request;
}

HttpReply readReply(QNetworkReply* reply, bool timedOutByUs) {
    HttpReply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Status is 0 when no HTTP status arrived, for example when the connection was refused.
    result.status = status.isValid() ? status.toInt() : 0;
    result.error = reply->error();
    result.errorText = reply->errorString();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    result.fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    if (reply->isOpen())
        result.body = reply->readAll();
    // An error status (4xx, 5xx) still is a reply with its body; any other error means the exchange
    // itself failed (refused, reset, time-out, TLS, a body that could not be decoded).
    const bool errorStatus = result.status >= 400;
    // A 404 keeps its body and has no transport error. A refused connection has status 0, so it is
    // a transport error and its body is cleared.
    result.transportError = result.error != QNetworkReply::NoError && !errorStatus;
    result.timedOut = timedOutByUs || result.error == QNetworkReply::TimeoutError;
    if (result.transportError)
        result.body.clear();
    return result;
}

// Stops a transfer whose announced or received size passes `maxBytes`.
void capReply(QNetworkReply* reply, const std::shared_ptr<HttpHandle::State>& state, qint64 maxBytes) {
    // The handler's context is the reply, so the connection goes with it. An unknown total comes
    // as -1, which only received can then exceed. With a 64 MiB cap, an announced 100 MiB aborts
    // at the first progress signal.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, state, maxBytes](qint64 received, qint64 total) {
                         if (state->tooLarge || state->finished ||
                             (received <= maxBytes && total <= maxBytes))
                             return;
                         state->tooLarge = true;
                         reply->abort();
                     });
}

// Counts the request as unsettled before any signal can arrive, so markSettled's later decrement
// always has a matching increment.
HttpHandle track(QNetworkReply* reply, Http::Completion done, QObject* context, const HttpOptions& options) {
    auto state = std::make_shared<HttpHandle::State>();
    state->reply = reply;
    ++unsettledRequests();
    capReply(reply, state,
             options.maxReplyBytes >= 0 ? options.maxReplyBytes : shared().defaultMaxReplyBytes);
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // Any abort we did not ask for is the transfer time-out.
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, state, done = std::move(done), guard, hasContext] {
            // Every reply is deleted here, because the manager does not auto-delete replies.
            reply->deleteLater();
            // Guards against a second finished signal; the first one alone decides the outcome.
            if (state->finished)
                return;
            state->finished = true;
            if (state->cancelled) {
                markSettled(*state);
                return;
            }
            const bool timedOut = !state->tooLarge && reply->error() == QNetworkReply::OperationCanceledError;
            HttpReply result = readReply(reply, timedOut);
            // A time-out or an oversized body counts as a failed exchange, whatever status came
            // with it.
            if (timedOut || state->tooLarge)
                result.transportError = true;
            if (state->tooLarge) {
                result.tooLarge = true;
                result.body.clear();
            }
            // Deliver on a later turn, so a reply that fails at once never runs inside the
            // caller.
            RunLoop::postDetached([done, result = std::move(result), guard, hasContext, state] {
                // Delivery is dropped when the handle was cancelled after the transfer ended, or
                // when a context was given and has since been destroyed. A null context never
                // drops it, and the request is settled either way.
                const bool dropped = state->cancelled || (hasContext && !guard);
                markSettled(*state);
                if (!dropped && done)
                    done(result);
            });
        });
    return HttpHandle(state);
}

QByteArray bodyFor(const QList<QPair<QString, QString>>& fields) {
    return Http::formEncode(fields);
}

// A quoted header parameter: quotes and line breaks cannot end the value or start a new header.
QByteArray quotedParameter(const QString& value) {
    QByteArray out = value.toUtf8();
    // A name like a"b becomes "a%22b", so the value cannot close the quotes early.
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + out + '"';
}

void attachCache(Shared& s) {
    // The directory is created first so the disk cache can write there. The memory size is only
    // stored, for cacheMemoryCapacity.
    QDir().mkpath(s.cacheDirectory);
    auto* cache = new QNetworkDiskCache;
    cache->setCacheDirectory(s.cacheDirectory);
    cache->setMaximumCacheSize(s.diskCapacity);
    s.manager->setCache(cache); // takes ownership, deletes the previous one
    s.cache = cache;
}

} // namespace

// The manager and its cache are made by the first request, so a start that sends none maps no
// more of the network stack than the single-instance socket needs.
QNetworkAccessManager* Http::manager() {
    auto& s = shared();
    if (!s.manager) {
        s.manager = new QNetworkAccessManager(QCoreApplication::instance());
        // track deletes each reply itself with deleteLater once it finishes.
        s.manager->setAutoDeleteReplies(false);
        // A cache is attached only when setupCache ran before this first use; a later setupCache
        // attaches it itself.
        if (!s.cacheDirectory.isEmpty())
            attachCache(s);
    }
    return s.manager;
}

// Left to the application's own end, the manager would go after the application had dropped the
// work queued for it, and a transfer cut off then would never be released.
void Http::shutDown() {
    auto& s = shared();
    if (!s.manager)
        return;
    // Aborting emits each reply's finished signal while the manager still exists, so every tracked
    // request passes through its handler.
    for (QNetworkReply* reply : s.manager->findChildren<QNetworkReply*>())
        reply->abort();
    // Deleting the manager deletes its cache with it, so the cache pointer is cleared too.
    delete std::exchange(s.manager, nullptr);
    s.cache = nullptr;
    // Runs the deleteLater calls queued so far now, rather than leaving them to the application's
    // end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Http::setupCache(qint64 memoryBytes, qint64 diskBytes, const QString& directory) {
    auto& s = shared();
    // An empty directory falls back to the application's cache location plus "/http".
    s.cacheDirectory = directory.isEmpty()
                           ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/http"
                           : directory;
    s.diskCapacity = diskBytes;
    s.memoryCapacity = memoryBytes;
    // This replaces the cache of an existing manager at once; otherwise manager() attaches it when
    // it is made.
    if (s.manager)
        attachCache(s);
}

int Http::unsettledCount() {
    return unsettledRequests();
}

qint64 Http::cacheMemoryCapacity() {
    return shared().memoryCapacity;
}
qint64 Http::cacheDiskCapacity() {
    return shared().diskCapacity;
}

void Http::clearCache() {
    manager(); // the files of earlier runs are there before the first request
    if (shared().cache)
        shared().cache->clear();
}

void Http::setDefaultTimeout(double seconds) {
    shared().defaultTimeout = seconds;
}
double Http::defaultTimeout() {
    return shared().defaultTimeout;
}

void Http::setDefaultMaxReplyBytes(qint64 bytes) {
    shared().defaultMaxReplyBytes = bytes;
}
qint64 Http::defaultMaxReplyBytes() {
    return shared().defaultMaxReplyBytes;
}

QByteArray Http::percentEncode(const QString& text) {
    // Keeps the unreserved characters of RFC 3986 and writes every other UTF-8 byte as %XX in
    // uppercase hex. "a b" gives "a%20b", a space never becomes "+", and "é" gives "%C3%A9".
    static const QByteArray hex = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out.append(char(b));
        } else {
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0x0F]);
        }
    }
    return out;
}

QByteArray Http::formEncode(const QList<QPair<QString, QString>>& fields) {
    QByteArray out;
    for (const auto& [key, value] : fields) {
        // Pairs are joined by "&" in list order. An empty list gives an empty body, and an empty
        // key gives "=value".
        if (!out.isEmpty())
            out.append('&');
        out.append(percentEncode(key));
        out.append('=');
        out.append(percentEncode(value));
    }
    return out;
}

HttpHandle Http::get(const QUrl& url, Completion done, const HttpOptions& options, QObject* context) {
    QNetworkRequest request = makeRequest(url, Verb::Get, options);
    return track(manager()->get(request), std::move(done), context, options);
}

HttpHandle Http::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType, Completion done,
                      const HttpOptions& options, QObject* context) {
    QNetworkRequest request = makeRequest(url, Verb::Post, options);
    // A Content-Type given among the options' headers wins over the contentType argument.
    if (request.rawHeader("Content-Type").isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return track(manager()->post(request, body), std::move(done), context, options);
}

HttpHandle Http::postForm(const QUrl& url, const QList<QPair<QString, QString>>& fields, Completion done,
                          const HttpOptions& options, QObject* context) {
    return post(url, bodyFor(fields), "application/x-www-form-urlencoded; charset=utf-8", std::move(done),
                options, context);
}

HttpHandle Http::postJson(const QUrl& url, const QByteArray& json, Completion done,
                          const HttpOptions& options, QObject* context) {
    return post(url, json, "application/json", std::move(done), options, context);
}

HttpHandle Http::postMultipart(const QUrl& url, const QList<HttpPart>& parts, Completion done,
                               const HttpOptions& options, QObject* context) {
    // The multipart object is given to the reply as its child below, so it lives for the upload
    // and is deleted with the reply.
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& part : parts) {
        QHttpPart item;
        QByteArray disposition = "form-data; name=" + quotedParameter(part.name);
        if (!part.fileName.isEmpty()) {
            disposition += "; filename=" + quotedParameter(part.fileName);
            // Only file parts carry a content type, and one left empty becomes
            // application/octet-stream.
            item.setHeader(QNetworkRequest::ContentTypeHeader,
                           part.contentType.isEmpty() ? QStringLiteral("application/octet-stream")
                                                      : part.contentType);
        }
        item.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        item.setBody(part.content);
        multi->append(item);
    }
    // The access manager writes the Content-Type with the boundary; a caller's own would lose it.
    HttpOptions withoutType = options;
    withoutType.headers.removeIf([](const auto& header) { return header.first.toLower() == "content-type"; });
    QNetworkRequest request = makeRequest(url, Verb::Post, withoutType);
    QNetworkReply* reply = manager()->post(request, multi);
    multi->setParent(reply);
    // track reads only the size cap from the options, so passing them whole, Content-Type
    // included, is enough here.
    return track(reply, std::move(done), context, options);
}

} // namespace ui
