#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// One running app per user: a second start hands its sign-in address (empty when it has none) to
// the running one over a local socket (owner-only access) and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);

    // True when another instance is running and has received `address` (which may be empty).
    bool forwardToRunning(const QString& address, int timeoutMs = 1000);

    // Becomes the running instance while `context` (what `receive` acts on) lives: each second
    // start's address goes to `receive`. When `context` goes the listening ends, and a later start
    // runs on its own.
    bool listen(QObject* context, std::function<void(const QString&)> receive);

private:
    QString name_;
    QLocalServer server_;
};
