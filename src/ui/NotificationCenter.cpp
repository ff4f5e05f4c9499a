/*
 * Keeps one process-wide list of observations in a function-local static, adds to it in observe
 * and removes from it by id, by observer, or by observer and name. post wraps its arguments in a
 * Notification and hands it to deliver, which records it when recording is on and then calls the
 * matching handlers synchronously, in list order. Observers are held through QPointer, so a
 * destroyed observer stops matching at once, even before its entry is erased.
 */
#include "ui/NotificationCenter.h"

#include <vector>

namespace ui {
namespace {

struct Observation {
    NotificationCenter::ObserverId id;
    QPointer<QObject> observer;
    QString name;
    QPointer<QObject> sender;
    // True when observe got no sender; otherwise only the sender held in sender matches, and once
    // that sender is destroyed its QPointer is null and the observation hears nothing.
    bool anySender;
    NotificationCenter::Handler handler;
};

struct NotificationState {
    std::vector<Observation> observations;
    // Ids start at 1, so the 0 that observe returns for a null observer or an empty handler never
    // names a real observation.
    NotificationCenter::ObserverId nextId = 1;
    bool recording = false;
    QList<NotificationCenter::Notification> recorded;
};

NotificationState& notificationState() {
    static NotificationState s;
    return s;
}

// Run before each new observation, so entries of destroyed observers do not pile up.
void dropGone() {
    std::erase_if(notificationState().observations, [](const Observation& o) { return !o.observer; });
}

} // namespace

NotificationCenter::ObserverId NotificationCenter::observe(QObject* observer, const QString& name,
                                                           Handler handler, QObject* sender) {
    if (!observer || !handler)
        return 0;
    dropGone();
    const ObserverId id = notificationState().nextId++;
    notificationState().observations.push_back(
        Observation{id, observer, name, sender, sender == nullptr, std::move(handler)});
    // Erases the entry when the observer is destroyed; an id that is already gone makes remove do
    // nothing.
    QObject::connect(observer, &QObject::destroyed, [id] { remove(id); });
    return id;
}

void NotificationCenter::remove(ObserverId id) {
    std::erase_if(notificationState().observations, [id](const Observation& o) { return o.id == id; });
}

void NotificationCenter::remove(QObject* observer) {
    std::erase_if(notificationState().observations,
                  [observer](const Observation& o) { return o.observer == observer; });
}

void NotificationCenter::remove(QObject* observer, const QString& name) {
    std::erase_if(notificationState().observations,
                  [&](const Observation& o) { return o.observer == observer && o.name == name; });
}

void NotificationCenter::post(const QString& name, QObject* sender, const QString& text) {
    deliver(Notification{name, sender, text, {}});
}

void NotificationCenter::post(const QString& name, QObject* sender, const QMap<QString, QString>& info) {
    deliver(Notification{name, sender, QString(), info});
}

void NotificationCenter::deliver(const Notification& notification) {
    if (notificationState().recording)
        notificationState().recorded.append(notification);
    // Handlers may add or remove observations: walk a list of ids and look each one up again.
    std::vector<ObserverId> ids;
    for (const auto& o : notificationState().observations)
        if (o.name == notification.name)
            ids.push_back(o.id);
    for (ObserverId id : ids) {
        auto& list = notificationState().observations;
        auto it = std::find_if(list.begin(), list.end(), [id](const Observation& o) { return o.id == id; });
        if (it == list.end() || !it->observer)
            continue;
        // A sender-bound observation is skipped when its sender has been destroyed or when the
        // posted sender is a different object.
        if (!it->anySender && (!it->sender || it->sender.data() != notification.sender.data()))
            continue;
        // The handler is copied first because a handler that removes its own observation would
        // otherwise destroy the function while it runs.
        const Handler handler = it->handler;
        handler(notification);
    }
}

void NotificationCenter::startRecording() {
    notificationState().recording = true;
    // Each start discards what an earlier recording kept.
    notificationState().recorded.clear();
}

void NotificationCenter::stopRecording() {
    notificationState().recording = false;
    notificationState().recorded.clear();
}

QList<NotificationCenter::Notification> NotificationCenter::recorded() {
    return notificationState().recorded;
}

} // namespace ui
