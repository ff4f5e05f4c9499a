/*
 * Fakes the libsecret calls of the secure store over an in-memory table, so tests can hold a call
 * until it is cancelled and choose what it does after the cut. Every handler goes through `begin`,
 * which logs the call under `mutex_`, wakes `waitForCall` through `changed_`, and blocks held
 * calls until `cancellableCancel` sets the flag. Cancellables and attribute tables are plain
 * structs cast to the GLib handle types, and reference counts decide when a cancellable is freed.
 * `fresh()` must run before each test so that holds, items and the round are reset.
 */
#include "FakeSecretService.h"

#include <chrono>
#include <cstring>

namespace test {
namespace {

// Upper bound on how long `waitForCall` blocks the test thread before giving up and returning
// false.
constexpr auto kLongestWait = std::chrono::seconds(10);
// Upper bound on a job-end hold, so a job the test never lets go of still finishes.
constexpr auto kLongestJobEndHold = std::chrono::seconds(1);

// The attribute table the store builds: only the item's name matters here.
struct Attributes {
    QString name;
};

// Only valid on tables made by `hashTableNew` below, which are really `Attributes` objects.
QString nameIn(GHashTable* table) {
    return reinterpret_cast<Attributes*>(table)->name;
}

GError* cancelledError() {
    return new GError{0, 19, nullptr}; // G_IO_ERROR_CANCELLED
}

// Only its address is used, as the service handle that `serviceGet` hands out.
int serviceObject = 0;

} // namespace

// Function-local static, so every handler and every test share the same fake.
FakeSecretService& FakeSecretService::instance() {
    static FakeSecretService fake;
    return fake;
}

// `cancellables_` is kept, so a job from an earlier test that releases its cancellable late still
// finds and frees it; the bumped round stops `holdIfAsked` from holding such a job.
FakeSecretService& FakeSecretService::fresh() {
    FakeSecretService& fake = instance();
    std::lock_guard lock(fake.mutex_);
    fake.items_.clear();
    fake.holds_.clear();
    fake.heldJobEnds_.clear();
    fake.calls_.clear();
    fake.whileCancelling = {};
    ++fake.round_;
    return fake;
}

FakeSecretService::Cancellable* FakeSecretService::cancellableOf(GCancellable* cancellable) {
    return reinterpret_cast<Cancellable*>(cancellable);
}

void FakeSecretService::hold(const QString& call, WhenCut whenCut) {
    std::lock_guard lock(mutex_);
    holds_.insert(call, whenCut);
}

void FakeSecretService::holdJobEnd(const QString& call, JobEnd moment) {
    std::lock_guard lock(mutex_);
    heldJobEnds_.insert(call, moment);
}

void FakeSecretService::letGoOfJobEnds() {
    std::lock_guard lock(mutex_);
    heldJobEnds_.clear();
    changed_.notify_all();
}

// The caller must hold `lock` on `mutex_`. Nothing happens unless the cancellable is from this
// round and its first call is held at this same moment. For example, after `holdJobEnd("lookup
// token", JobEnd::Release)`, dropping the last reference logs "release lookup token" and waits.
void FakeSecretService::holdIfAsked(const Cancellable& cancellable, JobEnd moment,
                                    std::unique_lock<std::mutex>& lock) {
    const auto held = heldJobEnds_.constFind(cancellable.usedBy);
    if (cancellable.round != round_ || held == heldJobEnds_.constEnd() || *held != moment)
        return;
    calls_.append((moment == JobEnd::Answer ? QStringLiteral("answer ") : QStringLiteral("release ")) +
                  cancellable.usedBy);
    changed_.notify_all();
    // The wait releases the mutex, so other calls keep running; it ends when `letGoOfJobEnds` or
    // `fresh` clears the entry, or after one second.
    changed_.wait_for(lock, kLongestJobEndHold, [&] { return !heldJobEnds_.contains(cancellable.usedBy); });
}

void FakeSecretService::setItem(const QString& name, const QString& secret) {
    std::lock_guard lock(mutex_);
    items_.insert(name, secret);
}

std::optional<QString> FakeSecretService::item(const QString& name) {
    std::lock_guard lock(mutex_);
    const auto it = items_.constFind(name);
    return it == items_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

QStringList FakeSecretService::callsMade() {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool FakeSecretService::waitForCall(const QString& call) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kLongestWait, [&] { return calls_.contains(call); });
}

// Returns nullopt when the call is not held, and the handler then acts normally. A held call waits
// with no time limit until its cancellable is cancelled.
std::optional<FakeSecretService::WhenCut> FakeSecretService::begin(const QString& call,
                                                                   GCancellable* cancellable) {
    std::unique_lock lock(mutex_);
    calls_.append(call);
    // Only the first call made with a cancellable names it, so later calls on the same cancellable
    // are held under that first name.
    if (cancellableOf(cancellable)->usedBy.isEmpty())
        cancellableOf(cancellable)->usedBy = call;
    changed_.notify_all();
    const auto hold = holds_.constFind(call);
    if (hold == holds_.constEnd())
        return std::nullopt;
    changed_.wait(lock, [&] { return cancellableOf(cancellable)->cancelled; });
    return *hold;
}

const ui::SecretServiceCalls& FakeSecretService::calls() {
    static const ui::SecretServiceCalls table = [] {
        ui::SecretServiceCalls c;
        c.serviceGet = [](SecretServiceFlags, GCancellable*, GError**) {
            return reinterpret_cast<SecretService*>(&serviceObject);
        };
        c.store = [](const SecretSchema*, GHashTable* attributes, const gchar*, const gchar*,
                     const gchar* secret, GCancellable* cancellable, GError** error) -> gboolean {
            FakeSecretService& fake = instance();
            const QString name = nameIn(attributes);
            const auto cut = fake.begin(QStringLiteral("store ") + name, cancellable);
            // Optional comparison: nullopt, FailsButCarriesOut and Answers all write, and only
            // Fails skips the write.
            if (cut != WhenCut::Fails)
                fake.setItem(name, QString::fromUtf8(secret));
            // Nullopt and Answers report success; Fails and FailsButCarriesOut both report a
            // cancelled error.
            if (cut && cut != WhenCut::Answers) {
                *error = cancelledError();
                return FALSE;
            }
            return TRUE;
        };
        c.clear = [](const SecretSchema*, GHashTable* attributes, GCancellable* cancellable,
                     GError** error) -> gboolean {
            FakeSecretService& fake = instance();
            const QString name = nameIn(attributes);
            const auto cut = fake.begin(QStringLiteral("clear ") + name, cancellable);
            if (cut != WhenCut::Fails) {
                std::lock_guard lock(fake.mutex_);
                fake.items_.remove(name);
            }
            if (cut && cut != WhenCut::Answers) {
                *error = cancelledError();
                return FALSE;
            }
            return TRUE;
        };
        c.lookup = [](const SecretSchema*, GHashTable* attributes, GCancellable* cancellable,
                      GError** error) -> gchar* {
            FakeSecretService& fake = instance();
            const QString name = nameIn(attributes);
            const auto cut = fake.begin(QStringLiteral("lookup ") + name, cancellable);
            // A cut lookup reads nothing; with Answers it reads the item as if never cut.
            if (cut && cut != WhenCut::Answers) {
                *error = cancelledError();
                return nullptr;
            }
            const std::optional<QString> secret = fake.item(name);
            // A missing item gives nullptr with no error set.
            return secret ? qstrdup(secret->toUtf8().constData()) : nullptr;
        };
        // Pairs with the `qstrdup` copy that `lookup` returns.
        c.passwordFree = [](gchar* secret) { delete[] secret; };
        // The hash and equality functions are ignored, so `strHash` and `strEqual` are never
        // called.
        c.hashTableNew = [](GHashFunc, GEqualFunc) { return reinterpret_cast<GHashTable*>(new Attributes); };
        // Only the "name" key is kept; every other attribute is dropped, yet insertion still
        // reports TRUE.
        c.hashTableInsert = [](GHashTable* table, gpointer key, gpointer value) -> gboolean {
            if (std::strcmp(static_cast<const char*>(key), "name") == 0)
                reinterpret_cast<Attributes*>(table)->name =
                    QString::fromUtf8(static_cast<const char*>(value));
            return TRUE;
        };
        c.hashTableUnref = [](GHashTable* table) { delete reinterpret_cast<Attributes*>(table); };
        c.strHash = [](gconstpointer) -> guint { return 0; };
        c.strEqual = [](gconstpointer, gconstpointer) -> gboolean { return FALSE; };
        c.errorFree = [](GError* error) { delete error; };
        // Starts with one reference and is stamped with the current round so `holdIfAsked` can
        // tell tests apart.
        c.cancellableNew = []() {
            FakeSecretService& fake = instance();
            std::lock_guard lock(fake.mutex_);
            auto* cancellable = new Cancellable;
            cancellable->round = fake.round_;
            fake.cancellables_.insert(cancellable);
            return reinterpret_cast<GCancellable*>(cancellable);
        };
        // Objects not made by `cancellableNew`, such as the service handle, pass through
        // uncounted.
        c.objectRef = [](gpointer object) {
            FakeSecretService& fake = instance();
            std::lock_guard lock(fake.mutex_);
            if (fake.cancellables_.contains(static_cast<Cancellable*>(object)))
                ++static_cast<Cancellable*>(object)->references;
            return object;
        };
        // When the count reaches zero, the job may be held at Release before the cancellable is
        // removed and deleted; unknown pointers are ignored.
        c.objectUnref = [](gpointer object) {
            FakeSecretService& fake = instance();
            std::unique_lock lock(fake.mutex_);
            auto* cancellable = static_cast<Cancellable*>(object);
            if (!fake.cancellables_.contains(cancellable) || --cancellable->references > 0)
                return;
            fake.holdIfAsked(*cancellable, JobEnd::Release, lock);
            fake.cancellables_.remove(cancellable);
            delete cancellable;
        };
        // Receives the job's last cancellable and may hold the job at Answer while it answers.
        c.jobAnswering = [](GCancellable* last) {
            FakeSecretService& fake = instance();
            std::unique_lock lock(fake.mutex_);
            fake.holdIfAsked(*cancellableOf(last), JobEnd::Answer, lock);
        };
        c.cancellableCancel = [](GCancellable* cancellable) {
            FakeSecretService& fake = instance();
            {
                std::lock_guard lock(fake.mutex_);
                cancellableOf(cancellable)->cancelled = true;
                fake.changed_.notify_all();
            }
            // Runs after the lock is released, so the callback may call fake methods that lock
            // `mutex_` without deadlocking.
            if (fake.whileCancelling)
                fake.whileCancelling();
        };
        return c;
    }();
    return table;
}

} // namespace test
