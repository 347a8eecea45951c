/*
 * Fetches update files from the server into a ".tmp" file beside the target, checks them, and only
 * then installs them under their final names. Fetch opens one FTP session per call and fetches its
 * list in order, stopping at the first failure. DownloadFile checks the size and an optional
 * SHA-256 checksum; DownloadSignedFile also fetches and verifies a detached signature. Both remove
 * their temporary files before and after the work, so a leftover never passes a check.
 */
#include "CUpdateTools.h"

#include "net/FileChecksum.h"
#include "platform/CVersionInfo.h"
#include "support/PrivateProfile.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be sized, such as a missing one, is rejected; with kAnySize the upper bound
// comes from the transfer limit, not from here.
bool HasExpectedSize(const std::string& path, uint32_t expectedSize)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    return expectedSize == CUpdateTools::kAnySize ? size != 0 : size == expectedSize;
}

// Sets the mode and puts the bytes on disk before the rename makes the file
// the current one.
bool Install(const std::string& temporary, const std::string& local, mode_t mode)
{
    // Any failure here leaves `local` untouched and the temporary file for the caller to remove.
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ready = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close runs first, so the descriptor is always released; rename happens only when fchmod and
    // fsync both succeeded.
    return ::close(fd) == 0 && ready && std::rename(temporary.c_str(), local.c_str()) == 0;
}

void RemoveFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

CUpdateTools::CUpdateTools(net::UpdateAccount account, std::string profilePath, CQVFTP::Options ftpOptions,
                           std::chrono::milliseconds timePerBlock)
    : m_account(std::move(account)), m_profilePath(std::move(profilePath)), m_ftpOptions(std::move(ftpOptions)),
      m_timePerBlock(timePerBlock)
{
    // The account's certificate file replaces whatever the passed options held.
    m_ftpOptions.caFile = m_account.caFile;
}

FtpDownloadLimits CUpdateTools::Limits(uint64_t maxBytes) const
{
    // Whole 64 KiB blocks, rounded up and never fewer than one: 65536 bytes gives 1 block (60 s
    // with kTimePerBlock), 65537 gives 2 (120 s), and 256 MiB gives 4096.
    const uint64_t blocks = std::max<uint64_t>(1, (maxBytes + kMaxAnySize - 1) / kMaxAnySize);
    return {.maxBytes = maxBytes, .timeLimit = m_timePerBlock * static_cast<int64_t>(blocks)};
}

std::optional<std::size_t> CUpdateTools::Fetch(const std::vector<Transfer>& files) const
{
    // An installation without an update server never checks.
    if (m_account.host.empty() || !CQVFTP::IsInternetConnected(m_account.host))
        return std::nullopt;
    CQVFTP ftp(m_ftpOptions);
    // Always passive mode; a failed login reports nullopt, the same as no network.
    if (ftp.Connect(m_account.host, m_account.user, m_account.password, true, m_account.port) != 0)
        return std::nullopt;
    // With an empty suffix the folder is "UpdateSource/".
    const std::string folder = "UpdateSource" + GetUpdateSourceSuffix() + "/";
    std::size_t fetched = 0;
    // The count returned is the length of the fetched prefix of `files`, which callers use to tell
    // which file failed.
    while (fetched < files.size() &&
           ftp.GetFile(folder + files[fetched].name, files[fetched].local, files[fetched].limits) == 0)
        ++fetched;
    ftp.Disconnect();
    return fetched;
}

int CUpdateTools::DownloadFile(const std::string& name, const std::string& local, uint32_t expectedSize,
                               const std::string& checksum, mode_t mode) const
{
    const std::string temporary = local + ".tmp";
    // A file left by an earlier, broken run must not pass as this download.
    RemoveFile(temporary);
    // kAnySize is exempt because its value is larger than kMaxExpectedSize.
    if (expectedSize != kAnySize && expectedSize > kMaxExpectedSize)
        return kNotAccepted;
    const auto fetched = Fetch({{name, temporary, Limits(expectedSize == kAnySize ? kMaxAnySize : expectedSize)}});
    if (!fetched)
        return kNoServer;
    // Short-circuit order: the size is checked before the checksum is hashed, and Install runs
    // only after both pass.
    const bool accepted = *fetched == 1 && HasExpectedSize(temporary, expectedSize) &&
                          (checksum.empty() || net::FileMatchesChecksum(temporary, checksum)) &&
                          Install(temporary, local, mode);
    // After a successful Install the rename has already moved the file, so this finds nothing to
    // remove.
    RemoveFile(temporary);
    return accepted ? 0 : kNotAccepted;
}

int CUpdateTools::DownloadSignedFile(const std::string& name, const std::string& local) const
{
    const std::string temporary = local + ".tmp";
    const std::string signature = local + ".sig.tmp";
    RemoveFile(temporary);
    RemoveFile(signature);
    // This is checked before the key, so a missing host gives kNoServer even without a key.
    if (m_account.host.empty())
        return kNoServer;
    const std::optional<net::UpdatePublicKey> key = UpdateKey();
    if (!key)
        return kNoKey;
    const auto result = [&]() -> int {
        // The server that has just sent the file is there: a signature it
        // does not have is not asked for again.
        FtpDownloadLimits signatureLimits = Limits(kMaxAnySize);
        signatureLimits.retries = 0;
        // The file and its signature come in one session, file first; the count tells which one
        // failed.
        const auto fetched =
            Fetch({{name, temporary, Limits(kMaxAnySize)}, {name + ".sig", signature, signatureLimits}});
        if (!fetched)
            return kNoServer;
        // Zero means the file itself failed.
        if (*fetched == 0 || !HasExpectedSize(temporary, kAnySize))
            return kNotAccepted;
        // A count of 1 means the file arrived but its signature did not.
        if (*fetched < 2 || !key->VerifiesFile(temporary, signature))
            return kBadSignature;
        return Install(signature, local + ".sig", 0600) && Install(temporary, local, 0600) ? 0 : kNotAccepted;
    }();
    RemoveFile(temporary);
    RemoveFile(signature);
    return result;
}

std::optional<net::UpdatePublicKey> CUpdateTools::UpdateKey() const
{
    return net::UpdatePublicKey::FromBase64(m_account.publicKey);
}

std::string CUpdateTools::GetFileVersion(const std::string& file, const std::string& block)
{
    CVersionInfo info;
    info.Load(file);
    return info.GetProductVersion(block, "%s", true, false);
}

std::optional<std::tm> CUpdateTools::ParseDate(const std::string& text)
{
    std::locale user;
    try {
        user = std::locale("");
    } catch (const std::runtime_error&) {
        user = std::locale::classic();
    }
    for (const char* format : {"%x %X", "%x"}) {
        // tm_year counts from 1900 and tm_mon from 0, so 99 and 11 are 1999 and December.
        std::tm fields{};
        fields.tm_year = 99;
        fields.tm_mon = 11;
        fields.tm_mday = 31;
        fields.tm_hour = 23;
        fields.tm_min = 59;
        fields.tm_sec = 59;
        std::istringstream stream(text);
        stream.imbue(user);
        stream >> std::get_time(&fields, format);
        // Trailing whitespace is allowed; any other trailing text rejects this format, and the
        // next one is tried.
        if (!stream.fail() && (stream >> std::ws).eof())
            return fields;
    }
    return std::nullopt;
}

std::string CUpdateTools::GetUpdateSourceSuffix() const
{
    return PrivateProfile(m_profilePath).GetString("Update", "Debug", "", 256);
}
