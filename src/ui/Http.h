#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace ui {

// The outcome of one HTTP exchange. A reply with any status (404, 500, ...) is a reply: its
// status and body are here and `transportError` is false. `transportError` is true only when no
// complete reply arrived (refused, reset, time-out, TLS failure, invalid address).
struct HttpReply {
    int status = 0; // 0 when no status line arrived
    QByteArray body;
    QByteArray contentType;
    bool transportError = false;
    bool timedOut = false;
    bool tooLarge = false; // the body grew past the request's cap; the transfer was stopped
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    bool fromCache = false;
};

enum class CachePolicy {
    Default,         // HTTP rules with the shared cache (GET only)
    CachedIfPresent, // serve a stored GET reply even when stale, else load
    IgnoreCache,     // always load from the network
};

struct HttpOptions {
    double timeoutSeconds = -1; // < 0: the transport's default (60 s unless changed)
    qint64 maxReplyBytes = -1;  // < 0: the transport's default cap (64 MiB unless changed)
    CachePolicy cache = CachePolicy::Default;
    QList<QPair<QByteArray, QByteArray>> headers; // sent as given, e.g. {"uuid", "..."}
};

struct HttpPart {
    QString name;
    QString fileName;    // empty for a text part
    QString contentType; // MIME type of a file part
    QByteArray content;

    static HttpPart text(const QString& name, const QString& value);
    static HttpPart file(const QString& name, const QString& fileName, const QString& contentType,
                         const QByteArray& content);
};

// Lets the caller stop waiting for a request. After `cancel()` the completion never runs, even
// when the transfer had already ended.
class HttpHandle {
public:
    HttpHandle() = default;
    void cancel();
    bool isActive() const;

    struct State; // internal to the transport
    explicit HttpHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

// Keeps only the reply to the newest request of a list or a screen:
//   const auto token = latest_.next();  ...in the completion:  if (!latest_.isLatest(token)) return;
class HttpSequence {
public:
    quint64 next() { return ++current_; }
    bool isLatest(quint64 token) const { return token == current_; }
    void invalidate() { ++current_; }

private:
    quint64 current_ = 0;
};

// The app's one HTTP client. Every completion runs exactly once, on the main thread, on a later
// turn of the event loop (never inside the call that started the request); requests are never
// retried. POST replies are never stored in, nor served from, the cache. TLS errors are never
// ignored.
class Http {
public:
    using Completion = std::function<void(const HttpReply&)>;

    // The shared access manager, for code that needs Qt's own API (the image loader).
    static QNetworkAccessManager* manager();
    // Ends the transfers still under way and lets the manager go, while the application is still
    // whole: the app calls it once its window is gone, as it quits.
    static void shutDown();

    // Installs the shared disk cache (done once at launch). `memoryBytes` is kept for callers that
    // ask for it; Qt keeps no separate memory tier.
    static void setupCache(qint64 memoryBytes, qint64 diskBytes, const QString& directory = {});
    static qint64 cacheMemoryCapacity();
    static qint64 cacheDiskCapacity();
    static void clearCache();

    // Requests whose completion has neither run nor been dropped yet (tests wait for 0).
    static int unsettledCount();

    static void setDefaultTimeout(double seconds);
    static double defaultTimeout();
    // A reply body larger than this is not read to its end: the transfer stops and the request
    // ends as a transport error. Far above the largest real reply (the address book).
    static void setDefaultMaxReplyBytes(qint64 bytes);
    static qint64 defaultMaxReplyBytes();

    // application/x-www-form-urlencoded: UTF-8; every byte but A-Z a-z 0-9 - . _ ~ percent-encoded.
    static QByteArray formEncode(const QList<QPair<QString, QString>>& fields);
    static QByteArray percentEncode(const QString& text);

    static HttpHandle get(const QUrl& url, Completion done, const HttpOptions& options = {},
                          QObject* context = nullptr);
    static HttpHandle postForm(const QUrl& url, const QList<QPair<QString, QString>>& fields, Completion done,
                               const HttpOptions& options = {}, QObject* context = nullptr);
    static HttpHandle postJson(const QUrl& url, const QByteArray& json, Completion done,
                               const HttpOptions& options = {}, QObject* context = nullptr);
    static HttpHandle postMultipart(const QUrl& url, const QList<HttpPart>& parts, Completion done,
                                    const HttpOptions& options = {}, QObject* context = nullptr);
    // Any other body, with its Content-Type.
    static HttpHandle post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                           Completion done, const HttpOptions& options = {}, QObject* context = nullptr);
};

} // namespace ui
