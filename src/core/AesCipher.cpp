#include "core/AesCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context newContext() {
    return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

bool validCcmSizes(const QByteArray& key, const QByteArray& nonce, int tagLength) {
    return key.size() == 16 && nonce.size() >= 7 && nonce.size() <= 13 && tagLength >= 4 && tagLength <= 16 &&
           tagLength % 2 == 0;
}

} // namespace

std::optional<QByteArray> AesCipher::ecbEncrypt(const QByteArray& key, const QByteArray& block) {
    if (key.size() != 16 || block.size() != 16)
        return std::nullopt;
    Context ctx = newContext();
    QByteArray out(32, '\0');
    int written = 0;
    int last = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, bytes(key), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytes(out), &written, bytes(block), int(block.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), bytes(out) + written, &last) != 1)
        return std::nullopt;
    out.resize(written + last);
    return out;
}

std::optional<QByteArray> AesCipher::ccmEncrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData, const QByteArray& plaintext,
                                                int tagLength) {
    if (!validCcmSizes(key, nonce, tagLength))
        return std::nullopt;
    Context ctx = newContext();
    QByteArray out(plaintext.size() + tagLength, '\0');
    int written = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ccm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, int(nonce.size()), nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, tagLength, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &written, nullptr, int(plaintext.size())) != 1)
        return std::nullopt;
    if (!associatedData.isEmpty() && EVP_EncryptUpdate(ctx.get(), nullptr, &written, bytes(associatedData),
                                                       int(associatedData.size())) != 1)
        return std::nullopt;
    if (EVP_EncryptUpdate(ctx.get(), bytes(out), &written, bytes(plaintext), int(plaintext.size())) != 1)
        return std::nullopt;
    int last = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(out) + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, tagLength, bytes(out) + plaintext.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> AesCipher::ccmDecrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData,
                                                const QByteArray& ciphertextAndTag, int tagLength) {
    if (!validCcmSizes(key, nonce, tagLength) || ciphertextAndTag.size() < tagLength)
        return std::nullopt;
    const int length = int(ciphertextAndTag.size()) - tagLength;
    QByteArray tag = ciphertextAndTag.right(tagLength);
    Context ctx = newContext();
    QByteArray out(std::max(length, 1), '\0');
    int written = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ccm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, int(nonce.size()), nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, tagLength, bytes(tag)) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &written, nullptr, length) != 1)
        return std::nullopt;
    if (!associatedData.isEmpty() && EVP_DecryptUpdate(ctx.get(), nullptr, &written, bytes(associatedData),
                                                       int(associatedData.size())) != 1)
        return std::nullopt;
    // In CCM the tag is checked by this one update: it fails when the tag does not verify.
    if (EVP_DecryptUpdate(ctx.get(), bytes(out), &written, bytes(ciphertextAndTag), length) != 1)
        return std::nullopt;
    out.resize(length);
    return out;
}
