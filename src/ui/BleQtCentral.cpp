/*
 * Binds the abstract central and peripheral to QtBluetooth. QtCentralManager follows the local
 * adapter's host mode for its state and runs one discovery agent for scanning, filtered by the
 * wanted services. It keeps one QtPeripheral per device key, reused across sightings. A
 * QtPeripheral owns a QLowEnergyController while connecting or connected, plus one
 * QLowEnergyService per service UUID created on first need; their signals become nodes of the
 * shared service tree and queued delegate calls. Connection outcomes go back to the manager
 * through the three callbacks passed to connectTo.
 */
#include "ui/BleQtCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLoggingCategory>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcBle, "brisvane.ble")

namespace ui::ble {

namespace {

// Prefers the platform's device UUID and falls back to the Bluetooth address when that UUID is
// null. The key serves both as the peripheral's identifier and as its entry in peripherals_.
QString deviceKey(const QBluetoothDeviceInfo& info) {
    return info.deviceUuid().isNull() ? info.address().toString() : info.deviceUuid().toString();
}

} // namespace

QtPeripheral::QtPeripheral(const QBluetoothDeviceInfo& info, QObject* parent)
    : Peripheral(deviceKey(info), info.name(), parent), info_(info) {}

QtPeripheral::~QtPeripheral() {
    // disconnectFrom first cuts the controller's signal connections, so no handler runs into this
    // object while it is being destroyed.
    disconnectFrom();
}

void QtPeripheral::updateInfo(const QBluetoothDeviceInfo& info) {
    info_ = info;
    // Keeps the newest sighting, whose rssi readRSSI reports later.
    setName(info.name());
}

void QtPeripheral::connectTo(std::function<void()> connected, std::function<void(const QString&)> failed,
                             std::function<void(const QString&)> disconnected) {
    // Each attempt gets a fresh controller. Any previous one is torn down and the old tree
    // cleared, so services from an earlier connection never mix in.
    disconnectFrom();
    clearServices();
    controller_ = QLowEnergyController::createCentral(info_, this);
    setState(State::connecting);
    connect(controller_, &QLowEnergyController::connected, this, [this, connected] {
        setState(State::connected);
        connected();
    });
    connect(controller_, &QLowEnergyController::errorOccurred, this,
            [this, failed](QLowEnergyController::Error) {
                // Only an error during connecting reports a failed connection. In any other state
                // the error is dropped here.
                const QString text = controller_ ? controller_->errorString() : QString();
                if (state() == State::connecting) {
                    setState(State::disconnected);
                    failed(text);
                }
            });
    connect(controller_, &QLowEnergyController::disconnected, this, [this, disconnected] {
        // A controller whose failure was already reported, or that never got past connecting,
        // sends no second report. The empty text becomes "no error" in the manager's callback.
        if (state() == State::disconnected)
            return;
        setState(State::disconnected);
        disconnected(QString());
    });
    connect(controller_, &QLowEnergyController::serviceDiscovered, this, [this](const QBluetoothUuid& uuid) {
        // Filters by the UUIDs of the last discoverServices call; an empty list keeps every
        // service.
        if (wantedServices_.isEmpty() || wantedServices_.contains(uuid))
            addService(uuid);
    });
    connect(controller_, &QLowEnergyController::discoveryFinished, this, [this] {
        // Reports success even when no wanted service was found. The delegate learns what was
        // found from services().
        tellDelegate([this](PeripheralDelegate* d) { d->didDiscoverServices(this, std::nullopt); });
    });
    controller_->connectToDevice();
}

void QtPeripheral::disconnectFrom() {
    if (!controller_)
        return;
    // Signals are cut before disconnectFromDevice, so this teardown raises none of the three
    // connectTo callbacks. cancelPeripheralConnection posts its own report.
    setState(State::disconnected);
    controller_->disconnect(this);
    controller_->disconnectFromDevice();
    controller_->deleteLater();
    controller_ = nullptr;
    // Forgetting the service objects makes serviceObject create new ones on the next connection.
    serviceObjects_.clear();
    // The Characteristic nodes remain until the next connectTo clears them, but none of them is
    // notifying any more.
    for (Service* service : services())
        for (Characteristic* c : service->characteristics())
            setNotifying(c, false);
}

void QtPeripheral::discoverServices(const QList<QBluetoothUuid>& uuids) {
    // A request while not connected gets an error answer on a later turn rather than no answer.
    if (!controller_ || state() != State::connected) {
        tellDelegate(
            [this](PeripheralDelegate* d) { d->didDiscoverServices(this, QStringLiteral("not connected")); });
        return;
    }
    wantedServices_ = uuids;
    controller_->discoverServices();
}

// Creates, caches and wires one QLowEnergyService per UUID on first use. Returns null when there
// is no controller or the controller cannot make that service. The handlers capture only the
// service UUID and look nodes up again on each signal, so a tree cleared in between yields nothing
// to report.
QLowEnergyService* QtPeripheral::serviceObject(const QBluetoothUuid& uuid) {
    if (auto* existing = serviceObjects_.value(uuid))
        return existing;
    if (!controller_)
        return nullptr;
    QLowEnergyService* object = controller_->createServiceObject(uuid, this);
    if (!object)
        return nullptr;
    serviceObjects_.insert(uuid, object);
    connect(object, &QLowEnergyService::characteristicChanged, this,
            [this, uuid](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                Characteristic* characteristic = findCharacteristic(uuid, c.uuid());
                // Values for characteristics not marked notifying are dropped, for example ones
                // arriving before the descriptor write was confirmed.
                if (!characteristic || !characteristic->isNotifying())
                    return;
                setValue(characteristic, value);
                tellDelegate([this, characteristic](PeripheralDelegate* d) {
                    d->didUpdateValue(this, characteristic, std::nullopt);
                });
            });
    connect(object, &QLowEnergyService::characteristicWritten, this,
            [this, uuid](const QLowEnergyCharacteristic& c, const QByteArray&) {
                if (Characteristic* characteristic = findCharacteristic(uuid, c.uuid()))
                    tellDelegate([this, characteristic](PeripheralDelegate* d) {
                        d->didWriteValue(this, characteristic, std::nullopt);
                    });
            });
    connect(object, &QLowEnergyService::descriptorWritten, this,
            [this, uuid](const QLowEnergyDescriptor& descriptor, const QByteArray& value) {
                // Only writes to the Client Characteristic Configuration descriptor matter.
                // Writing 0000 means notifications off; any other value, such as the 0100 that
                // setNotifyValue sends, means on.
                if (descriptor.type() != QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                    return;
                QLowEnergyService* object = serviceObjects_.value(uuid);
                if (!object)
                    return;
                for (const QLowEnergyCharacteristic& c : object->characteristics()) {
                    // A descriptor does not name its characteristic, so the loop finds each
                    // characteristic whose descriptor of this UUID equals the one written.
                    if (c.descriptor(descriptor.uuid()) != descriptor)
                        continue;
                    if (Characteristic* characteristic = findCharacteristic(uuid, c.uuid())) {
                        setNotifying(characteristic, value != QByteArray::fromHex("0000"));
                        tellDelegate([this, characteristic](PeripheralDelegate* d) {
                            d->didUpdateNotificationState(this, characteristic, std::nullopt);
                        });
                    }
                }
            });
    connect(object, &QLowEnergyService::errorOccurred, this,
            [this, uuid](QLowEnergyService::ServiceError error) {
                qCWarning(lcBle) << "service error" << error;
                if (error != QLowEnergyService::CharacteristicWriteError)
                    return;
                // The failing characteristic is not named by QtBluetooth: report it for the command ones.
                if (Service* service = this->service(uuid))
                    for (Characteristic* characteristic : service->characteristics())
                        tellDelegate([this, characteristic](PeripheralDelegate* d) {
                            d->didWriteValue(this, characteristic, QStringLiteral("write failed"));
                        });
            });
    connect(object, &QLowEnergyService::stateChanged, this,
            [this, uuid](QLowEnergyService::ServiceState state) {
                // take removes the pending mark, so the details become characteristics once per
                // discoverCharacteristics request. A discovered state that no request asked for is
                // ignored.
                if (state != QLowEnergyService::RemoteServiceDiscovered || !detailsPending_.take(uuid))
                    return;
                Service* service = this->service(uuid);
                QLowEnergyService* object = serviceObjects_.value(uuid);
                if (!service || !object)
                    return;
                // addCharacteristic returns nodes that already exist, so a repeated discovery adds
                // only new UUIDs.
                for (const QLowEnergyCharacteristic& c : object->characteristics())
                    addCharacteristic(service, c.uuid());
                tellDelegate([this, service](PeripheralDelegate* d) {
                    d->didDiscoverCharacteristics(this, service, std::nullopt);
                });
            });
    return object;
}

Characteristic* QtPeripheral::findCharacteristic(const QBluetoothUuid& service,
                                                 const QBluetoothUuid& uuid) const {
    Service* s = this->service(service);
    return s ? s->characteristic(uuid) : nullptr;
}

void QtPeripheral::discoverCharacteristics(Service* service) {
    // A null service, a missing controller or a service the controller cannot provide all produce
    // an error answer.
    QLowEnergyService* object = service ? serviceObject(service->uuid()) : nullptr;
    if (!object) {
        tellDelegate([this, service](PeripheralDelegate* d) {
            d->didDiscoverCharacteristics(this, service, QStringLiteral("service unavailable"));
        });
        return;
    }
    // Marks the request so the stateChanged handler reports it once discoverDetails reaches
    // RemoteServiceDiscovered.
    detailsPending_.insert(service->uuid(), true);
    object->discoverDetails();
}

void QtPeripheral::setNotifyValue(bool enabled, Characteristic* characteristic) {
    QLowEnergyService* object = serviceObject(characteristic->service()->uuid());
    const QLowEnergyCharacteristic c =
        object ? object->characteristic(characteristic->uuid()) : QLowEnergyCharacteristic();
    const QLowEnergyDescriptor config =
        c.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    // An unavailable service or characteristic yields default objects whose descriptor is invalid,
    // so those cases get this error answer too.
    if (!config.isValid()) {
        tellDelegate([this, characteristic](PeripheralDelegate* d) {
            d->didUpdateNotificationState(this, characteristic,
                                          QStringLiteral("notifications not supported"));
        });
        return;
    }
    // The answer comes from the descriptorWritten handler, which also sets the notifying flag.
    object->writeDescriptor(config, enabled ? QByteArray::fromHex("0100") : QByteArray::fromHex("0000"));
}

void QtPeripheral::writeValue(const QByteArray& value, Characteristic* characteristic, WriteType type) {
    QLowEnergyService* object = serviceObject(characteristic->service()->uuid());
    const QLowEnergyCharacteristic c =
        object ? object->characteristic(characteristic->uuid()) : QLowEnergyCharacteristic();
    if (!c.isValid()) {
        // Only a write with response expects an answer, so a write without response to an
        // unavailable characteristic goes unreported.
        if (type == WriteType::withResponse)
            tellDelegate([this, characteristic](PeripheralDelegate* d) {
                d->didWriteValue(this, characteristic, QStringLiteral("characteristic unavailable"));
            });
        return;
    }
    object->writeCharacteristic(c, value,
                                type == WriteType::withResponse ? QLowEnergyService::WriteWithResponse
                                                                : QLowEnergyService::WriteWithoutResponse);
}

void QtPeripheral::readRSSI() {
    // The device is not queried. This reports the strength from the latest sighting kept by
    // updateInfo, on a later turn.
    const int rssi = info_.rssi();
    tellDelegate([this, rssi](PeripheralDelegate* d) { d->didReadRSSI(this, rssi, std::nullopt); });
}

QtCentralManager::QtCentralManager(QObject* parent) : CentralManager(parent) {
    // Host-mode changes re-run readAdapterState. The first call here posts the manager's first
    // state.
    adapter_ = new QBluetoothLocalDevice(this);
    connect(adapter_, &QBluetoothLocalDevice::hostModeStateChanged, this,
            &QtCentralManager::readAdapterState);
    readAdapterState();
}

QtCentralManager::~QtCentralManager() {
    stopScan();
}

void QtCentralManager::readAdapterState() {
    // Authorization is always allowedAlways. An invalid adapter maps to unsupported, a powered-off
    // one to poweredOff, and any other host mode to poweredOn.
    if (!adapter_->isValid())
        updateState(ManagerState::unsupported, Authorization::allowedAlways);
    else if (adapter_->hostMode() == QBluetoothLocalDevice::HostPoweredOff)
        updateState(ManagerState::poweredOff, Authorization::allowedAlways);
    else
        updateState(ManagerState::poweredOn, Authorization::allowedAlways);
}

// Only the first manufacturer id is used, written little-endian in front of its data. For example,
// id 0x1234 with data AB CD gives the bytes 34 12 AB CD.
QByteArray QtCentralManager::manufacturerBytes(const QBluetoothDeviceInfo& info) {
    const QList<quint16> ids = info.manufacturerIds();
    if (ids.isEmpty())
        return {};
    const quint16 id = ids.first();
    QByteArray bytes(2, Qt::Uninitialized);
    qToLittleEndian(id, bytes.data());
    return bytes + info.manufacturerData(id);
}

bool QtCentralManager::offersWantedService(const QBluetoothDeviceInfo& info) const {
    if (filter_.isEmpty())
        return true;
    for (const QBluetoothUuid& uuid : info.serviceUuids())
        if (filter_.contains(uuid))
            return true;
    return false;
}

void QtCentralManager::scanForPeripherals(const QList<QBluetoothUuid>& services) {
    // Ignored unless powered on, in which case isScanning stays false.
    if (state() != ManagerState::poweredOn)
        return;
    filter_ = services;
    // The agent is made once and reused; later calls only replace the filter and start the agent
    // if it is idle.
    if (!agent_) {
        agent_ = new QBluetoothDeviceDiscoveryAgent(this);
        agent_->setLowEnergyDiscoveryTimeout(0); // until stopped
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                &QtCentralManager::deviceSeen);
        // An update with a new RSSI or new advertisement data counts as a fresh sighting, which
        // gives the repeated reports a scan promises.
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [this](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) { deviceSeen(info); });
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    qCWarning(lcBle) << "discovery error" << error;
                    // Only a powered-off error changes the state; other errors are just logged.
                    if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError)
                        updateState(ManagerState::poweredOff, Authorization::allowedAlways);
                });
    }
    setScanning(true);
    if (!agent_->isActive())
        agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtCentralManager::stopScan() {
    // The flag is cleared first, so sightings the agent still delivers are dropped in deviceSeen.
    setScanning(false);
    if (agent_ && agent_->isActive())
        agent_->stop();
}

void QtCentralManager::deviceSeen(const QBluetoothDeviceInfo& info) {
    // Drops sightings after stopScan, devices without a low-energy configuration, and devices
    // offering none of the wanted services.
    if (!isScanning() || !(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration) ||
        !offersWantedService(info))
        return;
    // This is a reference into the map. A first sighting creates the peripheral in place and later
    // ones refresh it, so the delegate gets the same pointer every time.
    QtPeripheral*& peripheral = peripherals_[deviceKey(info)];
    if (!peripheral)
        peripheral = new QtPeripheral(info, this);
    else
        peripheral->updateInfo(info);
    const Advertisement advertisement{manufacturerBytes(info), info.name(), info.serviceUuids()};
    const int rssi = info.rssi();
    // The advertisement and rssi of this sighting are captured by value for the posted call.
    tellDelegate([this, peripheral, advertisement, rssi](CentralManagerDelegate* d) {
        d->didDiscoverPeripheral(this, peripheral, advertisement, rssi);
    });
}

void QtCentralManager::connectPeripheral(Peripheral* peripheral) {
    auto* qt = qobject_cast<QtPeripheral*>(peripheral);
    // Only a disconnected QtPeripheral on a powered-on adapter is connected; any other call is
    // ignored without a report.
    if (!qt || state() != ManagerState::poweredOn || qt->state() != Peripheral::State::disconnected)
        return;
    // Each callback and its posted call check target, so a peripheral destroyed in the meantime is
    // not reported.
    QPointer<QtPeripheral> target(qt);
    qt->connectTo(
        [this, target] {
            tellDelegate([this, target](CentralManagerDelegate* d) {
                if (target)
                    d->didConnectPeripheral(this, target);
            });
        },
        [this, target](const QString& error) {
            tellDelegate([this, target, error](CentralManagerDelegate* d) {
                if (target)
                    d->didFailToConnectPeripheral(this, target, error);
            });
        },
        [this, target](const QString& error) {
            tellDelegate([this, target, error](CentralManagerDelegate* d) {
                if (target)
                    d->didDisconnectPeripheral(this, target, error.isEmpty() ? Error() : Error(error));
            });
        });
}

void QtCentralManager::cancelPeripheralConnection(Peripheral* peripheral) {
    auto* qt = qobject_cast<QtPeripheral*>(peripheral);
    // A peripheral that is already disconnected has nothing to cancel, and nothing is reported.
    if (!qt || qt->state() == Peripheral::State::disconnected)
        return;
    // disconnectFrom cuts the controller's signals, so the report posted below is the only
    // disconnect the delegate receives for this cancel.
    qt->disconnectFrom();
    QPointer<QtPeripheral> target(qt);
    tellDelegate([this, target](CentralManagerDelegate* d) {
        if (target)
            d->didDisconnectPeripheral(this, target, std::nullopt);
    });
}

} // namespace ui::ble
