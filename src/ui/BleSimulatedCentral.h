#pragma once

#include "ui/BleCentralManager.h"
#include "ui/BleSimulatedPadlock.h"
#include "ui/RunLoop.h"

#include <QHash>

namespace ui::ble {

// The central's side of a connection to a simulated device.
class SimulatedPeripheral : public Peripheral {
    Q_OBJECT
public:
    SimulatedPeripheral(SimulatedPadlock* device, QObject* parent);

    SimulatedPadlock* device() const { return device_; }

    void discoverServices(const QList<QBluetoothUuid>& uuids) override;
    void discoverCharacteristics(Service* service) override;
    void setNotifyValue(bool enabled, Characteristic* characteristic) override;
    void writeValue(const QByteArray& value, Characteristic* characteristic, WriteType type) override;
    void readRSSI() override;

private:
    friend class SimulatedCentralManager;
    friend class SimulatedPadlock;

    void linkUp();
    void linkDown();
    void receive(const QBluetoothUuid& uuid, const QByteArray& value, const Error& error);

    QPointer<SimulatedPadlock> device_;
};

// The simulated back end of the central manager, over SimulatedRadio::shared(). While scanning,
// every advertising device in range advertises every `advertisingInterval` seconds.
class SimulatedCentralManager : public CentralManager {
    Q_OBJECT
public:
    static constexpr double advertisingInterval = 0.1;

    explicit SimulatedCentralManager(QObject* parent = nullptr);
    ~SimulatedCentralManager() override;

    void scanForPeripherals(const QList<QBluetoothUuid>& services) override;
    void stopScan() override;
    void connectPeripheral(Peripheral* peripheral) override;
    void cancelPeripheralConnection(Peripheral* peripheral) override;

    // Tells the delegate that the device's side ended the connection.
    void deviceDisconnected(SimulatedPeripheral* peripheral);

private:
    void advertise();
    void radioStateChanged();
    SimulatedPeripheral* peripheralFor(SimulatedPadlock* device);

    QList<QBluetoothUuid> filter_;
    RunLoop::TimerId scanTimer_ = 0;
    QHash<QString, SimulatedPeripheral*> peripherals_;
};

} // namespace ui::ble
