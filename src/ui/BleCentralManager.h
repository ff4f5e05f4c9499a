#pragma once

#include "ui/BlePeripheral.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace ui::ble {

enum class ManagerState { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };
// Whether the app may use Bluetooth (the detail of `unauthorized`).
enum class Authorization { notDetermined, restricted, denied, allowedAlways };

// One advertisement as received: the manufacturer data as raw bytes with the 16-bit company
// identifier first (little-endian), as the phone hands it over.
struct Advertisement {
    QByteArray manufacturerData;
    QString localName;
    QList<QBluetoothUuid> serviceUuids;
};

class CentralManager;

// What a central manager reports. Every call comes on the main thread, on a later turn.
class CentralManagerDelegate {
public:
    virtual ~CentralManagerDelegate() = default;
    virtual void centralManagerDidUpdateState(CentralManager*) {}
    virtual void didDiscoverPeripheral(CentralManager*, Peripheral*, const Advertisement&, int /*rssi*/) {}
    virtual void didConnectPeripheral(CentralManager*, Peripheral*) {}
    virtual void didFailToConnectPeripheral(CentralManager*, Peripheral*, const Error&) {}
    virtual void didDisconnectPeripheral(CentralManager*, Peripheral*, const Error&) {}
};

// The Bluetooth LE central: adapter state, scanning by service (no time limit), connecting.
// Two back ends: the real adapter through QtBluetooth, and an in-process simulation (tests and
// the demo). The setting "[padlock] backend" (simulated | bluetooth) picks one; objects of the
// back end are made only when a central manager is.
class CentralManager : public QObject {
    Q_OBJECT
public:
    enum class Backend { bluetooth, simulated };

    // A new central manager of the configured back end. Its first state arrives through
    // centralManagerDidUpdateState on a later turn.
    static CentralManager* create(CentralManagerDelegate* delegate, QObject* parent = nullptr);
    static Backend configuredBackend();
    static void setBackendForTesting(std::optional<Backend> backend);

    ManagerState state() const { return state_; }
    Authorization authorization() const { return authorization_; }

    void setDelegate(CentralManagerDelegate* delegate);
    CentralManagerDelegate* delegate() const;

    // Reports every advertisement of a device that offers one of `services` (all when empty),
    // repeatedly, until stopScan().
    virtual void scanForPeripherals(const QList<QBluetoothUuid>& services) = 0;
    virtual void stopScan() = 0;
    bool isScanning() const { return scanning_; }
    virtual void connectPeripheral(Peripheral* peripheral) = 0;
    virtual void cancelPeripheralConnection(Peripheral* peripheral) = 0;

protected:
    explicit CentralManager(QObject* parent);

    void setScanning(bool scanning) { scanning_ = scanning; }
    // Changes the state and tells the delegate (queued).
    void updateState(ManagerState state, Authorization authorization);
    void tellDelegate(std::function<void(CentralManagerDelegate*)> call);

private:
    ManagerState state_ = ManagerState::unknown;
    Authorization authorization_ = Authorization::notDetermined;
    bool scanning_ = false;
    CentralManagerDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    bool delegateIsObject_ = false;
};

} // namespace ui::ble
