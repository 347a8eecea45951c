#pragma once
// The printer and paper chosen during this run of the program: GTK's print
// settings and page set-up, kept from one print job to the next. Until the
// user chooses, the paper is GTK's default (A4 here) with its default
// margins.

#include "view/PrintPages.h"

#include <string>

typedef struct _GtkPageSetup GtkPageSetup;
typedef struct _GtkPrintSettings GtkPrintSettings;
class wxWindow;

namespace view {

class PrintSetup {
public:
    PrintSetup();
    ~PrintSetup();
    PrintSetup(const PrintSetup&) = delete;
    PrintSetup& operator=(const PrintSetup&) = delete;

    // GTK's page set-up dialog over `parent`; the choice is kept.
    void EditPageSetup(wxWindow* parent);

    // The printable area of the current paper in both orientations, in
    // device units of `dotsPerInch`, origin at the printable area's corner.
    PrintDevice Device(int32_t dotsPerInch = 600) const;

    GtkPageSetup* PageSetup() const { return m_pageSetup; }
    GtkPrintSettings* Settings() const { return m_settings; }
    // The file that "Print to File" in the print dialog proposes (a native
    // path).
    void ProposeOutputFile(const std::string& path);
    // Keeps what a print dialog chose (references are taken).
    void Keep(GtkPrintSettings* settings, GtkPageSetup* pageSetup);

private:
    GtkPrintSettings* m_settings;
    GtkPageSetup* m_pageSetup;
};

} // namespace view
