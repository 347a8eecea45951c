#pragma once
// The downloads of the update check, from the update server's folder
// "UpdateSource" + the profile's [Update] Debug suffix.

#include "net/CQVFTP.h"
#include "net/UpdateAccount.h"
#include "net/UpdatePublicKey.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class CUpdateTools {
public:
    // Expected size that accepts any file but an empty one, up to
    // kMaxAnySize: only small files (the control file and its signature)
    // come without a size.
    static constexpr uint32_t kAnySize = 0xFFFFFFFF;
    static constexpr uint32_t kMaxAnySize = 64 * 1024;
    // No updater is larger; an expected size beyond it is never fetched.
    static constexpr uint32_t kMaxExpectedSize = 256u << 20;
    // Each download must be done within this time for every kMaxAnySize
    // bytes it may have (at least once): a server that trickles its bytes
    // is given up, and the next check can run.
    static constexpr std::chrono::milliseconds kTimePerBlock{60000};

    // Results of the downloads (0: accepted).
    enum : int {
        kNotAccepted = -1, // missing, too large, wrong size or checksum, or a failed transfer or file operation
        kNoServer = -2,    // no network, or the server could not be reached or refused the login
        kNoKey = -3,       // DownloadSignedFile: no usable [Update] PublicKey
        kBadSignature = -4 // DownloadSignedFile: the signature is missing or does not match
    };

    // `profilePath`: the user's profile, which may hold the suffix.
    CUpdateTools(net::UpdateAccount account, std::string profilePath, CQVFTP::Options ftpOptions = {},
                 std::chrono::milliseconds timePerBlock = kTimePerBlock);

    // Fetches "UpdateSource<suffix>/<name>" into `local` + ".tmp" and accepts
    // it when its size is `expectedSize` (kAnySize: any but 0) and, with a
    // non-empty `checksum`, its SHA-256 matches. The transfer stops as soon
    // as the file passes that size. An accepted file gets `mode` and
    // replaces `local` in one rename; otherwise `local` stays as it was. The
    // temporary file is gone afterwards either way.
    // 0, kNotAccepted or kNoServer.
    int DownloadFile(const std::string& name, const std::string& local, uint32_t expectedSize,
                     const std::string& checksum, mode_t mode = 0600) const;

    // As DownloadFile with kAnySize, but the file is accepted only when
    // "<name>.sig" beside it on the server is its signature by the account's
    // public key; the signature is kept as `local` + ".sig", so the file can
    // be checked again later. Without a usable key nothing is fetched, and a
    // missing signature is asked for once.
    // 0, kNotAccepted, kNoServer, kNoKey or kBadSignature.
    int DownloadSignedFile(const std::string& name, const std::string& local) const;

    // The account's update key; nullopt when it has none that is usable.
    std::optional<net::UpdatePublicKey> UpdateKey() const;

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
    // A file to fetch: its name on the server, where it goes, and what it
    // may cost.
    struct Transfer {
        std::string name;
        std::string local;
        FtpDownloadLimits limits;
    };
    // Logs in once and fetches the files in turn; stops at the first that
    // fails. nullopt when there is no network, or the server cannot be
    // reached or refuses the login; else how many files were fetched.
    std::optional<std::size_t> Fetch(const std::vector<Transfer>& files) const;
    // The limits of a download of at most `maxBytes`.
    FtpDownloadLimits Limits(uint64_t maxBytes) const;

    net::UpdateAccount m_account;
    std::string m_profilePath;
    CQVFTP::Options m_ftpOptions;
    std::chrono::milliseconds m_timePerBlock;
};
