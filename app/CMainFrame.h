#pragma once
// The program's one main window: the quick-access bar, the ribbon, the
// update caption bar, the drawing area with the docking panes (catalogue on
// the left; parts and connections as two tabs of one pane at the bottom) and
// the status bar. While it is built a start picture is shown; no handler
// runs before the frame is complete.
//
// Commands from the ribbon, the menus and the quick-access bar go through
// the frame's CommandRouter; the frame answers the looks, the panes, the
// caption bar and the application menu itself, the file shell the file
// commands. Its layout ("Workspace" in the profile: look, pane layout,
// which lists are shown) is restored when it opens and saved when it
// closes.

#include "app/CommandRouter.h"
#include "document/Pane.h"
#include "support/PrivateProfile.h"

#include <memory>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class CCaptionBar;
class CDlgSplash;
class CMainRibbon;
class DocumentShell;
class FrameDocument;
class FrameHost;
class wxAuiNotebook;
class wxDropFilesEvent;
class wxMenu;
class wxPanel;
class wxToolBar;

class CMainFrame : public wxFrame {
public:
    CMainFrame(FrameHost& host, FrameDocument& document, PrivateProfile profile);
    ~CMainFrame() override;

    CommandRouter& Commands() { return m_commands; }
    DocumentShell& Shell() { return *m_shell; }
    CMainRibbon* Ribbon() const { return m_ribbon; }
    wxToolBar* QuickAccessBar() const { return m_quickAccess; }
    wxAuiManager& DockManager() { return m_dock; }
    // The drawing area (the view's place) and the panes' hosts.
    wxWindow* ClientArea() const { return m_clientArea; }
    wxPanel* CataloguePane() const { return m_cataloguePane; }
    wxPanel* PartsPane() const { return m_partsPane; }
    wxPanel* ConnectionsPane() const { return m_connectionsPane; }

    // "<document title> - BrenvikCAD".
    wxString FrameTitle() const;

    void HideSplash();
    bool IsSplashVisible() const;

    // Shows the caption bar exactly when the application knows of a newer
    // version; the panes stay as they are.
    void UpdateCaptionBar();
    bool IsCaptionBarVisible() const;

    // Switches the look (ID_VIEW_APPLOOK_*); an id that names no look keeps
    // the colours. The id is stored as "ApplicationLook" either way.
    void OnApplicationLook(int lookId);
    int ApplicationLook() const { return m_applicationLook; }

    // The pane is shown (for parts and connections: its tab is present).
    bool IsPaneVisible(Pane pane) const;

    // The application menu ("Datei"): the file commands, the print commands,
    // the recent files, options, language and exit. The caller owns it.
    wxMenu* BuildApplicationMenu() const;

    // Closes without the document's save question (the restart asked it).
    void CloseWithoutAsking();

private:
    void CreateQuickAccessBar();
    void CreateDockingWindows();
    void RestoreWorkspace();
    void SaveWorkspace() const;
    void AddFrameCommands();

    void TogglePane(Pane pane);
    void OnStartUpdate();
    void ShowApplicationMenu();

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);

    FrameHost& m_host;
    FrameDocument& m_document;
    PrivateProfile m_profile;
    CommandRouter m_commands;
    std::unique_ptr<DocumentShell> m_shell;
    mutable wxAuiManager m_dock; // its pane queries are not const
    int m_applicationLook;
    bool m_closeWithoutAsking = false;

    CDlgSplash* m_splash = nullptr;
    wxToolBar* m_quickAccess = nullptr;
    CMainRibbon* m_ribbon = nullptr;
    CCaptionBar* m_captionBar = nullptr;
    wxPanel* m_dockHost = nullptr;
    wxWindow* m_clientArea = nullptr;
    wxPanel* m_cataloguePane = nullptr;
    wxAuiNotebook* m_listsNotebook = nullptr;
    wxPanel* m_partsPane = nullptr;
    wxPanel* m_connectionsPane = nullptr;
};
