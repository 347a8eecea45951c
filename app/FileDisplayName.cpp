#include "FileDisplayName.h"

#include <glib.h>

#include <memory>

wxString FileDisplayName(const std::string& path)
{
    const std::unique_ptr<gchar, decltype(&g_free)> name(g_filename_display_basename(path.c_str()), &g_free);
    return wxString::FromUTF8(name.get());
}
