#pragma once

#include "core/PadlockCipher.h"
#include "ui/BleSimulatedPadlock.h"

#include <QBluetoothUuid>
#include <QObject>
#include <QPointer>

// A padlock that lives in the process, on the simulated Bluetooth back end: it advertises the
// padlock service with its address in the manufacturer data, opens on a valid enciphered open
// command and then reports open, and reports closed when its lock head is pressed. Its frames use
// the cipher values of the settings. Tests and the demo (when "[padlock] backend" is "simulated").
class DemoPadlock : public QObject {
    Q_OBJECT
public:
    static const QBluetoothUuid serviceUuid;        // 0000ccd0-0000-1000-8000-00805f9b34fb
    static const QBluetoothUuid reportUuid;         // CCD1
    static const QBluetoothUuid commandUuid;        // CCD2
    static constexpr double autoPressSeconds = 3.0; // demo: the lock head is pressed this long after a
                                                    // subscription without a command

    // `address`: 6 bytes as 12 hexadecimal digits (the lock server's `mac`).
    DemoPadlock(const QString& address, PadlockCipher cipher, QObject* parent = nullptr);
    ~DemoPadlock() override;

    ui::ble::SimulatedPadlock* device() const { return device_; }
    QByteArray manufacturerData() const;

    bool isOpen() const { return open_; }
    int battery = 87;
    // Demo: press the lock head by itself when a subscription brings no command.
    bool autoPress = false;

    // The lock head is pressed: the padlock closes and reports it.
    void pressLockHead();
    // Sends a report of the current state.
    void sendReport();
    // A report frame of a state, as this padlock enciphers it.
    std::optional<QByteArray> reportFrame(bool open) const;

    // Puts a demo padlock on the simulated radio when the first simulated central manager starts
    // (address from "[padlock] simulated_address").
    static void installForDemo();

private:
    void commandWritten(const QByteArray& frame);

    PadlockCipher cipher_;
    QPointer<ui::ble::SimulatedPadlock> device_;
    bool open_ = false;
    quint64 pressTimer_ = 0;
};
