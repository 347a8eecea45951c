/*
 * Builds display names for path bytes with GLib and returns them as wxString.
 */
#include "FileDisplayName.h"

#include <glib.h>

#include <memory>

namespace {

wxString TakeGlibText(gchar* text)
{
    // The GLib result is newly allocated; g_free releases it once the wxString holds the text.
    const std::unique_ptr<gchar, decltype(&g_free)> owned(text, &g_free);
    return wxString::FromUTF8(owned.get());
}

} // namespace

wxString FileDisplayName(const std::string& path)
{
    return TakeGlibText(g_filename_display_basename(path.c_str()));
}

wxString FilePathDisplayName(const std::string& path)
{
    return TakeGlibText(g_filename_display_name(path.c_str()));
}
