/*
 * Turns a Base64 text into an OpenSSL Ed25519 public key and checks detached 64-byte signatures
 * with it. Exactly 32 decoded bytes are taken as the raw key, and any other length is taken as DER
 * SubjectPublicKeyInfo. VerifiesFile reads the message and signature files and hands their bytes
 * to Verifies. The key is held in a shared_ptr with EVP_PKEY_free, so copies share one key, which
 * is freed with the last copy.
 */
#include "UpdatePublicKey.h"

#include "platform/FileBytes.h"
#include "support/CBase64Coder.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace net {

namespace {

constexpr std::size_t kRawKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

} // namespace

UpdatePublicKey::UpdatePublicKey(EVP_PKEY* key) : m_key(key, &EVP_PKEY_free) {}

std::optional<UpdatePublicKey> UpdatePublicKey::FromBase64(const std::string& base64)
{
    if (base64.empty())
        return std::nullopt;
    CBase64Coder coder;
    coder.Decode(base64.c_str());
    const unsigned char* bytes = coder.GetData();
    const long size = static_cast<long>(coder.GetDataLength());
    if (size == 0)
        return std::nullopt;
    EVP_PKEY* key = nullptr;
    if (coder.GetDataLength() == kRawKeySize) {
        key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes, kRawKeySize);
    } else {
        // d2i_PUBKEY moves the pointer past what it parsed, so it gets a copy, and bytes + size
        // marks where a complete key must end.
        const unsigned char* der = bytes;
        key = d2i_PUBKEY(nullptr, &der, size);
        // A key of another kind, or bytes after the key, is not this key.
        if (key && (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519 || der != bytes + size)) {
            EVP_PKEY_free(key);
            key = nullptr;
        }
    }
    if (!key)
        return std::nullopt;
    return UpdatePublicKey(key);
}

bool UpdatePublicKey::Verifies(std::string_view message, std::string_view signature) const
{
    // Signatures of any other length are refused before OpenSSL is asked.
    if (signature.size() != kSignatureSize)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 signs the message itself: no digest is named.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) == 1 &&
           EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
}

bool UpdatePublicKey::VerifiesFile(const std::string& path, const std::string& signaturePath) const
{
    std::string message;
    std::string signature;
    // The signature file is read only when the message file was.
    return platform::ReadFileBytes(path, message) && platform::ReadFileBytes(signaturePath, signature) &&
           Verifies(message, signature);
}

} // namespace net
