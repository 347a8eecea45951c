#include "platform/DefaultApplication.h"

#include "platform/CSubProcess.h"

namespace platform {

bool OpenWithDefaultApplication(const std::string& path)
{
    CSubProcess launcher;
    // The destructor lets the launcher run on and reaps it when it ends.
    return launcher.Start("xdg-open", {path}, {});
}

} // namespace platform
