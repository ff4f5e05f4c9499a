#pragma once

#include "ui/BleCentralManager.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace ui::ble {

class SimulatedPeripheral;

// An in-process Bluetooth LE device with the padlock's shape: it advertises one service with
// manufacturer data and offers characteristics to subscribe to and write. What it answers is the
// caller's (onWrite, onSubscribe); it knows no cipher. Scripts: not advertising (absent), refusing
// connections, a write error, each report sent several times, a disconnection from its side.
class SimulatedPadlock : public QObject {
    Q_OBJECT
public:
    explicit SimulatedPadlock(const QString& identifier, QObject* parent = nullptr);
    ~SimulatedPadlock() override;

    QString identifier() const { return identifier_; }

    // Advertisement.
    QString name;
    QByteArray manufacturerData;
    int rssi = -60;
    bool advertising = true;

    // Services: one service with its characteristics.
    QBluetoothUuid serviceUuid;
    QList<QBluetoothUuid> characteristicUuids;

    // Script.
    bool refuseConnection = false;
    Error writeError;      // carried by every write confirmation; the write then reaches nobody
    int reportRepeats = 1; // every notify() is sent this many times

    // The device's own behaviour, run after a write reached it / after a subscription.
    std::function<void(SimulatedPadlock&, const QBluetoothUuid& characteristic, const QByteArray& value)>
        onWrite;
    std::function<void(SimulatedPadlock&, const QBluetoothUuid& characteristic)> onSubscribe;

    // Sends a value update to the connected central when it has subscribed to the characteristic.
    void notify(const QBluetoothUuid& characteristic, const QByteArray& value);
    // A value update that carries an error.
    void notifyError(const QBluetoothUuid& characteristic, const QString& error);
    // Ends the connection from the device's side.
    void disconnect();

    bool isConnected() const;
    bool isSubscribed(const QBluetoothUuid& characteristic) const;
    // Every value written to the device, in order.
    QList<QByteArray> writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }

private:
    friend class SimulatedPeripheral;
    friend class SimulatedCentralManager;

    QString identifier_;
    QPointer<SimulatedPeripheral> link_;
    QList<QBluetoothUuid> subscribed_;
    QList<QByteArray> writes_;
};

// The simulated air: the adapter state every simulated central sees and the devices in range.
class SimulatedRadio : public QObject {
    Q_OBJECT
public:
    static SimulatedRadio& shared();

    ManagerState state() const { return state_; }
    Authorization authorization() const { return authorization_; }
    // Every simulated central manager takes the new state (and tells its delegate).
    void setState(ManagerState state, Authorization authorization = Authorization::allowedAlways);

    // The radio does not own the devices.
    void add(SimulatedPadlock* device);
    void remove(SimulatedPadlock* device);
    QList<SimulatedPadlock*> devices() const;

    // Back to powered on with no devices, and no set-up pending (tests).
    void reset();
    // Runs once, when the first simulated central manager is made (the demo's padlock).
    static void setSetup(std::function<void(SimulatedRadio&)> setup);
    void runSetupOnce();

signals:
    void stateChanged();

private:
    SimulatedRadio() = default;

    ManagerState state_ = ManagerState::poweredOn;
    Authorization authorization_ = Authorization::allowedAlways;
    QList<QPointer<SimulatedPadlock>> devices_;
};

} // namespace ui::ble
