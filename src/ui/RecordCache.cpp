/*
 * Maps a cache name, an optional scope and each key to files under one root folder, hashing every
 * path part, and keeps each entry read or written in a per-object map in front of the disk.
 * create() makes the folder, and read(), write(), remove() and clear() then keep the map and the
 * files in step.
 */
#include "ui/RecordCache.h"

#include "ui/Files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace ui {
namespace {

QString& recordCacheRootOverride() {
    static QString folder;
    return folder;
}

// An override set by setRootFolder() wins; an empty one falls back to the platform cache folder
// plus "/RecordCache".
QString recordCacheRootFolder() {
    if (!recordCacheRootOverride().isEmpty())
        return recordCacheRootOverride();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/RecordCache");
}

// File names that are safe whatever the name, scope or key holds.
QString recordCacheFileName(const QString& text) {
    // SHA-256 in hex turns any text into 64 characters from 0-9 and a-f, so slashes or dots in a
    // name never reach the path.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

std::unique_ptr<RecordCache> RecordCache::create(const QString& name, const QString& scope) {
    QString folder = recordCacheRootFolder() + QLatin1Char('/') + recordCacheFileName(name);
    if (!scope.isEmpty())
        folder += QLatin1Char('/') + recordCacheFileName(scope);
    if (!Files::makePath(folder))
        return nullptr;
    return std::unique_ptr<RecordCache>(new RecordCache(folder));
}

void RecordCache::setRootFolder(const QString& folder) {
    recordCacheRootOverride() = folder;
}

QString RecordCache::fileFor(const QString& key) const {
    return folder_ + QLatin1Char('/') + recordCacheFileName(key);
}

std::optional<QByteArray> RecordCache::read(const QString& key) {
    const auto it = memory_.constFind(key);
    if (it != memory_.constEnd())
        return *it;
    // A miss on disk is not remembered, so the next read of that key goes to the disk again.
    std::optional<QByteArray> bytes = Files::read(fileFor(key));
    if (bytes)
        memory_.insert(key, *bytes);
    return bytes;
}

bool RecordCache::write(const QString& key, const QByteArray& bytes) {
    // Memory is updated only after the file is written, so a failed write leaves the earlier entry
    // in place.
    if (!Files::write(fileFor(key), bytes))
        return false;
    memory_.insert(key, bytes);
    return true;
}

void RecordCache::remove(const QString& key) {
    memory_.remove(key);
    QFile::remove(fileFor(key));
}

void RecordCache::clear() {
    memory_.clear();
    QDir(folder_).removeRecursively();
    Files::makePath(folder_);
}

} // namespace ui
