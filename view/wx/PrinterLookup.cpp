#include "PrinterLookup.h"

#include <gtk/gtkunixprint.h>

namespace view {
namespace {

// Shared by the caller and GTK's search, freed by whoever lets go last: a
// search that outlives the time limit still calls back into it.
struct Search {
    std::string wanted;
    std::optional<std::string> found;
    GMainLoop* loop = nullptr;
    int holders = 2;
    bool timedOut = false;
};

void LetGo(Search* search)
{
    if (--search->holders == 0) {
        g_main_loop_unref(search->loop);
        delete search;
    }
}

gboolean OnPrinter(GtkPrinter* printer, gpointer data)
{
    auto& search = *static_cast<Search*>(data);
    const char* name = gtk_printer_get_name(printer);
    const bool match = name && (search.wanted.empty() ? gtk_printer_is_default(printer) : search.wanted == name);
    if (match)
        search.found = name;
    return match; // true ends the search
}

void OnSearchEnded(gpointer data)
{
    auto* search = static_cast<Search*>(data);
    g_main_loop_quit(search->loop);
    LetGo(search);
}

gboolean OnTimeLimit(gpointer data)
{
    auto* search = static_cast<Search*>(data);
    search->timedOut = true;
    g_main_loop_quit(search->loop);
    return G_SOURCE_REMOVE;
}

} // namespace

std::optional<std::string> FindPrinter(const std::string& name, std::chrono::milliseconds limit)
{
    auto* search = new Search{name, std::nullopt, g_main_loop_new(nullptr, FALSE)};
    const guint timer = g_timeout_add(static_cast<guint>(limit.count()), OnTimeLimit, search);
    gtk_enumerate_printers(OnPrinter, search, OnSearchEnded, FALSE);
    if (search->holders == 2)
        g_main_loop_run(search->loop);
    if (!search->timedOut)
        g_source_remove(timer);
    // A printer found after the limit is not waited for.
    std::optional<std::string> found = search->timedOut ? std::nullopt : search->found;
    LetGo(search);
    return found;
}

} // namespace view
