#pragma once

#include "ui/BleCentralManager.h"

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothLocalDevice;
class QLowEnergyController;
class QLowEnergyService;

namespace ui::ble {

// A remote device reached through QtBluetooth.
class QtPeripheral : public Peripheral {
    Q_OBJECT
public:
    QtPeripheral(const QBluetoothDeviceInfo& info, QObject* parent);
    ~QtPeripheral() override;

    void discoverServices(const QList<QBluetoothUuid>& uuids) override;
    void discoverCharacteristics(Service* service) override;
    void setNotifyValue(bool enabled, Characteristic* characteristic) override;
    void writeValue(const QByteArray& value, Characteristic* characteristic, WriteType type) override;
    // The strength of the latest advertisement (the adapter gives no reading while connected).
    void readRSSI() override;

private:
    friend class QtCentralManager;

    void updateInfo(const QBluetoothDeviceInfo& info);
    void connectTo(std::function<void()> connected, std::function<void(const QString&)> failed,
                   std::function<void(const QString&)> disconnected);
    void disconnectFrom();
    QLowEnergyService* serviceObject(const QBluetoothUuid& uuid);
    Characteristic* findCharacteristic(const QBluetoothUuid& service, const QBluetoothUuid& uuid) const;

    QBluetoothDeviceInfo info_;
    QLowEnergyController* controller_ = nullptr;
    QList<QBluetoothUuid> wantedServices_;
    QHash<QBluetoothUuid, QLowEnergyService*> serviceObjects_;
    QHash<QBluetoothUuid, bool> detailsPending_;
};

// The real adapter: state from QBluetoothLocalDevice, scanning with an LE discovery agent without
// a time limit, connections through QLowEnergyController.
class QtCentralManager : public CentralManager {
    Q_OBJECT
public:
    explicit QtCentralManager(QObject* parent = nullptr);
    ~QtCentralManager() override;

    void scanForPeripherals(const QList<QBluetoothUuid>& services) override;
    void stopScan() override;
    void connectPeripheral(Peripheral* peripheral) override;
    void cancelPeripheralConnection(Peripheral* peripheral) override;

    // The manufacturer data of an advertisement: company identifier (little-endian) first.
    static QByteArray manufacturerBytes(const QBluetoothDeviceInfo& info);

private:
    void readAdapterState();
    void deviceSeen(const QBluetoothDeviceInfo& info);
    bool offersWantedService(const QBluetoothDeviceInfo& info) const;

    QBluetoothLocalDevice* adapter_ = nullptr;
    QBluetoothDeviceDiscoveryAgent* agent_ = nullptr;
    QList<QBluetoothUuid> filter_;
    QHash<QString, QtPeripheral*> peripherals_;
};

} // namespace ui::ble
