#include "UpdateCheck.h"

#include "net/FileChecksum.h"
#include "net/UpdateControlFile.h"
#include "net/VersionCompare.h"
#include "platform/CSubProcess.h"
#include "platform/DataFolders.h"

#include <filesystem>
#include <iostream>

namespace net {

UpdatePlaces DefaultUpdatePlaces()
{
    const std::string folder = GetUserAppDataPath("BrenvikCAD");
    return {platform::JoinPath(folder, "BVDlt.ini"), platform::JoinPath(folder, kUpdaterName), folder};
}

bool RunUpdateCheck(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion)
{
    switch (tools.DownloadSignedFile(kControlFileName, places.controlFile)) {
    case 0:
        break;
    case CUpdateTools::kNoKey:
        std::cerr << "BrenvikCAD: no update check: Installation.ini [Update] PublicKey is missing or not an "
                     "Ed25519 public key\n";
        return false;
    case CUpdateTools::kBadSignature:
        std::cerr << "BrenvikCAD: the update server's " << kControlFileName
                  << " is ignored: its signature is missing or not made with the update key\n";
        return false;
    default:
        return false;
    }
    const UpdateControl control = ReadUpdateControlFile(places.controlFile);
    const std::string installed = CUpdateTools::GetFileVersion(places.updater, control.header);
    if (installed != control.updaterVersion) {
        // An updater the control file does not vouch for is never fetched.
        if (control.updaterChecksum.empty() || !control.updaterSize)
            return false;
        if (tools.DownloadFile(kUpdaterName, places.updater, *control.updaterSize, control.updaterChecksum, 0700) != 0)
            return false;
    }
    return IsNewerVersion(control.appVersion, ownVersion);
}

bool IsUpdaterVerified(const UpdatePlaces& places)
{
    const UpdateControl control = ReadUpdateControlFile(places.controlFile);
    std::error_code error;
    const auto size = std::filesystem::file_size(places.updater, error);
    return !error && control.updaterSize && size == *control.updaterSize && !control.updaterChecksum.empty() &&
           FileMatchesChecksum(places.updater, control.updaterChecksum);
}

UpdaterStart StartUpdater(const UpdatePlaces& places, const std::string& programPath)
{
    if (!IsUpdaterVerified(places))
        return UpdaterStart::Refused;
    // The updater runs on after this object is gone.
    CSubProcess updater;
    return updater.Start(places.updater, {programPath}, places.workFolder) ? UpdaterStart::Started
                                                                            : UpdaterStart::Failed;
}

} // namespace net
