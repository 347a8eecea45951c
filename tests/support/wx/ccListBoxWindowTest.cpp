/*
 * Drives a ccListBoxWindow on a real frame with simulated mouse and keys. The tests cover
 * creation, header sorting, column resizing, in-place editing, tabbing, horizontal scrolling,
 * context and CSV export menus, painting, and a screenshot. ListWindowTest opens a frame that
 * holds a TestList window and a button the list enables only while a row is selected. Records live
 * in a deque so that pointers handed to the list stay valid as more are added. Every simulated
 * action is followed by Pump so the display delivers its events before a result is checked.
 * TearDown destroys the frame if the test has not already done so.
 */
#include "support/wx/ccListBoxWindow.h"

#include "FileText.h"
#include "ScreenGrab.h"
#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TestList.h"
#include "platform/wx/WxCanvas.h"
#include "support/ccHLSColor.h"
#include "support/wx/ccListBoxHeader.h"
#include "support/wx/ccListBoxInternal.h"
#include "support/wx/ccListBoxModificationCtrl.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

namespace {

using testing_support::TestList;
using testing_support::TestRecord;

// Ids of frame buttons: the double-click test tells the list to press kDoubleClickCommand, and
// Open creates kDependentButton.
constexpr int kDoubleClickCommand = 1016;
constexpr int kDependentButton = 1017;

// Lets the display deliver what the simulated mouse and keys produced.
void Pump(int rounds = 20)
{
    // Each round yields to the event loop and then sleeps 5 ms, so 20 rounds wait at least 100 ms.
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

class ListWindowTest : public ::testing::Test {
protected:
    void Open(TestList& list, int width = 420, int height = 200)
    {
        // The frame is 40 wider and 80 taller than the list, which leaves room for the dependent
        // button at height + 20 below it.
        m_frame = new wxFrame(nullptr, wxID_ANY, "Liste", wxPoint(50, 50), wxSize(width + 40, height + 80));
        m_button = new wxButton(m_frame, kDependentButton, "Eigenschaften", wxPoint(10, height + 20));
        list.AddEnableOnSelection(kDependentButton);
        ASSERT_TRUE(list.Create({10, 10, 10 + width, 10 + height}, m_frame, true));
        m_frame->Show();
        m_frame->Raise();
        Pump(40);
        window = static_cast<ccListBoxWindow*>(list.GetWindow());
        ASSERT_NE(window, nullptr);
        // The body gets the focus so that simulated keys reach the list.
        window->GetBody()->SetFocus();
        Pump();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        Pump();
    }
    // emplace_back on a deque keeps earlier elements in place, so every pointer returned here
    // stays valid. group stays empty for lists without groups.
    TestRecord* Record(std::string name, int number, std::string group = {})
    {
        TestRecord& r = records.emplace_back();
        r.name = std::move(name);
        r.number = number;
        r.group = std::move(group);
        return &r;
    }
    // Screen point of a body client point.
    wxPoint OnBody(int x, int y) const { return window->GetBody()->ClientToScreen(wxPoint(x, y)); }
    // Header points all use y = 9; only x selects the column.
    wxPoint OnHeader(int x) const { return window->GetHeader()->ClientToScreen(wxPoint(x, 9)); }
    // Moves first and pumps so the pointer rests on the target before the button goes down.
    void Click(wxPoint screen, int button = wxMOUSE_BTN_LEFT)
    {
        sim.MouseMove(screen);
        Pump(5);
        sim.MouseClick(button);
        Pump();
    }
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        sim.Char(key, modifiers);
        Pump();
    }
    // Reads the record names in the order the rows are displayed.
    std::vector<std::string> Names(const ccListBox& list) const
    {
        std::vector<std::string> names;
        for (int row = 0; row < list.GetRowCount(); ++row)
            names.push_back(static_cast<TestRecord*>(list.GetRowData(row))->name);
        return names;
    }

    wxUIActionSimulator sim;
    wxFrame* m_frame = nullptr;
    wxButton* m_button = nullptr;
    ccListBoxWindow* window = nullptr;
    std::deque<TestRecord> records;
};

// After the only record is removed, the button is disabled again. Destroying the frame clears the
// list's window pointer.
TEST_F(ListWindowTest, CreatesItsWindowsTimerAndDisabledDependentControl)
{
    TestList list;
    Open(list);
    EXPECT_EQ(window->GetId(), 9000);
    EXPECT_EQ(window->GetHeader()->GetId(), 9200);
    EXPECT_EQ(window->GetBody()->GetId(), 9400);
    EXPECT_TRUE(window->IsRedrawTimerRunning());
    EXPECT_FALSE(m_button->IsEnabled());
    list.AddEntry(Record("a", 1));
    Click(OnBody(20, 5));
    EXPECT_TRUE(m_button->IsEnabled());
    EXPECT_EQ(list.selectionChanges, 1);
    list.RemoveEntry(&records[0]);
    EXPECT_FALSE(m_button->IsEnabled());
    m_frame->Destroy();
    m_frame = nullptr;
    Pump();
    EXPECT_EQ(list.GetWindow(), nullptr);
}

// Clicking Name sorts ascending and a second click sorts descending. Clicking Anzahl alone puts c
// with 1 first, while b and a, both 2, stay in the order they had. Ctrl with a click adds Name as
// a second key.
TEST_F(ListWindowTest, HeaderClickSortsAndCtrlClickAddsAKey)
{
    TestList list;
    Open(list);
    for (auto [name, number] : {std::pair{"b", 2}, {"c", 1}, {"a", 2}})
        list.AddEntry(Record(name, number));
    Click(OnHeader(50)); // Name
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
    Click(OnHeader(50));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
    Click(OnHeader(160)); // Anzahl alone
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
    sim.KeyDown(WXK_CONTROL);
    Click(OnHeader(50));
    sim.KeyUp(WXK_CONTROL);
    Pump();
    ASSERT_EQ(list.GetSortColumns().size(), 2u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
}

// With auto-fit the columns fill the body's client width. Dragging the first border 40 to the
// right widens that column by 40, and the refit keeps the total at the client width. The drag is
// reported once in widthChanges.
TEST_F(ListWindowTest, DividerDragResizesAndRefitsButNotTheLast)
{
    TestList list;
    list.SetAutoFitColumns(true);
    Open(list);
    const int client = window->GetBody()->GetClientSize().x;
    EXPECT_EQ(list.GetTotalWidth(), client);
    const std::vector<int> before = list.HeaderItemRights();
    sim.MouseMove(OnHeader(before[1]));
    Pump(5);
    sim.MouseDown();
    Pump(5);
    sim.MouseMove(OnHeader(before[1] + 40));
    Pump(5);
    sim.MouseUp();
    Pump();
    EXPECT_EQ(list.GetDisplayedColumns()[0]->width, before[1] + 40);
    EXPECT_EQ(list.GetTotalWidth(), client);
    ASSERT_EQ(list.widthChanges.size(), 1u);
    // The last border does not move.
    const int last = list.HeaderItemRights().back() - 1;
    sim.MouseMove(OnHeader(last));
    Pump(5);
    sim.MouseDown();
    sim.MouseMove(OnHeader(last - 60));
    Pump(5);
    sim.MouseUp();
    Pump();
    EXPECT_EQ(list.widthChanges.size(), 1u);
    EXPECT_EQ(list.GetTotalWidth(), client);
}

// Esc drops the typed text and closes only the editor, not the frame. Enter stores the text and
// opens the editor on the next editable cell. Moving the focus away stores the value as well.
TEST_F(ListWindowTest, EditingCommitsOnEnterAndFocusLossNeverOnEsc)
{
    TestList list;
    Open(list);
    TestRecord* a = Record("a", 1);
    list.AddEntry(a);
    list.AddEntry(Record("b", 2));
    Click(OnBody(30, 5)); // a's name
    ASSERT_NE(window->GetEditor(), nullptr);
    EXPECT_EQ(window->GetEditor()->GetId(), 11000);
    window->GetEditor()->SetFocus();
    Pump();
    window->GetEditor()->SelectAll();
    sim.Text("Xy");
    Pump();
    Key(WXK_ESCAPE);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_TRUE(m_frame->IsShown());

    Click(OnBody(30, 5));
    ASSERT_NE(window->GetEditor(), nullptr);
    window->GetEditor()->SetFocus();
    window->GetEditor()->SelectAll();
    sim.Text("Xy");
    Pump();
    Key(WXK_RETURN); // commits and moves on to the number
    EXPECT_EQ(a->name, "Xy");
    ASSERT_NE(window->GetEditor(), nullptr);
    EXPECT_EQ(window->GetEditor()->GetValue(), "1");

    window->GetEditor()->ChangeValue("7");
    // Enabled explicitly so that the button can take the focus from the editor.
    m_button->Enable();
    m_button->SetFocus(); // focus leaves the editor
    Pump();
    EXPECT_EQ(a->number, 7);
    EXPECT_EQ(window->GetEditor(), nullptr);
}

TEST_F(ListWindowTest, TabWalksTheEditableCells)
{
    TestList list;
    Open(list);
    list.AddEntry(Record("a", 1));
    list.AddEntry(Record("b", 2));
    Click(OnBody(30, 5));
    ASSERT_NE(window->GetEditor(), nullptr);
    window->GetEditor()->SetFocus();
    Pump();
    // From a's name, Tab goes to a's number, then b's name, then b's number. A further Tab at the
    // last cell stays there, and Shift+Tab goes back to b's name.
    const std::pair<int, const char*> steps[] = {
        {wxMOD_NONE, "1"}, {wxMOD_NONE, "b"}, {wxMOD_NONE, "2"}, {wxMOD_NONE, "2"}, {wxMOD_SHIFT, "b"},
    };
    for (const auto& [modifiers, text] : steps) {
        Key(WXK_TAB, modifiers);
        ASSERT_NE(window->GetEditor(), nullptr);
        EXPECT_EQ(window->GetEditor()->GetValue(), text);
        window->GetEditor()->SetFocus();
        Pump();
    }
}

TEST_F(ListWindowTest, HorizontalScrollingMovesHeaderAndCellsTogether)
{
    TestList list;
    // A width of 150 makes the columns wider than the body, so it can scroll.
    Open(list, 150);
    list.AddEntry(Record("a", 1));
    window->GetBody()->Scroll(90, -1);
    Pump();
    EXPECT_EQ(window->GetScrollX(), 90);
    // Anzahl starts at 130, now at 40 in both the header and the rows.
    Click(OnHeader(45));
    ASSERT_EQ(list.GetSortColumns().size(), 1u);
    EXPECT_EQ(list.GetSortColumns()[0]->id, TestList::kNumber);
    std::optional<platform::Rect> cell;
    ASSERT_TRUE(list.GetCellRect(TestList::kNumber, &records[0], cell));
    EXPECT_EQ(cell->left, 40);
    Click(OnBody(45, 5));
    ASSERT_NE(window->GetEditor(), nullptr);
    EXPECT_EQ(window->GetEditor()->GetValue(), "1");
}

TEST_F(ListWindowTest, RightClickSelectsWithoutTickingAndAsksForTheMenu)
{
    TestList list;
    Open(list);
    list.AddEntry(Record("a", 1));
    TestRecord* b = Record("b", 2);
    list.AddEntry(b);
    // y = 24 lies on b, the second row.
    Click(OnBody(115, 24), wxMOUSE_BTN_RIGHT); // b's tick box
    EXPECT_FALSE(b->ticked);
    EXPECT_EQ(list.cellClicks, 0);
    EXPECT_EQ(list.GetSelectedEntryData(), b);
    ASSERT_EQ(list.contextMenus.size(), 1u);
    // The reported point is the screen point of the click.
    EXPECT_EQ(wxPoint(list.contextMenus[0].first, list.contextMenus[0].second), OnBody(115, 24));
    Click(OnBody(115, 24)); // a left click ticks
    EXPECT_TRUE(b->ticked);
}

TEST_F(ListWindowTest, DoubleClickPressesTheCommandButtonOnce)
{
    TestList list;
    list.SetDoubleClickCommand(kDoubleClickCommand);
    Open(list);
    TestRecord* a = Record("a", 1);
    list.AddEntry(a);
    int pressed = 0;
    // Created after Open; the list has only been given its id.
    auto* command = new wxButton(m_frame, kDoubleClickCommand, "OK", wxPoint(200, 230));
    command->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++pressed; });
    // The first click of the double click ticks the box. The double click then presses the command
    // button once without toggling the box again.
    sim.MouseMove(OnBody(115, 5)); // the tick box
    Pump(5);
    sim.MouseDblClick();
    Pump();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(a->ticked); // toggled once, not twice
}

TEST_F(ListWindowTest, DeleteKeysSendTheirCommandsAndDoubleClickWithoutOneOpensTheEntry)
{
    TestList list;
    list.SetDeleteCommands(5001, 5002);
    Open(list);
    TestRecord* a = Record("a", 1);
    list.AddEntry(a);
    std::vector<int> commands;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    // x = 220 hits a cell that opens no editor. Delete and Shift+Delete then reach the frame as
    // menu events with the two ids set above.
    Click(OnBody(220, 5));
    Key(WXK_DELETE);
    Key(WXK_DELETE, wxMOD_SHIFT);
    EXPECT_EQ(commands, (std::vector<int>{5001, 5002}));
    // Without a double-click command, a double click reports the entry in doubleClicked.
    sim.MouseDblClick();
    Pump();
    EXPECT_EQ(list.doubleClicked, a);
}

TEST_F(ListWindowTest, KeysMoveTheSelection)
{
    TestList list;
    Open(list);
    for (const char* name : {"0", "1", "2", "3"})
        list.AddEntry(Record(name, 0));
    Click(OnBody(220, 5)); // a cell that opens no editor
    // Down moves from row 0 to row 1, Shift+Down extends the selection to row 2, and End moves it
    // to the last row.
    Key(WXK_DOWN);
    Key(WXK_DOWN, wxMOD_SHIFT);
    std::vector<void*> selected;
    list.GetSelectedEntries(selected);
    EXPECT_EQ(selected, (std::vector<void*>{&records[1], &records[2]}));
    Key(WXK_END);
    EXPECT_EQ(list.GetSelectedEntryData(), &records[3]);
}

// With Ctrl the list's own menu replaces the caller's; a list without CSV
// export then shows nothing.
TEST_F(ListWindowTest, CtrlRightClickIsNotTheCallersContextMenu)
{
    TestList list;
    list.SetNoCsvExport(true);
    Open(list);
    list.AddEntry(Record("a", 1));
    sim.KeyDown(WXK_CONTROL);
    Click(OnBody(20, 5), wxMOUSE_BTN_RIGHT);
    sim.KeyUp(WXK_CONTROL);
    Pump();
    // The caller is not asked for a menu, but the right click still selects the row.
    EXPECT_TRUE(list.contextMenus.empty());
    EXPECT_TRUE(list.IsRowSelected(0));
}

// Answers the save dialog with a name as the user would type it.
class TypeFileName : public wxModalDialogHook {
public:
    // Registering in the constructor and unregistering in the destructor limits the hook to one
    // export.
    explicit TypeFileName(std::string name) : m_name(std::move(name)) { Register(); }
    ~TypeFileName() override { Unregister(); }
    int shown = 0;
    bool closed = false; // the export goes on from there without waiting

protected:
    // Returning wxID_NONE lets the dialog show as usual. The answer is queued with CallAfter so
    // that it runs inside the dialog's own modal loop.
    int Enter(wxDialog* dialog) override
    {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        // The file dialog enters twice: as itself and as a dialog.
        if (!files || files == m_answering)
            return wxID_NONE;
        m_answering = files;
        ++shown;
        // Typed once GTK's chooser is shown, into the folder it opened in.
        files->CallAfter([files, name = m_name] {
            files->SetFilename(wxString::FromUTF8(name));
            files->EndModal(wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        if (dialog == m_answering)
            closed = true;
    }

private:
    std::string m_name;
    wxFileDialog* m_answering = nullptr;
};

// Ctrl and a right click offer the export; choosing it asks for a file,
// adds ".CSV" to a name typed without an extension and then asks before
// replacing a file of that name (the dialog asked about the name as typed).
TEST_F(ListWindowTest, CtrlRightClickExportsTheListAsCsv)
{
    // ScriptedUi records message boxes and gives them the answers queued in it; TempFolder
    // provides the folder that the export writes into.
    testing_support::ScriptedUi ui;
    testing_support::TempFolder folder;
    TestList list;
    Open(list);
    list.AddEntry(Record("a", 1));
    list.AddEntry(Record("b", 2));
    // The menu's one item is chosen as soon as the menu is up.
    window->GetBody()->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        event.Skip();
        wxMenu* menu = event.GetMenu();
        window->CallAfter([menu] {
            gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu->m_menu), menu->FindItemByPosition(0)->GetMenuItem(),
                                         TRUE);
        });
    });
    const auto exportAs = [&](const std::string& typed) {
        TypeFileName dialog(typed);
        // The press as the window gets it, without a button held on the
        // display while the menu is up.
        wxMouseEvent press(wxEVT_RIGHT_DOWN);
        press.SetPosition(wxPoint(20, 5));
        press.SetControlDown(true);
        press.SetEventObject(window->GetBody());
        window->GetBody()->GetEventHandler()->ProcessEvent(press);
        // Waits up to 2000 single rounds, at least 10 s with the 5 ms sleep, for the dialog to
        // close. The extra Pump then lets the export finish.
        for (int i = 0; i < 2000 && !dialog.closed; ++i)
            Pump(1);
        Pump();
        EXPECT_EQ(dialog.shown, 1) << typed;
    };
    // The dialog opens in the current folder.
    struct InFolder {
        // Remembers the working directory and restores it in the destructor, even when an
        // assertion ends the test early.
        const std::filesystem::path previous = std::filesystem::current_path();
        explicit InFolder(const std::string& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(previous); }
    } inFolder(folder.Path());
    const std::string csv = folder / "Liste.CSV";
    // The first line of the file: the first record's fields, each in double quotes and separated
    // by semicolons.
    const std::string written = "\"a\";\"0\";\"1\"";

    exportAs("Liste");
    ASSERT_TRUE(std::filesystem::exists(csv));
    EXPECT_TRUE(testing_support::FileText(csv).starts_with(written)) << testing_support::FileText(csv);
    EXPECT_TRUE(ui.Messages().empty()) << "nothing to replace";

    // With a file already present, the answer No must leave it untouched, and the question names
    // the full path with ".CSV".
    std::ofstream(csv) << "old";
    ui.QueueAnswer(platform::UiAnswer::No);
    exportAs("Liste");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::YesNo);
    EXPECT_NE(ui.Messages()[0].text.find(csv), std::string::npos);
    EXPECT_EQ(testing_support::FileText(csv), "old");

    // The answer Yes lets the export replace the file; this is the second question asked so far.
    ui.QueueAnswer(platform::UiAnswer::Yes);
    exportAs("Liste");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_TRUE(testing_support::FileText(csv).starts_with(written));

    // A name with its extension is taken as typed, without a second question.
    std::ofstream(folder / "Typed.csv") << "old";
    // The count of questions stays at 2 even though Typed.csv already exists, and no ".CSV" is
    // added to the name.
    exportAs("Typed.csv");
    EXPECT_EQ(ui.Messages().size(), 2u);
    EXPECT_TRUE(testing_support::FileText(folder / "Typed.csv").starts_with(written));
    EXPECT_FALSE(std::filesystem::exists(folder / "Typed.csv.CSV"));
}

TEST_F(ListWindowTest, HeaderShowsAColumnImageInPlaceOfItsTitle)
{
    TestList list;
    wxImageList images(8, 8);
    wxBitmap red(8, 8, 24);
    {
        wxMemoryDC dc(red);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
    }
    images.Add(red);
    list.SetHeaderImages(&images);
    Open(list);
    // Image 0 is the red 8 by 8 bitmap added above. x = 160 lies inside Anzahl (130 to 190), so
    // the header shows red there.
    list.GetDisplayedColumns()[2]->image = 0; // Anzahl, 130..190
    window->Invalidate();
    Pump(40);
    const wxImage image = testing_support::GrabScreen(window->GetHeader()->GetScreenRect());
    EXPECT_EQ(wxColour(image.GetRed(160, 9), image.GetGreen(160, 9), image.GetBlue(160, 9)), *wxRED);
}

// The rows as the window paints them, pixels checked inside areas.
TEST_F(ListWindowTest, PaintsShadedSelectedAndCheckCells)
{
    TestList list;
    Open(list);
    TestRecord* a = Record("a", 1);
    a->shaded = true;
    a->ticked = true;
    list.AddEntry(a);
    list.AddEntry(Record("b", 2));
    list.SelectRow(1, true);
    // Drawing straight into a memory bitmap keeps the check independent of the screen.
    wxBitmap bitmap(300, 38, 24);
    {
        wxMemoryDC dc(bitmap);
        platform::WxCanvas canvas(dc);
        list.DrawItem(canvas, 0, {0, 0, 300, 19}, false, true);
        list.DrawItem(canvas, 1, {0, 19, 300, 38}, false, true);
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto at = [&](int x, int y) {
        return platform::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // Row 0 is shaded, so its background is the darkened window colour; row 1 is selected and gets
    // the highlight colour.
    EXPECT_EQ(at(90, 3), ccDarkenColor(g_listColors.window));
    EXPECT_EQ(at(90, 22), g_listColors.highlight);
    EXPECT_EQ(at(280, 10), g_listColors.window);
    EXPECT_EQ(at(108, 9), g_listColors.windowText); // the check box's left edge
}

// The test list on the screen; with BRENVIK_SCREENSHOT_DIR set the picture
// is saved there as list-control.png (docs/take-test-screenshot.sh test_support_wx
// ListWindowTest.OnTheScreenWithGroups).
TEST_F(ListWindowTest, OnTheScreenWithGroups)
{
    // Six records fall into three groups. With the last group collapsed there are 3 group rows
    // plus 6 records less the 2 hidden ones, which makes 7 rows.
    TestList list(true);
    list.SetAutoFitColumns(true);
    Open(list, 480, 260);
    const struct {
        const char* name;
        int number;
        const char* group;
        bool ticked;
        bool bold;
        bool shaded;
        bool red;
    } rows[] = {
        {"PE-Rohr d160", 12, "Rohre", true, false, false, false},
        {"PE-Rohr d110", 40, "Rohre", true, true, true, false},
        {"Schieber DN 150", 2, "Armaturen", false, false, true, false},
        {"Hydrant \xDC" "berflur", 1, "Armaturen", true, true, true, true},
        {"Bogen 45\xB0", 6, "Formst\xFC" "cke", false, false, false, false},
        {"T-St\xFC" "ck d160", 3, "Formst\xFC" "cke", true, false, true, false},
    };
    for (const auto& r : rows) {
        TestRecord* record = Record(r.name, r.number, r.group);
        record->ticked = r.ticked;
        record->bold = r.bold;
        record->shaded = r.shaded;
        record->red = r.red;
        record->optional = r.number * 1.25;
        list.AddEntry(record);
    }
    // Walking from the last row keeps the indices not yet visited valid while expanding adds rows
    // after a group.
    for (int row = list.GetRowCount() - 1; row >= 0; --row)
        list.ExpandGroup(list.GetRowEntry(row), true);
    list.HeaderClick(1, false);
    // After the header click, every group is expanded again except the one whose value is compared
    // here.
    for (int row = list.GetRowCount() - 1; row >= 0; --row)
        list.ExpandGroup(list.GetRowEntry(row), list.GetRowEntry(row)->groupValue.bstrVal != "Formst\xFC" "cke");
    list.ClearSelection();
    list.SelectRow(2, true);
    Pump(40);
    EXPECT_EQ(list.GetRowCount(), 7);
    // The screen is grabbed and saved only when the variable is set; the row count is checked
    // either way.
    if (const char* folder = std::getenv("BRENVIK_SCREENSHOT_DIR")) {
        wxImage::AddHandler(new wxPNGHandler);
        const wxImage shown = testing_support::GrabScreen(m_frame->GetScreenRect());
        EXPECT_TRUE(shown.SaveFile(wxString::FromUTF8(folder) + "/list-control.png", wxBITMAP_TYPE_PNG));
    }
}

} // namespace
