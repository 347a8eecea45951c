/*
 * Runs the file commands of the single open drawing over a platform::DocumentBase: new, open,
 * save, save as, recent files and dropped files. Each new or open first asks SaveModified. A
 * successful open or save adds the path to the recent list and writes that list back to the
 * private profile at once, and a successful new or open then runs the after-new-or-open callback.
 * Files are chosen through m_chooseFile, which the constructor sets to a file dialog over the
 * given parent. Recent entries are profile keys File1 up and menu ids wxID_FILE1 up, in list
 * order.
 */
#include "DocumentShell.h"

#include "app/CommandIds.h"
#include "app/CommandRouter.h"
#include "app/DrawingFileProposal.h"
#include "app/FileDisplayName.h"
#include "app/Profile.h"
#include "platform/DocumentBase.h"
#include "platform/FileFilter.h"
#include "platform/SafeFileWriter.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace {

// Bounds the profile keys read and written, the recent menu ids registered and the size of the
// recent list.
constexpr size_t kRecentFileCount = 4;
// The longest recent path read from the profile.
constexpr std::size_t kPathBufferSize = 4096;
constexpr const char* kExtension = ".bv2";

// Index 0 gives "File1".
std::string RecentFileKey(size_t index) { return "File" + std::to_string(index + 1); }

std::optional<std::string> ChooseWithDialog(wxWindow* parent, DocumentShell::FileChoice choice,
                                            const std::string& folder, const std::string& name)
{
    // Saving prompts before overwriting; opening requires the file to exist.
    const bool save = choice == DocumentShell::FileChoice::Save;
    // The program's own filter text; drawings named on the other platform
    // often end in ".BV2", which GTK's case-sensitive match would hide.
    wxFileDialog dialog(parent, wxGetTranslation(wxFileSelectorPromptStr), wxString::FromUTF8(folder),
                        wxString::FromUTF8(name), ToWx(platform::FileDialogWildcard(ccGetLngText("LID_TXT_FILEFILTER"))),
                        save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // A cancelled dialog gives nullopt; callers also treat an empty path as cancelled.
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().utf8_string();
}

} // namespace

DocumentShell::DocumentShell(wxWindow* parent, platform::DocumentBase& document, PrivateProfile profile)
    : m_document(document),
      m_profile(std::move(profile)),
      m_recentFiles(kRecentFileCount),
      m_chooseFile([parent](FileChoice choice, const std::string& folder, const std::string& name) {
          return ChooseWithDialog(parent, choice, folder, name);
      })
{
    // File1 is the newest: the oldest goes in first.
    for (size_t i = kRecentFileCount; i-- > 0;) {
        const std::string path = m_profile.GetString(kRecentFileListSection, RecentFileKey(i), "", kPathBufferSize);
        if (!path.empty())
            m_recentFiles.Add(path);
    }
}

void DocumentShell::AddCommands(CommandRouter& router)
{
    // The plain and _EXT ids run the same handler.
    for (const int id : {ID_FILE_NEW, ID_FILE_NEW_EXT})
        router.Add(id, [this] { FileNew(); });
    for (const int id : {ID_FILE_OPEN, ID_FILE_OPEN_EXT})
        router.Add(id, [this] { FileOpen(); });
    for (const int id : {ID_FILE_SAVE, ID_FILE_SAVE_EXT})
        router.Add(id, [this] { FileSave(); });
    router.Add(ID_FILE_SAVE_AS, [this] { FileSaveAs(); });
    // Every slot is registered even when empty and is disabled past the list's end; with two
    // paths, slots 0 and 1 are enabled and 2 and 3 are not.
    for (size_t i = 0; i < kRecentFileCount; ++i) {
        router.Add(
            wxID_FILE1 + static_cast<int>(i), [this, i] { OpenRecentFile(i); },
            [this, i](wxUpdateUIEvent& event) { event.Enable(i < m_recentFiles.Paths().size()); });
    }
}

bool DocumentShell::SaveModified() { return m_document.SaveModified(); }

bool DocumentShell::FileNew()
{
    // When the user cancels saving changes, or the new document fails, the callback is not run and
    // false is returned.
    if (!SaveModified() || !m_document.OnNewDocument())
        return false;
    RunAfterNewOrOpen();
    return true;
}

bool DocumentShell::FileOpen()
{
    // An empty folder and name leave the dialog's starting place to the dialog.
    const std::optional<std::string> path = m_chooseFile(FileChoice::Open, std::string(), std::string());
    // An empty path counts as a cancel.
    return path && !path->empty() && OpenFile(*path);
}

bool DocumentShell::OpenFile(const std::string& path)
{
    // Asks to save changes first; OpenWithoutAsking is for callers that have already asked.
    if (!SaveModified())
        return false;
    return OpenWithoutAsking(path);
}

bool DocumentShell::OpenWithoutAsking(const std::string& path)
{
    // Reading a large drawing and filling the view and lists for it takes
    // seconds; the desktop shows the program busy meanwhile.
    const wxBusyCursor busy;
    // A failed open leaves the recent list and the profile unchanged.
    if (!m_document.OpenDocumentFile(path))
        return false;
    m_recentFiles.Add(path);
    SaveRecentFiles();
    RunAfterNewOrOpen();
    return true;
}

void DocumentShell::RunAfterNewOrOpen() const
{
    if (m_afterNewOrOpen)
        m_afterNewOrOpen();
}

bool DocumentShell::OpenRecentFile(size_t index)
{
    // The index is checked before anything is asked, because this can also be reached with a stale
    // index.
    if (index >= m_recentFiles.Paths().size() || !SaveModified())
        return false;
    if (OpenWithoutAsking(m_recentFiles.Paths()[index]))
        return true;
    // A recent file that cannot be opened is dropped from the list, and the profile is rewritten
    // without it.
    m_recentFiles.Remove(index);
    SaveRecentFiles();
    return false;
}

bool DocumentShell::OpenDropped(const std::vector<std::string>& paths)
{
    // Only the first dropped path is opened; the others are ignored.
    return !paths.empty() && OpenFile(paths.front());
}

bool DocumentShell::FileSave()
{
    // An empty path means the drawing has never been saved.
    const std::string path = m_document.GetPathName();
    // A file the user may not write is saved under a new name.
    if (path.empty() || platform::IsWriteProtected(path))
        return FileSaveAs();
    return SaveTo(path);
}

bool DocumentShell::FileSaveAs()
{
    // A drawing with a file proposes that file's own name, byte for byte: the
    // title holds it in the code page, which has no form for most scripts.
    const FileProposal proposal = ProposeDrawingFile(m_document, kExtension);
    // An empty or cancelled choice saves nothing.
    std::optional<std::string> chosen = m_chooseFile(FileChoice::Save, proposal.folder, proposal.name);
    if (!chosen || chosen->empty())
        return false;
    std::string path = *chosen;
    // A name typed without an extension gets the drawing's.
    const auto slash = path.rfind('/');
    // The search for a dot starts at the last slash, so a dot in a folder name does not count:
    // "/a.b/plan" becomes "/a.b/plan.bv2", and "plan.old" is kept as typed.
    if (path.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos)
        path += kExtension;
    return SaveTo(path);
}

bool DocumentShell::SaveTo(const std::string& path)
{
    // A failed save leaves the recent list unchanged.
    if (!m_document.DoSave(path))
        return false;
    m_recentFiles.Add(path);
    SaveRecentFiles();
    return true;
}

std::vector<std::string> DocumentShell::RecentFiles() const
{
    return m_recentFiles.Paths();
}

void DocumentShell::AddRecentFilesTo(wxMenu& menu) const
{
    const std::vector<std::string>& paths = m_recentFiles.Paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        wxString path = FilePathDisplayName(paths[i]);
        // A lone "&" would mark an accelerator, so it is doubled to show literally.
        path.Replace("&", "&&");
        // Numbered mnemonics: the first entry reads "&1 ", then the display name.
        menu.Append(wxID_FILE1 + static_cast<int>(i), wxString::Format("&%d %s", static_cast<int>(i + 1), path));
    }
}

void DocumentShell::SaveRecentFiles() const
{
    // All four keys are written, and slots past the list are blanked, so a removed entry does not
    // come back at the next start.
    for (size_t i = 0; i < kRecentFileCount; ++i) {
        const std::vector<std::string>& paths = m_recentFiles.Paths();
        const std::string path = i < paths.size() ? paths[i] : "";
        m_profile.WriteString(kRecentFileListSection, RecentFileKey(i), path);
    }
}
