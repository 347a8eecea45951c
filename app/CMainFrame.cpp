/*
 * Builds the main window and routes its commands. The constructor shows the start picture, then
 * makes the quick-access bar, ribbon, status bar, caption bar and a dock host panel, whose
 * wxAuiManager holds the drawing area, the catalogue pane and a notebook with the parts and
 * connections tabs. It then applies the stored look, relabels the ribbon and restores the saved
 * pane layout. After that it fills m_commands with the ribbon's ids, the shell's commands and the
 * frame's own, and binds its handlers last. Menu and update-UI events go to the router and are
 * skipped when it has no answer. On closing, the shell may veto; otherwise the layout and
 * placement are written to the profile.
 */
#include "CMainFrame.h"

#include "app/ApplicationLook.h"
#include "app/CCaptionBar.h"
#include "app/CMainRibbon.h"
#include "app/CommandIds.h"
#include "app/CommandImages.h"
#include "app/DocumentShell.h"
#include "app/FrameDocument.h"
#include "app/FrameHost.h"
#include "app/FileDisplayName.h"
#include "app/LanguageText.h"
#include "app/PaneLayoutCheck.h"
#include "app/Profile.h"
#include "app/WindowPlacement.h"
#include "dialogs/CDlgSplash.h"
#include "platform/DocumentBase.h"
#include "platform/IUi.h"
#include "support/ccText.h"

#include <wx/accel.h>
#include <wx/aui/auibook.h>
#include <wx/aui/dockart.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace {

// Pixel size of the quick-access bar's bitmaps.
constexpr int kSmallIcon = 16;
// Keys in kWorkspaceSection; RestoreWorkspace and SaveWorkspace read and write the same ones.
constexpr const char* kLayoutKey = "Layout";
constexpr const char* kPartsPaneKey = "PartsPane";
constexpr const char* kConnectionsPaneKey = "ConnectionsPane";
// Passed to GetString as the size limit when reading the saved pane layout.
constexpr std::size_t kLayoutBufferSize = 65536;
// Every look id that AddFrameCommands registers as a command; each one is checked while it equals
// m_applicationLook.
constexpr int kLooks[] = {
    ID_VIEW_APPLOOK_WIN_2000,      ID_VIEW_APPLOOK_OFF_XP,         ID_VIEW_APPLOOK_WIN_XP,
    ID_VIEW_APPLOOK_OFF_2003,      ID_VIEW_APPLOOK_VS_2005,        ID_VIEW_APPLOOK_VS_2008,
    ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
    ID_VIEW_APPLOOK_OFF_2007_AQUA, ID_VIEW_APPLOOK_WINDOWS_7};

// The displays there now: their whole areas, or the parts windows may
// take (without panels).
std::vector<ScreenRect> DisplayRects(bool workAreas)
{
    // One rectangle per display index from 0 to GetCount()-1, in that order; with no display the
    // list is empty.
    std::vector<ScreenRect> rects;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        const wxRect r = workAreas ? display.GetClientArea() : display.GetGeometry();
        rects.push_back({r.x, r.y, r.width, r.height});
    }
    return rects;
}

} // namespace

// m_applicationLook reads m_profile in the initialiser list, which works because m_profile is
// declared before it in the class and so has already been moved in.
CMainFrame::CMainFrame(FrameHost& host, FrameDocument& document, PrivateProfile profile)
    : wxFrame(nullptr, wxID_ANY, "BrenvikCAD", wxDefaultPosition, wxSize(kDefaultFrame.width, kDefaultFrame.height)),
      m_host(host),
      m_document(document),
      m_profile(std::move(profile)),
      m_applicationLook(m_profile.GetInt(kWorkspaceSection, "ApplicationLook", kDefaultApplicationLook))
{
    SetIcons(ProgramIcons());

    // The start picture comes before any child window, and the frame's
    // handlers are bound only at the end: the events dispatched while the
    // picture is painted find no half-built window to act on.
    m_splash = new CDlgSplash(this);
    m_splash->ShowPainted();

    // Each window below is created before the sizer that stacks them, and before RestoreWorkspace,
    // which looks the panes up in m_dock.
    CreateQuickAccessBar();
    m_ribbon = new CMainRibbon(this, GetRibbonModel());
    CreateStatusBar(2);
    SetStatusText(" ", 0);
    SetStatusText(" ", 1);
    // Its visibility is later decided only by UpdateCaptionBar and the ID_VIEW_CAPTION_BAR toggle.
    m_captionBar = new CCaptionBar(this);
    m_dockHost = new wxPanel(this);
    // The docking manager manages m_dockHost, not the frame, so the panes stay in the sizer's last
    // slot below the ribbon and the caption bar.
    m_dock.SetManagedWindow(m_dockHost);
    CreateDockingWindows();

    // The ribbon and caption bar keep their natural heights (proportion 0); the dock host takes
    // all the height left (proportion 1).
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_ribbon, 0, wxEXPAND);
    sizer->Add(m_captionBar, 0, wxEXPAND);
    sizer->Add(m_dockHost, 1, wxEXPAND);
    SetSizer(sizer);
    // The docks take their panes' best sizes from the first layout at the
    // frame's size.
    Layout();

    // This also writes the look id back to the profile.
    OnApplicationLook(m_applicationLook);
    m_ribbon->TranslateRibbon();
    RestoreWorkspace();

    // m_shell is dereferenced by OnDropFiles, OnClose and BuildApplicationMenu; it exists from
    // here on, which is why those handlers are bound only below.
    m_commands.AddKnownIds(RibbonCommandIds(GetRibbonModel()));
    m_shell = std::make_unique<DocumentShell>(this, m_document.Document(), m_profile);
    m_shell->AddCommands(m_commands);
    AddFrameCommands();

    // Several keys share a command: Ctrl+C and Ctrl+Insert both send ID_EDIT_COPY, and
    // Shift+Delete sends ID_EDIT_CUT. Each arrives as a menu event in OnCommand.
    wxAcceleratorEntry keys[] = {
        wxAcceleratorEntry(wxACCEL_ALT, 'F', ID_APP_MENU),
        wxAcceleratorEntry(wxACCEL_CTRL, 'C', ID_EDIT_COPY),
        wxAcceleratorEntry(wxACCEL_CTRL, WXK_INSERT, ID_EDIT_COPY),
        wxAcceleratorEntry(wxACCEL_CTRL, 'X', ID_EDIT_CUT),
        wxAcceleratorEntry(wxACCEL_SHIFT, WXK_DELETE, ID_EDIT_CUT),
        wxAcceleratorEntry(wxACCEL_CTRL, 'V', ID_EDIT_PASTE),
        wxAcceleratorEntry(wxACCEL_SHIFT, WXK_INSERT, ID_EDIT_PASTE),
        wxAcceleratorEntry(wxACCEL_CTRL, 'Z', ID_EDIT_UNDO),
        wxAcceleratorEntry(wxACCEL_ALT, WXK_BACK, ID_EDIT_UNDO),
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
    // The frame and the drawing area both accept drops and both go to OnDropFiles.
    DragAcceptFiles(true);
    m_clientArea->DragAcceptFiles(true);
    Bind(wxEVT_MENU, &CMainFrame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    m_clientArea->Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    // Placement comes after the layout, and it sets m_normalFrame before the size and move
    // handlers exist.
    RestoreWindowPlacement();
    // The size to keep is the one before maximising.
    const auto noteNormalFrame = [this](wxEvent& event) {
        if (!IsMaximized() && !IsIconized() && !IsFullScreen())
            m_normalFrame = GetRect();
        event.Skip();
    };
    Bind(wxEVT_SIZE, noteNormalFrame);
    Bind(wxEVT_MOVE, noteNormalFrame);
}

void CMainFrame::RestoreWindowPlacement()
{
    // PlaceWindow gets the stored rectangle, or none, and the displays' work areas, and returns
    // the rectangle to use.
    const std::optional<WindowPlacement> stored = ReadWindowPlacement(m_profile);
    const ScreenRect frame =
        PlaceWindow(stored ? std::optional(stored->frame) : std::nullopt, DisplayRects(true));
    // Set here as well because a window that opens maximised may never get a size event in its
    // normal state.
    m_normalFrame = wxRect(frame.x, frame.y, frame.width, frame.height);
    SetSize(m_normalFrame);
    if (stored && stored->maximized)
        Maximize();
}

// Writes the remembered normal rectangle, not GetRect, so a maximised window keeps its size for
// restoring.
void CMainFrame::SaveWindowPlacement() const
{
    WriteWindowPlacement(m_profile, {{m_normalFrame.x, m_normalFrame.y, m_normalFrame.width, m_normalFrame.height},
                                     IsMaximized()});
}

// wxAuiManager has to be detached from its managed window before the windows go away.
CMainFrame::~CMainFrame() { m_dock.UnInit(); }

void CMainFrame::CreateQuickAccessBar()
{
    // CreateToolBar attaches the bar to the frame. Tools get no label and take the translated text
    // as their short help; Realize must follow the last AddTool.
    m_quickAccess = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    m_quickAccess->SetToolBitmapSize(wxSize(kSmallIcon, kSmallIcon));
    for (const RibbonItem& item : GetRibbonModel().quickAccess)
        m_quickAccess->AddTool(item.id, wxString(), CommandBitmap(item.id, kSmallIcon), LanguageText(item.key));
    m_quickAccess->Realize();
}

void CMainFrame::CreateDockingWindows()
{
    // The centre pane fills whatever the side and bottom panes leave free.
    m_clientArea = new wxWindow(m_dockHost, wxID_ANY);
    m_clientArea->SetBackgroundColour(*wxWHITE);
    m_dock.AddPane(m_clientArea, wxAuiPaneInfo().Name("drawing").CenterPane());

    m_cataloguePane = new wxPanel(m_dockHost);
    m_dock.AddPane(m_cataloguePane, wxAuiPaneInfo()
                                        .Name("catalogue")
                                        .Caption(LanguageText("LID_RIB_WINDOW_OBJECTS"))
                                        .Left()
                                        .BestSize(260, 400)
                                        .MinSize(120, 100));

    // The connection list is a tab of the parts list, and the active one.
    m_listsNotebook = new wxAuiNotebook(m_dockHost, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    // Both pages are children of the notebook. TogglePane only removes them and inserts them
    // again; it never destroys them.
    m_partsPane = new wxPanel(m_listsNotebook);
    m_connectionsPane = new wxPanel(m_listsNotebook);
    // GTK draws a pane's labels in its theme's colours: the panes keep the
    // theme's face too, or the dock's colour of a dark look would show
    // through behind the labels.
    for (wxPanel* pane : {m_cataloguePane, m_partsPane, m_connectionsPane})
        pane->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The parts list is added first, so it is the first tab; passing true selects the connections
    // tab.
    m_listsNotebook->AddPage(m_partsPane, LanguageText("LID_TT_PIECELIST"));
    m_listsNotebook->AddPage(m_connectionsPane, LanguageText("LID_RIB_WINDOW_CONNECTIONS"), true);
    // The notebook pane has no caption of its own; its tabs label it.
    m_dock.AddPane(m_listsNotebook,
                   wxAuiPaneInfo().Name("lists").Bottom().CaptionVisible(false).BestSize(600, 220).MinSize(100, 80));
}

void CMainFrame::RestoreWorkspace()
{
    // A damaged layout would take the docking manager minutes or flood the
    // display: the default layout stands in.
    const std::string layout = m_profile.GetString(kWorkspaceSection, kLayoutKey, "", kLayoutBufferSize);
    // The check is made against the displays' whole areas. If the layout fails it, the layout
    // built by CreateDockingWindows stays. false defers the update to the single Update at the
    // end.
    if (IsSanePaneLayout(layout, DisplayRects(false)))
        m_dock.LoadPerspective(wxString::FromUTF8(layout), false);
    // A saved layout carries the captions of the language it was saved in.
    m_dock.GetPane(m_cataloguePane).Caption(LanguageText("LID_RIB_WINDOW_OBJECTS"));
    // Both tabs exist at this point, so a stored 0 removes that tab. A missing key defaults to 1
    // and keeps the tab.
    if (m_profile.GetInt(kWorkspaceSection, kPartsPaneKey, 1) == 0)
        TogglePane(Pane::Parts);
    if (m_profile.GetInt(kWorkspaceSection, kConnectionsPaneKey, 1) == 0)
        TogglePane(Pane::Connections);
    // If both tabs were removed, the empty notebook pane is hidden.
    m_dock.GetPane(m_listsNotebook).Show(m_listsNotebook->GetPageCount() > 0);
    m_dock.Update();
}

void CMainFrame::SaveWorkspace() const
{
    // Stores the values RestoreWorkspace reads back: the perspective as UTF-8, and "1" or "0" for
    // each list, read with GetInt.
    m_profile.WriteString(kWorkspaceSection, kLayoutKey, m_dock.SavePerspective().utf8_string());
    m_profile.WriteString(kWorkspaceSection, kPartsPaneKey, IsPaneVisible(Pane::Parts) ? "1" : "0");
    m_profile.WriteString(kWorkspaceSection, kConnectionsPaneKey, IsPaneVisible(Pane::Connections) ? "1" : "0");
}

void CMainFrame::AddFrameCommands()
{
    // Each Add pairs an action with an optional update-UI handler; the lambdas capture the id by
    // value.
    for (const int look : kLooks)
        m_commands.Add(
            look, [this, look] { OnApplicationLook(look); },
            [this, look](wxUpdateUIEvent& event) { event.Check(m_applicationLook == look); });
    for (const auto& [id, pane] :
         {std::pair{ID_VIEW_SHAPES, Pane::Shapes}, {ID_VIEW_PARTS, Pane::Parts}, {ID_VIEW_CONNECTIONS, Pane::Connections}})
        m_commands.Add(
            id, [this, pane] { TogglePane(pane); },
            [this, pane](wxUpdateUIEvent& event) { event.Check(IsPaneVisible(pane)); });
    // Layout gives the bar's height to the dock host, or takes it back.
    m_commands.Add(
        ID_VIEW_CAPTION_BAR,
        [this] {
            m_captionBar->Show(!m_captionBar->IsShown());
            Layout();
        },
        [this](wxUpdateUIEvent& event) { event.Check(IsCaptionBarVisible()); });
    // Re-evaluates the bar from the host's current update flag.
    m_commands.Add(ID_OPTION_UPDATECHECK, [this] { UpdateCaptionBar(); });
    m_commands.Add(ID_CAPTION_BAR_BUTTON, [this] { OnStartUpdate(); });
    m_commands.Add(ID_APP_MENU, [this] { ShowApplicationMenu(); });
    m_commands.Add(ID_APP_EXIT, [this] { Close(); });
}

// Example: an unsaved drawing with no path shows its document title followed by " - BrenvikCAD".
wxString CMainFrame::FrameTitle() const
{
    // A drawing's file name as the desktop shows it: the document's title
    // is a program text, which has no room for most scripts.
    const platform::DocumentBase& document = m_document.Document();
    const std::string& path = document.GetPathName();
    return (path.empty() ? ToWx(document.GetTitle()) : FileDisplayName(path)) + " - BrenvikCAD";
}

void CMainFrame::HideSplash()
{
    // Destroyed, not hidden: GTK may report the picture's map only after the
    // hide, and wx then counts the hidden picture as shown again, which
    // would start the start-up once more and hide the drawing from drags.
    if (m_splash)
        m_splash->Destroy();
    // Nulled so that IsSplashVisible and OnClose never touch the destroyed picture; a second call
    // does nothing.
    m_splash = nullptr;
}

bool CMainFrame::IsSplashVisible() const { return m_splash && m_splash->IsShown(); }

// wxWindow::Show returns true only when the state changes. Example: the bar is hidden and an
// update is available, so Show(true) returns true and Layout runs.
void CMainFrame::UpdateCaptionBar()
{
    // Only a change is laid out: a layout resizes the drawing area even at
    // the same size, and GTK then repaints the whole drawing.
    if (m_captionBar->Show(m_host.IsUpdateAvailable()))
        Layout();
}

bool CMainFrame::IsCaptionBarVisible() const { return m_captionBar->IsShown(); }

void CMainFrame::OnApplicationLook(int lookId)
{
    // The busy cursor lasts until this method returns.
    wxBusyCursor wait;
    m_applicationLook = lookId;
    // An id that names no look gives no colours; the frame is then only repainted and the id is
    // still stored.
    if (const std::optional<ApplicationLookColours> colours = LookColours(lookId)) {
        ApplyLookToRibbon(m_ribbon->Art(), *colours);
        wxAuiDockArt* art = m_dock.GetArtProvider();
        art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, colours->ribbonPrimary);
        art->SetColour(wxAUI_DOCKART_SASH_COLOUR, colours->ribbonPrimary);
        // Inactive captions take a slightly darker (90) and a slightly lighter (110) shade of the
        // ribbon's primary colour as their gradient.
        art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, colours->ribbonPrimary.ChangeLightness(90));
        art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, colours->ribbonPrimary.ChangeLightness(110));
        art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, colours->ribbonTertiary);
        m_dock.Update();
    }
    // Refresh followed by Update repaints at once rather than at the next paint event.
    Refresh();
    Update();
    m_profile.WriteString(kWorkspaceSection, "ApplicationLook", ccLongToString(lookId));
}

bool CMainFrame::IsPaneVisible(Pane pane) const
{
    if (pane == Pane::Shapes)
        return m_dock.GetPane(m_cataloguePane).IsShown();
    wxPanel* page = pane == Pane::Parts ? m_partsPane : m_connectionsPane;
    // A list counts as visible only when its tab is present and the notebook pane is shown.
    return m_listsNotebook->GetPageIndex(page) != wxNOT_FOUND &&
           m_dock.GetPane(m_listsNotebook).IsShown();
}

void CMainFrame::TogglePane(Pane pane)
{
    if (pane == Pane::Shapes) {
        wxAuiPaneInfo& info = m_dock.GetPane(m_cataloguePane);
        info.Show(!info.IsShown());
        m_dock.Update();
        if (info.IsShown())
            m_cataloguePane->SetFocus();
        return;
    }
    const bool parts = pane == Pane::Parts;
    wxPanel* page = parts ? m_partsPane : m_connectionsPane;
    const int index = m_listsNotebook->GetPageIndex(page);
    if (index != wxNOT_FOUND) {
        // RemovePage detaches the page without deleting it, so the same panel can be inserted
        // again later.
        m_listsNotebook->RemovePage(index);
        page->Hide();
    } else {
        // The parts list stays the first tab.
        const size_t position = parts ? 0 : m_listsNotebook->GetPageCount();
        m_listsNotebook->InsertPage(position, page,
                                    LanguageText(parts ? "LID_TT_PIECELIST" : "LID_RIB_WINDOW_CONNECTIONS"), true);
        page->SetFocus();
    }
    // Example: the connections tab is removed while the parts tab is already gone, so the count is
    // 0 and the notebook pane is hidden.
    m_dock.GetPane(m_listsNotebook).Show(m_listsNotebook->GetPageCount() > 0);
    m_dock.Update();
    // The document is told the resulting state, not the requested one.
    m_document.SetPaneVisible(pane, IsPaneVisible(pane));
}

void CMainFrame::OnStartUpdate()
{
    // A modified drawing gets only the warning: the update flag and the caption bar stay as they
    // are.
    if (m_document.Document().IsModified()) {
        platform::Ui().MessageBox(ccGetLngText("LID_TXT_SAVE_BEFORE_UPDATE"), platform::UiButtons::Ok,
                                  platform::UiIcon::Warning);
        return;
    }
    const bool started = m_host.RunUpdater();
    // The flag is cleared whether or not the updater started, so the bar goes away in both cases.
    m_host.SetUpdateAvailable(false);
    UpdateCaptionBar();
    // The running updater ends this program, which must then close without
    // the save question; with no updater running, later edits stay guarded.
    if (started)
        m_document.SetDoNotAskToSave();
}

wxMenu* CMainFrame::BuildApplicationMenu() const
{
    const RibbonModel& model = GetRibbonModel();
    auto* menu = new wxMenu;
    // Items without sub-items become plain entries; the rest become submenus, which the parent
    // menu owns once appended.
    for (const RibbonItem& item : model.applicationMenu) {
        if (item.subItems.empty()) {
            menu->Append(item.id, LanguageText(item.key));
            continue;
        }
        // A split button: its own command heads its sub-items, after their caption.
        wxMenu* subMenu = CMainRibbon::BuildItemMenu(item);
        subMenu->Insert(1, item.id, LanguageText(item.key));
        menu->AppendSubMenu(subMenu, LanguageText(item.key));
    }
    menu->AppendSeparator();
    // A disabled heading above the entries the shell adds for the recent files.
    menu->Append(wxID_ANY, LanguageText(model.recentFilesCaption))->Enable(false);
    m_shell->AddRecentFilesTo(*menu);
    menu->AppendSeparator();
    for (const RibbonItem& item : model.applicationMenuBottom)
        menu->Append(item.id, LanguageText(item.key));
    return menu;
}

void CMainFrame::ShowApplicationMenu()
{
    // PopupMenu returns only after the menu closes, so the unique_ptr then deletes it.
    std::unique_ptr<wxMenu> menu(BuildApplicationMenu());
    // Below the application tab.
    PopupMenu(menu.get(), m_ribbon->GetPosition() + wxPoint(2, 24));
}

void CMainFrame::CloseWithoutAsking()
{
    // OnClose reads the flag; Close(true) also makes the close event one that cannot be vetoed.
    m_closeWithoutAsking = true;
    Close(true);
}

void CMainFrame::OnCommand(wxCommandEvent& event)
{
    // Ids the router does not know are skipped so that other handlers can take them.
    if (!m_commands.Execute(event.GetId()))
        event.Skip();
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    if (!m_commands.Update(event))
        event.Skip();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event)
{
    std::vector<std::string> paths;
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        paths.push_back(event.GetFiles()[i].utf8_string());
    // The window comes to the front before the shell opens the dropped files, passed as UTF-8
    // paths.
    Raise();
    m_shell->OpenDropped(paths);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // Only a close that can be vetoed asks the shell; if the save question is declined, nothing is
    // saved and the frame stays open.
    if (event.CanVeto() && !m_closeWithoutAsking && !m_shell->SaveModified()) {
        event.Veto();
        return;
    }
    // The workspace and placement are written only when the close goes ahead.
    SaveWorkspace();
    SaveWindowPlacement();
    if (m_splash)
        m_splash->Destroy();
    m_splash = nullptr;
    Destroy();
}

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    // The title is compared first so that idle events do not set it each time.
    const wxString title = FrameTitle();
    if (GetTitle() != title)
        SetTitle(title);
    event.Skip();
}
