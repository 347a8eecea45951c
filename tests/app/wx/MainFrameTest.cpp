// The main window against its model, with a language file that maps every
// key to "T:" + key, a test document and a host that records the updater.

#include "app/ApplicationLook.h"
#include "app/CMainFrame.h"
#include "app/CMainRibbon.h"
#include "app/CommandIds.h"
#include "app/DocumentShell.h"
#include "app/FrameHost.h"
#include "app/PaneLayoutCheck.h"
#include "app/Profile.h"
#include "app/WindowPlacement.h"
#include "dialogs/CDlgSplash.h"

#include "FrameUnderTest.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "TestDocument.h"
#include "platform/wx/WxText.h"
#include "support/ccLanguage.h"

#include "MenuLabels.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <fstream>
#include <set>

using testing_support::ScriptedUi;
using testing_support::TempFolder;
using testing_support::TemporaryHome;

namespace {

class RecordingHost : public FrameHost {
public:
    bool updateAvailable = false;
    int updaterRuns = 0;
    bool updaterStarts = true; // false: refused or failed
    bool IsUpdateAvailable() const override { return updateAvailable; }
    void SetUpdateAvailable(bool available) override { updateAvailable = available; }
    bool RunUpdater() override
    {
        ++updaterRuns;
        return updaterStarts;
    }
};

// Walks the item tree depth first, adding each item's key and then those of its sub-items at any
// depth. The std::set drops repeats, so a key used both in quick access and in a panel is written
// to the language file only once.
void CollectKeys(const std::vector<RibbonItem>& items, std::set<std::string>& keys)
{
    for (const RibbonItem& item : items) {
        keys.insert(item.key);
        CollectKeys(item.subItems, keys);
    }
}

// A language file with "T:" + key for every key the main window shows.
void LoadMarkedLanguage(const TempFolder& folder)
{
    // The model supplies most keys. The four named here are texts the frame shows outside the item
    // trees: the recent-files caption and the texts of the update notice.
    const RibbonModel& model = GetRibbonModel();
    std::set<std::string> keys = {model.recentFilesCaption, "LID_TXT_UPDATE_EXT", "LID_TXT_NEW_VERSION",
                                  "LID_TXT_SAVE_BEFORE_UPDATE"};
    CollectKeys(model.applicationMenu, keys);
    CollectKeys(model.applicationMenuBottom, keys);
    CollectKeys(model.quickAccess, keys);
    // The style item is a single RibbonItem. Wrapping it in a one-element list lets the same walk
    // collect it and its sub-items.
    CollectKeys({model.style}, keys);
    for (const RibbonPage& page : model.pages) {
        keys.insert(page.key);
        for (const RibbonPanel& panel : page.panels) {
            keys.insert(panel.key);
            CollectKeys(panel.items, keys);
        }
    }
    // Each line is the key, a tab, "T:" + key and CRLF, so LID_PANEL_ZOOM maps to
    // T:LID_PANEL_ZOOM. Binary mode writes the "\r\n" exactly as given.
    std::ofstream file(folder / "TT.LNG", std::ios::binary);
    for (const std::string& key : keys)
        file << key << "\tT:" << key << "\r\n";
    // Closing flushes the file before the loader reads it.
    file.close();
    // The loader is given the folder with a trailing slash and the code "TT", the same name the
    // file was written under.
    ccLoadLanguageFileFrom(folder.Path() + "/", "TT");
}

// Any text the marked language translated starts with "T:" and passes. A raw key such as
// "LID_RIB_STYLE", or a text with one of the other prefixes, returns true.
bool LooksUntranslated(const wxString& text)
{
    for (const char* prefix : {"LID_", "MENU_", "DLG_", "!("})
        if (text.StartsWith(prefix))
            return true;
    return false;
}

// What the ribbon actually shows, as plain data: each button's command id and label, grouped by
// panel and page.
struct ShownButton {
    int id;
    wxString label;
};
struct ShownPanel {
    wxString label;
    std::vector<ShownButton> buttons;
};
struct ShownPage {
    wxString label;
    std::vector<ShownPanel> panels;
};

// Reads the built ribbon rather than the model. It visits pages by index and skips any page child
// that is not a wxRibbonPanel. For each panel it gathers the buttons of every button bar in it, so
// a page without panels yields an empty panel list.
std::vector<ShownPage> ShownRibbon(CMainRibbon& ribbon)
{
    std::vector<ShownPage> pages;
    for (size_t p = 0; p < ribbon.GetPageCount(); ++p) {
        wxRibbonPage* page = ribbon.GetPage(static_cast<int>(p));
        ShownPage shownPage{page->GetLabel(), {}};
        for (wxWindow* panelWindow : page->GetChildren()) {
            auto* panel = wxDynamicCast(panelWindow, wxRibbonPanel);
            if (!panel)
                continue;
            ShownPanel shownPanel{panel->GetLabel(), {}};
            for (wxWindow* child : panel->GetChildren()) {
                auto* bar = wxDynamicCast(child, wxRibbonButtonBar);
                for (size_t b = 0; bar && b < bar->GetButtonCount(); ++b) {
                    // A button whose client object is not RibbonButtonData gets an empty label
                    // instead of a crash, and the label comparison then fails visibly.
                    auto* data = dynamic_cast<RibbonButtonData*>(bar->GetItemClientObject(bar->GetItem(b)));
                    shownPanel.buttons.push_back({bar->GetItemId(bar->GetItem(b)), data ? data->Label() : ""});
                }
            }
            shownPage.panels.push_back(shownPanel);
        }
        pages.push_back(shownPage);
    }
    return pages;
}

using testing_support::CollectMenuLabels;

// Members are built before the constructor body runs, so the home folder, language folder, host
// and document all exist when the frame is opened. The language is loaded before Open so that
// every text the frame builds comes out "T:"-marked.
class MainFrameTest : public ::testing::Test, protected FrameUnderTest {
protected:
    MainFrameTest()
    {
        LoadMarkedLanguage(m_languages);
        m_document.OnNewDocument();
        Open();
    }
    // The frame is closed before the language table is cleared, so no later test starts with this
    // test's language.
    ~MainFrameTest() override
    {
        Close();
        g_LanguageTable.clear();
    }

    // The frame reads its stored state through OpenProfile(). Tests call Close and then Open to
    // see what a frame writes to the profile and what the next one reads back.
    void Open() { m_frame = new CMainFrame(m_host, m_document, OpenProfile()); }

    TemporaryHome m_home;
    TempFolder m_languages;
    RecordingHost m_host;
    TestDocument m_document;
};

TEST_F(MainFrameTest, TheRibbonFollowsTheModelInTheCurrentLanguage)
{
    // The tabs, panels and buttons (command number and whole label) of the
    // program's ribbon; the style menu is a panel of the view tab.
    using Button = std::pair<int, const char*>;
    // These are the tabs after the first one. Each tab has its panels in order, and each panel has
    // its buttons as command id and whole label.
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, std::vector<Button>>>>> expected = {
        {"T:MENU_START",
         {{"T:LID_PANEL_PROJECT", {{CommandId(32773), "T:LID_RIB_PROPERTIES"}}},
          {"T:LID_PANEL_ACTION", {{CommandId(57643), "T:LID_TT_UNDO"}, {CommandId(57644), "T:LID_TT_REDO"}}},
          {"T:LID_PANEL_CLIBBOARD",
           {{CommandId(57637), "T:MENU_EDIT_PASTE"},
            {CommandId(57635), "T:MENU_EDIT_CUT"},
            {CommandId(57634), "T:MENU_EDIT_COPY"},
            {CommandId(32825), "T:MENU_EDIT_DELETE"},
            {CommandId(32806), "T:LID_RIB_COPY_EMF"},
            {CommandId(32804), "T:LID_RIB_COPY_BMP"}}},
          {"T:LID_PANEL_OBJECT",
           {{CommandId(32810), "T:MENU_OBJECT_ROTATE"},
            {CommandId(32811), "T:LID_RIB_FLIP_LEFT"},
            {CommandId(32812), "T:LID_RIB_FLIP_RIGHT"},
            {CommandId(32795), "T:LID_RIB_PROPERTIES"},
            {CommandId(32816), "T:LID_RIB_MIRROR_HORIZ"},
            {CommandId(32815), "T:LID_RIB_MIRROR_VERT"},
            {CommandId(32817), "T:LID_RIB_INSERT_TEXT"}}}}},
        {"T:MENU_VIEW",
         {{"T:LID_PANEL_DISPLAY",
           {{CommandId(32828), "T:LID_RIB_DISPLAY_CAPTION"},
            {CommandId(32827), "T:LID_RIB_DISPLAY_CONNECTIONS"},
            {CommandId(32826), "T:LID_TT_MEASUREMENT"},
            {CommandId(32830), "T:LID_RIB_DISPLAY_NUMBERS"},
            {CommandId(32829), "T:LID_RIB_DISPLAY_INFOBOX"}}},
          {"T:LID_PANEL_ZOOM",
           {{CommandId(32801), "T:LID_TT_ZOOM_RECTANGLE"},
            {CommandId(32780), "T:LID_TT_SHOW_ALL"},
            {CommandId(32782), "T:LID_TT_ZOOM_BIGGER"},
            {CommandId(32783), "T:LID_TT_ZOOM_SMALLER"}}},
          {"T:LID_PANEL_WINDOW",
           {{CommandId(32792), "T:LID_RIB_WINDOW_OBJECTS"}, {CommandId(32793), "T:LID_TT_PIECELIST"}, {CommandId(32794), "T:LID_RIB_WINDOW_CONNECTIONS"}}},
          {"T:LID_RIB_STYLE", {{ID_APP_STYLE_MENU, "T:LID_RIB_STYLE"}}}}},
        {"T:MENU_EXTRAS",
         {{"T:LID_PANEL_EXPORT", {{CommandId(32838), "T:LID_RIB_EXPORT_DXT"}}},
          {"T:LID_PANEL_MAIL", {{CommandId(32847), "T:LID_RIB_MAIL_QUERY"}, {CommandId(32848), "T:LID_RIB_MAIL_SUPPORT"}}},
          {"T:LID_PANEL_SPECIAL", {{CommandId(32845), "T:MENU_EXTRAS_ALTERNATE_CAPTIONS"}, {CommandId(32846), "T:LID_RIB_SPECIAL_SUMMARY"}}},
          {"T:LID_PANEL_SUPPORT", {{CommandId(32843), "T:MENU_HELP_MANUAL"}, {CommandId(32842), "T:MENU_HELP_BRENVIK_HOMEPAGE"}}}}},
    };
    const std::vector<ShownPage> shown = ShownRibbon(*m_frame->Ribbon());
    // The extra tab is the first one, "Datei". It is expected to have that fixed label and no
    // panels, and it is not part of the expected list.
    ASSERT_EQ(shown.size(), expected.size() + 1);
    EXPECT_EQ(shown[0].label, "Datei");
    EXPECT_TRUE(shown[0].panels.empty());
    // Expected page p is compared with shown page p + 1, because the first shown page was checked
    // above.
    for (size_t p = 0; p < expected.size(); ++p) {
        const ShownPage& page = shown[p + 1];
        EXPECT_EQ(page.label, expected[p].first);
        ASSERT_EQ(page.panels.size(), expected[p].second.size()) << page.label;
        for (size_t n = 0; n < page.panels.size(); ++n) {
            const ShownPanel& panel = page.panels[n];
            EXPECT_EQ(panel.label, expected[p].second[n].first);
            std::vector<std::pair<int, std::string>> buttons;
            for (const ShownButton& button : panel.buttons)
                buttons.emplace_back(button.id, button.label.utf8_string());
            const std::vector<Button>& want = expected[p].second[n].second;
            // The expected labels are turned into std::string so EXPECT_EQ compares their text,
            // not char pointers.
            EXPECT_EQ(buttons, (std::vector<std::pair<int, std::string>>(want.begin(), want.end()))) << panel.label;
        }
    }
}

// Gathers every text the user can see: ribbon tabs, panels, buttons, the application and style
// menus, the quick-access tooltips and the catalogue pane caption. It then checks that none still
// looks like a key.
TEST_F(MainFrameTest, NoKeyShowsAnywhere)
{
    std::vector<wxString> texts;
    for (const ShownPage& page : ShownRibbon(*m_frame->Ribbon())) {
        texts.push_back(page.label);
        for (const ShownPanel& panel : page.panels) {
            texts.push_back(panel.label);
            for (const ShownButton& button : panel.buttons)
                texts.push_back(button.label);
        }
    }
    // The built menu is taken into a unique_ptr so it is deleted at the end of the test.
    std::unique_ptr<wxMenu> menu(m_frame->BuildApplicationMenu());
    CollectMenuLabels(*menu, texts);
    std::unique_ptr<wxMenu> styles(CMainRibbon::BuildItemMenu(GetRibbonModel().style));
    CollectMenuLabels(*styles, texts);
    for (const RibbonItem& item : GetRibbonModel().quickAccess)
        texts.push_back(m_frame->QuickAccessBar()->GetToolShortHelp(item.id));
    texts.push_back(m_frame->DockManager().GetPane("catalogue").caption);
    for (const wxString& text : texts)
        EXPECT_FALSE(LooksUntranslated(text)) << text;
    // One tooltip is checked by value, because passing the prefix check alone would not prove
    // which key it came from.
    EXPECT_EQ(m_frame->QuickAccessBar()->GetToolShortHelp(ID_FILE_PRINT_DIRECT), "T:LID_RIB_QUICKPRINT");
}

TEST_F(MainFrameTest, TheApplicationMenuListsTheRecentFiles)
{
    // Five files are opened, but the menu counts only four entries in the wxID_FILE1 to wxID_FILE9
    // range, so the menu shows only what the recent list keeps.
    for (int i = 1; i <= 5; ++i) {
        const std::string path = m_home.Path() + "/net" + std::to_string(i) + ".bv2";
        std::ofstream(path, std::ios::binary) << "DOC:x";
        ASSERT_TRUE(m_frame->Shell().OpenFile(path));
    }
    std::unique_ptr<wxMenu> menu(m_frame->BuildApplicationMenu());
    int recent = 0;
    for (const wxMenuItem* item : menu->GetMenuItems())
        recent += item->GetId() >= wxID_FILE1 && item->GetId() <= wxID_FILE9;
    EXPECT_EQ(recent, 4);
    EXPECT_NE(menu->FindItem(wxID_FILE1), nullptr);
    EXPECT_NE(menu->FindItem(ID_APP_EXIT), nullptr);
    EXPECT_NE(menu->FindItem(ID_FILE_PRINT_PREVIEW), nullptr);
}

// The frame alone: the drawing's commands and those of parts still to come
// have no handler here.
TEST_F(MainFrameTest, CommandsWithoutAHandlerAreDisabled)
{
    // With no document view attached, the update event for these commands comes back disabled.
    for (const int id : {ID_EDIT_UNDO, ID_ZOOM_IN, ID_TOGGLE_NR, ID_FILE_PRINT, ID_MAIL_INQUIRY})
        EXPECT_FALSE(UpdateOf(id).GetEnabled()) << id;
    // These commands are handled by the frame or its shell, so they stay enabled.
    for (const int id : {ID_FILE_NEW, ID_FILE_SAVE_AS, ID_VIEW_PARTS, ID_VIEW_APPLOOK_OFF_2007_AQUA})
        EXPECT_TRUE(UpdateOf(id).GetEnabled()) << id;
    // An id no part of the program sends is left alone.
    EXPECT_FALSE(UpdateOf(1234).GetSetEnabled());
}

TEST_F(MainFrameTest, PaneTogglesSetTheDocumentsFlags)
{
    for (const auto& [command, pane] : {std::pair{ID_VIEW_PARTS, Pane::Parts}, {ID_VIEW_CONNECTIONS, Pane::Connections}}) {
        // A reference to the document flag that matches this pane, so one loop body serves both
        // panes.
        bool& flag = pane == Pane::Parts ? m_document.partsPaneVisible : m_document.connectionsPaneVisible;
        ASSERT_TRUE(m_frame->IsPaneVisible(pane));
        EXPECT_TRUE(UpdateOf(command).GetChecked());
        // The flag is set true first, so the toggle turning it false is seen as the command's
        // effect and not as its starting value.
        flag = true;
        Command(command);
        EXPECT_FALSE(m_frame->IsPaneVisible(pane));
        EXPECT_FALSE(flag);
        EXPECT_FALSE(UpdateOf(command).GetChecked());
        Command(command);
        EXPECT_TRUE(m_frame->IsPaneVisible(pane));
        EXPECT_TRUE(flag);
    }
    // Both lists gone: their pane goes; one back: it returns.
    Command(ID_VIEW_PARTS);
    Command(ID_VIEW_CONNECTIONS);
    EXPECT_FALSE(m_frame->DockManager().GetPane("lists").IsShown());
    Command(ID_VIEW_CONNECTIONS);
    EXPECT_TRUE(m_frame->DockManager().GetPane("lists").IsShown());

    // The shapes pane has no document flag. Toggling it must leave both list flags as they are.
    m_document.partsPaneVisible = m_document.connectionsPaneVisible = true;
    Command(ID_VIEW_SHAPES);
    EXPECT_FALSE(m_frame->IsPaneVisible(Pane::Shapes));
    EXPECT_FALSE(UpdateOf(ID_VIEW_SHAPES).GetChecked());
    EXPECT_TRUE(m_document.partsPaneVisible && m_document.connectionsPaneVisible);
}

// A click on a ribbon button reaches the frame as its command.
TEST_F(MainFrameTest, ClickingARibbonButtonRunsItsCommand)
{
    // The frame is shown and the ribbon realized so the button bar gets real positions. The yields
    // let GTK map and lay out the windows before the item rectangle is read.
    m_frame->Show();
    CMainRibbon* ribbon = m_frame->Ribbon();
    // Page 0 is the file tab and page 1 the start tab, so index 2 is the view tab.
    ribbon->SetActivePage(2); // the view tab
    ribbon->Realize();
    wxRibbonButtonBar* bar = nullptr;
    for (wxWindow* panel : ribbon->GetPage(2)->GetChildren())
        for (wxWindow* child : panel->GetChildren())
            if (auto* buttons = wxDynamicCast(child, wxRibbonButtonBar); buttons && buttons->GetItemById(ID_VIEW_PARTS))
                bar = buttons;
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);

    ASSERT_TRUE(m_frame->IsPaneVisible(Pane::Parts));
    // The offset of 8, 8 puts the click inside the button, clear of its edge.
    const wxPoint target = bar->ClientToScreen(bar->GetItemRect(ID_VIEW_PARTS).GetPosition() + wxPoint(8, 8));
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    wxTheApp->Yield(true);
    mouse.MouseClick();
    // The click arrives asynchronously. The loop waits up to 50 times 10 ms for the pane to hide
    // before the checks run.
    for (int i = 0; i < 50 && m_frame->IsPaneVisible(Pane::Parts); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    EXPECT_FALSE(m_frame->IsPaneVisible(Pane::Parts));
    EXPECT_FALSE(m_document.partsPaneVisible);
}

// With no update available, UpdateCaptionBar hides the bar. The view command shows it by hand, and
// the update-check option hides it again. With an update the bar shows while the visibility of all
// three panes stays as it was.
TEST_F(MainFrameTest, TheCaptionBarFollowsTheUpdateNotice)
{
    const bool catalogue = m_frame->IsPaneVisible(Pane::Shapes);
    m_frame->UpdateCaptionBar();
    EXPECT_FALSE(m_frame->IsCaptionBarVisible());
    Command(ID_VIEW_CAPTION_BAR);
    EXPECT_TRUE(m_frame->IsCaptionBarVisible());
    EXPECT_TRUE(UpdateOf(ID_VIEW_CAPTION_BAR).GetChecked());
    Command(ID_OPTION_UPDATECHECK);
    EXPECT_FALSE(m_frame->IsCaptionBarVisible());

    m_host.updateAvailable = true;
    m_frame->UpdateCaptionBar();
    EXPECT_TRUE(m_frame->IsCaptionBarVisible());
    EXPECT_EQ(m_frame->IsPaneVisible(Pane::Shapes), catalogue);
    EXPECT_TRUE(m_frame->IsPaneVisible(Pane::Parts) && m_frame->IsPaneVisible(Pane::Connections));
}

// The update check ends with a caption-bar update that usually changes
// nothing; it must not lay out the window again, as a resize of the drawing
// area repaints the whole drawing (seconds in a big one).
TEST_F(MainFrameTest, AnUnchangedCaptionBarLeavesTheDrawingAreaAlone)
{
    auto* drawing = new wxWindow(m_frame->ClientArea(), wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(drawing, 1, wxEXPAND);
    m_frame->ClientArea()->SetSizer(sizer);
    m_frame->UpdateCaptionBar();
    m_frame->Show();
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    int sizes = 0;
    // The handler is bound only after the first layout and the yields, so start-up sizing is not
    // counted. Skip keeps the default size handling.
    drawing->Bind(wxEVT_SIZE, [&sizes](wxSizeEvent& event) {
        ++sizes;
        event.Skip();
    });

    // The bar starts hidden. Tracing the five notices: false and false change nothing, true shows
    // the bar, true again changes nothing, and false hides it. So exactly two steps must resize
    // the drawing and three must not.
    for (const bool available : {false, false, true, true, false}) {
        m_host.updateAvailable = available;
        const bool changes = m_frame->IsCaptionBarVisible() != available;
        const int before = sizes;
        m_frame->UpdateCaptionBar();
        EXPECT_EQ(m_frame->IsCaptionBarVisible(), available);
        if (changes)
            EXPECT_GT(sizes, before) << "the drawing area makes room for the bar";
        else
            EXPECT_EQ(sizes, before) << "notice " << available << " unchanged";
    }
}

// GTK may report the start picture's map only after the start-up hid it
// (seen on a busy display); the picture must stay hidden for good, or the
// next drawing would run the start-up again and drags would end on it.
TEST_F(MainFrameTest, TheStartPictureStaysHiddenWhenItsMapIsReportedLate)
{
    // The start picture is found among the top-level windows by its type and by having this frame
    // as its parent.
    CDlgSplash* splash = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<CDlgSplash*>(window); found && found->GetParent() == m_frame)
            splash = found;
    }
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(m_frame->IsSplashVisible());
    // The point is taken before hiding, while the picture's screen rectangle is still known.
    const wxPoint onThePicture = splash->GetScreenRect().GetPosition() + wxPoint(5, 5);

    m_frame->HideSplash();
    // The late map, as GTK delivers it, while the picture still exists.
    if (wxTopLevelWindows.Find(splash)) {
        GdkEvent* map = gdk_event_new(GDK_MAP);
        // gdk_event_free releases the event's window reference, so an extra reference is taken to
        // keep the widget's window alive.
        map->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(splash->GetHandle())));
        gboolean handled = FALSE;
        // Emitting "map-event" on the widget runs the same handlers a real late map from GTK would
        // run.
        g_signal_emit_by_name(splash->GetHandle(), "map-event", map, &handled);
        gdk_event_free(map);
    }
    EXPECT_FALSE(m_frame->IsSplashVisible());
    // Idle processing runs deferred work. The picture must still count as hidden afterwards.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(m_frame->IsSplashVisible());
    // A drag released there goes to the window under the picture.
    const wxWindow* found = wxFindWindowAtPoint(onThePicture);
    // Either no window is found there, or the window found does not belong to the picture.
    EXPECT_TRUE(!found || wxGetTopLevelParent(const_cast<wxWindow*>(found)) != splash);
}

// With unsaved changes, the caption-bar button only warns: the updater does not run, the notice
// stays and doNotAskToSave is untouched. Once the document is unmodified, the updater runs once,
// the notice and the bar go, and doNotAskToSave is set.
TEST_F(MainFrameTest, TheUpdateStartsOnlyFromASavedDocument)
{
    ScriptedUi ui;
    m_host.updateAvailable = true;
    m_frame->UpdateCaptionBar();
    m_document.SetModifiedFlag(true);
    Command(ID_CAPTION_BAR_BUTTON);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "T:LID_TXT_SAVE_BEFORE_UPDATE");
    EXPECT_EQ(ui.Messages()[0].icon, platform::UiIcon::Warning);
    EXPECT_EQ(m_host.updaterRuns, 0);
    EXPECT_TRUE(m_host.updateAvailable);
    EXPECT_FALSE(m_document.doNotAskToSave);

    m_document.SetModifiedFlag(false);
    Command(ID_CAPTION_BAR_BUTTON);
    EXPECT_EQ(m_host.updaterRuns, 1);
    EXPECT_FALSE(m_host.updateAvailable);
    EXPECT_FALSE(m_frame->IsCaptionBarVisible());
    EXPECT_TRUE(m_document.doNotAskToSave);
}

// An updater that is refused or does not start ends nothing: work done
// afterwards is guarded by the save question as before.
TEST_F(MainFrameTest, AnUpdateThatDoesNotStartKeepsTheSaveQuestion)
{
    // A failed start is still counted as a run, so this test can tell "called and failed" apart
    // from "not called".
    m_host.updateAvailable = true;
    m_host.updaterStarts = false;
    m_frame->UpdateCaptionBar();
    Command(ID_CAPTION_BAR_BUTTON);
    EXPECT_EQ(m_host.updaterRuns, 1);
    EXPECT_FALSE(m_document.doNotAskToSave);

    m_document.content = "edited after the update";
    m_document.SetModifiedFlag(true);
    m_document.keepWhenAsked = true;
    // After the failed update a new document still asks once, and the kept answer leaves the
    // content unchanged.
    Command(ID_FILE_NEW);
    EXPECT_EQ(m_document.saveQuestions, 1);
    EXPECT_EQ(m_document.content, "edited after the update");
}

TEST_F(MainFrameTest, LooksAreStoredAndFallBackAfterALanguageChange)
{
    EXPECT_EQ(m_frame->ApplicationLook(), kDefaultApplicationLook);
    wxRibbonArtProvider* art = m_frame->Ribbon()->GetArtProvider();
    wxColour primary, secondary, tertiary;
    art->GetColourScheme(&primary, &secondary, &tertiary);
    // The ribbon colours are compared with the look table's primary colour for the default look.
    EXPECT_EQ(primary, LookColours(kDefaultApplicationLook)->ribbonPrimary);

    Command(ID_VIEW_APPLOOK_OFF_2007_BLACK);
    wxColour black;
    art->GetColourScheme(&black, nullptr, nullptr);
    EXPECT_EQ(black, LookColours(ID_VIEW_APPLOOK_OFF_2007_BLACK)->ribbonPrimary);
    EXPECT_TRUE(UpdateOf(ID_VIEW_APPLOOK_OFF_2007_BLACK).GetChecked());
    EXPECT_FALSE(UpdateOf(ID_VIEW_APPLOOK_OFF_2007_SILVER).GetChecked());

    // A look the program does not name keeps the colours and is stored.
    m_frame->OnApplicationLook(211);
    wxColour kept;
    art->GetColourScheme(&kept, nullptr, nullptr);
    EXPECT_EQ(kept, black);
    Close();
    Open();
    EXPECT_EQ(m_frame->ApplicationLook(), 211);

    Close();
    DeleteWorkspace(OpenProfile());
    Open();
    EXPECT_EQ(m_frame->ApplicationLook(), kDefaultApplicationLook);
}

TEST_F(MainFrameTest, TheLayoutComesBackWithCaptionsOfTheCurrentLanguage)
{
    // Hiding parts and shapes before closing makes the saved layout differ from the default one.
    Command(ID_VIEW_PARTS);
    Command(ID_VIEW_SHAPES);
    Close();
    // The saved layout holds the caption it was saved with.
    const PrivateProfile profile = OpenProfile();
    std::string layout = profile.GetString(kWorkspaceSection, "Layout", "", 65536);
    ASSERT_NE(layout.find("caption=T:LID_RIB_WINDOW_OBJECTS"), std::string::npos);
    // The 32 characters replaced are exactly "caption=T:LID_RIB_WINDOW_OBJECTS" (8 + 24), so the
    // rest of the layout string stays intact.
    layout.replace(layout.find("caption=T:LID_RIB_WINDOW_OBJECTS"), 32, "caption=Old caption");
    profile.WriteString(kWorkspaceSection, "Layout", layout);

    // The reopened frame takes pane visibility from the stored layout. The catalogue caption,
    // however, comes from the current language and not from the stored "Old caption".
    Open();
    EXPECT_FALSE(m_frame->IsPaneVisible(Pane::Parts));
    EXPECT_TRUE(m_frame->IsPaneVisible(Pane::Connections));
    EXPECT_FALSE(m_frame->IsPaneVisible(Pane::Shapes));
    EXPECT_EQ(m_frame->DockManager().GetPane("catalogue").caption, "T:LID_RIB_WINDOW_OBJECTS");
}

TEST_F(MainFrameTest, TheTitleNamesTheDocument)
{
    // Idle processing runs before each title check.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_frame->GetTitle(), "Unbenannt - BrenvikCAD");
    const std::string path = m_home.Path() + "/Gr\xC3\xBCn.bv2";
    std::ofstream(path, std::ios::binary) << "DOC:x";
    ASSERT_TRUE(m_frame->Shell().OpenFile(path));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_frame->GetTitle(), wxString::FromUTF8("Gr\xC3\xBCn.bv2 - BrenvikCAD"));

    // Names as the desktop shows them: any script, and a mark for a byte
    // that is no UTF-8.
    const struct {
        const char* name;
        const char* title;
    } cases[] = {
        {"\xE5\x9B\xB3\xE9\x9D\xA2.bv2", "\xE5\x9B\xB3\xE9\x9D\xA2.bv2 - BrenvikCAD"},
        {"Pl\xE4n.bv2", "Pl\xEF\xBF\xBDn.bv2 - BrenvikCAD"},
    };
    for (const auto& c : cases) {
        const std::string named = m_home.Path() + "/" + c.name;
        std::ofstream(named, std::ios::binary) << "DOC:x";
        ASSERT_TRUE(m_frame->Shell().OpenFile(named)) << c.name;
        wxTheApp->ProcessIdle();
        EXPECT_EQ(m_frame->GetTitle(), wxString::FromUTF8(c.title)) << c.name;
    }
}

TEST_F(MainFrameTest, TheWindowComesBackOnTheDisplayThereNow)
{
    // Display 0's client area is the bound every placement check uses.
    const wxRect area = wxDisplay(0u).GetClientArea();
    // A first start fits the display.
    EXPECT_TRUE(area.Contains(m_frame->GetRect())) << m_frame->GetRect().x << "," << m_frame->GetRect().y;

    // Closing stores the size set here. ReadWindowPlacement must return 900 by 650, and the next
    // frame opens at that size.
    m_frame->SetSize(120, 90, 900, 650);
    wxTheApp->ProcessIdle();
    Close();
    const std::optional<WindowPlacement> stored = ReadWindowPlacement(OpenProfile());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->frame.width, 900);
    EXPECT_EQ(stored->frame.height, 650);
    Open();
    EXPECT_EQ(m_frame->GetSize(), wxSize(900, 650));

    // A display that is gone: the window comes onto this one, whole.
    Close();
    // This stored rectangle starts at x = 50000, far off any display here. The reopened frame must
    // still lie wholly within the client area.
    WriteWindowPlacement(OpenProfile(), {{50000, -3000, 5000, 4000}, false});
    Open();
    EXPECT_TRUE(area.Contains(m_frame->GetRect()));
}

TEST_F(MainFrameTest, ADamagedLayoutGivesTheDefaultLayoutAtOnce)
{
    // The frame's own perspective serves as the base for the damaged layout. It is checked against
    // the geometry of every display now connected.
    const std::string own = m_frame->DockManager().SavePerspective().utf8_string();
    std::vector<ScreenRect> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        displays.push_back({r.x, r.y, r.width, r.height});
    }
    // The program's own layout passes the check.
    ASSERT_TRUE(IsSanePaneLayout(own, displays)) << own;

    std::string damaged = own;
    // The search starts at the catalogue pane's name, so its own "layer=0" is replaced and not an
    // earlier pane's.
    const std::size_t layer = damaged.find("layer=0", damaged.find("name=catalogue;"));
    ASSERT_NE(layer, std::string::npos);
    // "layer=0" is 7 characters, replaced with the int maximum as the layer.
    damaged.replace(layer, 7, "layer=2147483647");
    Close();
    OpenProfile().WriteString(kWorkspaceSection, "Layout", damaged);
    // The layout check must make the reopened frame fall back quickly: under 10 s, with the
    // catalogue back on layer 0 and visible.
    const auto start = std::chrono::steady_clock::now();
    Open();
    wxTheApp->ProcessIdle();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(m_frame->DockManager().GetPane("catalogue").dock_layer, 0);
    EXPECT_TRUE(m_frame->IsPaneVisible(Pane::Shapes));
}

TEST_F(MainFrameTest, ExitAsksTheDocument)
{
    // The document is modified and answers the save question by keeping its changes. Exit asks
    // exactly once, and the frame is not deleted.
    m_document.SetModifiedFlag(true);
    m_document.keepWhenAsked = true;
    Command(ID_APP_EXIT);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_document.saveQuestions, 1);
    EXPECT_FALSE(m_frame->IsBeingDeleted());
    m_document.keepWhenAsked = false;
}

} // namespace
