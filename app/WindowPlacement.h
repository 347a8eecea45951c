#pragma once
// The main window's size, position and maximised state: kept in the
// profile ("Workspace") at close, restored at start onto the displays that
// are there now.

#include "app/ScreenRect.h"
#include "support/PrivateProfile.h"

#include <optional>
#include <vector>

struct WindowPlacement {
    ScreenRect frame;
    bool maximized = false;
};

// The size a first start asks for; PlaceWindow shrinks it onto small screens.
inline constexpr ScreenRect kDefaultFrame{0, 0, 1280, 860};
// Smaller than this a stored size is not taken as meant.
inline constexpr int kMinFrameWidth = 400;
inline constexpr int kMinFrameHeight = 300;

std::optional<WindowPlacement> ReadWindowPlacement(const PrivateProfile& profile);
void WriteWindowPlacement(const PrivateProfile& profile, const WindowPlacement& placement);

// The frame to open: the stored one on the work area it overlaps most
// (else the first), or the default size centred on the first; shrunk to fit
// it and moved fully inside. Without work areas the frame stays as it is.
ScreenRect PlaceWindow(const std::optional<ScreenRect>& stored, const std::vector<ScreenRect>& workAreas);
