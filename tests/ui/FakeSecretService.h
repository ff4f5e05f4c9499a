#pragma once

#include "ui/SecretServiceCalls.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace test {

// Stand-ins for the libsecret calls of the secure store, over items kept in memory. Each call is
// named by what it does and to which item: "store token", "lookup token", "clear token". A held call
// blocks until its cancellable is cancelled (a time limit of the store) and then does what its hold
// says. Calls run on the store's worker thread; cancels come from the main thread.
class FakeSecretService {
public:
    enum class WhenCut {
        Fails,              // does nothing and answers "cancelled"
        FailsButCarriesOut, // writes or removes all the same, and answers "cancelled"
        Answers,            // answers as though it had not been cut
    };

    // Empty, nothing held (call before the store is given these calls).
    static FakeSecretService& fresh();
    static const ui::SecretServiceCalls& calls();

    void hold(const QString& call, WhenCut whenCut);
    void setItem(const QString& name, const QString& secret);
    std::optional<QString> item(const QString& name);
    // Every call so far, in the order they began.
    QStringList callsMade();
    // Waits (real time) until `call` has begun; the store's worker runs apart from the test.
    bool waitForCall(const QString& call);
    // Runs on the cancelling thread inside each cancel, once the held call has been woken.
    std::function<void()> whileCancelling;
    // Where a job whose last call was `call` stops as it ends: as it gives its answer ("answer
    // <call>" marks the moment; the store holds the job's lock then), or as it lets go of the
    // cancellable that `call` used ("release <call>").
    enum class JobEnd { Answer, Release };
    // Holds that job at `moment` until `letGoOfJobEnds` is called, or for a second at most: a time
    // limit passing while the job answers waits for the answer, and the test's thread with it.
    void holdJobEnd(const QString& call, JobEnd moment);
    void letGoOfJobEnds();

private:
    struct Cancellable {
        bool cancelled = false;
        int references = 1;
        QString usedBy; // the first call made with it
        int round = 0;  // the `fresh()` it was made after
    };
    // Logs the call and, when it is held, waits for its cut: then what the hold says.
    std::optional<WhenCut> begin(const QString& call, GCancellable* cancellable);
    // When the job that made `cancellable` is held at `moment`: logs it and waits until it is let
    // go of, or for the longest hold.
    void holdIfAsked(const Cancellable& cancellable, JobEnd moment, std::unique_lock<std::mutex>& lock);
    static FakeSecretService& instance();
    static Cancellable* cancellableOf(GCancellable* cancellable);

    std::mutex mutex_;
    std::condition_variable changed_;
    QHash<QString, QString> items_;
    QHash<QString, WhenCut> holds_;
    QHash<QString, JobEnd> heldJobEnds_;
    QStringList calls_;
    QSet<Cancellable*> cancellables_;
    // Counts the calls of `fresh()`: a job of an earlier test that ends late is never held.
    int round_ = 0;
};

} // namespace test
