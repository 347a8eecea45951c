#pragma once
// The update server's Ed25519 public key, which vouches for the control file
// through a detached signature ("BVDlt.txt.sig": the 64 signature bytes, as
// `openssl pkeyutl -sign -rawin` writes them).
//
// The key is given in Base64, either as the 32 bytes of the key itself or as
// its DER SubjectPublicKeyInfo (the text between the lines of the PEM file
// that `openssl pkey -pubout` writes). Any other text is no key: a check
// without a key accepts nothing.

#include <openssl/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

class UpdatePublicKey {
public:
    // nullopt when `base64` is empty or not an Ed25519 public key.
    static std::optional<UpdatePublicKey> FromBase64(const std::string& base64);

    // True when `signature` is this key's Ed25519 signature of `message`.
    bool Verifies(std::string_view message, std::string_view signature) const;
    // The same for the bytes of two files; false when one cannot be read.
    bool VerifiesFile(const std::string& path, const std::string& signaturePath) const;

private:
    explicit UpdatePublicKey(EVP_PKEY* key);

    std::shared_ptr<EVP_PKEY> m_key;
};

} // namespace net
