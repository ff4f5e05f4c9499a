#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace ui {

// A named cache of encoded records, in memory and on disk. Entries never expire and have no size
// limit; writing an entry replaces it. Every call is synchronous. The memory part lives as long as
// the cache object; the disk part outlives it (and the app run), in the app's cache folder under the
// cache's name and, when given, a scope (such as the server the records came from), so that entries
// of one scope are never served in another.
//
//   auto cache = ui::RecordCache::create("AgentKYPCache", baseURL());
//   if (cache) cache->write("addressBook", bytes);
class RecordCache {
public:
    // Nothing when the folder cannot be made.
    static std::unique_ptr<RecordCache> create(const QString& name, const QString& scope = {});

    std::optional<QByteArray> read(const QString& key);
    bool write(const QString& key, const QByteArray& bytes);
    void remove(const QString& key);
    // Drops every entry, in memory and on disk.
    void clear();

    QString folder() const { return folder_; }

    // Tests: the folder in which every cache keeps its files (empty restores the default).
    static void setRootFolder(const QString& folder);

private:
    explicit RecordCache(QString folder) : folder_(std::move(folder)) {}
    QString fileFor(const QString& key) const;

    QString folder_;
    QHash<QString, QByteArray> memory_;
};

} // namespace ui
