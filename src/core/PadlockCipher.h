#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The padlock's cipher values ("[padlock]" in the settings). Never logged.
struct PadlockCipherSettings {
    QByteArray key;            // 16 bytes (cipher_key, 32 hexadecimal digits)
    QList<int> nonceOrder;     // 12 distinct positions 0..15 (nonce_order)
    QByteArray associatedData; // the UTF-8 bytes of a 14-character text (associated_data)
    QByteArray staticBytes;    // the 16-byte template of the open command (static_bytes)
    QByteArray commandValue;   // 4 bytes written into bytes 3..6 of the template (command_value)

    // From the app's settings; nothing when a value is missing or malformed.
    static std::optional<PadlockCipherSettings> fromConfig();
    bool isValid() const;
};

// A deciphered padlock report.
struct LockReport {
    int state = 0; // 1 open (plaintext byte 3 is 'o'), 0 closed
    int power = 0; // plaintext byte 4, 0..255
};

// The padlock's frames: 20 bytes, AES-128-CCM of a 16-byte plaintext with a 4-byte tag, under a
// nonce derived from the first 4 bytes of the padlock's manufacturer data.
class PadlockCipher {
public:
    static constexpr int frameLength = 20;
    static constexpr int tagLength = 4;
    static constexpr int plaintextLength = 16;

    explicit PadlockCipher(PadlockCipherSettings settings) : settings_(std::move(settings)) {}

    // The 12-byte nonce: the first 4 bytes of the manufacturer data and 12 zero bytes, enciphered
    // with AES-128-ECB, picked at the configured positions. Nothing for data under 4 bytes.
    std::optional<QByteArray> nonce(const QByteArray& manufacturerData) const;
    // The 20-byte open command for the padlock that advertised this manufacturer data.
    std::optional<QByteArray> makeOpenCommand(const QByteArray& manufacturerData) const;
    // The 16-byte plaintext of a frame; nothing when it is not 20 bytes or its tag does not verify.
    std::optional<QByteArray> decipher(const QByteArray& frame, const QByteArray& manufacturerData) const;
    // A 20-byte frame of a 16-byte plaintext (the padlock's side).
    std::optional<QByteArray> encipher(const QByteArray& plaintext, const QByteArray& manufacturerData) const;
    // The state and battery of a report; nothing when it does not decipher.
    std::optional<LockReport> readLockReport(const QByteArray& report,
                                             const QByteArray& manufacturerData) const;

    const PadlockCipherSettings& settings() const { return settings_; }

    // The lock address an advertisement carries: bytes 9 to n-8 of the manufacturer data as
    // lower-case hexadecimal digits; empty for 16 bytes or fewer.
    static QString lockAddress(const QByteArray& manufacturerData);

private:
    PadlockCipherSettings settings_;
};
