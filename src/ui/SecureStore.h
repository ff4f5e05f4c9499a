#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace ui {

// Secrets by name (the sign-in token, the password). Kept by the desktop's Secret Service through
// libsecret when one answers; otherwise in memory for this run only, never written in the clear.
// Secrets never reach the log.
class SecureStore {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::optional<QString> read(const QString& name) = 0;
        virtual bool write(const QString& name, const QString& secret) = 0;
        virtual bool remove(const QString& name) = 0;
    };

    // Adds an item that does not exist yet; false when it does.
    static bool add(const QString& name, const QString& secret);
    // Replaces an existing item; false when there is none.
    static bool update(const QString& name, const QString& secret);
    // Adds or replaces.
    static bool set(const QString& name, const QString& secret);
    static bool remove(const QString& name);
    static std::optional<QString> read(const QString& name);

    // Memory only, empty, without a log line (tests).
    static void useMemoryBackend();
    // The Secret Service when one answers within a short time, else memory (one log line).
    static void useSystemBackend();
    static bool isUsingMemory();

private:
    static Backend& backend();
};

} // namespace ui
