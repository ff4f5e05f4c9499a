#include "ui/SecureStore.h"

#include "ui/PluginLoading.h"
#include "ui/RunLoop.h"
#include "ui/SecretServiceCalls.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

Q_LOGGING_CATEGORY(lcSecureStore, "brisvane.securestore")

namespace ui {
namespace {

constexpr auto serviceTimeout = std::chrono::milliseconds(1500);
constexpr double preloadTimeoutSeconds = 1.5;
constexpr double storeTimeoutSeconds = 5;
// Reaching the Secret Service at all; a service that has not answered by then is taken as absent.
constexpr double connectTimeoutSeconds = 5;

class MemoryBackend : public SecureStore::Backend {
public:
    SecretRead read(const QString& name) override {
        auto it = items_.constFind(name);
        return it == items_.constEnd() ? SecretRead::absent() : SecretRead::found(*it);
    }
    bool write(const QString& name, const QString& secret) override {
        items_.insert(name, secret);
        return true;
    }
    bool remove(const QString& name) override {
        items_.remove(name);
        return true;
    }
    bool keepsAcrossRuns() override { return false; }

private:
    QHash<QString, QString> items_;
};

const SecretSchema* schema() {
    static const SecretSchema s = {
        "org.brisvane.Credentials",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

// libsecret and the GLib calls it needs, loaded by the worker on its first job: a start that never
// reaches the keyring before its first frame does not map libsecret, GIO and GObject.
QLibrary& secretLibrary() {
    static QLibrary library(QStringLiteral("secret-1"), 0);
    return library;
}

template <class F> bool resolveSecretCall(F& function, const char* name) {
    return resolveCall(secretLibrary(), function, name);
}

// One thread that runs jobs in the order they were posted. It owns its queue, so it may outlive
// the object that posts to it (a Secret Service call that hangs when the app exits).
class SecretServiceWorker {
public:
    SecretServiceWorker() : queue_(std::make_shared<Queue>()) {
        std::thread([queue = queue_] { queue->run(); }).detach();
    }
    ~SecretServiceWorker() { queue_->stop(); }
    SecretServiceWorker(const SecretServiceWorker&) = delete;
    SecretServiceWorker& operator=(const SecretServiceWorker&) = delete;

    void post(std::function<void()> job) { queue_->push(std::move(job)); }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;

        void push(std::function<void()> job) {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            wake.notify_one();
        }
        void stop() {
            std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();
            wake.notify_one();
        }
        void run() {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(mutex);
                    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                    if (stopping)
                        return;
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
                job();
            }
        }
    };
    std::shared_ptr<Queue> queue_;
};

// A job's cancellation, shared by the main thread, which cuts the job short when a time limit
// passes, and the worker, which runs it. The worker makes a GCancellable for each libsecret call
// (libsecret is loaded by then); a job whose limit passed before it started does not run at all. A
// write cut short is followed by one read of the item, which a second limit cuts short in turn.
// The job ends and answers in one step under the lock, so a limit passing at that moment either
// cuts the job short before its answer or finds the answer given.
class JobCancel {
public:
    // On the worker, as the job starts: false when it must not run.
    bool start(const SecretServiceCalls* library) {
        std::lock_guard lock(mutex_);
        if (limitsPassed_ > 0)
            return false;
        calls_ = library;
        renew();
        return true;
    }
    // On the worker: a fresh cancellable for the read that follows a call cut short; false once the
    // second limit has passed as well.
    bool startAgain() {
        std::lock_guard lock(mutex_);
        if (limitsPassed_ > 1)
            return false;
        renew();
        return true;
    }
    bool wasCutShort() const {
        std::lock_guard lock(mutex_);
        return limitsPassed_ > 0;
    }
    // The current call's cancellable; null without libsecret.
    GCancellable* cancellable() const {
        std::lock_guard lock(mutex_);
        return cancellable_;
    }
    // On the worker, as the job ends: gives up the cancellable and gives the job's answer, as one
    // step. The cancellable is let go of outside the lock.
    void finish(const std::function<void()>& answer) {
        GCancellable* last = nullptr;
        {
            std::lock_guard lock(mutex_);
            last = std::exchange(cancellable_, nullptr);
            if (last && calls_->jobAnswering)
                calls_->jobAnswering(last);
            answer();
        }
        if (last)
            calls_->objectUnref(last);
    }
    // On the main thread, each time a limit passes. The cancellable is cancelled outside the lock:
    // what that runs must not wait on a worker that needs the lock to end its job.
    void cancel() {
        GCancellable* current = nullptr;
        {
            std::lock_guard lock(mutex_);
            ++limitsPassed_;
            if (cancellable_)
                current = static_cast<GCancellable*>(calls_->objectRef(cancellable_));
        }
        if (current) {
            calls_->cancellableCancel(current);
            calls_->objectUnref(current);
        }
    }

private:
    void renew() {
        if (cancellable_)
            calls_->objectUnref(cancellable_);
        cancellable_ = calls_ ? calls_->cancellableNew() : nullptr;
    }

    mutable std::mutex mutex_;
    int limitsPassed_ = 0;
    const SecretServiceCalls* calls_ = nullptr;
    GCancellable* cancellable_ = nullptr;
};

// The desktop's Secret Service. The first job on the worker loads libsecret and reaches the
// service; when neither works, the secrets of this run stay in memory (on the worker, like every
// other access).
class SecretServiceBackend : public SecureStore::Backend {
public:
    // Over `calls`, or libsecret's own when there are none.
    explicit SecretServiceBackend(const SecretServiceCalls* calls = nullptr) {
        auto promise = std::make_shared<std::promise<bool>>();
        connected_ = promise->get_future().share();
        auto cancel = std::make_shared<JobCancel>();
        worker_.post([promise, cancel, calls, side = side_] {
            side->calls = calls ? calls : SecretServiceCalls::load();
            side->serviceAnswered = side->calls && cancel->start(side->calls) &&
                                    reachService(*side->calls, cancel->cancellable());
            if (!side->serviceAnswered)
                qCWarning(lcSecureStore) << "Secure store: no Secret Service answered; credentials are kept "
                                            "in memory for this run only";
            cancel->finish([&] { promise->set_value(side->serviceAnswered); });
        });
        // A service that hangs would hold the worker, and every call after it, for good.
        RunLoop::afterDetached(connectTimeoutSeconds, [cancel] { cancel->cancel(); });
    }

    SecretRead read(const QString& name) override {
        const auto result = call<SecretRead>(
            [name](WorkerSide& side, JobCancel& cancel) { return lookup(side, name, cancel.cancellable()); });
        if (!result || result->isFailed()) {
            qCWarning(lcSecureStore) << "Secure store: reading an item failed";
            return SecretRead::failed();
        }
        return *result;
    }

    Cancel readAll(const QStringList& names, std::function<void(const QList<SecretRead>&)> done) override {
        auto cancel = std::make_shared<JobCancel>();
        worker_.post([side = side_, names, done, cancel] {
            const bool runs = cancel->start(side->calls);
            QList<SecretRead> results;
            for (const QString& name : names)
                results.append(runs ? lookup(*side, name, cancel->cancellable()) : SecretRead::failed());
            cancel->finish([&] { done(results); });
        });
        return [cancel] { cancel->cancel(); };
    }

    bool write(const QString& name, const QString& secret) override {
        const bool stored = call<bool>([name, secret](WorkerSide& side, JobCancel& cancel) {
                                return putItem(side, cancel, name, secret);
                            }).value_or(false);
        if (!stored)
            qCWarning(lcSecureStore) << "Secure store: saving an item failed";
        return stored;
    }

    bool remove(const QString& name) override {
        const bool removed = call<bool>([name](WorkerSide& side, JobCancel& cancel) {
                                 return putItem(side, cancel, name, std::nullopt);
                             }).value_or(false);
        if (!removed)
            qCWarning(lcSecureStore) << "Secure store: removing an item failed";
        return removed;
    }

    Cancel store(const QString& name, const std::optional<QString>& secret,
                 std::function<void(bool)> done) override {
        auto cancel = std::make_shared<JobCancel>();
        worker_.post([side = side_, name, secret, done, cancel] {
            const bool stored = cancel->start(side->calls) && putItem(*side, *cancel, name, secret);
            if (!stored)
                qCWarning(lcSecureStore) << "Secure store: saving or removing an item failed";
            cancel->finish([&] { done(stored); });
        });
        return [cancel] { cancel->cancel(); };
    }

    bool keepsAcrossRuns() override {
        return connected_.wait_for(serviceTimeout) == std::future_status::ready && connected_.get();
    }

private:
    // What only the worker touches; shared with its jobs, which may outlive this object.
    struct WorkerSide {
        const SecretServiceCalls* calls = nullptr;
        bool serviceAnswered = false;
        MemoryBackend fallback;
    };

    static bool storeItem(WorkerSide& side, const QString& name, const QString& secret,
                          GCancellable* cancellable) {
        if (!side.serviceAnswered)
            return side.fallback.write(name, secret);
        const SecretServiceCalls& calls = *side.calls;
        const QByteArray key = name.toUtf8();
        const QByteArray label = QByteArrayLiteral("Brisvane ") + key;
        const QByteArray value = secret.toUtf8();
        GHashTable* attributes = calls.attributes(key);
        GError* error = nullptr;
        const gboolean ok = calls.store(schema(), attributes, SECRET_COLLECTION_DEFAULT, label.constData(),
                                        value.constData(), cancellable, &error);
        calls.hashTableUnref(attributes);
        return !calls.failed(error) && ok == TRUE;
    }

    static bool removeItem(WorkerSide& side, const QString& name, GCancellable* cancellable) {
        if (!side.serviceAnswered)
            return side.fallback.remove(name);
        const SecretServiceCalls& calls = *side.calls;
        const QByteArray key = name.toUtf8();
        GHashTable* attributes = calls.attributes(key);
        GError* error = nullptr;
        calls.clear(schema(), attributes, cancellable, &error);
        calls.hashTableUnref(attributes);
        return !calls.failed(error);
    }

    // Writes `secret` (removes the item without one). A call cut short may still be carried out by
    // the service, which takes requests in order: the item is read back, and the answer is whether
    // it now holds what was asked. Only when that read is cut short too is the outcome unknown (not
    // taken).
    static bool putItem(WorkerSide& side, JobCancel& cancel, const QString& name,
                        const std::optional<QString>& secret) {
        const bool done = secret ? storeItem(side, name, *secret, cancel.cancellable())
                                 : removeItem(side, name, cancel.cancellable());
        if (done || !cancel.wasCutShort() || !cancel.startAgain())
            return done;
        const SecretRead now = lookup(side, name, cancel.cancellable());
        return secret ? now.isFound() && now.secret == *secret : now.isAbsent();
    }

    static bool reachService(const SecretServiceCalls& calls, GCancellable* cancellable) {
        GError* error = nullptr;
        SecretService* service = calls.serviceGet(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
        calls.failed(error);
        // The service object is kept by libsecret for the process; we only needed to reach it.
        if (service)
            calls.objectUnref(service);
        return service != nullptr;
    }

    static SecretRead lookup(WorkerSide& side, const QString& name, GCancellable* cancellable) {
        if (!side.serviceAnswered)
            return side.fallback.read(name);
        const SecretServiceCalls& calls = *side.calls;
        const QByteArray key = name.toUtf8();
        GHashTable* attributes = calls.attributes(key);
        GError* error = nullptr;
        gchar* secret = calls.lookup(schema(), attributes, cancellable, &error);
        calls.hashTableUnref(attributes);
        if (calls.failed(error)) {
            if (secret)
                calls.passwordFree(secret);
            return SecretRead::failed();
        }
        if (!secret)
            return SecretRead::absent();
        const QString text = QString::fromUtf8(secret);
        calls.passwordFree(secret);
        return SecretRead::found(text);
    }

    // Runs `job` on the worker and waits for it. When the time-out passes the job is cut short (one
    // still queued does not run) and its answer to that is waited for, one more time-out at most.
    template <class R> std::optional<R> call(std::function<R(WorkerSide&, JobCancel&)> job) {
        auto cancel = std::make_shared<JobCancel>();
        auto promise = std::make_shared<std::promise<std::optional<R>>>();
        auto future = promise->get_future();
        worker_.post([job, cancel, promise, side = side_] {
            std::optional<R> result;
            if (cancel->start(side->calls))
                result = job(*side, *cancel);
            cancel->finish([&] { promise->set_value(result); });
        });
        for (int limit = 0; limit < 2; ++limit) {
            if (future.wait_for(serviceTimeout) == std::future_status::ready)
                return future.get();
            cancel->cancel();
        }
        // A job that answered as the last limit passed has its answer in by now.
        if (future.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return future.get();
        return std::nullopt;
    }

    std::shared_ptr<WorkerSide> side_ = std::make_shared<WorkerSide>();
    SecretServiceWorker worker_;
    std::shared_future<bool> connected_;
};

struct SecureStoreState {
    std::unique_ptr<SecureStore::Backend> backend;
    QHash<QString, SecretRead> preloaded; // main thread; until the next write of that name
    quint64 generation = 0;               // a preload for an earlier backend is ignored
};

SecureStoreState& secureStoreState() {
    static SecureStoreState s;
    return s;
}

// Set where a background call gives its answer (on any thread) before the answer is queued for the
// main thread: a time limit that finds it set leaves the call to that answer.
using AnswerGiven = std::shared_ptr<std::atomic<bool>>;

// The backend's `done` for a call: notes that the answer was given and hands it to `finish` on the
// main thread on a later turn.
template <class Answer>
std::function<void(Answer)> answerOnMainThread(const AnswerGiven& given, std::function<void(Answer)> finish) {
    return [given, finish](Answer answer) {
        *given = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [finish, answer] { finish(answer); }, Qt::QueuedConnection);
    };
}

// Each time `seconds` pass without an answer, the call is cut short while its backend is still the
// one in use, and its answer to that is awaited for the next of `limits`. After the last limit, or
// for a call that cannot be cut short, `giveUp` runs, unless the call answered as it was cut.
void cutShortAtLimits(double seconds, int limits, AnswerGiven given, SecureStore::Backend::Cancel cancel,
                      quint64 generation, std::function<void()> giveUp) {
    RunLoop::afterDetached(seconds, [=] {
        if (*given)
            return;
        const bool current = cancel && generation == secureStoreState().generation;
        if (current)
            cancel();
        if (*given)
            return;
        if (current && limits > 1)
            cutShortAtLimits(seconds, limits - 1, given, cancel, generation, giveUp);
        else
            giveUp();
    });
}

} // namespace

const SecretServiceCalls* SecretServiceCalls::load() {
    static SecretServiceCalls calls;
    if (!secretLibrary().load())
        return nullptr;
    const bool complete = resolveSecretCall(calls.serviceGet, "secret_service_get_sync") &&
                          resolveSecretCall(calls.store, "secret_password_storev_sync") &&
                          resolveSecretCall(calls.lookup, "secret_password_lookupv_sync") &&
                          resolveSecretCall(calls.clear, "secret_password_clearv_sync") &&
                          resolveSecretCall(calls.passwordFree, "secret_password_free") &&
                          resolveSecretCall(calls.hashTableNew, "g_hash_table_new") &&
                          resolveSecretCall(calls.hashTableInsert, "g_hash_table_insert") &&
                          resolveSecretCall(calls.hashTableUnref, "g_hash_table_unref") &&
                          resolveSecretCall(calls.strHash, "g_str_hash") &&
                          resolveSecretCall(calls.strEqual, "g_str_equal") &&
                          resolveSecretCall(calls.errorFree, "g_error_free") &&
                          resolveSecretCall(calls.objectRef, "g_object_ref") &&
                          resolveSecretCall(calls.objectUnref, "g_object_unref") &&
                          resolveSecretCall(calls.cancellableNew, "g_cancellable_new") &&
                          resolveSecretCall(calls.cancellableCancel, "g_cancellable_cancel");
    return complete ? &calls : nullptr;
}

GHashTable* SecretServiceCalls::attributes(const QByteArray& key) const {
    GHashTable* table = hashTableNew(strHash, strEqual);
    hashTableInsert(table, const_cast<char*>("name"), const_cast<char*>(key.constData()));
    return table;
}

bool SecretServiceCalls::failed(GError* error) const {
    if (error)
        errorFree(error);
    return error != nullptr;
}

SecureStore::Backend::Cancel
SecureStore::Backend::readAll(const QStringList& names, std::function<void(const QList<SecretRead>&)> done) {
    QList<SecretRead> results;
    for (const QString& name : names)
        results.append(read(name));
    done(results);
    return {};
}

SecureStore::Backend::Cancel SecureStore::Backend::store(const QString& name,
                                                         const std::optional<QString>& secret,
                                                         std::function<void(bool)> done) {
    done(secret ? write(name, *secret) : remove(name));
    return {};
}

void SecureStore::useBackend(std::unique_ptr<Backend> backend) {
    secureStoreState().backend = std::move(backend);
    secureStoreState().preloaded.clear();
    ++secureStoreState().generation;
}

void SecureStore::useMemoryBackend() {
    useBackend(std::make_unique<MemoryBackend>());
}

void SecureStore::useSystemBackend() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qCWarning(lcSecureStore) << "Secure store: no session bus, so no Secret Service; credentials are "
                                    "kept in memory for this run only";
        useMemoryBackend();
        return;
    }
    useBackend(std::make_unique<SecretServiceBackend>());
}

void SecureStore::useSecretService(const SecretServiceCalls& calls) {
    useBackend(std::make_unique<SecretServiceBackend>(&calls));
}

bool SecureStore::isUsingMemory() {
    return !backend().keepsAcrossRuns();
}

SecureStore::Backend& SecureStore::backend() {
    if (!secureStoreState().backend)
        useSystemBackend();
    return *secureStoreState().backend;
}

void SecureStore::preload(const QStringList& names, std::function<void()> done) {
    const quint64 generation = secureStoreState().generation;
    auto finished = std::make_shared<bool>(false);
    auto finish = [names, done, finished, generation](const QList<SecretRead>& results) {
        if (*finished)
            return;
        *finished = true;
        if (generation == secureStoreState().generation) {
            for (qsizetype i = 0; i < names.size() && i < results.size(); ++i)
                secureStoreState().preloaded.insert(names[i], results[i]);
        }
        if (done)
            done();
    };
    auto given = std::make_shared<std::atomic<bool>>(false);
    const Backend::Cancel cancel =
        backend().readAll(names, answerOnMainThread<const QList<SecretRead>&>(given, finish));
    // Reads change nothing, so the wait ends at the limit; the reads are cut short to free the store.
    cutShortAtLimits(preloadTimeoutSeconds, 1, given, cancel, generation, [finish, count = names.size()] {
        finish(QList<SecretRead>(count, SecretRead::failed()));
    });
}

void SecureStore::store(const QString& name, const std::optional<QString>& secret,
                        std::function<void(bool)> done) {
    const quint64 generation = secureStoreState().generation;
    // Reads answer the newest value at once; a write that fails leaves the store to be asked again.
    secureStoreState().preloaded.insert(name, secret ? SecretRead::found(*secret) : SecretRead::absent());
    auto answered = std::make_shared<bool>(false);
    auto finish = [name, secret, done, answered, generation](bool stored) {
        if (*answered)
            return;
        *answered = true;
        auto& state = secureStoreState();
        if (!stored && generation == state.generation) {
            const auto it = state.preloaded.constFind(name);
            const SecretRead written = secret ? SecretRead::found(*secret) : SecretRead::absent();
            if (it != state.preloaded.constEnd() && it->status == written.status &&
                it->secret == written.secret)
                state.preloaded.remove(name);
        }
        if (done)
            done(stored);
    };
    auto given = std::make_shared<std::atomic<bool>>(false);
    const Backend::Cancel cancel = backend().store(name, secret, answerOnMainThread<bool>(given, finish));
    // At the limit the write is cut short and its answer awaited: a write the store carries out
    // after all must not be taken as refused (a sign-out would keep a session the store no longer
    // holds). A store that cannot be cut short, or does not answer the second limit, counts as
    // not taken.
    cutShortAtLimits(storeTimeoutSeconds, 2, given, cancel, generation, [finish] { finish(false); });
}

SecretRead SecureStore::read(const QString& name) {
    const auto it = secureStoreState().preloaded.constFind(name);
    if (it != secureStoreState().preloaded.constEnd())
        return *it;
    return backend().read(name);
}

bool SecureStore::add(const QString& name, const QString& secret) {
    if (!read(name).isAbsent())
        return false;
    return set(name, secret);
}

bool SecureStore::update(const QString& name, const QString& secret) {
    if (!read(name).isFound())
        return false;
    return set(name, secret);
}

bool SecureStore::set(const QString& name, const QString& secret) {
    secureStoreState().preloaded.remove(name);
    return backend().write(name, secret);
}

bool SecureStore::remove(const QString& name) {
    secureStoreState().preloaded.remove(name);
    return backend().remove(name);
}

} // namespace ui
