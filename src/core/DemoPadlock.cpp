/*
 * Runs a simulated padlock inside the process. The constructor registers a simulated device on the
 * shared radio and hooks its write and subscribe callbacks. A write to the command characteristic
 * is compared with the open command the cipher builds from this padlock's manufacturer data; a
 * match opens the lock and notifies an enciphered report. A subscription to the report
 * characteristic can schedule an automatic lock-head press, which closes the lock and reports
 * again. Every frame depends on the manufacturer data, so the address bytes placed there tie the
 * frames to this padlock.
 */
#include "core/DemoPadlock.h"

#include "core/HexUtil.h"
#include "ui/BleSimulatedPadlock.h"
#include "ui/Config.h"
#include "ui/RunLoop.h"

const QBluetoothUuid DemoPadlock::serviceUuid{QStringLiteral("0000ccd0-0000-1000-8000-00805f9b34fb")};
const QBluetoothUuid DemoPadlock::reportUuid{quint16(0xCCD1)};
const QBluetoothUuid DemoPadlock::commandUuid{quint16(0xCCD2)};

namespace {
// Company identifier and filler around the address (22 bytes in all: the address at 9..14).
const QByteArray leadingBytes = QByteArray::fromHex("4c5a01020304050607");
const QByteArray trailingBytes = QByteArray::fromHex("10111213141516");
} // namespace

DemoPadlock::DemoPadlock(const QString& address, PadlockCipher cipher, QObject* parent)
    : QObject(parent), cipher_(std::move(cipher)) {
    device_ = new ui::ble::SimulatedPadlock(QStringLiteral("padlock-") + address, this);
    device_->name = QStringLiteral("BLE-LOCK");
    // An address that is not valid hexadecimal is replaced by six zero bytes, so the manufacturer
    // data keeps its layout.
    device_->manufacturerData =
        leadingBytes + HexUtil::fromHex(address).value_or(QByteArray(6, '\0')) + trailingBytes;
    device_->serviceUuid = serviceUuid;
    device_->characteristicUuids = {reportUuid, commandUuid};
    device_->onWrite = [this](ui::ble::SimulatedPadlock&, const QBluetoothUuid& uuid,
                              const QByteArray& value) {
        if (uuid == commandUuid)
            commandWritten(value);
    };
    device_->onSubscribe = [this](ui::ble::SimulatedPadlock&, const QBluetoothUuid& uuid) {
        // Each new subscription restarts the countdown, so at most one automatic press is pending.
        if (uuid != reportUuid || !autoPress)
            return;
        ui::RunLoop::cancel(pressTimer_);
        pressTimer_ = ui::RunLoop::after(
            autoPressSeconds, [this] { pressLockHead(); }, this);
    };
    ui::ble::SimulatedRadio::shared().add(device_);
}

DemoPadlock::~DemoPadlock() {
    ui::RunLoop::cancel(pressTimer_);
}

QByteArray DemoPadlock::manufacturerData() const {
    // Once the simulated device is gone this is empty; the cipher then refuses to build a nonce,
    // so no frame is sent.
    return device_ ? device_->manufacturerData : QByteArray();
}

std::optional<QByteArray> DemoPadlock::reportFrame(bool open) const {
    QByteArray plaintext(PadlockCipher::plaintextLength, '\0');
    plaintext[0] = char(0x5a);
    plaintext[1] = char(0x02);
    plaintext[3] = open ? 'o' : 'c';
    // Byte 3 ('o' or 'c') and byte 4 are where readLockReport reads state and power; the battery
    // is clamped, so 300 is sent as 255 and -5 as 0.
    plaintext[4] = char(quint8(std::clamp(battery, 0, 255)));
    return cipher_.encipher(plaintext, manufacturerData());
}

void DemoPadlock::sendReport() {
    if (const auto frame = reportFrame(open_); frame && device_)
        device_->notify(reportUuid, *frame);
}

void DemoPadlock::pressLockHead() {
    ui::RunLoop::cancel(pressTimer_);
    open_ = false;
    sendReport();
}

void DemoPadlock::commandWritten(const QByteArray& frame) {
    // Any command write cancels a pending automatic press, whether or not the command is valid.
    ui::RunLoop::cancel(pressTimer_);
    const auto expected = cipher_.makeOpenCommand(manufacturerData());
    if (!expected || frame != *expected)
        return; // a padlock ignores commands it cannot read
    open_ = true;
    sendReport();
}

void DemoPadlock::installForDemo() {
    ui::ble::SimulatedRadio::setSetup([](ui::ble::SimulatedRadio& radio) {
        const auto settings = PadlockCipherSettings::fromConfig();
        if (!settings)
            return;
        const QString address = ui::Config::shared().value(QStringLiteral("padlock/simulated_address"),
                                                           QStringLiteral("a1b2c3d4e5f6"));
        // The radio owns the padlock; without complete cipher settings no padlock is placed.
        auto* padlock = new DemoPadlock(address, PadlockCipher(*settings), &radio);
        padlock->autoPress = true;
    });
}
