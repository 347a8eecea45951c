/*
 * Holds the GTK print settings and page set-up, each as one owned reference that Keep swaps for a
 * dialog's choice. Device reads the paper and margins in millimetres from an upright copy, rotates
 * them for landscape, and converts both into page metrics in dots.
 */
#include "PrintSetup.h"

#include "platform/NumberFormat.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <cmath>

namespace view {
namespace {

constexpr double kMmPerInch = 25.4;

// Sheet size and margins in millimetres, as GTK reports them for one orientation.
struct PaperMm {
    double width, height;
    double left, top, right, bottom; // margins
};

// Floors mm × dpi / 25.4. The 1e-9 stops a whole result, such as 25.4 mm at 600 dpi giving 600,
// from flooring to 599 when the division lands just below.
int32_t Dots(double mm, int32_t dotsPerInch) { return platform::SaturatingToInt(std::floor(mm * dotsPerInch / kMmPerInch + 1e-9)); }

// Example: 210 mm wide with 10 mm left and right margins at 600 dpi gives a printable 190 mm, so
// horzRes = floor(4488.19) = 4488 and horzSize = 190.
PageMetrics MetricsOf(const PaperMm& paper, int32_t dotsPerInch)
{
    const double printableWidth = paper.width - paper.left - paper.right;
    const double printableHeight = paper.height - paper.top - paper.bottom;
    PageMetrics m;
    m.horzRes = Dots(printableWidth, dotsPerInch);
    m.vertRes = Dots(printableHeight, dotsPerInch);
    m.horzSize = platform::SaturatingToInt(std::floor(printableWidth));
    m.vertSize = platform::SaturatingToInt(std::floor(printableHeight));
    m.physicalWidth = Dots(paper.width, dotsPerInch);
    m.physicalHeight = Dots(paper.height, dotsPerInch);
    m.physicalOffsetX = Dots(paper.left, dotsPerInch);
    m.physicalOffsetY = Dots(paper.top, dotsPerInch);
    return m;
}

} // namespace

// Each object starts with one reference owned here, released in the destructor.
PrintSetup::PrintSetup() : m_settings(gtk_print_settings_new()), m_pageSetup(gtk_page_setup_new()) {}

PrintSetup::~PrintSetup()
{
    g_object_unref(m_pageSetup);
    g_object_unref(m_settings);
}

void PrintSetup::ProposeOutputFile(const std::string& path)
{
    // On a failed conversion the proposed output file stays as it was.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri)
        return;
    gtk_print_settings_set(m_settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
}

void PrintSetup::Keep(GtkPrintSettings* settings, GtkPageSetup* pageSetup)
{
    if (settings) {
        // Taking the new reference before dropping the old one keeps the object alive when the one
        // already held is passed in.
        g_object_ref(settings);
        g_object_unref(m_settings);
        m_settings = settings;
    }
    if (pageSetup) {
        g_object_ref(pageSetup);
        g_object_unref(m_pageSetup);
        m_pageSetup = pageSetup;
    }
}

void PrintSetup::EditPageSetup(wxWindow* parent)
{
    wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr;
    GtkWindow* window = top ? GTK_WINDOW(top->GetHandle()) : nullptr;
    GtkPageSetup* chosen = gtk_print_run_page_setup_dialog(window, m_pageSetup, m_settings);
    // The dialog returns a new reference; Keep takes its own, so this one is released.
    Keep(nullptr, chosen);
    g_object_unref(chosen);
}

PrintDevice PrintSetup::Device(int32_t dotsPerInch) const
{
    // GTK keeps the margins of the upright sheet; printed across, the
    // printable area's left edge is the upright sheet's bottom edge and its
    // top edge the upright left edge.
    GtkPageSetup* upright = gtk_page_setup_copy(m_pageSetup);
    // Works on a copy so that forcing portrait leaves the kept orientation untouched.
    gtk_page_setup_set_orientation(upright, GTK_PAGE_ORIENTATION_PORTRAIT);
    const PaperMm portrait{gtk_page_setup_get_paper_width(upright, GTK_UNIT_MM),
                           gtk_page_setup_get_paper_height(upright, GTK_UNIT_MM),
                           gtk_page_setup_get_left_margin(upright, GTK_UNIT_MM),
                           gtk_page_setup_get_top_margin(upright, GTK_UNIT_MM),
                           gtk_page_setup_get_right_margin(upright, GTK_UNIT_MM),
                           gtk_page_setup_get_bottom_margin(upright, GTK_UNIT_MM)};
    g_object_unref(upright);
    const PaperMm landscape{portrait.height, portrait.width, portrait.bottom,
                            portrait.left,   portrait.top,   portrait.right};
    return PrintDevice{MetricsOf(portrait, dotsPerInch), MetricsOf(landscape, dotsPerInch), dotsPerInch};
}

} // namespace view
