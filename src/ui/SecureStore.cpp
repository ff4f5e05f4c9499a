// libsecret (glib) uses "signals" as a name, which Qt makes a keyword; Qt's headers may already be
// in (precompiled headers, unity batches), so the keyword is lifted around it.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "ui/SecureStore.h"

#include "ui/RunLoop.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcSecureStore, "brisvane.securestore")

namespace ui {
namespace {

constexpr auto serviceTimeout = std::chrono::milliseconds(1500);
constexpr double preloadTimeoutSeconds = 1.5;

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

// The desktop's Secret Service. The first job on the worker reaches the service; when none answers,
// the secrets of this run stay in memory (on the worker, like every other access).
class SecretServiceBackend : public SecureStore::Backend {
public:
    SecretServiceBackend() {
        auto promise = std::make_shared<std::promise<bool>>();
        connected_ = promise->get_future().share();
        worker_.post([promise, side = side_] {
            GError* error = nullptr;
            SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
            if (error)
                g_error_free(error);
            // The service object is kept by libsecret for the process; we only needed to reach it.
            if (service)
                g_object_unref(service);
            side->serviceAnswered = service != nullptr;
            if (!side->serviceAnswered)
                qCWarning(lcSecureStore) << "Secure store: no Secret Service answered; credentials are kept "
                                            "in memory for this run only";
            promise->set_value(side->serviceAnswered);
        });
    }

    SecretRead read(const QString& name) override {
        const auto result = call<SecretRead>(
            [side = side_, name](GCancellable* cancellable) { return lookup(*side, name, cancellable); });
        if (!result || result->isFailed()) {
            qCWarning(lcSecureStore) << "Secure store: reading an item failed";
            return SecretRead::failed();
        }
        return *result;
    }

    void readAll(const QStringList& names, std::function<void(const QList<SecretRead>&)> done) override {
        worker_.post([side = side_, names, done] {
            QList<SecretRead> results;
            for (const QString& name : names)
                results.append(lookup(*side, name, nullptr));
            done(results);
        });
    }

    bool write(const QString& name, const QString& secret) override {
        const bool stored = call<bool>([side = side_, name, secret](GCancellable* cancellable) {
                                if (!side->serviceAnswered)
                                    return side->fallback.write(name, secret);
                                const QByteArray key = name.toUtf8();
                                const QByteArray label = QByteArrayLiteral("Brisvane ") + key;
                                const QByteArray value = secret.toUtf8();
                                GError* error = nullptr;
                                const gboolean ok = secret_password_store_sync(
                                    schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value.constData(),
                                    cancellable, &error, "name", key.constData(), nullptr);
                                if (error)
                                    g_error_free(error);
                                return ok == TRUE;
                            }).value_or(false);
        if (!stored)
            qCWarning(lcSecureStore) << "Secure store: saving an item failed";
        return stored;
    }

    bool remove(const QString& name) override {
        const bool removed =
            call<bool>([side = side_, name](GCancellable* cancellable) {
                if (!side->serviceAnswered)
                    return side->fallback.remove(name);
                const QByteArray key = name.toUtf8();
                GError* error = nullptr;
                secret_password_clear_sync(schema(), cancellable, &error, "name", key.constData(), nullptr);
                const bool ok = error == nullptr;
                if (error)
                    g_error_free(error);
                return ok;
            }).value_or(false);
        if (!removed)
            qCWarning(lcSecureStore) << "Secure store: removing an item failed";
        return removed;
    }

    bool keepsAcrossRuns() override {
        return connected_.wait_for(serviceTimeout) == std::future_status::ready && connected_.get();
    }

private:
    // What only the worker touches; shared with its jobs, which may outlive this object.
    struct WorkerSide {
        bool serviceAnswered = false;
        MemoryBackend fallback;
    };

    static SecretRead lookup(WorkerSide& side, const QString& name, GCancellable* cancellable) {
        if (!side.serviceAnswered)
            return side.fallback.read(name);
        const QByteArray key = name.toUtf8();
        GError* error = nullptr;
        gchar* secret =
            secret_password_lookup_sync(schema(), cancellable, &error, "name", key.constData(), nullptr);
        if (error) {
            g_error_free(error);
            if (secret)
                secret_password_free(secret);
            return SecretRead::failed();
        }
        if (!secret)
            return SecretRead::absent();
        const QString text = QString::fromUtf8(secret);
        secret_password_free(secret);
        return SecretRead::found(text);
    }

    // Runs `job` on the worker and waits for it at most the time-out. A job that timed out is
    // cancelled (one still queued then returns at once) and left to finish on its own.
    template <class R> std::optional<R> call(std::function<R(GCancellable*)> job) {
        GCancellable* cancellable = g_cancellable_new();
        auto promise = std::make_shared<std::promise<R>>();
        auto future = promise->get_future();
        g_object_ref(cancellable); // the job's own reference
        worker_.post([job, cancellable, promise] {
            promise->set_value(job(cancellable));
            g_object_unref(cancellable);
        });
        const bool done = future.wait_for(serviceTimeout) == std::future_status::ready;
        if (!done)
            g_cancellable_cancel(cancellable);
        g_object_unref(cancellable);
        if (!done)
            return std::nullopt;
        return future.get();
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

} // namespace

void SecureStore::Backend::readAll(const QStringList& names,
                                   std::function<void(const QList<SecretRead>&)> done) {
    QList<SecretRead> results;
    for (const QString& name : names)
        results.append(read(name));
    done(results);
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
    backend().readAll(names, [finish](const QList<SecretRead>& results) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [finish, results] { finish(results); }, Qt::QueuedConnection);
    });
    RunLoop::after(preloadTimeoutSeconds, [finish, count = names.size()] {
        finish(QList<SecretRead>(count, SecretRead::failed()));
    });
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
