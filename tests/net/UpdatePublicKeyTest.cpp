/*
 * Tests net::UpdatePublicKey, which is built from Base64 text and checks Ed25519 signatures over
 * exact bytes. Keys come from UpdateSigningKey in raw and SubjectPublicKeyInfo form, from an EC
 * key made through OpenSSL, and from files written by the openssl command line, so parsing is
 * tested on inputs it must accept and inputs it must refuse. Flipped and PemBody prepare altered
 * data and strip PEM framing.
 */
#include "net/UpdatePublicKey.h"

#include "FileText.h"
#include "OpensslCommand.h"
#include "TempFolder.h"
#include "UpdateSigningKey.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <fstream>
#include <sstream>

using testing_support::RunOpenssl;
using testing_support::TempFolder;
using testing_support::UpdateSigningKey;

namespace {

const std::string kControl = "[Settings]\r\nVersion=2.1.0.3\r\n[APP]\r\nVersion=1.0.10.0\r\n";

std::string Flipped(std::string bytes, std::size_t at)
{
    // Flips the lowest bit of one byte; at must lie inside bytes.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

// The Base64 text between the lines of a PEM file.
std::string PemBody(const std::string& pem)
{
    std::istringstream lines(pem);
    std::string body;
    for (std::string line; std::getline(lines, line);) {
        // Lines starting with five dashes are the BEGIN and END markers; all other lines are
        // joined without newlines.
        if (line.rfind("-----", 0) != 0)
            body += line;
    }
    return body;
}

} // namespace

TEST(UpdatePublicKey, AcceptsOnlyTheKeysOwnSignatureOfTheExactText)
{
    const UpdateSigningKey key;
    const UpdateSigningKey other;
    const std::string signature = key.Sign(kControl);
    // An Ed25519 signature is 64 bytes, so both 63 and 65 bytes must fail, as must changing a
    // single bit of the text or the signature.
    struct Case {
        const char* name;
        std::string message;
        std::string signature;
        bool valid;
    } cases[] = {
        {"signed text", kControl, signature, true},
        {"text changed", Flipped(kControl, 30), signature, false},
        {"text longer", kControl + "\r\n", signature, false},
        {"signature changed", kControl, Flipped(signature, 10), false},
        {"another key's signature", kControl, other.Sign(kControl), false},
        {"signature cut short", kControl, signature.substr(0, 63), false},
        {"signature with a byte more", kControl, signature + '\0', false},
        {"no signature", kControl, "", false},
    };
    // Both key encodings must give the same results for every case.
    for (const auto form : {UpdateSigningKey::Form::Raw, UpdateSigningKey::Form::SubjectPublicKeyInfo}) {
        const auto publicKey = net::UpdatePublicKey::FromBase64(key.PublicKeyBase64(form));
        ASSERT_TRUE(publicKey);
        for (const Case& c : cases)
            EXPECT_EQ(publicKey->Verifies(c.message, c.signature), c.valid) << c.name;
    }
}

TEST(UpdatePublicKey, TextThatIsNoEd25519KeyGivesNone)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ecKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC",
                                                                                      "P-256"),
                                                                    &EVP_PKEY_free);
    ASSERT_TRUE(ecKey);
    // The first i2d_PUBKEY call, with no output pointer, returns the DER length; the second fills
    // the buffer and moves out past it.
    std::vector<unsigned char> der(static_cast<std::size_t>(i2d_PUBKEY(ecKey.get(), nullptr)));
    unsigned char* out = der.data();
    i2d_PUBKEY(ecKey.get(), &out);
    CBase64Coder base64;
    base64.Encode(der.data(), der.size());
    const std::string ecBase64 = base64.GetText();

    const UpdateSigningKey key;
    const std::string spki = key.PublicKeyBase64();
    base64.Decode(spki.c_str());
    std::vector<uint8_t> longer(base64.GetData(), base64.GetData() + base64.GetDataLength());
    // Three zero bytes after a valid SubjectPublicKeyInfo must make the key fail, not be ignored.
    longer.insert(longer.end(), {0, 0, 0});
    base64.Encode(longer.data(), longer.size());
    const std::string withTrailingBytes = base64.GetText();

    // Empty text, plain words, an EC key, a key with trailing bytes and the first 40 characters of
    // a raw key must all give no key.
    for (const std::string& text : {std::string(), std::string("not a key"), ecBase64, withTrailingBytes,
                                    key.PublicKeyBase64(UpdateSigningKey::Form::Raw).substr(0, 40)})
        EXPECT_FALSE(net::UpdatePublicKey::FromBase64(text)) << text;
}

// What the README tells an update server's operator to run.
TEST(UpdatePublicKey, AcceptsAKeyAndSignatureMadeWithTheOpensslCommands)
{
    const TempFolder folder;
    std::ofstream(folder / "BVDlt.txt", std::ios::binary) << kControl;
    ASSERT_TRUE(RunOpenssl({"genpkey", "-algorithm", "ed25519", "-out", "update-key.pem"}, folder.Path()));
    ASSERT_TRUE(RunOpenssl({"pkey", "-in", "update-key.pem", "-pubout", "-out", "update-key.pub"}, folder.Path()));
    // -rawin signs the file's bytes directly, as Ed25519 needs; the signature file is read back as
    // raw bytes.
    ASSERT_TRUE(RunOpenssl({"pkeyutl", "-sign", "-rawin", "-inkey", "update-key.pem", "-in", "BVDlt.txt", "-out",
                            "BVDlt.txt.sig"},
                           folder.Path()));
    const std::string pem = testing_support::FileText(folder / "update-key.pub");
    const std::string signature = testing_support::FileText(folder / "BVDlt.txt.sig");
    // The PEM body is the Base64 of a SubjectPublicKeyInfo, the same form FromBase64 accepts from
    // UpdateSigningKey.
    const auto publicKey = net::UpdatePublicKey::FromBase64(PemBody(pem));
    ASSERT_TRUE(publicKey) << pem;
    EXPECT_TRUE(publicKey->Verifies(kControl, signature));
    // A single appended space must break the signature.
    EXPECT_FALSE(publicKey->Verifies(kControl + " ", signature));
}
