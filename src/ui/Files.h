#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ui {

// The app's documents folder and atomic file writes. A failed write comes back with a text for
// the caller to show; it is never taken as saved.
class Files {
public:
    struct WriteResult {
        bool ok = false;
        QString error; // empty when ok
        explicit operator bool() const { return ok; }
    };

    // The documents folder (the app data folder unless set), made when missing.
    static QString documentsPath();
    static void setDocumentsPath(const QString& path); // tests; empty restores the default
    static QString documentPath(const QString& fileName);

    // Makes a folder and its missing parents.
    static bool makePath(const QString& folder, QString* error = nullptr);
    // Writes the whole file or nothing (the old content stays on failure); makes missing folders.
    static WriteResult write(const QString& path, const QByteArray& data);
    static std::optional<QByteArray> read(const QString& path);
};

} // namespace ui
