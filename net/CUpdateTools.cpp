#include "CUpdateTools.h"

#include "net/FileChecksum.h"
#include "platform/CVersionInfo.h"
#include "support/PrivateProfile.h"

#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <locale>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
bool PrepareForRename(const std::string& path, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ready = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ready;
}

} // namespace

CUpdateTools::CUpdateTools(net::UpdateAccount account, std::string profilePath, CQVFTP::Options ftpOptions)
    : m_account(std::move(account)), m_profilePath(std::move(profilePath)), m_ftpOptions(std::move(ftpOptions))
{
    m_ftpOptions.caFile = m_account.caFile;
}

int CUpdateTools::DownloadFile(const std::string& name, const std::string& local, uint32_t expectedSize,
                               const std::string& checksum, mode_t mode) const
{
    const std::string temporary = local + ".tmp";
    const std::string remote = "UpdateSource" + GetUpdateSourceSuffix() + "/" + name;
    // A file left by an earlier, broken run must not pass as this download.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    // An installation without an update server never checks.
    if (m_account.host.empty() || !CQVFTP::IsInternetConnected(m_account.host))
        return -2;
    CQVFTP ftp(m_ftpOptions);
    if (ftp.Connect(m_account.host, m_account.user, m_account.password, true, m_account.port) != 0)
        return -2;
    const int transfer = ftp.GetFile(remote, temporary);
    ftp.Disconnect();
    const bool accepted = transfer == 0 && HasExpectedSize(temporary, expectedSize) &&
                          (checksum.empty() || net::FileMatchesChecksum(temporary, checksum)) &&
                          PrepareForRename(temporary, mode) && std::rename(temporary.c_str(), local.c_str()) == 0;
    std::filesystem::remove(temporary, ignored);
    return accepted ? 0 : -1;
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
        if (!stream.fail() && (stream >> std::ws).eof())
            return fields;
    }
    return std::nullopt;
}

std::string CUpdateTools::GetUpdateSourceSuffix() const
{
    return PrivateProfile(m_profilePath).GetString("Update", "Debug", "", 256);
}
