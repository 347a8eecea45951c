#pragma once
// The file commands of the single-document program: New, Open, Save, Save
// As, the four most recent files and dropped files, on the one document.
//
// Works with any platform::DocumentBase: the document decides what New and
// Open put into it and asks its own save question (SaveModified). Files are
// chosen with the desktop's file dialog, filtered to "BrenvikCAD (*.bv2)".
// The recent files are kept in the profile, section "Recent File List",
// "File1" (newest) to "File4"; a file that cannot be opened from the list
// leaves it; the profile is updated whenever the list changes. Paths are
// native (UTF-8) and never pass through the code page.

#include "app/RecentFileList.h"
#include "support/PrivateProfile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CommandRouter;
class wxMenu;
class wxWindow;

namespace platform {
class DocumentBase;
}

class DocumentShell {
public:
    // `parent` owns the file dialogs; `profile` keeps the recent files,
    // which are read now.
    DocumentShell(wxWindow* parent, platform::DocumentBase& document, PrivateProfile profile);

    platform::DocumentBase& Document() { return m_document; }

    // How a file is chosen: for saving or opening, starting in `folder` with
    // `name` proposed; nothing when the user cancelled. The desktop's file
    // dialog unless replaced (tests answer themselves: GTK's dialog takes
    // no path while it is not shown).
    enum class FileChoice { Open, Save };
    using FileChooser =
        std::function<std::optional<std::string>(FileChoice, const std::string& folder, const std::string& name)>;
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Runs after every New and every Open that succeeded: the drawing view's
    // initial update. Nothing runs until it is set.
    void SetAfterNewOrOpen(std::function<void()> action) { m_afterNewOrOpen = std::move(action); }

    // The file commands: ID_FILE_NEW(_EXT), ID_FILE_OPEN(_EXT),
    // ID_FILE_SAVE(_EXT), ID_FILE_SAVE_AS and the recent files wxID_FILE1 to
    // wxID_FILE4.
    void AddCommands(CommandRouter& router);

    // Asks to save a modified document, then starts a new one. False when
    // the user kept the old one or the new one could not be made.
    bool FileNew();
    // The file dialog, then OpenFile.
    bool FileOpen();
    // Asks to save a modified document, then opens `path`; on success the
    // file heads the recent files. A failed open has been reported by the
    // document.
    bool OpenFile(const std::string& path);
    // Saves under the document's path; Save As when it has none. True when
    // the document was saved.
    bool FileSave();
    bool FileSaveAs();
    // Opens the first of dropped files.
    bool OpenDropped(const std::vector<std::string>& paths);
    // The document's save question (false: the user wants to keep it open).
    bool SaveModified();

    // The recent files, newest first.
    std::vector<std::string> RecentFiles() const;
    // Appends the recent files as entries wxID_FILE1 ... to a menu.
    void AddRecentFilesTo(wxMenu& menu) const;

private:
    bool OpenWithoutAsking(const std::string& path);
    bool OpenRecentFile(size_t index);
    bool SaveTo(const std::string& path);
    void RunAfterNewOrOpen() const;
    // The recent files changed: the profile keeps them at once.
    void SaveRecentFiles() const;

    platform::DocumentBase& m_document;
    PrivateProfile m_profile;
    RecentFileList m_recentFiles;
    FileChooser m_chooseFile;
    std::function<void()> m_afterNewOrOpen;
};
