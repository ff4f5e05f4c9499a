/*
 * Implements the central's side of a simulated Bluetooth LE link over SimulatedRadio::shared().
 * SimulatedCentralManager advertises on a repeating run-loop timer while scanning, reporting
 * padlocks to its delegate through one SimulatedPeripheral per identifier. Connecting is posted to
 * the run loop and ends in linkUp, which makes the padlock's link_ point at the peripheral;
 * linkDown undoes it. While connected, the peripheral's discovery, subscribe, write and RSSI calls
 * read the padlock's fields and answer through the delegate, and notifications come back the other
 * way through receive. A call made while not connected, or after the padlock is gone, fails with
 * one shared message.
 */
#include "ui/BleSimulatedCentral.h"

#include "ui/BleSimulatedPadlock.h"

namespace ui::ble {

namespace {
// The error text for any call made while the peripheral is not connected or its padlock has been
// destroyed.
const QString notConnected = QStringLiteral("The peripheral is not connected.");
} // namespace

// device_ is a QPointer, so it turns null when the padlock is destroyed; every operation checks it
// before touching the padlock.
SimulatedPeripheral::SimulatedPeripheral(SimulatedPadlock* device, QObject* parent)
    : Peripheral(device->identifier(), device->name, parent), device_(device) {}

// Makes this peripheral the padlock's link and drops subscriptions left from an earlier
// connection, so notify() reaches nothing until the central subscribes again.
void SimulatedPeripheral::linkUp() {
    if (device_) {
        device_->link_ = this;
        device_->subscribed_.clear();
    }
    setState(State::connected);
}

void SimulatedPeripheral::linkDown() {
    // The padlock's link is cleared only if it still points here, so tearing down a stale
    // peripheral cannot cut another peripheral's live connection.
    if (device_ && device_->link_ == this) {
        device_->link_ = nullptr;
        device_->subscribed_.clear();
    }
    // Every characteristic stops notifying, so receive drops updates after a reconnect until
    // setNotifyValue is called again.
    for (Service* service : services())
        for (Characteristic* c : service->characteristics())
            setNotifying(c, false);
    setState(State::disconnected);
}

void SimulatedPeripheral::discoverServices(const QList<QBluetoothUuid>& uuids) {
    if (state() != State::connected || !device_) {
        tellDelegate([this](PeripheralDelegate* d) { d->didDiscoverServices(this, notConnected); });
        return;
    }
    // An empty list means any service; the padlock has one, so it is added when listed or
    // unfiltered, and other UUIDs still get a success with no service.
    if (uuids.isEmpty() || uuids.contains(device_->serviceUuid))
        addService(device_->serviceUuid);
    tellDelegate([this](PeripheralDelegate* d) { d->didDiscoverServices(this, std::nullopt); });
}

void SimulatedPeripheral::discoverCharacteristics(Service* service) {
    if (state() != State::connected || !device_) {
        tellDelegate([this, service](PeripheralDelegate* d) {
            d->didDiscoverCharacteristics(this, service, notConnected);
        });
        return;
    }
    // All of the padlock's characteristic UUIDs go under the given service, whichever service that
    // is.
    for (const QBluetoothUuid& uuid : device_->characteristicUuids)
        addCharacteristic(service, uuid);
    tellDelegate([this, service](PeripheralDelegate* d) {
        d->didDiscoverCharacteristics(this, service, std::nullopt);
    });
}

void SimulatedPeripheral::setNotifyValue(bool enabled, Characteristic* characteristic) {
    if (state() != State::connected || !device_) {
        tellDelegate([this, characteristic](PeripheralDelegate* d) {
            d->didUpdateNotificationState(this, characteristic, notConnected);
        });
        return;
    }
    const QBluetoothUuid uuid = characteristic->uuid();
    setNotifying(characteristic, enabled);
    // Removing before appending keeps each UUID at most once, so subscribing twice does not
    // duplicate the entry.
    device_->subscribed_.removeAll(uuid);
    if (enabled)
        device_->subscribed_.append(uuid);
    tellDelegate([this, characteristic](PeripheralDelegate* d) {
        d->didUpdateNotificationState(this, characteristic, std::nullopt);
    });
    if (enabled) {
        // onSubscribe runs on a later run-loop turn, after the delegate heard of the subscription,
        // and only if the padlock still exists and is still subscribed; unsubscribing in between
        // skips it.
        QPointer<SimulatedPadlock> device = device_;
        RunLoop::post(
            [device, uuid] {
                if (device && device->onSubscribe && device->isSubscribed(uuid))
                    device->onSubscribe(*device, uuid);
            },
            device);
    }
}

void SimulatedPeripheral::writeValue(const QByteArray& value, Characteristic* characteristic,
                                     WriteType type) {
    if (state() != State::connected || !device_) {
        // A write without response carries no confirmation, so when not connected it simply fails
        // silently.
        if (type == WriteType::withResponse)
            tellDelegate([this, characteristic](PeripheralDelegate* d) {
                d->didWriteValue(this, characteristic, notConnected);
            });
        return;
    }
    // The write is recorded even when a write error is scripted, so writes() lists every write
    // that reached a connected padlock.
    device_->writes_.append(value);
    // Copied now, so the confirmation carries the error set at write time even if the script
    // changes it before delivery.
    const Error error = device_->writeError;
    if (type == WriteType::withResponse)
        tellDelegate([this, characteristic, error](PeripheralDelegate* d) {
            d->didWriteValue(this, characteristic, error);
        });
    // With a scripted error the padlock's onWrite never runs.
    if (error)
        return;
    QPointer<SimulatedPadlock> device = device_;
    const QBluetoothUuid uuid = characteristic->uuid();
    // onWrite runs later, and only while the padlock still exists and is connected.
    RunLoop::post(
        [device, uuid, value] {
            if (device && device->isConnected() && device->onWrite)
                device->onWrite(*device, uuid, value);
        },
        device);
}

void SimulatedPeripheral::readRSSI() {
    if (state() != State::connected || !device_) {
        // A failed read reports an RSSI of 0 alongside the error.
        tellDelegate([this](PeripheralDelegate* d) { d->didReadRSSI(this, 0, notConnected); });
        return;
    }
    const int rssi = device_->rssi;
    tellDelegate([this, rssi](PeripheralDelegate* d) { d->didReadRSSI(this, rssi, std::nullopt); });
}

void SimulatedPeripheral::receive(const QBluetoothUuid& uuid, const QByteArray& value, const Error& error) {
    // The first discovered service holding the UUID wins; updates for characteristics not
    // discovered or not notifying are dropped here.
    Characteristic* characteristic = nullptr;
    for (Service* service : services())
        if ((characteristic = service->characteristic(uuid)))
            break;
    if (!characteristic || !characteristic->isNotifying())
        return;
    // The value is set when the update is delivered, so repeated reports each carry their own.
    QPointer<SimulatedPeripheral> self(this);
    // Each report is its own posted task: with reportRepeats 3 the delegate gets three updates. An
    // error update leaves the stored value unchanged but still reaches the delegate; a peripheral
    // destroyed or disconnected meanwhile gets nothing.
    RunLoop::post(
        [self, characteristic, value, error] {
            if (!self || self->state() != State::connected)
                return;
            if (!error)
                setValue(characteristic, value);
            if (PeripheralDelegate* d = self->delegate())
                d->didUpdateValue(self, characteristic, error);
        },
        this);
}

// The first manager made runs the pending set-up before reading the radio's state; later managers
// find nothing pending.
SimulatedCentralManager::SimulatedCentralManager(QObject* parent) : CentralManager(parent) {
    SimulatedRadio& radio = SimulatedRadio::shared();
    radio.runSetupOnce();
    connect(&radio, &SimulatedRadio::stateChanged, this, &SimulatedCentralManager::radioStateChanged);
    updateState(radio.state(), radio.authorization());
}

SimulatedCentralManager::~SimulatedCentralManager() {
    // Stops the timer and unlinks every peripheral, clearing each padlock's link and
    // subscriptions.
    stopScan();
    for (SimulatedPeripheral* peripheral : std::as_const(peripherals_))
        peripheral->linkDown();
}

void SimulatedCentralManager::radioStateChanged() {
    const SimulatedRadio& radio = SimulatedRadio::shared();
    // Leaving poweredOn stops scanning before the new state is published.
    if (radio.state() != ManagerState::poweredOn)
        stopScan();
    updateState(radio.state(), radio.authorization());
}

void SimulatedCentralManager::scanForPeripherals(const QList<QBluetoothUuid>& services) {
    // A scan requested while not powered on is ignored without any error.
    if (state() != ManagerState::poweredOn)
        return;
    // A new scan replaces the filter; the timer starts only once, so repeated calls never stack
    // timers.
    filter_ = services;
    setScanning(true);
    if (!scanTimer_)
        scanTimer_ = RunLoop::every(
            advertisingInterval, [this] { advertise(); }, this);
}

void SimulatedCentralManager::stopScan() {
    setScanning(false);
    // The id is zeroed so the next scan starts a fresh timer.
    if (scanTimer_)
        RunLoop::cancel(scanTimer_);
    scanTimer_ = 0;
}

SimulatedPeripheral* SimulatedCentralManager::peripheralFor(SimulatedPadlock* device) {
    // The hash reference inserts null for a new identifier; a new peripheral replaces the entry
    // when the stored one belongs to a different or destroyed padlock with the same identifier.
    SimulatedPeripheral*& peripheral = peripherals_[device->identifier()];
    if (!peripheral || peripheral->device() != device)
        peripheral = new SimulatedPeripheral(device, this);
    return peripheral;
}

void SimulatedCentralManager::advertise() {
    for (SimulatedPadlock* device : SimulatedRadio::shared().devices()) {
        // Connected or non-advertising padlocks are skipped; an empty filter lets every padlock
        // through.
        if (!device->advertising || device->isConnected())
            continue;
        if (!filter_.isEmpty() && !filter_.contains(device->serviceUuid))
            continue;
        Advertisement advertisement{device->manufacturerData, device->name, {device->serviceUuid}};
        SimulatedPeripheral* peripheral = peripheralFor(device);
        const int rssi = device->rssi;
        tellDelegate([this, peripheral, advertisement, rssi](CentralManagerDelegate* d) {
            d->didDiscoverPeripheral(this, peripheral, advertisement, rssi);
        });
    }
}

void SimulatedCentralManager::connectPeripheral(Peripheral* peripheral) {
    // Ignores peripherals from another back end, calls while not powered on, and peripherals not
    // fully disconnected, so a second connect while connecting does nothing.
    auto* simulated = qobject_cast<SimulatedPeripheral*>(peripheral);
    if (!simulated || state() != ManagerState::poweredOn ||
        simulated->state() != Peripheral::State::disconnected)
        return;
    simulated->setState(Peripheral::State::connecting);
    QPointer<SimulatedCentralManager> self(this);
    QPointer<SimulatedPeripheral> target(simulated);
    // The state check on the later turn lets a cancel made in between win. Failure covers a
    // destroyed padlock, a refusing one, one linked to another peripheral, or one no longer on the
    // radio.
    RunLoop::post(
        [self, target] {
            if (!self || !target || target->state() != Peripheral::State::connecting)
                return;
            SimulatedPadlock* device = target->device();
            if (!device || device->refuseConnection || device->isConnected() ||
                !SimulatedRadio::shared().devices().contains(device)) {
                target->setState(Peripheral::State::disconnected);
                if (CentralManagerDelegate* d = self->delegate())
                    d->didFailToConnectPeripheral(self, target, QStringLiteral("Connection failed."));
                return;
            }
            target->linkUp();
            if (CentralManagerDelegate* d = self->delegate())
                d->didConnectPeripheral(self, target);
        },
        this);
}

void SimulatedCentralManager::cancelPeripheralConnection(Peripheral* peripheral) {
    auto* simulated = qobject_cast<SimulatedPeripheral*>(peripheral);
    // Cancelling a connecting peripheral sets it disconnected, so the posted connect task returns
    // early; the delegate hears of a disconnection without error.
    if (!simulated || simulated->state() == Peripheral::State::disconnected)
        return;
    simulated->linkDown();
    tellDelegate([this, simulated](CentralManagerDelegate* d) {
        d->didDisconnectPeripheral(this, simulated, std::nullopt);
    });
}

// Called from SimulatedPadlock::disconnect after linkDown, so the peripheral is already
// disconnected when the delegate hears of it.
void SimulatedCentralManager::deviceDisconnected(SimulatedPeripheral* peripheral) {
    tellDelegate([this, peripheral](CentralManagerDelegate* d) {
        d->didDisconnectPeripheral(this, peripheral, QStringLiteral("The connection has timed out."));
    });
}

} // namespace ui::ble
