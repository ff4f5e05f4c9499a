#pragma once

#include <QByteArray>

#include <optional>

// AES-128 in the two modes the padlocks use, on OpenSSL. Inputs of the wrong size give nothing.
// Keys, nonces and texts are never logged.
class AesCipher {
public:
    // One 16-byte block, ECB, no padding.
    static std::optional<QByteArray> ecbEncrypt(const QByteArray& key, const QByteArray& block);

    // CCM: the ciphertext followed by a tag of `tagLength` bytes (4..16, even); the nonce 7..13 bytes.
    static std::optional<QByteArray> ccmEncrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData, const QByteArray& plaintext,
                                                int tagLength);
    // The plaintext, or nothing when the tag does not verify.
    static std::optional<QByteArray> ccmDecrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData,
                                                const QByteArray& ciphertextAndTag, int tagLength);
};
