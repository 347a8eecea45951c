#pragma once
// The mail password at rest: AES-256-GCM under a random key of this user,
// kept in a file only the user can read (0600). A protected value reads
// "enc1:" + Base64 of nonce | ciphertext | tag, so it can be told from a
// plain password that an older settings file may still hold.

#include <optional>
#include <string>
#include <string_view>

class PasswordProtection {
public:
    // `keyFile`: where the key lives; created on the first Protect.
    explicit PasswordProtection(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

    // "<config>/BrenvikCAD/mail.key"; empty when no config folder can be named.
    static std::string DefaultKeyFile();

    static bool IsProtected(std::string_view stored);

    // The protected form; nullopt when no key could be read or made.
    std::optional<std::string> Protect(std::string_view password) const;
    // A protected value opened, a plain one as it is; nullopt when a
    // protected value cannot be opened (another key, damaged text).
    std::optional<std::string> Unprotect(std::string_view stored) const;

private:
    std::optional<std::string> ReadKey() const;

    std::string m_keyFile;
};
