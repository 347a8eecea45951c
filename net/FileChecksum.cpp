/*
 * Computes a file's SHA-256 with OpenSSL's EVP interface, reading the file in 64 KiB chunks, and
 * writes the digest as lower-case hex. FileMatchesChecksum builds on that and compares the result
 * to an expected string, ignoring case.
 */
#include "FileChecksum.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <memory>
#include <strings.h>

namespace net {

std::optional<std::string> FileSha256Hex(const std::string& path)
{
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    std::array<unsigned char, 65536> buffer;
    std::size_t count;
    // fread returns 0 both at end of file and on error.
    while ((count = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
        if (EVP_DigestUpdate(context.get(), buffer.data(), count) != 1)
            return std::nullopt;
    }
    // This separates a read error from a normal end of file.
    if (std::ferror(file.get()))
        return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, so byte 0xA3 becomes "a3"; the 32 digest bytes give 64 characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

bool FileMatchesChecksum(const std::string& path, const std::string& expectedHex)
{
    const std::optional<std::string> actual = FileSha256Hex(path);
    // The length check comes first, so a string of a different length never matches.
    return actual && actual->size() == expectedHex.size() && ::strcasecmp(actual->c_str(), expectedHex.c_str()) == 0;
}

} // namespace net
