#pragma once
// A throwaway Ed25519 key pair, made fresh for a test: it signs control files
// as an update server's operator does, and gives its public key in Base64 as
// the installation settings hold it.

#include "support/CBase64Coder.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class UpdateSigningKey {
public:
    enum class Form { Raw, SubjectPublicKeyInfo };

    UpdateSigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free)
    {
        if (!m_key)
            throw std::runtime_error("cannot make an Ed25519 key");
    }

    std::string PublicKeyBase64(Form form = Form::SubjectPublicKeyInfo) const
    {
        std::vector<unsigned char> bytes;
        if (form == Form::Raw) {
            std::size_t size = 32;
            bytes.resize(size);
            EVP_PKEY_get_raw_public_key(m_key.get(), bytes.data(), &size);
        } else {
            bytes.resize(static_cast<std::size_t>(i2d_PUBKEY(m_key.get(), nullptr)));
            unsigned char* out = bytes.data();
            i2d_PUBKEY(m_key.get(), &out);
        }
        CBase64Coder base64;
        base64.Encode(bytes.data(), bytes.size());
        return base64.GetText();
    }

    // The detached signature: 64 bytes.
    std::string Sign(const std::string& message) const
    {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        std::string signature(64, '\0');
        std::size_t size = signature.size();
        if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
            EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                           reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
            throw std::runtime_error("cannot sign");
        return signature;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

} // namespace testing_support
