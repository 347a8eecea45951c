#pragma once
// The update check: fetch the control file, keep the updater current and
// verified, and tell whether the server offers a newer program; and the
// start of the updater.
//
// The control file is taken only with a valid signature by the
// installation's update key, so whoever answers at the server's address
// cannot make one, and only when it offers a newer program than the running
// one and no older one than the control file already stored: an old signed
// file served again can never take an update back. The updater is accepted
// only with the size and SHA-256 that signed file gives. A control file
// and its updater are stored together or not at all, and right before the
// updater runs, the stored file's signature and version and the updater's
// size and SHA-256 are checked again (a file changed on disk is refused).

#include "net/CUpdateTools.h"
#include "net/UpdateControlFile.h"

#include <string>

namespace net {

// Where the check keeps its files.
struct UpdatePlaces {
    std::string controlFile; // the local copy of the control file; its signature beside it, + ".sig"
    std::string updater;     // the updater program
    std::string workFolder;  // the updater's working folder
};

// <data>/BrenvikCAD/BVDlt.ini and <data>/BrenvikCAD/BVKStart.
UpdatePlaces DefaultUpdatePlaces();

// The updater's name on the server and on disk.
inline constexpr const char* kUpdaterName = "BVKStart";
inline constexpr const char* kControlFileName = "BVDlt.txt";

// Runs the check; true when the control file names a newer program version
// than `ownVersion` and it is stored with its updater. Any failure ends it
// with false; quietly, but for a missing update key or a control file
// without a valid signature, which earn a line on standard error.
bool RunUpdateCheck(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion);

// True when the updater file has the size and checksum that `control`
// gives.
bool IsUpdaterVerified(const UpdateControl& control, const std::string& updater);

enum class UpdaterStart { Started, Refused, Failed };

// Checks the stored control file and the updater again, then starts the
// updater with `programPath` as its only argument in the work folder,
// without waiting for it.
UpdaterStart StartUpdater(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion,
                          const std::string& programPath);

} // namespace net
