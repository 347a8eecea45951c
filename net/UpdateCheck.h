#pragma once
// The update check: fetch the control file, keep the updater current and
// verified, and tell whether the server offers a newer program; and the
// start of the updater.
//
// The control file is taken only with a valid signature by the
// installation's update key, so whoever answers at the server's address
// cannot make one. The updater is accepted only with the size and SHA-256
// that signed file gives, and checked against them again right before it
// runs (a file changed on disk is refused).

#include "net/CUpdateTools.h"

#include <string>

namespace net {

// Where the check keeps its files.
struct UpdatePlaces {
    std::string controlFile; // the local copy of the control file
    std::string updater;     // the updater program
    std::string workFolder;  // the updater's working folder
};

// <data>/BrenvikCAD/BVDlt.ini and <data>/BrenvikCAD/BVKStart.
UpdatePlaces DefaultUpdatePlaces();

// The updater's name on the server and on disk.
inline constexpr const char* kUpdaterName = "BVKStart";
inline constexpr const char* kControlFileName = "BVDlt.txt";

// Runs the check; true when the control file names a newer program version
// than `ownVersion`. Any failure ends it with false; quietly, but for a
// missing update key or a control file without a valid signature, which
// earn a line on standard error.
bool RunUpdateCheck(const CUpdateTools& tools, const UpdatePlaces& places, const std::string& ownVersion);

// True when the updater on disk has the size and checksum that the stored
// control file gives.
bool IsUpdaterVerified(const UpdatePlaces& places);

enum class UpdaterStart { Started, Refused, Failed };

// Verifies the updater again, then starts it with `programPath` as its only
// argument in the work folder, without waiting for it.
UpdaterStart StartUpdater(const UpdatePlaces& places, const std::string& programPath);

} // namespace net
