/*
 * Loads a control file through CINIFileEx into an UpdateControl, reading Header, Version, Size and
 * CRC from [Settings] and Version from [APP].
 */
#include "UpdateControlFile.h"

#include "support/CINIFileEx.h"

namespace net {

UpdateControl ReadUpdateControlFile(const std::string& path)
{
    CINIFileEx ini;
    ini.SetFileName(path);
    UpdateControl control;
    control.header = ini.GetString("Settings", "Header", "");
    control.updaterVersion = ini.GetString("Settings", "Version", "");
    const int32_t size = ini.GetInt("Settings", "Size", 0);
    // A missing Size reads as 0 and is kept, while -1 leaves updaterSize empty.
    if (size >= 0)
        control.updaterSize = static_cast<uint32_t>(size);
    control.updaterChecksum = ini.GetString("Settings", "CRC", "");
    control.appVersion = ini.GetString("APP", "Version", "");
    return control;
}

} // namespace net
