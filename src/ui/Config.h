#pragma once

#include <QMap>
#include <QString>

namespace ui {

// Settings read from INI files: "[section]" headers, "key = value" lines, ";" or "#" comments.
// Keys are "section/key". The committed file comes first, then the per-user file overrides it key by
// key. A file that is missing or not well formed is ignored as a whole and logged in one line, and
// callers always pass a built-in default to `value`.
class Config {
public:
    // The process-wide settings, read by `load`.
    static Config& shared();

    // Reads the committed file (config/brisvane.ini, or $BRISVANE_CONFIG when set) and then the
    // per-user override (~/.config/Brisvane/brisvane.ini) into `shared()`.
    static void load();
    static QString committedFile();
    static QString userFile();

    // Merges one file into these settings. When it is missing or malformed nothing changes, the
    // result is false and `problem` says why.
    bool readFile(const QString& path, QString* problem = nullptr);
    // Parses INI text; false and the first faulty line number when malformed.
    static bool parse(const QString& text, QMap<QString, QString>& values, int* faultyLine = nullptr);

    QString value(const QString& key, const QString& fallback = {}) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    void setValue(const QString& key, const QString& value) { values_.insert(key, value); }
    void clear() { values_.clear(); }

private:
    QMap<QString, QString> values_;
};

} // namespace ui
