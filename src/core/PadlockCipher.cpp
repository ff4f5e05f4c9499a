/*
 * Builds and reads enciphered padlock frames. Settings come from the "padlock/..." configuration
 * keys and must pass isValid before any frame is made. For each frame, a 12-byte nonce is derived
 * from the first four manufacturer-data bytes: they are zero-padded to one block, enciphered with
 * the key, and bytes are picked in the configured order. Frames are then enciphered with AES-CCM
 * using the configured associated data. The open command is the static plaintext with the command
 * value written at offset 3, and a lock report is read from plaintext bytes 3 and 4.
 */
#include "core/PadlockCipher.h"

#include "core/AesCipher.h"
#include "core/HexUtil.h"
#include "ui/Config.h"

#include <QSet>

namespace {
constexpr int nonceLength = 12;
constexpr int associatedDataCharacters = 14;
constexpr int commandOffset = 3;
constexpr char openStateByte = 'o';
} // namespace

std::optional<PadlockCipherSettings> PadlockCipherSettings::fromConfig() {
    const ui::Config& config = ui::Config::shared();
    PadlockCipherSettings settings;
    const auto key = HexUtil::fromHex(config.value(QStringLiteral("padlock/cipher_key")));
    const auto staticBytes = HexUtil::fromHex(config.value(QStringLiteral("padlock/static_bytes")));
    const auto command = HexUtil::fromHex(config.value(QStringLiteral("padlock/command_value")));
    if (!key || !staticBytes || !command)
        return std::nullopt;
    settings.key = *key;
    settings.staticBytes = *staticBytes;
    settings.commandValue = *command;
    const QString associated = config.value(QStringLiteral("padlock/associated_data"));
    // The length is counted in characters, not in UTF-8 bytes.
    if (associated.size() != associatedDataCharacters)
        return std::nullopt;
    settings.associatedData = associated.toUtf8();
    // An empty or non-numeric piece, such as the one an unset key gives, rejects the settings;
    // range and duplicates are checked by isValid.
    for (const QString& piece : config.value(QStringLiteral("padlock/nonce_order")).split(QLatin1Char(','))) {
        bool ok = false;
        const int position = piece.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        settings.nonceOrder.append(position);
    }
    if (!settings.isValid())
        return std::nullopt;
    return settings;
}

bool PadlockCipherSettings::isValid() const {
    // Empty hexadecimal values pass fromHex as empty arrays and are rejected here by their sizes.
    if (key.size() != 16 || staticBytes.size() != PadlockCipher::plaintextLength ||
        commandValue.size() != 4 || nonceOrder.size() != nonceLength || associatedData.isEmpty())
        return false;
    QSet<int> seen;
    for (int position : nonceOrder) {
        // Each position must pick a distinct byte of the 16-byte enciphered block.
        if (position < 0 || position > 15 || seen.contains(position))
            return false;
        seen.insert(position);
    }
    return true;
}

std::optional<QByteArray> PadlockCipher::nonce(const QByteArray& manufacturerData) const {
    // Validity is checked on every call, so a cipher built from unchecked settings makes no
    // frames.
    if (manufacturerData.size() < 4 || !settings_.isValid())
        return std::nullopt;
    const QByteArray block = manufacturerData.left(4) + QByteArray(12, '\0');
    const auto enciphered = AesCipher::ecbEncrypt(settings_.key, block);
    if (!enciphered)
        return std::nullopt;
    QByteArray nonce;
    for (int position : settings_.nonceOrder)
        nonce.append(enciphered->at(position));
    return nonce;
}

std::optional<QByteArray> PadlockCipher::encipher(const QByteArray& plaintext,
                                                  const QByteArray& manufacturerData) const {
    const auto n = nonce(manufacturerData);
    if (!n || plaintext.size() != plaintextLength)
        return std::nullopt;
    return AesCipher::ccmEncrypt(settings_.key, *n, settings_.associatedData, plaintext, tagLength);
}

std::optional<QByteArray> PadlockCipher::decipher(const QByteArray& frame,
                                                  const QByteArray& manufacturerData) const {
    const auto n = nonce(manufacturerData);
    if (!n || frame.size() != frameLength)
        return std::nullopt;
    return AesCipher::ccmDecrypt(settings_.key, *n, settings_.associatedData, frame, tagLength);
}

std::optional<QByteArray> PadlockCipher::makeOpenCommand(const QByteArray& manufacturerData) const {
    QByteArray plaintext = settings_.staticBytes;
    if (plaintext.size() != plaintextLength)
        return std::nullopt;
    // The command value is four bytes, so it overwrites bytes 3 to 6 and the plaintext keeps its
    // length.
    plaintext.replace(commandOffset, settings_.commandValue.size(), settings_.commandValue);
    return encipher(plaintext, manufacturerData);
}

std::optional<LockReport> PadlockCipher::readLockReport(const QByteArray& report,
                                                        const QByteArray& manufacturerData) const {
    const auto plaintext = decipher(report, manufacturerData);
    if (!plaintext)
        return std::nullopt;
    LockReport result;
    // Any byte other than 'o' counts as closed (0); power is read unsigned, from 0 to 255.
    result.state = plaintext->at(3) == openStateByte ? 1 : 0;
    result.power = quint8(plaintext->at(4));
    return result;
}

QString PadlockCipher::lockAddress(const QByteArray& manufacturerData) {
    const qsizetype n = manufacturerData.size();
    if (n < 17)
        return {};
    // Takes the bytes after the first 9 and before the last 7. A 22-byte record gives bytes 9 to
    // 14, which is 12 hex digits; the minimum of 17 bytes gives a single byte.
    return HexUtil::toHex(manufacturerData.mid(9, n - 8 - 9 + 1));
}
