#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

namespace ui {

class ImageView;

// Loads pictures from web addresses into image views, through a memory and a disk cache. Only
// http and https addresses are fetched; anything else (file:, data:, a bare path) is refused and
// leaves the view as it is. The newest request for a view wins: an older download that finishes
// later does not overwrite it. No placeholder is shown while loading, and a failed load changes
// nothing. Downloads go through the app's one HTTP client.
class ImageLoader {
public:
    using Apply = std::function<void(const QImage&)>;

    static ImageLoader& shared();

    // `apply` puts the image into `view`; it runs only while `view` exists. A cached image is
    // applied before this returns.
    void load(const QString& address, QObject* view, Apply apply);
    void load(const QString& address, QLabel* label);
    void load(const QString& address, ImageView* view);
    // Any view with setImage(QImage).
    template <class View> void load(const QString& address, View* view) {
        load(address, view, [view](const QImage& image) { view->setImage(image); });
    }

    static bool isAllowed(const QUrl& url);

    // Download time-out in seconds (60 unless changed).
    void setTimeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }

    // The folder of the disk cache; by default "images" in the app's cache folder.
    void setCacheDirectory(const QString& path) { cacheDirectory_ = path; }
    QString cacheDirectory() const;
    // The disk cache keeps at most this many bytes (50 MiB unless changed); the pictures used
    // least recently go first.
    void setDiskCapacity(qint64 bytes) { diskCapacity_ = bytes; }
    qint64 diskCapacity() const { return diskCapacity_; }
    void clearMemory();
    void clearDisk();

    // Downloads started since launch (tests count fetches with it).
    int loadCount() const { return loadCount_; }

private:
    struct Waiter {
        QPointer<QObject> view;
        quint64 token = 0;
        Apply apply;
    };

    ImageLoader() = default;
    bool isLatest(const Waiter& waiter) const;
    QImage readFromDisk(const QString& key) const;
    void writeToDisk(const QString& key, const QByteArray& bytes) const;
    void trimDisk() const;
    QString diskPath(const QString& key) const;
    void remember(const QString& key, const QImage& image);
    void finish(const QString& key, const QByteArray& bytes);

    QCache<QString, QImage> memory_{64 * 1024}; // cost in KiB
    QHash<QString, QList<Waiter>> inFlight_;
    QHash<QObject*, quint64> latest_;
    quint64 nextToken_ = 0;
    double timeout_ = 60;
    QString cacheDirectory_;
    qint64 diskCapacity_ = 50 * 1024 * 1024;
    int loadCount_ = 0;
};

} // namespace ui
