/*
 * Runs one open or close of a Bluetooth padlock and reports the result to the lock server. start
 * shows a waiting alert and scans for the padlock service. The first disconnected peripheral whose
 * advertised address matches the current lock record's mac is connected, and scanning stops. Its
 * services and then characteristics are discovered: the report characteristic is subscribed and
 * starts an RSSI polling loop, and when opening, an enciphered open command goes to the command
 * characteristic. Each deciphered report whose state matches the goal posts one lock record
 * report. A successful post ends the exchange, while a failed one keeps waiting for a limited
 * time. `exchange_` is bumped whenever an exchange starts or ends, so replies and timers from an
 * older exchange are dropped.
 */
#include "power/PadlockExchange.h"

#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/BlePeripheral.h"
#include "ui/UrlOpener.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPadlock, "brisvane.power.padlock")

namespace {
const QString reportCharacteristic = QStringLiteral("CCD1");
const QString commandCharacteristic = QStringLiteral("CCD2");
constexpr int minimumAdvertisement = 17;
} // namespace

// cipher_ is set only when cipher settings come from the config. Without it, no open command is
// written and every padlock report is dropped, so the exchange can only end by cancel.
PadlockExchange::PadlockExchange(Host host, QObject* parent) : QObject(parent), host_(std::move(host)) {
    if (auto settings = PadlockCipherSettings::fromConfig())
        cipher_.emplace(*settings);
    myCentralManager_ = ui::ble::CentralManager::create(this, this);
}

// Clean-up happens in this order: the alert is closed, both timers are cancelled, scanning stops,
// and any connection to the held peripheral is cancelled.
PadlockExchange::~PadlockExchange() {
    closeWaitingAlert();
    stopRssi();
    if (failureTimer_)
        ui::RunLoop::cancel(failureTimer_);
    if (myCentralManager_) {
        myCentralManager_->stopScan();
        if (myPeripheral_)
            myCentralManager_->cancelPeripheralConnection(myPeripheral_);
    }
}

QString PadlockExchange::macStringFromManufacturerData(const QByteArray& manufacturerData) {
    return PadlockCipher::lockAddress(manufacturerData);
}

// Bumping the counter first makes any report reply or failure timer from an earlier exchange
// return without effect.
void PadlockExchange::start(bool open) {
    isOpenLock = open;
    ++exchange_;
    report_ = Report::Waiting;
    running_ = true;
    if (failureTimer_)
        ui::RunLoop::cancel(failureTimer_);
    failureTimer_ = 0;
    closeWaitingAlert();
    auto* alert = open
                      ? new ui::Alert(QStringLiteral("开锁中"), QStringLiteral("请按下锁的操作键打开蓝牙"))
                      : new ui::Alert(QStringLiteral("关锁中"), QStringLiteral("链接蓝牙并按压锁头即可关锁"));
    // The alert can outlive the exchange, so the tap checks the guard before touching it.
    QPointer<PadlockExchange> guard(this);
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel, [guard] {
        if (!guard)
            return;
        // This is cleared before cancel(), so closeWaitingAlert does not dismiss an alert that is
        // already closing.
        guard->waiting_ = nullptr; // closed by its own tap
        guard->cancel();
    });
    waiting_ = alert;
    alert->present(host_.screen);
    myCentralManager_->scanForPeripherals({serviceUuid});
}

void PadlockExchange::cancel() {
    ++exchange_;
    running_ = false;
    report_ = Report::Done;
    if (failureTimer_)
        ui::RunLoop::cancel(failureTimer_);
    failureTimer_ = 0;
    myCentralManager_->stopScan();
    disconnectPeripheral();
    closeWaitingAlert();
}

void PadlockExchange::forgetPeripheral() {
    stopRssi();
    myPeripheral_ = nullptr;
}

// Most states are only logged. A denied authorization or Bluetooth being off also shows the
// settings alert, which can appear while nothing is running.
void PadlockExchange::centralManagerDidUpdateState(ui::ble::CentralManager* central) {
    using ui::ble::Authorization;
    using ui::ble::ManagerState;
    switch (central->state()) {
    case ManagerState::resetting:
        qCDebug(lcPadlock) << "服务连接中断，正在重连";
        break;
    case ManagerState::unsupported:
        qCDebug(lcPadlock) << "设备不支持";
        break;
    case ManagerState::unauthorized:
        if (central->authorization() == Authorization::denied) {
            qCDebug(lcPadlock) << "被用户拒绝了";
            showBluetoothSettingsAlert();
        } else if (central->authorization() == Authorization::restricted) {
            qCDebug(lcPadlock) << "设备蓝牙有问题，被限制使用";
        } else {
            qCDebug(lcPadlock) << "啥也不是~~~~~";
        }
        break;
    case ManagerState::poweredOff:
        qCDebug(lcPadlock) << "蓝牙未打开";
        showBluetoothSettingsAlert();
        break;
    case ManagerState::poweredOn:
        qCDebug(lcPadlock) << "蓝牙已打开";
        break;
    default:
        qCDebug(lcPadlock) << "啥也不是~~~~~";
        break;
    }
}

void PadlockExchange::showBluetoothSettingsAlert() {
    auto* alert = new ui::Alert(QStringLiteral("系统提示"), QStringLiteral("请前往设置打开蓝牙"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("设置"), ui::Alert::ActionStyle::Default, [] {
        // If the settings address cannot be opened, the tap only logs.
        if (ui::UrlOpener::canOpen(ui::UrlOpener::settingsUrl()))
            ui::UrlOpener::openSettings();
        else
            qCDebug(lcPadlock) << "打不开";
    });
    alert->present(host_.screen);
}

void PadlockExchange::didDiscoverPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral* peripheral,
                                            const ui::ble::Advertisement& advertisement, int) {
    // Advertisements with fewer than 17 bytes of manufacturer data are skipped before any address
    // is derived from them.
    if (advertisement.manufacturerData.size() < minimumAdvertisement)
        return;
    const auto& lock = currentLockdata();
    // With no current lock record, or a record without a mac, no peripheral is ever connected, and
    // the exchange waits until cancelled.
    if (!lock || !lock->mac)
        return;
    if (macStringFromManufacturerData(advertisement.manufacturerData) != *lock->mac)
        return;
    // Only a disconnected peripheral is connected, so advertisements repeated while a connection
    // is pending do not connect it twice.
    if (peripheral->state() != ui::ble::Peripheral::State::disconnected)
        return;
    // The cipher needs these advertisement bytes both to build the open command and to read the
    // padlock's reports.
    advertisementData_ = advertisement.manufacturerData;
    myPeripheral_ = peripheral;
    myCentralManager_->connectPeripheral(peripheral);
}

void PadlockExchange::didConnectPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral* peripheral) {
    qCDebug(lcPadlock) << "---------didConnectPeripheral-";
    // Scanning stops as soon as a connection is made, so no later discovery can replace
    // myPeripheral_.
    myCentralManager_->stopScan();
    peripheral->setDelegate(this);
    peripheral->discoverServices({serviceUuid});
    qCDebug(lcPadlock) << "链接成功"
                       << "扫描服务...";
}

void PadlockExchange::didFailToConnectPeripheral(ui::ble::CentralManager*, ui::ble::Peripheral*,
                                                 const ui::ble::Error&) {
    qCDebug(lcPadlock) << "--didFailToConnectPeripheral--"
                       << "链接失败";
}

void PadlockExchange::didDisconnectPeripheral(ui::ble::CentralManager* central,
                                              ui::ble::Peripheral* peripheral, const ui::ble::Error&) {
    // Only the RSSI polling stops. A disconnect does not end the exchange: the waiting alert stays
    // until cancel, success or a failure path.
    if (peripheral == myPeripheral_)
        stopRssi();
    if (central->state() == ui::ble::ManagerState::poweredOn)
        qCDebug(lcPadlock) << "蓝牙已打开, 请扫描外设!";
    else if (central->state() == ui::ble::ManagerState::poweredOff)
        qCDebug(lcPadlock) << "蓝牙关闭，请先打开蓝牙";
}

void PadlockExchange::didDiscoverServices(ui::ble::Peripheral* peripheral, const ui::ble::Error&) {
    qCDebug(lcPadlock) << "---发现服务调用次方法-";
    for (ui::ble::Service* service : peripheral->services())
        peripheral->discoverCharacteristics(service);
}

void PadlockExchange::didDiscoverCharacteristics(ui::ble::Peripheral* peripheral, ui::ble::Service* service,
                                                 const ui::ble::Error&) {
    qCDebug(lcPadlock) << "----发现特征------";
    for (ui::ble::Characteristic* characteristic : service->characteristics()) {
        // Subscribing makes reports arrive through didUpdateValue, and the single RSSI read here
        // starts the polling loop in didReadRSSI.
        if (characteristic->uuidText() == reportCharacteristic) {
            peripheral->setNotifyValue(true, characteristic);
            peripheral->readRSSI();
        }
        // A close writes nothing and waits for the padlock to report state 0 by itself.
        if (isOpenLock && characteristic->uuidText() == commandCharacteristic) {
            writeCharacteristic_ = characteristic;
            // The command characteristic is remembered even when no command can be built, and then
            // nothing is written.
            if (!cipher_)
                continue;
            const auto command = cipher_->makeOpenCommand(advertisementData_);
            if (!command)
                continue;
            inputlock = *command;
            peripheral->writeValue(inputlock, characteristic, ui::ble::Peripheral::WriteType::withResponse);
            qCDebug(lcPadlock) << "发送指定到外部设备";
        }
    }
}

void PadlockExchange::didWriteValue(ui::ble::Peripheral*, ui::ble::Characteristic*, const ui::ble::Error&) {
    qCDebug(lcPadlock) << "didWriteValueForCharacteristic";
    // An open report only counts once this flag is set, because readLockReport tests it.
    islockWrite = true;
}

void PadlockExchange::didUpdateValue(ui::ble::Peripheral* peripheral, ui::ble::Characteristic* characteristic,
                                     const ui::ble::Error& error) {
    // Any update error cancels the connection to the held peripheral, if there is one, and ends
    // the exchange as a failure.
    if (error) {
        if (myPeripheral_) {
            qCDebug(lcPadlock) << "订阅信息出错";
            myCentralManager_->cancelPeripheralConnection(myPeripheral_);
        }
        qCDebug(lcPadlock) << "等待结束了！";
        endWithFailure();
        return;
    }
    // Reports are read only from the held peripheral on the report characteristic.
    if (peripheral != myPeripheral_ || characteristic->uuidText() != reportCharacteristic)
        return;
    readLockReport(characteristic->value());
}

// A report counts only when it is a whole frame whose tag verifies.
void PadlockExchange::readLockReport(const QByteArray& report) {
    if (!cipher_)
        return;
    const auto read = cipher_->readLockReport(report, advertisementData_);
    if (!read) {
        qCDebug(lcPadlock) << "a padlock report that does not decipher was dropped";
        return;
    }
    // State and power are kept even when no exchange is waiting, so the next report posts the
    // latest power.
    reply_lock_state = read->state;
    reply_lock_power = read->power;
    // While a post is in flight, report_ is Sending, so further reports cannot post a second one.
    if (!running_ || report_ != Report::Waiting)
        return;
    // An open counts only for state 1 after a command write. A close counts only for state 0. Any
    // other state keeps the exchange waiting.
    if (isOpenLock && islockWrite && reply_lock_state == 1)
        sendLockRecordReport(QStringLiteral("1"));
    else if (!isOpenLock && reply_lock_state == 0)
        sendLockRecordReport(QStringLiteral("0"));
}

void PadlockExchange::sendLockRecordReport(const QString& state) {
    report_ = Report::Sending;
    // The exchange number is captured so that a reply arriving after cancel or a new start is
    // ignored.
    const int exchange = exchange_;
    QPointer<PadlockExchange> guard(this);
    requestLockRecordReport(
        host_.lockServer(), host_.makeReport(state, reply_lock_power),
        [guard, exchange](std::optional<qint64>, const std::optional<QString>&) {
            if (guard)
                guard->finishLockOperation(exchange);
        },
        [guard, exchange](qint64, const QString& message) {
            if (guard)
                guard->reportLockRecordFailure(exchange, message);
        },
        this);
}

// The exchange counter is not bumped here. running_ being false and report_ Done are enough to
// stop later reports from posting again.
void PadlockExchange::finishLockOperation(int exchange) {
    if (exchange != exchange_)
        return;
    report_ = Report::Done;
    running_ = false;
    if (failureTimer_)
        ui::RunLoop::cancel(failureTimer_);
    failureTimer_ = 0;
    // The host is told before the peripheral is disconnected and the alert closed.
    if (host_.reported)
        host_.reported();
    disconnectPeripheral();
    closeWaitingAlert();
    showToast(host_.screen, isOpenLock ? QStringLiteral("开锁成功") : QStringLiteral("关锁成功"));
}

// The exchange goes on for 15 seconds from the first failure: a report the padlock sends meanwhile
// is reported again.
void PadlockExchange::reportLockRecordFailure(int exchange, const QString& message) {
    if (exchange != exchange_)
        return;
    // Going back to Waiting lets the next matching report post again.
    report_ = Report::Waiting;
    showToast(host_.screen, message);
    // Only the first failure starts the timer. For example, failures at 0 s and 10 s still end the
    // exchange one wait after the first, because later failures do not extend it.
    if (failureTimer_)
        return;
    QPointer<PadlockExchange> guard(this);
    failureTimer_ = ui::RunLoop::after(
        failedReportWait,
        [guard, exchange] {
            if (guard)
                guard->endFailedLockOperation(exchange);
        },
        this);
}

void PadlockExchange::endFailedLockOperation(int exchange) {
    // The timer has already fired, so its id is cleared before endWithFailure would try to cancel
    // it.
    failureTimer_ = 0;
    if (exchange != exchange_)
        return;
    if (myPeripheral_)
        qCDebug(lcPadlock) << "断开连接！";
    disconnectPeripheral();
    qCDebug(lcPadlock) << "等待结束了！";
    endWithFailure();
}

// The counter is bumped so any late report reply is dropped. Disconnecting is left to the callers.
void PadlockExchange::endWithFailure() {
    ++exchange_;
    report_ = Report::Done;
    running_ = false;
    if (failureTimer_)
        ui::RunLoop::cancel(failureTimer_);
    failureTimer_ = 0;
    closeWaitingAlert();
    showToast(host_.screen, isOpenLock ? QStringLiteral("开锁失败") : QStringLiteral("关锁失败"));
}

void PadlockExchange::didReadRSSI(ui::ble::Peripheral* peripheral, int, const ui::ble::Error&) {
    if (peripheral != myPeripheral_ || peripheral->state() != ui::ble::Peripheral::State::connected)
        return;
    // Any pending timer is cancelled first, so each read schedules exactly one next read.
    stopRssi();
    QPointer<ui::ble::Peripheral> device(peripheral);
    rssiTimer_ = ui::RunLoop::after(
        rssiInterval,
        [this, device] {
            rssiTimer_ = 0;
            // The QPointer skips the read if the peripheral is gone or no longer connected, which
            // ends the loop.
            if (device && device->state() == ui::ble::Peripheral::State::connected)
                device->readRSSI();
        },
        this);
}

void PadlockExchange::stopRssi() {
    if (rssiTimer_)
        ui::RunLoop::cancel(rssiTimer_);
    rssiTimer_ = 0;
}

// The connection is cancelled, but myPeripheral_ is kept. Only forgetPeripheral clears it.
void PadlockExchange::disconnectPeripheral() {
    stopRssi();
    if (myPeripheral_)
        myCentralManager_->cancelPeripheralConnection(myPeripheral_);
}

void PadlockExchange::closeWaitingAlert() {
    if (waiting_)
        waiting_->dismiss();
    // Clearing the pointer makes repeated calls do nothing.
    waiting_ = nullptr;
}
