#pragma once
// Hands the pointer of a drag to the window under it. GTK grabs the pointer
// for the window that got the press: every motion and the release go to that
// window, whatever window the pointer is over, until the button comes up. A
// drag that starts in one window and ends in another (the catalogue list to
// the drawing view, or back) therefore asks the router, for each motion and
// the release, which window is under the pointer and lets that window's
// handlers act. Over a window without handlers nothing happens, so the drag
// stays active.

#include <wx/gdicmn.h>

#include <functional>

class wxWindow;

namespace platform {

struct PointerHandlers {
    // Client coordinates of the window the handlers belong to.
    std::function<void(wxPoint client)> move;
    std::function<void(wxPoint client)> release;
};

class PointerRouter {
public:
    // A window takes part while registered; it unregisters before it dies.
    static void Register(wxWindow* window, PointerHandlers handlers);
    static void Unregister(wxWindow* window);

    // The motion or release at a screen point goes to the registered window
    // under it (or the registered window nearest above the window under it).
    // False when no registered window is there.
    static bool RouteMove(wxPoint screen);
    static bool RouteRelease(wxPoint screen);
};

} // namespace platform
