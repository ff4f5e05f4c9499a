/*
 * Implements the simulated padlock and the shared radio. A padlock knows its central only through
 * link_, set by SimulatedPeripheral, and sends notifications by calling that peripheral's receive.
 * The radio holds weak pointers to padlocks, an adapter state whose loss disconnects them all, and
 * a one-shot set-up function that the first simulated central runs.
 */
#include "ui/BleSimulatedPadlock.h"

#include "ui/BleSimulatedCentral.h"

namespace ui::ble {

namespace {
// A function-local static, so the static setSetup can store a set-up before the radio is first
// made.
std::function<void(SimulatedRadio&)>& pendingSetup() {
    static std::function<void(SimulatedRadio&)> setup;
    return setup;
}
} // namespace

SimulatedPadlock::SimulatedPadlock(const QString& identifier, QObject* parent)
    : QObject(parent), identifier_(identifier) {}

SimulatedPadlock::~SimulatedPadlock() {
    SimulatedRadio::shared().remove(this);
}

void SimulatedPadlock::notify(const QBluetoothUuid& characteristic, const QByteArray& value) {
    if (!link_ || !subscribed_.contains(characteristic))
        return;
    // std::max makes zero or negative repeats still send once; 3 means three receive calls.
    for (int i = 0; i < std::max(1, reportRepeats); ++i)
        link_->receive(characteristic, value, std::nullopt);
}

void SimulatedPadlock::notifyError(const QBluetoothUuid& characteristic, const QString& error) {
    if (link_ && subscribed_.contains(characteristic))
        link_->receive(characteristic, {}, error);
}

void SimulatedPadlock::disconnect() {
    if (!link_)
        return;
    // Kept before linkDown, which clears link_; the central is found as the peripheral's parent.
    SimulatedPeripheral* peripheral = link_;
    peripheral->linkDown();
    if (auto* central = qobject_cast<SimulatedCentralManager*>(peripheral->parent()))
        central->deviceDisconnected(peripheral);
}

bool SimulatedPadlock::isConnected() const {
    return !link_.isNull();
}

bool SimulatedPadlock::isSubscribed(const QBluetoothUuid& characteristic) const {
    return link_ && subscribed_.contains(characteristic);
}

SimulatedRadio& SimulatedRadio::shared() {
    // Never deleted, so shared() stays valid even inside a padlock's destructor late in shutdown.
    static SimulatedRadio* radio = new SimulatedRadio;
    return *radio;
}

void SimulatedRadio::setState(ManagerState state, Authorization authorization) {
    state_ = state;
    authorization_ = authorization;
    // Every connected padlock is disconnected before the signal, so centrals see the
    // disconnections first; destroyed entries are null and skipped.
    if (state != ManagerState::poweredOn)
        for (const auto& device : devices_)
            if (device)
                device->disconnect();
    emit stateChanged();
}

void SimulatedRadio::add(SimulatedPadlock* device) {
    // Adding a padlock that is already listed does nothing.
    if (!devices().contains(device))
        devices_.append(device);
}

void SimulatedRadio::remove(SimulatedPadlock* device) {
    devices_.removeAll(device);
}

QList<SimulatedPadlock*> SimulatedRadio::devices() const {
    QList<SimulatedPadlock*> list;
    // Destroyed padlocks are left out.
    for (const auto& device : devices_)
        if (device)
            list.append(device);
    return list;
}

void SimulatedRadio::reset() {
    devices_.clear();
    state_ = ManagerState::poweredOn;
    authorization_ = Authorization::allowedAlways;
    pendingSetup() = nullptr;
}

void SimulatedRadio::setSetup(std::function<void(SimulatedRadio&)> setup) {
    pendingSetup() = std::move(setup);
}

void SimulatedRadio::runSetupOnce() {
    // The function is cleared before it runs, so it runs at most once even if it makes another
    // central.
    if (auto setup = std::exchange(pendingSetup(), nullptr))
        setup(*this);
}

} // namespace ui::ble
