// libsecret (glib) uses "signals" as a name, which Qt makes a keyword; Qt's headers may already be
// in (precompiled headers, unity batches), so the keyword is lifted around it.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "ui/SecureStore.h"

#include <QHash>
#include <QLoggingCategory>

#include <chrono>
#include <future>
#include <thread>

Q_LOGGING_CATEGORY(lcSecureStore, "brisvane.securestore")

namespace ui {
namespace {

constexpr auto serviceTimeout = std::chrono::milliseconds(1500);

class MemoryBackend : public SecureStore::Backend {
public:
    std::optional<QString> read(const QString& name) override {
        auto it = items_.constFind(name);
        return it == items_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    bool write(const QString& name, const QString& secret) override {
        items_.insert(name, secret);
        return true;
    }
    bool remove(const QString& name) override {
        items_.remove(name);
        return true;
    }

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

// Runs one libsecret call on a worker thread and gives up after the time-out, so that a Secret
// Service that hangs (or a locked keyring waiting for a prompt) never blocks the app. A call that
// timed out is cancelled and left to finish on its own.
template <class R> std::optional<R> withTimeout(std::function<R(GCancellable*)> call) {
    GCancellable* cancellable = g_cancellable_new();
    auto task = std::make_shared<std::packaged_task<R()>>([call, cancellable] {
        R result = call(cancellable);
        g_object_unref(cancellable);
        return result;
    });
    auto future = task->get_future();
    g_object_ref(cancellable);
    std::thread([task] { (*task)(); }).detach();
    const bool done = future.wait_for(serviceTimeout) == std::future_status::ready;
    if (!done)
        g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    if (!done)
        return std::nullopt;
    return future.get();
}

struct Lookup {
    bool ok = false;
    std::optional<QString> secret;
};

class SecretServiceBackend : public SecureStore::Backend {
public:
    // Whether a Secret Service answers at all.
    static bool answers() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return false;
        const auto probe = withTimeout<bool>([](GCancellable* cancellable) {
            GError* error = nullptr;
            SecretService* service =
                secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
            if (error)
                g_error_free(error);
            if (!service)
                return false;
            g_object_unref(service);
            return true;
        });
        return probe.value_or(false);
    }

    std::optional<QString> read(const QString& name) override {
        const QByteArray key = name.toUtf8();
        const auto result = withTimeout<Lookup>([key](GCancellable* cancellable) {
            GError* error = nullptr;
            gchar* secret =
                secret_password_lookup_sync(schema(), cancellable, &error, "name", key.constData(), nullptr);
            Lookup lookup;
            lookup.ok = error == nullptr;
            if (error)
                g_error_free(error);
            if (secret) {
                lookup.secret = QString::fromUtf8(secret);
                secret_password_free(secret);
            }
            return lookup;
        });
        if (!result || !result->ok) {
            qCWarning(lcSecureStore) << "Secure store: reading an item failed";
            return std::nullopt;
        }
        return result->secret;
    }

    bool write(const QString& name, const QString& secret) override {
        const QByteArray key = name.toUtf8();
        const QByteArray label = QByteArrayLiteral("Brisvane ") + key;
        const QByteArray value = secret.toUtf8();
        const auto stored = withTimeout<bool>([key, label, value](GCancellable* cancellable) {
            GError* error = nullptr;
            const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT,
                                                           label.constData(), value.constData(), cancellable,
                                                           &error, "name", key.constData(), nullptr);
            if (error)
                g_error_free(error);
            return ok == TRUE;
        });
        if (!stored.value_or(false))
            qCWarning(lcSecureStore) << "Secure store: saving an item failed";
        return stored.value_or(false);
    }

    bool remove(const QString& name) override {
        const QByteArray key = name.toUtf8();
        const auto cleared = withTimeout<bool>([key](GCancellable* cancellable) {
            GError* error = nullptr;
            secret_password_clear_sync(schema(), cancellable, &error, "name", key.constData(), nullptr);
            const bool ok = error == nullptr;
            if (error)
                g_error_free(error);
            return ok;
        });
        return cleared.value_or(false);
    }
};

struct SecureStoreState {
    std::unique_ptr<SecureStore::Backend> backend;
    bool memory = false;
};

SecureStoreState& secureStoreState() {
    static SecureStoreState s;
    return s;
}

} // namespace

void SecureStore::useMemoryBackend() {
    secureStoreState().backend = std::make_unique<MemoryBackend>();
    secureStoreState().memory = true;
}

void SecureStore::useSystemBackend() {
    if (SecretServiceBackend::answers()) {
        secureStoreState().backend = std::make_unique<SecretServiceBackend>();
        secureStoreState().memory = false;
        return;
    }
    qCWarning(lcSecureStore) << "Secure store: no Secret Service answered; credentials are kept in memory "
                                "for this run only";
    useMemoryBackend();
}

bool SecureStore::isUsingMemory() {
    backend();
    return secureStoreState().memory;
}

SecureStore::Backend& SecureStore::backend() {
    if (!secureStoreState().backend)
        useSystemBackend();
    return *secureStoreState().backend;
}

bool SecureStore::add(const QString& name, const QString& secret) {
    if (backend().read(name))
        return false;
    return backend().write(name, secret);
}

bool SecureStore::update(const QString& name, const QString& secret) {
    if (!backend().read(name))
        return false;
    return backend().write(name, secret);
}

bool SecureStore::set(const QString& name, const QString& secret) {
    return backend().write(name, secret);
}

bool SecureStore::remove(const QString& name) {
    return backend().remove(name);
}

std::optional<QString> SecureStore::read(const QString& name) {
    return backend().read(name);
}

} // namespace ui
