/*
 * Reads and writes the main window's frame and maximised flag as five keys of the profile's
 * workspace section, and fits a frame onto the current work areas. PlaceWindow picks a work area
 * and clamps the size between the minimum and that area. It centres a first-start frame, then
 * shifts the frame fully inside the area.
 */
#include "WindowPlacement.h"

#include "app/Profile.h"
#include "support/ccText.h"

#include <algorithm>

namespace {

constexpr const char* kKeys[] = {"WindowLeft", "WindowTop", "WindowWidth", "WindowHeight"};
constexpr const char* kMaximizedKey = "WindowMaximized";

// Clamps the start so the whole span stays inside the area. It uses 64 bits so start plus size
// cannot overflow, and the caller keeps size at most areaSize so the bounds never cross.
int FitInto(int64_t start, int size, int areaStart, int areaSize)
{
    return static_cast<int>(std::clamp<int64_t>(start, areaStart, int64_t{areaStart} + areaSize - size));
}

} // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const PrivateProfile& profile)
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        // A missing key: never stored (a first start).
        if (profile.GetString(kWorkspaceSection, kKeys[i], "", 32).empty())
            return std::nullopt;
        values[i] = profile.GetInt(kWorkspaceSection, kKeys[i], 0);
    }
    return WindowPlacement{{values[0], values[1], values[2], values[3]},
                           profile.GetInt(kWorkspaceSection, kMaximizedKey, 0) != 0};
}

void WriteWindowPlacement(const PrivateProfile& profile, const WindowPlacement& placement)
{
    const int values[] = {placement.frame.x, placement.frame.y, placement.frame.width, placement.frame.height};
    for (int i = 0; i < 4; ++i)
        profile.WriteString(kWorkspaceSection, kKeys[i], ccLongToString(values[i]));
    profile.WriteString(kWorkspaceSection, kMaximizedKey, placement.maximized ? "1" : "0");
}

ScreenRect PlaceWindow(const std::optional<ScreenRect>& stored, const std::vector<ScreenRect>& workAreas)
{
    ScreenRect frame = stored.value_or(kDefaultFrame);
    if (workAreas.empty())
        return frame;
    // A first start opens on the first display; a stored frame on the one
    // it overlaps most (the first of equals: the first when it is on none).
    const ScreenRect& onto =
        !stored ? workAreas.front() : *std::max_element(workAreas.begin(), workAreas.end(), [&](const auto& a, const auto& b) {
            return OverlapArea(frame, a) < OverlapArea(frame, b);
        });
    frame.width = std::min(std::max(frame.width, kMinFrameWidth), onto.width);
    frame.height = std::min(std::max(frame.height, kMinFrameHeight), onto.height);
    if (!stored) {
        // On a first start with a 1366×768 area, the 1280×860 default becomes 1280×768 and lands
        // at x 43, y 0.
        frame.x = onto.x + (onto.width - frame.width) / 2;
        frame.y = onto.y + (onto.height - frame.height) / 2;
    }
    // For example, a stored frame at x 1800 with width 800 on a 1920-wide area starting at x 0
    // moves to x 1120.
    frame.x = FitInto(frame.x, frame.width, onto.x, onto.width);
    frame.y = FitInto(frame.y, frame.height, onto.y, onto.height);
    return frame;
}
