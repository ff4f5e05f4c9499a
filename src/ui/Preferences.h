#pragma once

#include <QString>

#include <optional>

namespace ui {

// The app's small key-value store (an INI file). Each value keeps its kind: a value read as the
// other kind counts as absent. Writes go to memory at once and to disk on `flush`.
class Preferences {
public:
    // The file to use from now on (tests use a temporary one); empty means the default file in
    // the app's data folder.
    static void setLocation(const QString& iniFile);
    static QString location();

    static std::optional<QString> text(const QString& key);
    static std::optional<qint64> integer(const QString& key);
    static void setText(const QString& key, const QString& value);
    static void setInteger(const QString& key, qint64 value);
    static void remove(const QString& key);
    static bool contains(const QString& key);
    // Writes to disk; answers whether that worked.
    static bool flush();
};

} // namespace ui
