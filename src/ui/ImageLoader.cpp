/*
 * Loads web pictures into views through two caches and one shared download per address. `load`
 * stamps the view with a fresh token in `latest_`, refuses non-web addresses, then tries the
 * memory cache, then the disk cache, and only then queues a `Waiter` in `inFlight_` under the
 * address. The first waiter for an address starts the HTTP request. `finish` decodes the bytes,
 * stores them in both caches and applies the image to each waiter whose view still exists and
 * still holds its token. Disk files are named by a hash of the address and trimmed oldest first by
 * modification time.
 */
#include "ui/ImageLoader.h"

#include "ui/Http.h"
#include "ui/ImageView.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {

ImageLoader& ImageLoader::shared() {
    static ImageLoader loader;
    return loader;
}

bool ImageLoader::isAllowed(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

void ImageLoader::load(const QString& address, QLabel* label) {
    load(address, label, [label](const QImage& image) { label->setPixmap(QPixmap::fromImage(image)); });
}

void ImageLoader::load(const QString& address, ImageView* view) {
    load(address, view, [view](const QImage& image) { view->setImage(QPixmap::fromImage(image)); });
}

void ImageLoader::load(const QString& address, QObject* view, Apply apply) {
    if (!view)
        return;
    // The `destroyed` hook is made only once per view, so a dead view's entry leaves `latest_` and
    // its pointer value cannot match a later view.
    if (!latest_.contains(view))
        QObject::connect(view, &QObject::destroyed, [this, view] { latest_.remove(view); });
    // Even a refused address supersedes what the view asked for before.
    const quint64 token = ++nextToken_;
    // Example: a view asks for A (token 1), then B (token 2); when A's download ends, its waiter
    // holds token 1, so A is not applied.
    latest_[view] = token;

    // In strict mode a malformed address gives an invalid URL, which `isAllowed` refuses.
    const QUrl url(address, QUrl::StrictMode);
    if (!isAllowed(url))
        return;
    // The fully encoded address is the one key for the memory cache, the disk file name and the
    // in-flight list.
    const QString key = url.toString(QUrl::FullyEncoded);

    if (const QImage* cached = memory_.object(key)) {
        apply(*cached);
        return;
    }
    // A disk hit is copied into memory, so the next load of the same address needs no file read.
    if (const QImage fromDisk = readFromDisk(key); !fromDisk.isNull()) {
        remember(key, fromDisk);
        apply(fromDisk);
        return;
    }

    // When a download for this address is already running, the view only joins its waiter list: no
    // second request, and `loadCount_` does not grow.
    const bool started = inFlight_.contains(key);
    inFlight_[key].append(Waiter{view, token, std::move(apply)});
    if (started)
        return;
    ++loadCount_;
    HttpOptions options;
    options.timeoutSeconds = timeout_;
    options.cache = CachePolicy::IgnoreCache; // this loader keeps its own cache
    Http::get(
        url,
        [this, key](const HttpReply& reply) {
            // A status outside 2xx and a transport error both pass empty bytes, which decode to a
            // null image.
            const bool ok = !reply.transportError && reply.status >= 200 && reply.status < 300;
            finish(key, ok ? reply.body : QByteArray());
        },
        options);
}

void ImageLoader::finish(const QString& key, const QByteArray& bytes) {
    // The key leaves `inFlight_` before decoding, so after a failure the next load of this address
    // starts a new download.
    const QList<Waiter> waiters = inFlight_.take(key);
    const QImage image = QImage::fromData(bytes);
    // A failed load caches nothing and applies nothing; every waiting view keeps what it showed.
    if (image.isNull())
        return;
    remember(key, image);
    writeToDisk(key, bytes);
    for (const Waiter& waiter : waiters) {
        if (isLatest(waiter))
            waiter.apply(image);
    }
}

bool ImageLoader::isLatest(const Waiter& waiter) const {
    // A destroyed view leaves the QPointer null; a missing entry gives 0, which no token matches
    // because tokens start at 1.
    return waiter.view && latest_.value(waiter.view.data()) == waiter.token;
}

void ImageLoader::remember(const QString& key, const QImage& image) {
    // Cost is in KiB, at least 1: a 100×100 ARGB32 image of 40000 bytes costs 39 against the 65536
    // KiB capacity.
    memory_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
}

QString ImageLoader::cacheDirectory() const {
    if (!cacheDirectory_.isEmpty())
        return cacheDirectory_;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/images";
}

QString ImageLoader::diskPath(const QString& key) const {
    // The hex digest makes a 64-character name of hex digits, whatever characters the address
    // holds.
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return cacheDirectory() + "/" + QString::fromLatin1(name);
}

QImage ImageLoader::readFromDisk(const QString& key) const {
    QFile file(diskPath(key));
    // The file is opened for writing too, so its modification time can be set; a missing file
    // fails here and gives a null image.
    if (!file.open(QIODevice::ReadWrite))
        return {};
    const QImage image = QImage::fromData(file.readAll());
    if (!image.isNull()) // a picture read is a picture used: it goes last when the cache is trimmed
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

void ImageLoader::writeToDisk(const QString& key, const QByteArray& bytes) const {
    if (!QDir().mkpath(cacheDirectory()))
        return;
    QSaveFile file(diskPath(key));
    // QSaveFile replaces the target only on commit, so a half-written picture never appears under
    // its name; trimming follows only a complete write.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        trimDisk();
}

void ImageLoader::trimDisk() const {
    const QFileInfoList files =
        QDir(cacheDirectory()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed); // oldest first
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    for (const QFileInfo& file : files) {
        // Example: capacity 50 MiB and 52 MiB stored: the oldest files go until the total is at
        // most 50 MiB.
        if (total <= diskCapacity_)
            break;
        if (QFile::remove(file.absoluteFilePath()))
            total -= file.size();
    }
}

void ImageLoader::clearMemory() {
    memory_.clear();
}

void ImageLoader::clearDisk() {
    // The whole folder goes; `writeToDisk` recreates it with `mkpath` on the next write.
    QDir(cacheDirectory()).removeRecursively();
}

} // namespace ui
