#pragma once
// The combination print (dialog resource 341): the user gathers drawing
// files in a list; OK reads them, totals their articles and prints overview
// and summary pages in one print job. The open drawing is not involved.
//
// Files stay in the list until removed or the dialog closes, so OK can be
// pressed again after a cancelled or failed print. Printing ends the
// dialog with wxID_OK.

#include "dialogs/CListCombinationFiles.h"
#include "document/CCombinationFile.h"
#include "view/wx/PrintJob.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <wx/dialog.h>

class CDlgCombinationPrint : public wxDialog {
public:
    // `version`: the program's version text for the foot of every page;
    // `setup`: the printer and paper, kept beyond the dialog.
    CDlgCombinationPrint(wxWindow* parent, std::string version, view::PrintSetup& setup);

    // Runs the print job `jobName` (UTF-8) of the printout the maker
    // builds: GTK's print dialog, unless replaced (tests export to PDF or
    // fail on purpose).
    using PrintJobRunner = std::function<view::PrintOutcome(const std::string& jobName, const view::PrintoutMaker&)>;
    void SetPrintJobRunner(PrintJobRunner runner) { m_runPrintJob = std::move(runner); }

    // Appends the files (native paths) to the list, as Add does after its
    // file dialog. The same file may come twice; it then prints twice.
    void AddFiles(const std::vector<std::string>& paths);
    // The chosen files, in the order they were added (the printing order).
    const std::vector<std::unique_ptr<CCombinationFile>>& Files() const { return m_files; }
    CListCombinationFiles& List() { return m_list; }

private:
    void OnAddFiles(wxCommandEvent& event);
    void OnRemoveFiles(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    std::string m_strVersion;
    view::PrintSetup& m_setup;
    PrintJobRunner m_runPrintJob;
    // Declared before the list, which points at them and so goes first.
    std::vector<std::unique_ptr<CCombinationFile>> m_files;
    CListCombinationFiles m_list;
};
