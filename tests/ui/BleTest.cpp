/*
 * Exercises the simulated Bluetooth stack through the central manager and peripheral APIs: uuid
 * text formatting, adapter state changes, scanning, connecting, subscribing, writes, signal
 * strength, scripted device faults and disconnects. The fixture is both delegate of the central
 * and of the one peripheral it finds, and it turns each callback into a short text event so tests
 * compare whole sequences. Each test sets up a virtual clock and a reset shared radio holding one
 * scripted padlock that answers every accepted write by notifying "echo:" plus the written bytes;
 * run() then advances time so queued callbacks fire.
 */
#include "support/Driver.h"
#include "ui/BleCentralManager.h"
#include "ui/BleSimulatedPadlock.h"
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ui::ble;

const QBluetoothUuid service{QStringLiteral("0000ccd0-0000-1000-8000-00805f9b34fb")};
const QBluetoothUuid notifyUuid{quint16(0xCCD1)};
const QBluetoothUuid writeUuid{quint16(0xCCD2)};

// A uuid on the Bluetooth base form, whether built from 16 bits or from the full string, reads as
// four upper-case hex digits; any other uuid reads in full, upper-cased.
TEST(BleUuidTest, ShortUuidsReadAsFourUpperCaseDigits) {
    EXPECT_EQ(uuidText(notifyUuid), "CCD1");
    EXPECT_EQ(uuidText(writeUuid), "CCD2");
    EXPECT_EQ(uuidText(service), "CCD0");
    EXPECT_EQ(uuidText(QBluetoothUuid(QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"))),
              "6E400001-B5A3-F393-E0A9-E50E24DCCA9E");
}

// Records every event of the central and of one peripheral, in order.
class BleTest : public ::testing::Test, public CentralManagerDelegate, public PeripheralDelegate {
protected:
    void SetUp() override {
        // A virtual clock makes run() step simulated time, so advert intervals and callbacks land
        // at fixed points rather than on wall time.
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 3, 16), QTime(9, 0), Qt::UTC));
        // The shared radio outlives each test, so it is reset before this test's padlock is added.
        SimulatedRadio::shared().reset();
        CentralManager::setBackendForTesting(CentralManager::Backend::simulated);
        device = std::make_unique<SimulatedPadlock>("lock-1");
        device->manufacturerData = QByteArray::fromHex("4c5a01020304050607a1b2c3d4e5f610111213141516");
        device->serviceUuid = service;
        device->characteristicUuids = {notifyUuid, writeUuid};
        device->onWrite = [](SimulatedPadlock& d, const QBluetoothUuid&, const QByteArray& value) {
            d.notify(notifyUuid, "echo:" + value);
        };
        SimulatedRadio::shared().add(device.get());
    }
    void TearDown() override {
        // The central is released before the padlock it may still hold peripherals for, and the
        // backend override is then cleared.
        central.reset();
        device.reset();
        CentralManager::setBackendForTesting(std::nullopt);
    }
    void start() {
        central.reset(CentralManager::create(this));
        run();
    }
    // Advances the clock by the given seconds, 0.25 by default, which is enough here for one round
    // of queued callbacks.
    static void run(double seconds = 0.25) { test::Driver::advance(seconds); }
    // Connects to the device and subscribes to CCD1.
    void connectAndSubscribe() {
        start();
        central->scanForPeripherals({service});
        run();
        // An ASSERT inside this void helper returns only from the helper; the calling test goes on
        // with whatever state was reached.
        ASSERT_NE(peripheral, nullptr);
        central->stopScan();
        central->connectPeripheral(peripheral);
        run();
        ASSERT_EQ(peripheral->state(), Peripheral::State::connected);
        // The peripheral delegate is set only now, so service, value, write and RSSI callbacks
        // from here on reach this fixture.
        peripheral->setDelegate(this);
        peripheral->discoverServices({service});
        run();
        ASSERT_EQ(peripheral->services().size(), 1);
        peripheral->discoverCharacteristics(peripheral->services()[0]);
        run();
        notify = peripheral->service(service)->characteristic(notifyUuid);
        write = peripheral->service(service)->characteristic(writeUuid);
        ASSERT_TRUE(notify && write);
        peripheral->setNotifyValue(true, notify);
        run();
        // Events from setup are dropped so each test sees only what its own steps cause.
        events.clear();
    }

    void centralManagerDidUpdateState(CentralManager* c) override { states.append(c->state()); }
    void didDiscoverPeripheral(CentralManager*, Peripheral* p, const Advertisement& ad, int rssi) override {
        peripheral = p;
        advertisements.append(ad);
        events.append(QStringLiteral("discover %1").arg(rssi));
    }
    void didConnectPeripheral(CentralManager*, Peripheral*) override { events.append("connect"); }
    void didFailToConnectPeripheral(CentralManager*, Peripheral*, const Error&) override {
        events.append("fail");
    }
    void didDisconnectPeripheral(CentralManager*, Peripheral*, const Error& e) override {
        events.append(e ? "disconnect error" : "disconnect");
    }
    void didWriteValue(Peripheral*, Characteristic* c, const Error& e) override {
        events.append("write " + c->uuidText() + (e ? " error" : ""));
    }
    void didUpdateValue(Peripheral*, Characteristic* c, const Error& e) override {
        events.append(e ? "value error" : "value " + QString::fromLatin1(c->value()));
    }
    void didReadRSSI(Peripheral*, int rssi, const Error&) override {
        events.append(QStringLiteral("rssi %1").arg(rssi));
    }

    std::unique_ptr<SimulatedPadlock> device;
    std::unique_ptr<CentralManager> central;
    Peripheral* peripheral = nullptr;
    Characteristic* notify = nullptr;
    Characteristic* write = nullptr;
    QList<ManagerState> states;
    QList<Advertisement> advertisements;
    QStringList events;
};

TEST_F(BleTest, AdapterStatesReachTheDelegateWithTheirAuthorization) {
    start();
    // Creating the central reports its initial state once, powered on.
    EXPECT_EQ(states, QList<ManagerState>{ManagerState::poweredOn});
    SimulatedRadio::shared().setState(ManagerState::poweredOff);
    run();
    SimulatedRadio::shared().setState(ManagerState::unauthorized, Authorization::denied);
    run();
    EXPECT_EQ(states, (QList<ManagerState>{ManagerState::poweredOn, ManagerState::poweredOff,
                                           ManagerState::unauthorized}));
    // The second argument of setState is what authorization() reports afterwards.
    EXPECT_EQ(central->authorization(), Authorization::denied);

    // A powered-off adapter finds nothing.
    central->scanForPeripherals({service});
    run(1);
    EXPECT_TRUE(advertisements.isEmpty());
}

TEST_F(BleTest, ScanningRepeatsAdvertisementsOfTheServiceUntilStopped) {
    SimulatedPadlock other("other");
    other.serviceUuid = QBluetoothUuid(quint16(0x180F));
    SimulatedRadio::shared().add(&other);
    start();
    central->scanForPeripherals({service});
    run(0.35);
    // The other device advertises 0x180F and is filtered out; three adverts in 0.35 s match one
    // every 0.1 s from the padlock.
    ASSERT_EQ(advertisements.size(), 3); // every 0.1 s, no time limit, only the padlock service
    EXPECT_EQ(advertisements[0].manufacturerData, device->manufacturerData);
    EXPECT_EQ(events[0], "discover -60");
    central->stopScan();
    run(1);
    EXPECT_EQ(advertisements.size(), 3);

    // An absent device is not seen.
    device->advertising = false;
    central->scanForPeripherals({service});
    run(1);
    EXPECT_EQ(advertisements.size(), 3);
}

TEST_F(BleTest, SubscribedValuesWritesWithResponseAndSignalStrength) {
    connectAndSubscribe();
    EXPECT_TRUE(notify->isNotifying());
    EXPECT_TRUE(device->isSubscribed(notifyUuid));
    peripheral->writeValue("hi", write, Peripheral::WriteType::withResponse);
    peripheral->readRSSI();
    run();
    // The write completion comes first, then the RSSI reading, and the echo that the padlock's
    // onWrite sends comes last.
    EXPECT_EQ(events, (QStringList{"write CCD2", "rssi -60", "value echo:hi"}));
    EXPECT_EQ(device->writes(), QList<QByteArray>{"hi"});
}

TEST_F(BleTest, ScriptsRepeatFramesFailWritesAndDisconnect) {
    connectAndSubscribe();
    device->reportRepeats = 2;
    device->notify(notifyUuid, "a");
    device->notifyError(notifyUuid, "broken");
    run();
    // reportRepeats = 2 delivers the one notified frame twice; notifyError reaches the delegate as
    // an update with an error.
    EXPECT_EQ(events, (QStringList{"value a", "value a", "value error"}));

    events.clear();
    device->writeError = QStringLiteral("write refused");
    peripheral->writeValue("cmd", write, Peripheral::WriteType::withResponse);
    run();
    // onWrite's echo is also absent, so no value event follows.
    EXPECT_EQ(events, QStringList{"write CCD2 error"}); // the device never answered

    events.clear();
    device->disconnect();
    run();
    // A disconnect started by the device carries an error, unlike the plain one from
    // cancelPeripheralConnection below.
    EXPECT_EQ(events, QStringList{"disconnect error"});
    EXPECT_EQ(peripheral->state(), Peripheral::State::disconnected);
    device->notify(notifyUuid, "late");
    peripheral->readRSSI();
    run();
    // The first event is still the disconnect; the late notification produces nothing, so only the
    // RSSI reading is added.
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], "rssi 0"); // a reading without a connection fails
}

TEST_F(BleTest, CancelAndRefusedConnections) {
    connectAndSubscribe();
    central->cancelPeripheralConnection(peripheral);
    central->cancelPeripheralConnection(peripheral); // once only
    run();
    // The repeated cancel adds no second disconnect event.
    EXPECT_EQ(events, QStringList{"disconnect"});
    EXPECT_FALSE(device->isConnected());

    events.clear();
    device->refuseConnection = true;
    central->connectPeripheral(peripheral);
    run();
    // A refused connection reports a failure rather than a connect or disconnect.
    EXPECT_EQ(events, QStringList{"fail"});
}

} // namespace
