#include "ApplicationLook.h"

#include "app/CommandIds.h"

std::optional<ApplicationLookColours> LookColours(int lookId)
{
    using Colours = ApplicationLookColours;
    const wxColour gold(255, 223, 114);
    const wxColour black(0, 0, 0);
    switch (lookId) {
    case ID_VIEW_APPLOOK_WIN_2000: return Colours{wxColour(212, 208, 200), wxColour(10, 36, 106), black};
    case ID_VIEW_APPLOOK_OFF_XP: return Colours{wxColour(219, 216, 209), wxColour(182, 189, 210), black};
    case ID_VIEW_APPLOOK_WIN_XP: return Colours{wxColour(196, 214, 242), wxColour(255, 200, 90), black};
    case ID_VIEW_APPLOOK_OFF_2003: return Colours{wxColour(158, 190, 245), gold, black};
    case ID_VIEW_APPLOOK_VS_2005: return Colours{wxColour(236, 233, 216), wxColour(193, 210, 238), black};
    case ID_VIEW_APPLOOK_VS_2008: return Colours{wxColour(233, 236, 250), wxColour(255, 231, 162), black};
    case ID_VIEW_APPLOOK_OFF_2007_BLUE: return Colours{wxColour(194, 216, 241), gold, black};
    case ID_VIEW_APPLOOK_OFF_2007_BLACK: return Colours{wxColour(83, 83, 83), gold, wxColour(255, 255, 255)};
    case ID_VIEW_APPLOOK_OFF_2007_SILVER: return Colours{wxColour(208, 212, 221), gold, black};
    case ID_VIEW_APPLOOK_OFF_2007_AQUA: return Colours{wxColour(165, 207, 214), gold, black};
    case ID_VIEW_APPLOOK_WINDOWS_7: return Colours{wxColour(223, 233, 245), wxColour(255, 231, 162), black};
    default: return std::nullopt;
    }
}
