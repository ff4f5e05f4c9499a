/*
 * Provides AES-128 ECB single-block encryption, and CCM encryption and decryption, on libcrypto
 * entry points looked up at run time instead of linked. Each AesCipher method asks Crypto::get for
 * the shared call table and checks the input sizes. It then creates a Context that owns one cipher
 * context for the call and runs OpenSSL's init, update and final steps in order. The first step
 * that does not return 1 ends the method with nullopt, and the Context destructor frees the cipher
 * context on every path.
 */
#include "core/AesCipher.h"

#include "ui/PluginLoading.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// OpenSSL's cipher calls, taken from libcrypto when the first padlock frame is ciphered: only the
// padlock exchange needs them, so a start of the app does not map the library.
struct Crypto {
    decltype(&EVP_CIPHER_CTX_new) contextNew = nullptr;
    decltype(&EVP_CIPHER_CTX_free) contextFree = nullptr;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding = nullptr;
    decltype(&EVP_CIPHER_CTX_ctrl) control = nullptr;
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_aes_128_ccm) aes128Ccm = nullptr;
    decltype(&EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&EVP_DecryptInit_ex) decryptInit = nullptr;
    decltype(&EVP_DecryptUpdate) decryptUpdate = nullptr;

    // The calls, or null when libcrypto cannot be loaded (every cipher call then gives nothing).
    static const Crypto* get() {
        // A function-local static: load runs once, on the first call, and its result (table or
        // null) is reused for the rest of the run. The language makes that first initialisation
        // thread-safe.
        static const Crypto* const loaded = load();
        return loaded;
    }

private:
    static const Crypto* load() {
        // Both are static so the library stays mapped and the table stays valid for as long as the
        // returned pointer is used.
        static QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        static Crypto calls;
        auto resolve = [](auto& function, const char* name) {
            return ui::resolveCall(library, function, name);
        };
        // The && chain stops at the first name that fails to resolve. The table is then not handed
        // out at all, so callers never get a partly filled one.
        const bool complete =
            resolve(calls.contextNew, "EVP_CIPHER_CTX_new") &&
            resolve(calls.contextFree, "EVP_CIPHER_CTX_free") &&
            resolve(calls.setPadding, "EVP_CIPHER_CTX_set_padding") &&
            resolve(calls.control, "EVP_CIPHER_CTX_ctrl") && resolve(calls.aes128Ecb, "EVP_aes_128_ecb") &&
            resolve(calls.aes128Ccm, "EVP_aes_128_ccm") && resolve(calls.encryptInit, "EVP_EncryptInit_ex") &&
            resolve(calls.encryptUpdate, "EVP_EncryptUpdate") &&
            resolve(calls.encryptFinal, "EVP_EncryptFinal_ex") &&
            resolve(calls.decryptInit, "EVP_DecryptInit_ex") &&
            resolve(calls.decryptUpdate, "EVP_DecryptUpdate");
        return complete ? &calls : nullptr;
    }
};

// Owns one EVP_CIPHER_CTX and frees it when the scope ends, so every early return in the cipher
// methods releases it. Copying is deleted so it cannot be freed twice.
class Context {
public:
    explicit Context(const Crypto& crypto) : crypto_(crypto), context_(crypto.contextNew()) {}
    ~Context() {
        if (context_)
            crypto_.contextFree(context_);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EVP_CIPHER_CTX* get() const { return context_; }
    explicit operator bool() const { return context_ != nullptr; }

private:
    const Crypto& crypto_;
    EVP_CIPHER_CTX* context_;
};

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

// The sizes AES-128 CCM accepts. Example: a 16-byte key, a 12-byte nonce and tag 8 pass; tag 5 or
// a 14-byte nonce fail.
bool validCcmSizes(const QByteArray& key, const QByteArray& nonce, int tagLength) {
    return key.size() == 16 && nonce.size() >= 7 && nonce.size() <= 13 && tagLength >= 4 && tagLength <= 16 &&
           tagLength % 2 == 0;
}

} // namespace

std::optional<QByteArray> AesCipher::ecbEncrypt(const QByteArray& key, const QByteArray& block) {
    const Crypto* c = Crypto::get();
    if (!c || key.size() != 16 || block.size() != 16)
        return std::nullopt;
    Context ctx(*c);
    // Twice the block size gives the update and final steps room; the buffer is trimmed to the
    // bytes actually written below.
    QByteArray out(32, '\0');
    int written = 0;
    int last = 0;
    // Padding is turned off after init so one 16-byte block encrypts to exactly 16 bytes, not 32.
    // Example: update writes 16, final writes 0.
    if (!ctx || c->encryptInit(ctx.get(), c->aes128Ecb(), nullptr, bytes(key), nullptr) != 1 ||
        c->setPadding(ctx.get(), 0) != 1 ||
        c->encryptUpdate(ctx.get(), bytes(out), &written, bytes(block), int(block.size())) != 1 ||
        c->encryptFinal(ctx.get(), bytes(out) + written, &last) != 1)
        return std::nullopt;
    out.resize(written + last);
    return out;
}

std::optional<QByteArray> AesCipher::ccmEncrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData, const QByteArray& plaintext,
                                                int tagLength) {
    const Crypto* c = Crypto::get();
    if (!c || !validCcmSizes(key, nonce, tagLength))
        return std::nullopt;
    Context ctx(*c);
    // In CCM the ciphertext is as long as the plaintext, so 10 bytes of plaintext and an 8-byte
    // tag give 18 bytes, with the tag at offsets 10 to 17.
    QByteArray out(plaintext.size() + tagLength, '\0');
    int written = 0;
    // OpenSSL's CCM order is fixed: the cipher, then the nonce and tag lengths, then the key and
    // nonce, then the total text length through a null-input update. Only after that come the
    // associated data and the text; reordering makes the calls fail.
    if (!ctx || c->encryptInit(ctx.get(), c->aes128Ccm(), nullptr, nullptr, nullptr) != 1 ||
        c->control(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, int(nonce.size()), nullptr) != 1 ||
        c->control(ctx.get(), EVP_CTRL_AEAD_SET_TAG, tagLength, nullptr) != 1 ||
        c->encryptInit(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1 ||
        c->encryptUpdate(ctx.get(), nullptr, &written, nullptr, int(plaintext.size())) != 1)
        return std::nullopt;
    if (!associatedData.isEmpty() && c->encryptUpdate(ctx.get(), nullptr, &written, bytes(associatedData),
                                                      int(associatedData.size())) != 1)
        return std::nullopt;
    // CCM takes the whole text in this single update, which is why its length had to be announced
    // first.
    if (c->encryptUpdate(ctx.get(), bytes(out), &written, bytes(plaintext), int(plaintext.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Final adds no data in CCM; the tag is read out and placed directly after the ciphertext.
    if (c->encryptFinal(ctx.get(), bytes(out) + written, &last) != 1 ||
        c->control(ctx.get(), EVP_CTRL_AEAD_GET_TAG, tagLength, bytes(out) + plaintext.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> AesCipher::ccmDecrypt(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& associatedData,
                                                const QByteArray& ciphertextAndTag, int tagLength) {
    const Crypto* c = Crypto::get();
    if (!c || !validCcmSizes(key, nonce, tagLength) || ciphertextAndTag.size() < tagLength)
        return std::nullopt;
    // The last tagLength bytes are the tag and the rest is ciphertext. For example, 18 bytes with
    // tag 8 give 10 bytes of plaintext, and an input exactly tagLength long gives an empty one.
    const int length = int(ciphertextAndTag.size()) - tagLength;
    QByteArray tag = ciphertextAndTag.right(tagLength);
    Context ctx(*c);
    // At least one byte, so the output pointer refers to a writable buffer even for an empty
    // ciphertext; it is shrunk to the true length at the end.
    QByteArray out(std::max(length, 1), '\0');
    int written = 0;
    // Same order as encryption, except that the expected tag is handed over first, so that the
    // data update can check it.
    if (!ctx || c->decryptInit(ctx.get(), c->aes128Ccm(), nullptr, nullptr, nullptr) != 1 ||
        c->control(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, int(nonce.size()), nullptr) != 1 ||
        c->control(ctx.get(), EVP_CTRL_AEAD_SET_TAG, tagLength, bytes(tag)) != 1 ||
        c->decryptInit(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1 ||
        c->decryptUpdate(ctx.get(), nullptr, &written, nullptr, length) != 1)
        return std::nullopt;
    if (!associatedData.isEmpty() && c->decryptUpdate(ctx.get(), nullptr, &written, bytes(associatedData),
                                                      int(associatedData.size())) != 1)
        return std::nullopt;
    // In CCM the tag is checked by this one update: it fails when the tag does not verify.
    if (c->decryptUpdate(ctx.get(), bytes(out), &written, bytes(ciphertextAndTag), length) != 1)
        return std::nullopt;
    // No final call follows, because the update has already checked the tag.
    out.resize(length);
    return out;
}
