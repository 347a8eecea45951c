/*
 * Keeps one process-wide map from registered windows to their handlers and routes a screen point
 * to the nearest registered window at or above the window under it, within its top-level window.
 * Register and Unregister edit the map; RouteMove and RouteRelease look the window up and call the
 * matching handler with client coordinates.
 */
#include "platform/wx/PointerRouter.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <map>

namespace platform {
namespace {

std::map<wxWindow*, PointerHandlers>& Registered()
{
    static std::map<wxWindow*, PointerHandlers> windows;
    return windows;
}

// The registered window under the screen point and its handlers.
std::pair<wxWindow*, const PointerHandlers*> TargetAt(wxPoint screen)
{
    for (wxWindow* window = wxFindWindowAtPoint(screen); window; window = window->GetParent()) {
        const auto found = Registered().find(window);
        if (found != Registered().end())
            return {window, &found->second};
        // The walk stops at a top-level window, so a point in a dialog never reaches a registered
        // window of its parent frame.
        if (window->IsTopLevel())
            break;
    }
    return {nullptr, nullptr};
}

bool Route(wxPoint screen, std::function<void(wxPoint)> PointerHandlers::*which)
{
    const auto [window, handlers] = TargetAt(screen);
    if (!window)
        return false;
    // A copy: the handler may unregister its window.
    const std::function<void(wxPoint)> handler = handlers->*which;
    // A registered window with no handler of this kind still counts as found, so the call returns
    // true.
    if (handler)
        handler(window->ScreenToClient(screen));
    return true;
}

} // namespace

void PointerRouter::Register(wxWindow* window, PointerHandlers handlers)
{
    // Registering the same window again replaces its earlier handlers.
    Registered()[window] = std::move(handlers);
}

void PointerRouter::Unregister(wxWindow* window) { Registered().erase(window); }

bool PointerRouter::RouteMove(wxPoint screen) { return Route(screen, &PointerHandlers::move); }

bool PointerRouter::RouteRelease(wxPoint screen) { return Route(screen, &PointerHandlers::release); }

} // namespace platform
