#pragma once
// The downloads of the update check, from the update server's folder
// "UpdateSource" + the profile's [Update] Debug suffix.

#include "net/CQVFTP.h"
#include "net/UpdateAccount.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <sys/types.h>

class CUpdateTools {
public:
    // Expected size that accepts any file but an empty one.
    static constexpr uint32_t kAnySize = 0xFFFFFFFF;

    // `profilePath`: the user's profile, which may hold the suffix.
    CUpdateTools(net::UpdateAccount account, std::string profilePath, CQVFTP::Options ftpOptions = {});

    // Fetches "UpdateSource<suffix>/<name>" into `local` + ".tmp" and accepts
    // it when its size is `expectedSize` (kAnySize: any but 0) and, with a
    // non-empty `checksum`, its SHA-256 matches. An accepted file gets
    // `mode` and replaces `local` in one rename; otherwise `local` stays as
    // it was. The temporary file is gone afterwards either way.
    // 0 accepted; -1 not accepted or the transfer failed; -2 no network or
    // the server could not be reached or refused the login.
    int DownloadFile(const std::string& name, const std::string& local, uint32_t expectedSize,
                     const std::string& checksum, mode_t mode = 0600) const;

    // The product version of `file` (the running program when empty) in
    // `block`, dotted; "unknown" when the file or the value is missing.
    static std::string GetFileVersion(const std::string& file, const std::string& block);

    // The date and time in `text`, read in the user's locale as its date and
    // time, or its date only; fields the text does not give keep those of
    // 31 December 1999 23:59:59. nullopt when the text reads as neither.
    static std::optional<std::tm> ParseDate(const std::string& text);

    // The profile's [Update] Debug, empty when missing.
    std::string GetUpdateSourceSuffix() const;

private:
    net::UpdateAccount m_account;
    std::string m_profilePath;
    CQVFTP::Options m_ftpOptions;
};
