#include "UpdateCheck.h"

#include "net/FileChecksum.h"
#include "net/VersionCompare.h"
#include "platform/CSubProcess.h"
#include "platform/DataFolders.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>

namespace net {

namespace {

std::string SignatureOf(const std::string& path) { return path + ".sig"; }

// Where a check puts what it fetched until it is stored.
std::string Fetched(const std::string& path) { return path + ".new"; }

// Storing a control file with its updater and starting the updater take
// turns: a start never sees half of a store.
std::mutex& StoredFilesLock()
{
    static std::mutex lock;
    return lock;
}

void RemoveFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The control file at `path` when the signature beside it is the update
// key's.
std::optional<UpdateControl> ReadSignedControl(const std::string& path, const std::optional<UpdatePublicKey>& key)
{
    if (!key || !key->VerifiesFile(path, SignatureOf(path)))
        return std::nullopt;
    return ReadUpdateControlFile(path);
}

// An offer counts when its program is newer than this one and not older
// than the one already stored.
bool IsWanted(const UpdateControl& offered, const std::string& ownVersion, const std::optional<UpdateControl>& stored)
{
    return IsNewerVersion(offered.appVersion, ownVersion) &&
           !(stored && IsNewerVersion(stored->appVersion, offered.appVersion));
}

bool Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

} // namespace

UpdatePlaces DefaultUpdatePlaces()
{
    const std::string folder = GetUserAppDataPath("BrenvikCAD");
    return {platform::JoinPath(folder, "BVDlt.ini"), platform::JoinPath(folder, kUpdaterName), folder};
}

bool IsUpdaterVerified(const UpdateControl& control, const std::string& updater)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(updater, error);
    return !error && control.updaterSize && size == *control.updaterSize && !control.updaterChecksum.empty() &&
           FileMatchesChecksum(updater, control.updaterChecksum);
}

bool RunUpdateCheck(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion)
{
    const std::string control = Fetched(places.controlFile);
    const std::string updater = Fetched(places.updater);
    const auto discard = [&] {
        RemoveFile(control);
        RemoveFile(SignatureOf(control));
        RemoveFile(updater);
        return false;
    };
    const int fetched = tools.DownloadSignedFile(kControlFileName, control);
    if (fetched == CUpdateTools::kNoKey)
        std::cerr << "BrenvikCAD: no update check: Installation.ini [Update] PublicKey is missing or not an "
                     "Ed25519 public key\n";
    else if (fetched == CUpdateTools::kBadSignature)
        std::cerr << "BrenvikCAD: the update server's " << kControlFileName
                  << " is ignored: its signature is missing or not made with the update key\n";
    if (fetched != 0)
        return discard();
    const UpdateControl offered = ReadUpdateControlFile(control);
    const std::optional<UpdatePublicKey> key = tools.UpdateKey();
    std::optional<UpdateControl> stored;
    {
        const std::lock_guard lock(StoredFilesLock());
        stored = ReadSignedControl(places.controlFile, key);
    }
    if (!IsWanted(offered, ownVersion, stored))
        return discard();
    const bool fetchUpdater = CUpdateTools::GetFileVersion(places.updater, offered.header) != offered.updaterVersion;
    if (fetchUpdater) {
        // An updater the control file does not vouch for is never fetched.
        if (offered.updaterChecksum.empty() || !offered.updaterSize ||
            tools.DownloadFile(kUpdaterName, updater, *offered.updaterSize, offered.updaterChecksum, 0700) != 0)
            return discard();
    }
    const std::lock_guard lock(StoredFilesLock());
    // The control file last: until it is in place, the stored one does not
    // vouch for a new updater, and nothing starts.
    const bool committed = (!fetchUpdater || Rename(updater, places.updater)) &&
                           Rename(SignatureOf(control), SignatureOf(places.controlFile)) &&
                           Rename(control, places.controlFile);
    return committed || discard();
}

UpdaterStart StartUpdater(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion,
                          const std::string& programPath)
{
    const std::lock_guard lock(StoredFilesLock());
    const std::optional<UpdateControl> control = ReadSignedControl(places.controlFile, tools.UpdateKey());
    if (!control || !IsNewerVersion(control->appVersion, ownVersion) || !IsUpdaterVerified(*control, places.updater))
        return UpdaterStart::Refused;
    // The updater runs on after this object is gone.
    CSubProcess updater;
    return updater.Start(places.updater, {programPath}, places.workFolder) ? UpdaterStart::Started
                                                                            : UpdaterStart::Failed;
}

} // namespace net
