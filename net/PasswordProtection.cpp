/*
 * Seals and opens the mail password with AES-256-GCM through OpenSSL under a 32-byte key read from
 * a file of the user. Protect reads the key, or writes a new random one when none of that size can
 * be read, then stores nonce, ciphertext and tag as Base64 after the "enc1:" prefix; Unprotect
 * reverses this and fails when the tag does not match.
 */
#include "net/PasswordProtection.h"

#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"
#include "support/CBase64Coder.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace {

constexpr std::string_view kPrefix = "enc1:";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The key wiped when it goes.
struct Key {
    std::string bytes;
    // OPENSSL_cleanse is used because an ordinary overwrite of memory about to be freed may be
    // optimized away.
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

} // namespace

std::string PasswordProtection::DefaultKeyFile()
{
    const std::string folder = platform::GetUserConfigPath("BrenvikCAD");
    return folder.empty() ? std::string() : platform::JoinPath(folder, "mail.key");
}

bool PasswordProtection::IsProtected(std::string_view stored)
{
    return stored.starts_with(kPrefix);
}

std::optional<std::string> PasswordProtection::ReadKey() const
{
    std::vector<uint8_t> bytes;
    // A key file of any other length than 32 bytes counts as no key, so Protect replaces it.
    if (m_keyFile.empty() || !platform::ReadFileBytes(m_keyFile, bytes) || bytes.size() != kKeySize)
        return std::nullopt;
    std::string key(bytes.begin(), bytes.end());
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return key;
}

std::optional<std::string> PasswordProtection::Protect(std::string_view password) const
{
    Key key{ReadKey().value_or(std::string())};
    if (key.bytes.empty()) {
        // No usable key yet: make one. Values under a damaged key were lost
        // with it anyway.
        key.bytes.resize(kKeySize);
        // The new key reaches its file before anything is sealed with it, so no stored value
        // depends on a key that was never written.
        if (m_keyFile.empty() || RAND_bytes(reinterpret_cast<unsigned char*>(key.bytes.data()), kKeySize) != 1 ||
            !platform::WriteFileSafely(m_keyFile, key.bytes, 0600))
            return std::nullopt;
    }
    // 12 nonce bytes, ciphertext as long as the password (GCM adds no padding), then the 16-byte
    // tag; e.g. an 8-byte password gives 36 bytes, 48 Base64 characters.
    std::vector<unsigned char> sealed(kNonceSize + password.size() + kTagSize);
    unsigned char* nonce = sealed.data();
    unsigned char* cipher = nonce + kNonceSize;
    const CipherContext ctx = NewContext();
    int length = 0, final = 0;
    // A fresh random nonce per call, so sealing one password twice gives different text.
    if (!ctx || RAND_bytes(nonce, kNonceSize) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key.bytes), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher, &length, Bytes(password), static_cast<int>(password.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher + length, &final) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + password.size()) != 1)
        return std::nullopt;
    CBase64Coder base64;
    base64.Encode(sealed.data(), sealed.size());
    return std::string(kPrefix) + base64.GetText();
}

std::optional<std::string> PasswordProtection::Unprotect(std::string_view stored) const
{
    if (!IsProtected(stored))
        return std::string(stored);
    CBase64Coder base64;
    const std::string text(stored.substr(kPrefix.size()));
    base64.Decode(text.c_str());
    const std::size_t size = base64.GetDataLength();
    const std::optional<std::string> readKey = ReadKey();
    // Fewer than 28 decoded bytes cannot hold a nonce and a tag.
    if (size < kNonceSize + kTagSize || !readKey)
        return std::nullopt;
    const Key key{*readKey};
    const unsigned char* nonce = base64.GetData();
    const unsigned char* cipher = nonce + kNonceSize;
    const std::size_t cipherSize = size - kNonceSize - kTagSize;
    std::string password(cipherSize, '\0');
    std::vector<unsigned char> tag(cipher + cipherSize, cipher + cipherSize + kTagSize);
    const CipherContext ctx = NewContext();
    int length = 0, final = 0;
    auto* out = reinterpret_cast<unsigned char*>(password.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key.bytes), nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &length, cipher, static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + length, &final) != 1) {
        OPENSSL_cleanse(password.data(), password.size());
        return std::nullopt;
    }
    return password;
}
