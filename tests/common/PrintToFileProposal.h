#pragma once
// The file GTK's "Print to File" proposes for a print command's job: the
// print dialog is cancelled as soon as it is up, and the settings it was
// given are read back.

#include "app/PrintCommands.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <string>

namespace testing_support {

// Cancels GTK's print dialog as soon as it is up.
inline gboolean CancelPrintDialog(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    bool cancelled = false;
    for (GList* w = windows; w; w = w->next) {
        if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
            gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
            cancelled = true;
        }
    }
    g_list_free(windows);
    return cancelled ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

// The output URI after a cancelled print with the dialog; empty for none.
inline std::string PrintToFileProposal(PrintCommands& commands)
{
    g_timeout_add(50, CancelPrintDialog, nullptr);
    commands.Print(view::PrintAction::Dialog);
    const gchar* uri = gtk_print_settings_get(commands.Setup().Settings(), GTK_PRINT_SETTINGS_OUTPUT_URI);
    return uri ? uri : "";
}

// The URI of a native path, as GTK writes it.
inline std::string FileUri(const std::string& path)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    const std::string text = uri ? uri : "";
    g_free(uri);
    return text;
}

} // namespace testing_support
