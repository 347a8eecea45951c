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

#include <wx/datetime.h>
#include <wx/filedlg.h>

#include <algorithm>

CDlgCombinationPrint::CDlgCombinationPrint(wxWindow* parent, std::string version)
    : m_strVersion(std::move(version))
{
    LoadDialogResource(this, parent, IDD_COMBINATION_PRINT);
    ccTranslateDialog(this);
    m_list.AddEnableOnSelection(IDC_COMBIPRINT_REMOVE);
    m_list.CreateInPlaceholder(IDC_COMBIPRINT_LIST, this, true);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnAddFiles, this, IDC_COMBIPRINT_ADD);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnRemoveFiles, this, IDC_COMBIPRINT_REMOVE);
    Bind(wxEVT_BUTTON, &CDlgCombinationPrint::OnOK, this, wxID_OK);
}

void CDlgCombinationPrint::AddFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        m_files.push_back(std::make_unique<CCombinationFile>(path));
        m_list.AddEntry(m_files.back().get());
    }
}

void CDlgCombinationPrint::OnAddFiles(wxCommandEvent&)
{
    wxFileDialog dialog(this, wxFileSelectorPromptStr, wxString(), wxString(),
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
    std::vector<CCombinationFile> chosen;
    for (const auto& file : m_files)
        chosen.push_back(*file);
    CombinationContent content = CombinationContent::Read(std::move(chosen), GetCurrentLanguage());
    // Every file was named as unreadable: nothing to print.
    if (content.files.empty())
        return;
    // PRINT
}
