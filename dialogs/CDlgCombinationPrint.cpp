/*
 * Keeps the user's drawing files as owned CCombinationFile records in m_files, mirrored by list
 * entries that point at them; Add and Remove keep both in step. OK copies the records and reads
 * them all through CombinationContent::Read. If that succeeds, a print job run by m_runPrintJob
 * asks a maker for a CombinationPrintout per print device. By default the runner passes the shared
 * PrintSetup to view::RunPrintJob with the print dialog. Only a Printed outcome closes the dialog.
 */
#include "dialogs/CDlgCombinationPrint.h"

#include "dialogs/DialogIds.h"
#include "dialogs/DialogResource.h"
#include "document/CombinationContent.h"
#include "platform/FileFilter.h"
#include "platform/IUi.h"
#include "platform/wx/WxText.h"
#include "support/CurrentLanguage.h"
#include "support/ccLanguage.h"
#include "support/wx/ccTranslate.h"
#include "view/CombinationPrintout.h"

#include <gtk/gtk.h>
#include <wx/datetime.h>
#include <wx/filedlg.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// The orientation the user chose for the paper; every page keeps it.
bool IsLandscapeSetup(const view::PrintSetup& setup)
{
    const GtkPageOrientation orientation = gtk_page_setup_get_orientation(setup.PageSetup());
    return orientation == GTK_PAGE_ORIENTATION_LANDSCAPE || orientation == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
}

view::CalendarDate Today()
{
    const wxDateTime today = wxDateTime::Today();
    // wxDateTime counts months from 0, hence the +1: the third of March gives day 3, month 3.
    return {today.GetDay(), static_cast<int32_t>(today.GetMonth()) + 1, today.GetYear()};
}

} // namespace

CDlgCombinationPrint::CDlgCombinationPrint(wxWindow* parent, std::string version, view::PrintSetup& setup)
    : m_strVersion(std::move(version)),
      m_setup(setup),
      m_runPrintJob([this](const std::string& jobName, const view::PrintoutMaker& makePrintout) {
          // The runner captures `this`, so it may only run while the dialog lives; it prints with
          // the caller's setup, which outlives the dialog.
          return view::RunPrintJob(m_setup, view::PrintAction::Dialog, makePrintout, this, {}, jobName);
      })
{
    LoadDialogResource(this, parent, IDD_COMBINATION_PRINT);
    ccTranslateDialog(this);
    m_list.AddEnableOnSelection(IDC_COMBIPRINT_REMOVE);
    // Remove is enabled only while the list has a selection.
    m_list.CreateInPlaceholder(IDC_COMBIPRINT_LIST, this, true);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnAddFiles, this, IDC_COMBIPRINT_ADD);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnRemoveFiles, this, IDC_COMBIPRINT_REMOVE);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnOK, this, wxID_OK);
}

void CDlgCombinationPrint::AddFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // The unique_ptr keeps each record's address fixed when the vector grows, which the list
        // entry's raw pointer relies on.
        m_files.push_back(std::make_unique<CCombinationFile>(path));
        m_list.AddEntry(m_files.back().get());
    }
}

void CDlgCombinationPrint::OnAddFiles(wxCommandEvent&)
{
    wxFileDialog dialog(this, wxGetTranslation(wxFileSelectorPromptStr), wxString(), wxString(),
                        ToWx(platform::FileDialogWildcard(ccGetLngText("LID_TXT_FILEFILTER"))),
                        wxFD_OPEN | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxArrayString chosen;
    dialog.GetPaths(chosen);
    std::vector<std::string> paths;
    for (const wxString& path : chosen)
        paths.push_back(path.utf8_string());
    AddFiles(paths);
}

void CDlgCombinationPrint::OnRemoveFiles(wxCommandEvent&)
{
    std::vector<void*> selected;
    m_list.GetSelectedEntries(selected);
    for (void* data : selected) {
        // Out of the list first: its entry points at the record.
        m_list.RemoveEntry(data);
        // Each record is its own allocation, so at most one record matches the address.
        std::erase_if(m_files, [&](const auto& file) { return file.get() == data; });
    }
}

void CDlgCombinationPrint::OnOK(wxCommandEvent&)
{
    if (m_files.empty()) {
        platform::Ui().MessageBox(ccGetLngText("LID_MSG_COMBINED_MISSING"), platform::UiButtons::Ok,
                                  platform::UiIcon::Warning);
        return;
    }
    // Copies, so the list's records stay untouched whatever Read does with the vector it takes.
    std::vector<CCombinationFile> chosen;
    for (const auto& file : m_files)
        chosen.push_back(*file);
    // A file that cannot be read was named: nothing prints, and the list
    // stays for the user to mend.
    const std::optional<CombinationContent> content = CombinationContent::Read(std::move(chosen), GetCurrentLanguage());
    if (!content)
        return;

    // Orientation, date and job name are fixed once, so every printout the maker builds gets the
    // same values.
    const bool landscape = IsLandscapeSetup(m_setup);
    const view::CalendarDate today = Today();
    const std::string jobName = ToWx(ccGetLngText("LID_RIB_SPECIAL_SUMMARY")).utf8_string();
    // The maker captures content and these locals by reference; it is only called inside the
    // runner, while they still exist.
    const view::PrintOutcome outcome = view::RunUserPrintJob([&] {
        return m_runPrintJob(jobName, [&](const view::PrintDevice& device) {
            return std::make_unique<view::CombinationPrintout>(
                content->files, content->totals, device, landscape,
                view::CombinationFootBlock(m_strVersion, today, view::PrintLogo::FromProgramFolder()));
        });
    });
    // A job cancelled or refused by the print system is no success: the
    // files stay for another try.
    if (outcome.result == view::PrintResult::Printed)
        EndModal(wxID_OK);
}
