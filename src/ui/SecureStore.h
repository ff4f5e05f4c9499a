#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

struct SecretServiceCalls;

// What reading a secret found. A read that failed or timed out is not "absent": a caller must not
// act on it as if nothing were stored (no delete, no rewrite).
struct SecretRead {
    enum class Status { Found, Absent, Failed };
    Status status = Status::Absent;
    QString secret; // when found

    static SecretRead found(const QString& secret) { return {Status::Found, secret}; }
    static SecretRead absent() { return {Status::Absent, {}}; }
    static SecretRead failed() { return {Status::Failed, {}}; }
    bool isFound() const { return status == Status::Found; }
    bool isAbsent() const { return status == Status::Absent; }
    bool isFailed() const { return status == Status::Failed; }
};

// Secrets by name (the sign-in token, the password). Kept by the desktop's Secret Service through
// libsecret when one answers; otherwise in memory for this run only, never written in the clear.
// Secrets never reach the log. Every libsecret call runs on one worker thread, in the order made;
// a caller of the blocking calls waits for its own call at most a short time (then: failed). The
// app itself reads once at start (`preload`) and writes with `store`, so its window never waits.
class SecureStore {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual SecretRead read(const QString& name) = 0;
        virtual bool write(const QString& name, const QString& secret) = 0;
        virtual bool remove(const QString& name) = 0;
        // Whether what is written outlives this run of the app.
        virtual bool keepsAcrossRuns() = 0;
        // Called when a background call's time limit passes: one still waiting must not run, one
        // under way is cut short. It may be called again (a second limit), and after the answer.
        // A call that is answering meanwhile is waited for: once this returns, the call has given
        // its answer or will count as cut short.
        using Cancel = std::function<void()>;

        // Reads `names` without blocking; `done` may run on any thread. A read cut short counts as
        // failed.
        virtual Cancel readAll(const QStringList& names, std::function<void(const QList<SecretRead>&)> done);
        // Writes (or, without a secret, removes) without blocking; `done` may run on any thread,
        // once, with whether the store now holds what was asked, also when the call was cut short.
        virtual Cancel store(const QString& name, const std::optional<QString>& secret,
                             std::function<void(bool)> done);
    };

    // Adds an item that does not exist yet; false when it does (or the store cannot tell).
    static bool add(const QString& name, const QString& secret);
    // Replaces an existing item; false when there is none (or the store cannot tell).
    static bool update(const QString& name, const QString& secret);
    // Adds or replaces. False when the store did not take it.
    static bool set(const QString& name, const QString& secret);
    static bool remove(const QString& name);
    static SecretRead read(const QString& name);

    // Writes `secret` under `name`, or removes the item when there is none, without waiting for
    // the store: `read` answers the new value at once, and `done` (may be empty) runs on the main
    // thread on a later turn with whether the store took it. When the time limit passes the call is
    // cut short and `done` gets the store's own answer to that: a write the store may still carry
    // out is not reported as not taken. Only a store that does not answer a second limit later
    // counts as not taken.
    static void store(const QString& name, const std::optional<QString>& secret,
                      std::function<void(bool)> done = {});

    // Reads `names` in the background; `done` runs on the main thread on a later turn, once all
    // have answered or the wait has timed out (those count as failed, and the reads are cut
    // short). Until the next write, `read` answers these names from what was read, at once.
    static void preload(const QStringList& names, std::function<void()> done);

    // Memory only, empty, without a log line (tests).
    static void useMemoryBackend();
    // The Secret Service when one answers, else memory (one log line). Returns at once: the
    // service is reached on the worker thread.
    static void useSystemBackend();
    // Any backend (tests).
    static void useBackend(std::unique_ptr<Backend> backend);
    // The Secret Service reached through `calls` in place of libsecret's own (tests).
    static void useSecretService(const SecretServiceCalls& calls);
    // True when secrets last only for this run (no Secret Service).
    static bool isUsingMemory();

private:
    static Backend& backend();
};

} // namespace ui
