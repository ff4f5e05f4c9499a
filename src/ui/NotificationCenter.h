#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace ui {

// In-app notifications, delivered synchronously in the order observers were added. An observer
// goes away with its QObject; one that names a sender hears only that sender (a destroyed sender
// matches nothing).
class NotificationCenter {
public:
    struct Notification {
        QString name;
        QPointer<QObject> sender;
        QString text;
        QMap<QString, QString> info;
    };
    using Handler = std::function<void(const Notification&)>;
    using ObserverId = quint64;

    static ObserverId observe(QObject* observer, const QString& name, Handler handler,
                              QObject* sender = nullptr);
    static void remove(ObserverId id);
    // Every observation of `observer`, or only those of one name.
    static void remove(QObject* observer);
    static void remove(QObject* observer, const QString& name);

    static void post(const QString& name, QObject* sender = nullptr, const QString& text = QString());
    static void post(const QString& name, QObject* sender, const QMap<QString, QString>& info);

    // Test hook: keeps every posted notification from now on, until stopped.
    static void startRecording();
    static void stopRecording();
    static QList<Notification> recorded();

private:
    static void deliver(const Notification& notification);
};

} // namespace ui
