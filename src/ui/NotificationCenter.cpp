#include "ui/NotificationCenter.h"

#include <vector>

namespace ui {
namespace {

struct Observation {
    NotificationCenter::ObserverId id;
    QPointer<QObject> observer;
    QString name;
    QPointer<QObject> sender;
    bool anySender;
    NotificationCenter::Handler handler;
};

struct State {
    std::vector<Observation> observations;
    NotificationCenter::ObserverId nextId = 1;
    bool recording = false;
    QList<NotificationCenter::Notification> recorded;
};

State& state() {
    static State s;
    return s;
}

void dropGone() {
    std::erase_if(state().observations, [](const Observation& o) { return !o.observer; });
}

} // namespace

NotificationCenter::ObserverId NotificationCenter::observe(QObject* observer, const QString& name,
                                                           Handler handler, QObject* sender) {
    if (!observer || !handler)
        return 0;
    dropGone();
    const ObserverId id = state().nextId++;
    state().observations.push_back(
        Observation{id, observer, name, sender, sender == nullptr, std::move(handler)});
    QObject::connect(observer, &QObject::destroyed, [id] { remove(id); });
    return id;
}

void NotificationCenter::remove(ObserverId id) {
    std::erase_if(state().observations, [id](const Observation& o) { return o.id == id; });
}

void NotificationCenter::remove(QObject* observer) {
    std::erase_if(state().observations, [observer](const Observation& o) { return o.observer == observer; });
}

void NotificationCenter::remove(QObject* observer, const QString& name) {
    std::erase_if(state().observations,
                  [&](const Observation& o) { return o.observer == observer && o.name == name; });
}

void NotificationCenter::post(const QString& name, QObject* sender, const QString& text) {
    deliver(Notification{name, sender, text, {}});
}

void NotificationCenter::post(const QString& name, QObject* sender, const QMap<QString, QString>& info) {
    deliver(Notification{name, sender, QString(), info});
}

void NotificationCenter::deliver(const Notification& notification) {
    if (state().recording)
        state().recorded.append(notification);
    // Handlers may add or remove observations: walk a list of ids and look each one up again.
    std::vector<ObserverId> ids;
    for (const auto& o : state().observations)
        if (o.name == notification.name)
            ids.push_back(o.id);
    for (ObserverId id : ids) {
        auto& list = state().observations;
        auto it = std::find_if(list.begin(), list.end(), [id](const Observation& o) { return o.id == id; });
        if (it == list.end() || !it->observer)
            continue;
        if (!it->anySender && (!it->sender || it->sender.data() != notification.sender.data()))
            continue;
        const Handler handler = it->handler;
        handler(notification);
    }
}

void NotificationCenter::startRecording() {
    state().recording = true;
    state().recorded.clear();
}

void NotificationCenter::stopRecording() {
    state().recording = false;
    state().recorded.clear();
}

QList<NotificationCenter::Notification> NotificationCenter::recorded() {
    return state().recorded;
}

} // namespace ui
