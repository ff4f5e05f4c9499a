#pragma once

#include "core/PadlockCipher.h"
#include "power/LockServer.h"
#include "ui/Alert.h"
#include "ui/BleCentralManager.h"
#include "ui/RunLoop.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace ui {
class ViewController;
}

// The handling form's side of the Bluetooth padlock: it finds the padlock of `currentLockdata` by
// the address in its advertisement, connects, subscribes to its reports and, when opening, writes
// one enciphered open command. Only reports whose tag verifies count. A report of the state the
// exchange waits for goes to the lock server, one at a time; once the server takes it the connection
// ends, the waiting alert closes and a toast says the padlock opened or closed. After a failed report
// the exchange waits 15 seconds for the padlock to report again, then ends with a failure toast.
// The waiting alert goes with the exchange.
class PadlockExchange : public QObject,
                        public ui::ble::CentralManagerDelegate,
                        public ui::ble::PeripheralDelegate {
    Q_OBJECT
public:
    static inline const QBluetoothUuid serviceUuid{QStringLiteral("0000ccd0-0000-1000-8000-00805f9b34fb")};
    static constexpr double rssiInterval = 2.0;
    static constexpr double failedReportWait = 15.0;

    struct Host {
        ui::ViewController* screen = nullptr;
        // The lock record report of a finished operation ("1" opened, "0" closed) with the battery level.
        std::function<LockRecordReport(const QString& state, int power)> makeReport;
        std::function<QString()> lockServer;
        // The lock server took the report.
        std::function<void()> reported;
    };

    explicit PadlockExchange(Host host, QObject* parent = nullptr);
    ~PadlockExchange() override;

    // Starts opening (with the waiting alert "开锁中") or closing ("关锁中").
    void start(bool open);
    // The waiting alert's "取消": stops scanning and any connection; nothing is reported.
    void cancel();
    // Forgets the padlock (a new lock scan).
    void forgetPeripheral();

    bool isOpenLock = false;
    bool islockWrite = false;
    int reply_lock_state = 100; // 1 open, 0 closed, 100 no report yet
    int reply_lock_power = 100;
    QByteArray inputlock;

    ui::ble::CentralManager* centralManager() const { return myCentralManager_; }
    ui::ble::Peripheral* peripheral() const { return myPeripheral_; }
    ui::Alert* waitingAlert() const { return waiting_; }
    bool isRunning() const { return running_; }

    // The lock address an advertisement carries; empty when it carries none.
    static QString macStringFromManufacturerData(const QByteArray& manufacturerData);

    // Central manager.
    void centralManagerDidUpdateState(ui::ble::CentralManager* central) override;
    void didDiscoverPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral* peripheral,
                               const ui::ble::Advertisement& advertisement, int rssi) override;
    void didConnectPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral* peripheral) override;
    void didFailToConnectPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral*,
                                    const ui::ble::Error&) override;
    void didDisconnectPeripheral(ui::ble::CentralManager* central, ui::ble::Peripheral* peripheral,
                                 const ui::ble::Error&) override;
    // Padlock.
    void didDiscoverServices(ui::ble::Peripheral* peripheral, const ui::ble::Error&) override;
    void didDiscoverCharacteristics(ui::ble::Peripheral* peripheral, ui::ble::Service* service,
                                    const ui::ble::Error&) override;
    void didWriteValue(ui::ble::Peripheral*, ui::ble::Characteristic*, const ui::ble::Error&) override;
    void didUpdateValue(ui::ble::Peripheral* peripheral, ui::ble::Characteristic* characteristic,
                        const ui::ble::Error& error) override;
    void didReadRSSI(ui::ble::Peripheral* peripheral, int rssi, const ui::ble::Error&) override;

private:
    enum class Report { Waiting, Sending, Done };

    void showBluetoothSettingsAlert();
    void readLockReport(const QByteArray& report);
    void sendLockRecordReport(const QString& state);
    void finishLockOperation(int exchange);
    void reportLockRecordFailure(int exchange, const QString& message);
    void endFailedLockOperation(int exchange);
    // Closes the waiting alert and says the operation failed.
    void endWithFailure();
    void closeWaitingAlert();
    void stopRssi();
    void disconnectPeripheral();

    Host host_;
    std::optional<PadlockCipher> cipher_;
    ui::ble::CentralManager* myCentralManager_ = nullptr;
    QPointer<ui::ble::Peripheral> myPeripheral_;
    ui::ble::Characteristic* writeCharacteristic_ = nullptr;
    QByteArray advertisementData_; // of the matched padlock
    QPointer<ui::Alert> waiting_;
    bool running_ = false;
    int exchange_ = 0;
    Report report_ = Report::Waiting;
    ui::RunLoop::TimerId rssiTimer_ = 0;
    ui::RunLoop::TimerId failureTimer_ = 0;
};
