#pragma once
// What the screen shows in a rectangle, read from the X server afresh at
// every call. A wxScreenDC blit is no such read: cairo keeps a snapshot of
// the root window from the first blit of the process and hands it out
// again, since nothing it drew changed the root, so a second grab showed
// the windows of the first one.

#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstring>

namespace testing_support {

inline wxImage GrabScreen(const wxRect& area)
{
    wxImage image(area.width, area.height);
    GdkPixbuf* read = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width,
                                                 area.height);
    if (!read)
        return image;
    const int channels = gdk_pixbuf_get_n_channels(read);
    const int stride = gdk_pixbuf_get_rowstride(read);
    const guchar* pixels = gdk_pixbuf_get_pixels(read);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const guchar* pixel = pixels + y * stride + x * channels;
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
        }
    g_object_unref(read);
    return image;
}

} // namespace testing_support
