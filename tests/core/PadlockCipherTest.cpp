/*
 * Checks the AES block and CCM routines against fixed vectors, then PadlockCipher, which builds a
 * nonce from a lock's manufacturer data, enciphers the open command, deciphers lock reports,
 * extracts the lock address and reads its settings from the config. The PadlockExchange fixture
 * runs a central on the simulated radio against a DemoPadlock: it scans, connects, discovers the
 * service, subscribes to one characteristic and writes the open command to another, and records
 * each deciphered report as the virtual clock advances.
 */
#include "core/PadlockCipher.h"
#include "core/AesCipher.h"
#include "core/DemoPadlock.h"
#include "support/Driver.h"
#include "ui/BleCentralManager.h"
#include "ui/BleSimulatedPadlock.h"
#include "ui/Config.h"
#include "ui/RunLoop.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Bytes from `from` up to but not including `to`; range(0, 4) gives 00 01 02 03.
QByteArray range(int from, int to) {
    QByteArray bytes;
    for (int b = from; b < to; ++b)
        bytes.append(char(b));
    return bytes;
}

// The committed demo settings; every vector below was computed independently of this code.
PadlockCipherSettings demoSettings() {
    PadlockCipherSettings s;
    s.key = hex("00112233445566778899aabbccddeeff");
    // The identity order takes the first 12 bytes of the enciphered block as they are.
    s.nonceOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    s.associatedData = "BrisvaneLock01";
    s.staticBytes = hex("5a0102000000000000000000000000a5");
    s.commandValue = hex("01020304");
    return s;
}

const QByteArray demoManufacturerData = hex("4c5a01020304050607a1b2c3d4e5f610111213141516");

TEST(AesCipherTest, EcbMatchesTheFips197Example) {
    EXPECT_EQ(AesCipher::ecbEncrypt(range(0, 16), hex("00112233445566778899aabbccddeeff")),
              hex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    // A 15-byte first argument gives no result rather than a cipher block.
    EXPECT_FALSE(AesCipher::ecbEncrypt(range(0, 15), range(0, 16)));
}

// Encryption returns ciphertext followed by a tag of the given byte count: 4 plaintext bytes with
// a 4-byte tag give 8 bytes, 16 with 6 give 22, 24 with 8 give 32. Decryption must give the
// plaintext back.
TEST(AesCipherTest, CcmMatchesTheNistExamplesBothWays) {
    const QByteArray key = range(0x40, 0x50);
    struct Vector {
        QByteArray nonce, aad, plaintext;
        int tag;
        QByteArray expected;
    };
    const Vector vectors[] = {
        {range(0x10, 0x17), range(0, 8), range(0x20, 0x24), 4, hex("7162015b4dac255d")},
        {range(0x10, 0x18), range(0, 16), range(0x20, 0x30), 6,
         hex("d2a1f0e051ea5f62081a7792073d593d1fc64fbfaccd")},
        {range(0x10, 0x1c), range(0, 20), range(0x20, 0x38), 8,
         hex("e3b201a9f5b71a7a9b1ceaeccd97e70b6176aad9a4428aa5484392fbc1b09951")},
    };
    for (const Vector& v : vectors) {
        EXPECT_EQ(AesCipher::ccmEncrypt(key, v.nonce, v.aad, v.plaintext, v.tag), v.expected);
        EXPECT_EQ(AesCipher::ccmDecrypt(key, v.nonce, v.aad, v.expected, v.tag), v.plaintext);
    }
}

TEST(AesCipherTest, CcmRefusesATamperedTagAWrongKeyAndOtherAssociatedData) {
    const QByteArray key = range(0x40, 0x50);
    const QByteArray nonce = range(0x10, 0x1c);
    // 16 bytes of plaintext and a 4-byte tag make a 20-byte frame.
    const QByteArray frame = *AesCipher::ccmEncrypt(key, nonce, "aad", range(0, 16), 4);
    QByteArray tampered = frame;
    // Flipping one bit of byte 19, the last byte, must make decryption fail.
    tampered[19] = char(tampered[19] ^ 1);
    EXPECT_FALSE(AesCipher::ccmDecrypt(key, nonce, "aad", tampered, 4));
    EXPECT_FALSE(AesCipher::ccmDecrypt(range(0x41, 0x51), nonce, "aad", frame, 4));
    EXPECT_FALSE(AesCipher::ccmDecrypt(key, nonce, "aae", frame, 4));
    // The untouched frame still opens, so the failures above come from the changes alone.
    EXPECT_EQ(AesCipher::ccmDecrypt(key, nonce, "aad", frame, 4), range(0, 16));
}

TEST(PadlockCipherTest, OpenCommandAndReportsMatchVectorsOfTheDemoSettings) {
    const PadlockCipher cipher(demoSettings());
    EXPECT_EQ(cipher.nonce(demoManufacturerData), hex("b83e5deda823692ae33aea71"));
    EXPECT_EQ(cipher.makeOpenCommand(demoManufacturerData), hex("3671ec7e7749b544b3d94e89717b613db36b7715"));

    const auto report =
        cipher.readLockReport(hex("3672ee10224ab144b3d94e89717b619861e5b9eb"), demoManufacturerData);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->state, 1);
    EXPECT_EQ(report->power, 87);

    // The nonce takes the enciphered block's bytes in the configured order.
    PadlockCipherSettings reordered = demoSettings();
    // With this order the nonce's first byte is block byte 15, its second block byte 3, and so on.
    reordered.nonceOrder = {15, 3, 7, 11, 0, 4, 8, 12, 1, 5, 9, 13};
    EXPECT_EQ(PadlockCipher(reordered).nonce(demoManufacturerData), hex("bded2a71b8a8e38b3e233aff"));
}

// Each case must give no report: a flipped bit, a frame one byte short, a single byte,
// manufacturer data too short for a nonce, manufacturer data changed in byte 3, which alters the
// nonce, and a different key.
TEST(PadlockCipherTest, ReportsThatDoNotDecipherAreNoReports) {
    const PadlockCipher cipher(demoSettings());
    const QByteArray open = hex("3672ee10224ab144b3d94e89717b619861e5b9eb");
    QByteArray tampered = open;
    tampered[17] = char(tampered[17] ^ 0x80);
    EXPECT_FALSE(cipher.readLockReport(tampered, demoManufacturerData));
    EXPECT_FALSE(cipher.readLockReport(open.left(19), demoManufacturerData));
    EXPECT_FALSE(cipher.readLockReport(QByteArray(1, '\0'), demoManufacturerData));
    EXPECT_FALSE(cipher.readLockReport(open, hex("4c5a01"))); // no nonce from 3 bytes
    EXPECT_FALSE(cipher.readLockReport(open, hex("4c5a0103") + demoManufacturerData.mid(4)));
    PadlockCipherSettings otherKey = demoSettings();
    otherKey.key[0] = 0x7f;
    EXPECT_FALSE(PadlockCipher(otherKey).readLockReport(open, demoManufacturerData));
}

// The address is the hex of bytes 9 up to eight from the end: 22 bytes give bytes 9 to 14, 17
// bytes give byte 9 alone, and 16 or fewer give an empty address.
TEST(PadlockCipherTest, LockAddressIsTheMiddleOfTheManufacturerData) {
    struct Case {
        int length;
        QString address;
    };
    for (const Case& c : {Case{0, {}}, Case{16, {}}, Case{17, "09"}, Case{22, "090a0b0c0d0e"}})
        EXPECT_EQ(PadlockCipher::lockAddress(range(0, c.length)), c.address) << c.length;
    EXPECT_EQ(PadlockCipher::lockAddress(demoManufacturerData), "a1b2c3d4e5f6");
}

TEST(PadlockCipherTest, SettingsComeFromTheConfigAndBadValuesGiveNone) {
    ui::Config& config = ui::Config::shared();
    // The shared config is copied here and restored at the end, so the values set below do not
    // leak into other tests.
    const ui::Config saved = config;
    config.setValue("padlock/cipher_key", "00112233445566778899AABBCCDDEEFF");
    // Blanks after commas are accepted, and the key may be upper-case hex.
    config.setValue("padlock/nonce_order", "0, 1,2,3,4,5,6,7,8,9,10,11");
    config.setValue("padlock/associated_data", "BrisvaneLock01");
    config.setValue("padlock/static_bytes", "5a0102000000000000000000000000a5");
    config.setValue("padlock/command_value", "01020304");
    const auto settings = PadlockCipherSettings::fromConfig();
    ASSERT_TRUE(settings);
    EXPECT_EQ(PadlockCipher(*settings).makeOpenCommand(demoManufacturerData),
              PadlockCipher(demoSettings()).makeOpenCommand(demoManufacturerData));

    // A key too short, a repeated index, an index of 16, "short" associated data and a non-hex
    // command value each make fromConfig give nothing.
    const QList<QPair<QString, QString>> broken{{"padlock/cipher_key", "0011"},
                                                {"padlock/nonce_order", "0,1,2,3,4,5,6,7,8,9,10,10"},
                                                {"padlock/nonce_order", "0,1,2,3,4,5,6,7,8,9,10,16"},
                                                {"padlock/associated_data", "short"},
                                                {"padlock/command_value", "010203zz"}};
    for (const auto& [key, value] : broken) {
        // Each bad value is applied to the good settings alone and then undone, so each case
        // breaks one thing.
        ui::Config copy = config;
        config.setValue(key, value);
        EXPECT_FALSE(PadlockCipherSettings::fromConfig()) << key.toStdString() << "=" << value.toStdString();
        config = copy;
    }
    config = saved;
}

// A central on the simulated back end talking to the demo padlock: open by command, close at the
// lock head, as the padlock exchange does it.
class PadlockExchange : public ::testing::Test,
                        public ui::ble::CentralManagerDelegate,
                        public ui::ble::PeripheralDelegate {
protected:
    void SetUp() override {
        // A virtual clock lets run() advance time without waiting.
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 3, 16), QTime(9, 0), Qt::UTC));
        ui::ble::SimulatedRadio::shared().reset();
        ui::ble::CentralManager::setBackendForTesting(ui::ble::CentralManager::Backend::simulated);
        // The padlock uses the demo settings, so the commands built in the delegate methods match
        // it.
        padlock = std::make_unique<DemoPadlock>("a1b2c3d4e5f6", PadlockCipher(demoSettings()));
        central.reset(ui::ble::CentralManager::create(this));
    }
    void TearDown() override {
        // The central is destroyed before the padlock it may still be connected to.
        central.reset();
        padlock.reset();
        ui::ble::CentralManager::setBackendForTesting(std::nullopt);
    }
    static void run(double seconds = 0.5) { test::Driver::advance(seconds); }

    void didDiscoverPeripheral(ui::ble::CentralManager* c, ui::ble::Peripheral* p,
                               const ui::ble::Advertisement& ad, int) override {
        // Only the lock with the expected address is taken, and only the first time it is seen, so
        // repeated advertisements do not reconnect.
        if (PadlockCipher::lockAddress(ad.manufacturerData) != "a1b2c3d4e5f6" || peripheral)
            return;
        manufacturerData = ad.manufacturerData;
        peripheral = p;
        c->connectPeripheral(p);
    }
    void didConnectPeripheral(ui::ble::CentralManager* c, ui::ble::Peripheral* p) override {
        // Scanning stops once connected; this object becomes the peripheral's delegate before
        // services are discovered, so its callbacks arrive here.
        c->stopScan();
        p->setDelegate(this);
        p->discoverServices({DemoPadlock::serviceUuid});
    }
    void didDiscoverServices(ui::ble::Peripheral* p, const ui::ble::Error&) override {
        for (auto* service : p->services())
            p->discoverCharacteristics(service);
    }
    void didDiscoverCharacteristics(ui::ble::Peripheral* p, ui::ble::Service* service,
                                    const ui::ble::Error&) override {
        for (auto* c : service->characteristics()) {
            // Subscribing to CCD1 is what makes reports arrive; when closing, this is the only
            // step taken.
            if (c->uuidText() == "CCD1")
                p->setNotifyValue(true, c);
            // The open command is written to CCD2 only when opening, and with a response.
            if (opening && c->uuidText() == "CCD2")
                p->writeValue(*PadlockCipher(demoSettings()).makeOpenCommand(manufacturerData), c,
                              ui::ble::Peripheral::WriteType::withResponse);
        }
    }
    void didUpdateValue(ui::ble::Peripheral*, ui::ble::Characteristic* c, const ui::ble::Error&) override {
        // A report that does not decipher is still appended, as an empty entry, so a bad frame
        // counts toward the size checks.
        reports.append(PadlockCipher(demoSettings()).readLockReport(c->value(), manufacturerData));
    }

    std::unique_ptr<DemoPadlock> padlock;
    std::unique_ptr<ui::ble::CentralManager> central;
    ui::ble::Peripheral* peripheral = nullptr;
    QByteArray manufacturerData;
    // Cleared by a test to check the closing path, where nothing is written.
    bool opening = true;
    QList<std::optional<LockReport>> reports;
};

TEST_F(PadlockExchange, AnOpenCommandOpensThePadlockAndItReportsOpen) {
    central->scanForPeripherals({DemoPadlock::serviceUuid});
    run();
    ASSERT_EQ(reports.size(), 1);
    ASSERT_TRUE(reports[0]);
    EXPECT_EQ(reports[0]->state, 1);
    EXPECT_EQ(reports[0]->power, 87);
    EXPECT_TRUE(padlock->isOpen());
    // Exactly one write means the open command was sent once.
    EXPECT_EQ(padlock->device()->writes().size(), 1);

    // The battery value set here must show in the next report, proving it is fresh and not the
    // first report resent.
    padlock->battery = 12;
    padlock->pressLockHead();
    run();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1]->state, 0);
    EXPECT_EQ(reports[1]->power, 12);
}

TEST_F(PadlockExchange, ClosingOnlySubscribesAndTheAutoPressReportsClosed) {
    opening = false;
    padlock->autoPress = true;
    central->scanForPeripherals({DemoPadlock::serviceUuid});
    run();
    EXPECT_TRUE(padlock->device()->writes().isEmpty());
    EXPECT_TRUE(reports.isEmpty());
    // The auto-press fires only after autoPressSeconds of virtual time, so no report comes before
    // this run.
    run(DemoPadlock::autoPressSeconds);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0]->state, 0);
}

TEST_F(PadlockExchange, RepeatedFramesArriveEachAndACommandUnderAnotherKeyIsIgnored) {
    // With two repeats, each repeated frame is delivered and recorded separately.
    padlock->device()->reportRepeats = 2;
    central->scanForPeripherals({DemoPadlock::serviceUuid});
    run();
    EXPECT_EQ(reports.size(), 2);

    // A padlock with other cipher values neither opens nor answers.
    PadlockCipherSettings other = demoSettings();
    // Changing one key byte is enough for the padlock to reject the command.
    other.key[15] = 0;
    reports.clear();
    // Clearing the peripheral lets the discovery handler accept the new padlock.
    peripheral = nullptr;
    central.reset();
    padlock = std::make_unique<DemoPadlock>("a1b2c3d4e5f6", PadlockCipher(other));
    central.reset(ui::ble::CentralManager::create(this));
    central->scanForPeripherals({DemoPadlock::serviceUuid});
    run();
    // The command is still written once, but the padlock neither opens nor sends a report.
    EXPECT_EQ(padlock->device()->writes().size(), 1);
    EXPECT_FALSE(padlock->isOpen());
    EXPECT_TRUE(reports.isEmpty());
}

} // namespace
