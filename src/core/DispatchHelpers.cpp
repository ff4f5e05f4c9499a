/*
 * Thin wrappers over the run loop's post and timer calls, plus a process-wide run-once guard keyed
 * by text tokens.
 */
#include "core/DispatchHelpers.h"

#include "ui/RunLoop.h"

#include <QStringList>

#include <mutex>

void asyncExecute(std::function<void()> task, QObject* context) {
    ui::RunLoop::post(std::move(task), context);
}

void asyncAfterDelay(double seconds, std::function<void()> task, QObject* context) {
    ui::RunLoop::after(seconds, std::move(task), context);
}

void once(const QString& token, const std::function<void()>& task) {
    // Recursive, so a task may itself use `once` with another token.
    static std::recursive_mutex lock;
    static QStringList onceTracker;
    std::lock_guard guard(lock);
    if (onceTracker.contains(token))
        return;
    // The token is recorded before the task runs, so a nested call with the same token returns at
    // once.
    onceTracker.append(token);
    task();
}
