#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Runs `task` on a later turn of the main event loop, unless `context` has gone by then.
void asyncExecute(std::function<void()> task, QObject* context);

// Runs `task` `seconds` from now (on the run loop's clock), unless `context` has gone by then.
void asyncAfterDelay(double seconds, std::function<void()> task, QObject* context);

// Runs `task` at most once per token for the life of the app (thread-safe).
void once(const QString& token, const std::function<void()>& task);
