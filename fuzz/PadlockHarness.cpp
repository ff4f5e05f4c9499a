/*
 * Splits the input into manufacturer data and a padlock frame and runs them through the configured
 * cipher. Every reader must return without crashing. A frame that deciphers must give a plaintext
 * of plaintextLength that enciphers back to the same frame. An open command must be frameLength
 * long and must decipher.
 */
#include "FuzzHarnesses.h"

#include "core/PadlockCipher.h"

namespace fuzzharness {

// The first byte gives the length of the manufacturer data (0 to 31 bytes) that follows; the rest
// is a frame from the padlock.
QString padlockFrame(const QByteArray& bytes) {
    // The cipher settings are read once per process; without them every input reports the same
    // failure.
    static const std::optional<PadlockCipherSettings> settings = PadlockCipherSettings::fromConfig();
    if (!settings)
        return QStringLiteral("no padlock cipher in the settings");
    const PadlockCipher cipher(*settings);
    if (bytes.isEmpty())
        return {};
    // For example, a first byte of 37 asks for 37 % 32 = 5 bytes, but with only 3 bytes after it
    // the data is 3 bytes and the frame is empty.
    const int dataLength = std::min(int(quint8(bytes.at(0))) % 32, int(bytes.size()) - 1);
    const QByteArray manufacturerData = bytes.mid(1, dataLength);
    const QByteArray frame = bytes.mid(1 + dataLength);

    // These results are discarded: the calls only have to return on any input.
    PadlockCipher::lockAddress(manufacturerData);
    cipher.readLockReport(frame, manufacturerData);
    if (const auto plaintext = cipher.decipher(frame, manufacturerData)) {
        if (plaintext->size() != PadlockCipher::plaintextLength)
            return QStringLiteral("a plaintext of %1 bytes").arg(plaintext->size());
        if (cipher.encipher(*plaintext, manufacturerData) != frame)
            return QStringLiteral("a deciphered frame does not encipher back to itself");
    }
    // An open command built from arbitrary manufacturer data must be a full frame that the same
    // cipher can decipher.
    if (const auto command = cipher.makeOpenCommand(manufacturerData)) {
        if (command->size() != PadlockCipher::frameLength)
            return QStringLiteral("an open command of %1 bytes").arg(command->size());
        if (!cipher.decipher(*command, manufacturerData))
            return QStringLiteral("the open command does not decipher");
    }
    return {};
}

} // namespace fuzzharness
