// The parts and connection lists in the running program: opening a sample
// drawing fills both; deleting and undoing refill them; a click on a row
// selects its object in the drawing (and all rows of that object), and a
// click on an object in the drawing selects its rows. A description changed
// in the alternative-descriptions dialog shows in the list and on the
// catalogue's tiles as soon as its editor closes with OK.

#include "tests/app/lists/PaneLists.h"
#include "tests/app/start/ProgramUnderTest.h"
#include "tests/dialogs/wx/DialogTestSupport.h"

#include "ArticleSource.h"

#include "app/CommandIds.h"
#include "app/DocumentShell.h"
#include "catalog/AltDescriptions.h"
#include "dialogs/CDlgAltBezeichnungen.h"
#include "dialogs/CDlgModifyAltBezeichnung.h"
#include "dialogs/CDlgObjectProperties.h"
#include "dialogs/DialogIds.h"
#include "panes/CLibraryListBox.h"
#include "panes/CPaneDlgShapes.h"
#include "document/AccessoryCandidate.h"
#include "document/CPieceEntry.h"
#include "support/wx/ccListBoxInternal.h"
#include "support/wx/ccListBoxWindow.h"
#include "view/wx/CBrenvikCADView.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/region.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>

// Defines the application object without a main, so the main at the end of the file starts the
// program and the tests through program_test::RunTests.
wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

namespace {

using program_test::ConnectionsDialog;
using program_test::Expected;
using program_test::PartsDialog;
using program_test::SelectedRows;
using program_test::Settle;
using program_test::Shown;

// Every dialog is cancelled unseen, but for those a test answers.
class NoDialogs : public wxModalDialogHook {
public:
    // While shown, a dialog of type Dialog is handed to `whileShown`.
    template <typename Dialog>
    void Answer(std::function<void(Dialog&)> whileShown)
    {
        // Each registered answer tries a dynamic_cast. On a match it schedules whileShown with
        // CallAfter, so the callback runs once the dialog's modal loop is running, and it reports
        // the match.
        m_answers.push_back([whileShown](wxDialog& dialog) {
            auto* typed = dynamic_cast<Dialog*>(&dialog);
            if (typed)
                typed->CallAfter([whileShown, typed] { whileShown(*typed); });
            return typed != nullptr;
        });
    }
    // Tests call this after the command that opens their dialog, so dialogs in later tests are
    // cancelled unseen again.
    void AnswerNone() { m_answers.clear(); }

protected:
    // Answers are tried in the order they were registered. The first match lets the dialog show
    // modally (wxID_NONE); with no match the dialog ends at once with wxID_CANCEL.
    int Enter(wxDialog* dialog) override
    {
        for (const auto& answer : m_answers) {
            if (answer(*dialog))
                return wxID_NONE;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<std::function<bool(wxDialog&)>> m_answers;
};
// Set in main before the tests run; tests register their answers through it.
NoDialogs* g_dialogs = nullptr;

class PieceLists : public program_test::RunningProgramTest {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // Each test starts from this sample drawing; the rows expected in
        // OpeningASampleFillsBothLists depend on its content.
        ASSERT_TRUE(m_frame->Shell().OpenFile(BRENVIK_PROGRAM_DIR "/samples/Wasserleitung.bv2"));
        Settle();
    }

    CBrenvikCADDoc& Doc() { return g_pCadView->GetDocument(); }

    void Command(int id) { program_test::RunCommand(*m_frame, id); }

    // The list dialog sits in a page of a wxAuiNotebook two parents up. Selecting that page brings
    // the list forward, so real clicks land on it.
    static void ShowTab(CPaneDlgPieces& dialog)
    {
        auto* notebook = wxDynamicCast(dialog.GetParent()->GetParent(), wxAuiNotebook);
        ASSERT_NE(notebook, nullptr);
        notebook->SetSelection(static_cast<size_t>(notebook->GetPageIndex(dialog.GetParent())));
        Settle();
    }

    // A real click on row `row` of a list, after bringing its tab forward.
    void ClickRow(CPaneDlgPieces& dialog, int row)
    {
        ShowTab(dialog);
        // The rows are drawn by the body window inside the list's window, so the click point is
        // taken in the body's coordinates.
        auto* window = static_cast<ccListBoxWindow*>(dialog.List().GetWindow());
        ccListBoxInternal* body = window->GetBody();
        // Scrolling the row into view first keeps the computed y inside the body.
        body->EnsureRowVisible(row);
        Settle(30);
        const int height = dialog.List().GetRowHeight();
        // Aims at the middle of the row, 20 pixels in. For example, row 7 with top row 3 and a row
        // height of 20 gives y = 4 * 20 + 10 = 90.
        const wxPoint point = body->ClientToScreen(wxPoint(20, (row - body->GetTopRow()) * height + height / 2));
        m_user.MouseMove(point);
        Settle(30);
        m_user.MouseClick();
        // The long settle lets the click's selection and the refilled lists finish before the test
        // looks.
        Settle(200);
    }

    wxUIActionSimulator m_user;
};

// Rows read "number count order number" as Shown builds them. A connection without accessories has
// count 0 and an empty order number, hence entries such as "1 0 ".
TEST_F(PieceLists, OpeningASampleFillsBothLists)
{
    ASSERT_FALSE(Doc().Objects().empty());
    ASSERT_FALSE(Doc().Connections().empty());
    // "number count order number" of the water main as drawn: pipe,
    // coupling, flange adaptor, gate valve with its surface box and
    // spindle, adaptor, coupling, pipe, coupling, tee, coupling, pipe, end
    // cap, then the branch: coupling, adaptor, gate valve, hydrant with its
    // marker plate.
    EXPECT_EQ(Shown(PartsDialog(*m_frame)),
              (std::vector<std::string>{
                  "1 1 648 101 0110", "2 1 648 206 0110", "3 1 648 402 0110", "4 1 648 301 0100",
                  "4 1 648 900 1008", "4 1 648 900 1007", "5 1 648 402 0110", "6 1 648 206 0110",
                  "7 1 648 101 0110", "8 1 648 206 0110", "9 1 648 203 0110", "10 1 648 206 0110",
                  "11 1 648 101 0110", "12 1 648 207 0110", "13 1 648 206 0110", "14 1 648 402 0110",
                  "15 1 648 301 0100", "15 1 648 900 1008", "15 1 648 900 1007", "16 1 648 304 0100",
                  "16 1 648 900 1009"}));
    // Eighteen joints; the four flange joints at the valves get a gasket
    // and a bolt set each.
    EXPECT_EQ(Shown(ConnectionsDialog(*m_frame)),
              (std::vector<std::string>{"1 0 ", "2 0 ", "3 0 ", "4 1 648 900 1002", "4 1 648 900 1004",
                                        "5 1 648 900 1002", "5 1 648 900 1004", "6 0 ", "7 0 ", "8 0 ", "9 0 ",
                                        "10 0 ", "11 0 ", "12 0 ", "13 0 ", "14 0 ", "15 1 648 900 1002",
                                        "15 1 648 900 1004", "16 1 648 900 1002", "16 1 648 900 1004", "17 0 ",
                                        "18 0 "}));
}

TEST_F(PieceLists, ARowClickSelectsItsObjectAndAllItsRows)
{
    CPaneDlgPieces& parts = PartsDialog(*m_frame);
    // The first accessory row of an object.
    const auto& rows = parts.Rows();
    // m_bSubRow marks an accessory row; clicking one must still select the object that owns it.
    const auto accessory = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->m_bSubRow; });
    ASSERT_NE(accessory, rows.end());
    CCadObject* object = (*accessory)->m_pObject;
    ClickRow(parts, parts.List().FindRow(accessory->get()));

    EXPECT_EQ(Doc().SelectedObjects(), (std::unordered_set<CCadObject*>{object}));
    EXPECT_TRUE(Doc().SelectedConnections().empty());
    std::vector<int> ofObject;
    for (int row = 0; row < parts.List().GetRowCount(); ++row) {
        if (static_cast<const CPieceEntry*>(parts.List().GetRowData(row))->m_pObject == object)
            ofObject.push_back(row);
    }
    // The object has its main row plus at least one accessory row, so "all its rows" means more
    // than the clicked one.
    EXPECT_GT(ofObject.size(), 1u);
    EXPECT_EQ(SelectedRows(parts), ofObject);
    EXPECT_TRUE(SelectedRows(ConnectionsDialog(*m_frame)).empty());

    // A connection row: the parts list loses its selection.
    CPaneDlgPieces& connections = ConnectionsDialog(*m_frame);
    // Clicking a connection row moves the selection from objects to that connection.
    ClickRow(connections, 0);
    EXPECT_TRUE(Doc().SelectedObjects().empty());
    ASSERT_EQ(Doc().SelectedConnections().size(), 1u);
    EXPECT_TRUE(SelectedRows(parts).empty());
    EXPECT_FALSE(SelectedRows(connections).empty());
}

// Up and Down, pressed on the keyboard, walk each list row by row, also
// through the accessory rows that are selected together with their object
// or connection. (A rebuild of the list would lose the caret.)
TEST_F(PieceLists, UpAndDownWalkBothListsRowByRow)
{
    for (CPaneDlgPieces* dialog : {&PartsDialog(*m_frame), &ConnectionsDialog(*m_frame)}) {
        CListPieces& list = dialog->List();
        const auto rowAt = [&](int row) { return static_cast<const CPieceEntry*>(list.GetRowData(row)); };
        const auto sameItem = [&](int a, int b) {
            return rowAt(a)->m_pObject == rowAt(b)->m_pObject && rowAt(a)->m_pConnection == rowAt(b)->m_pConnection;
        };
        // The first block of rows of one item, and the row after it.
        int first = 0;
        // Advances first to the first row that shares its item with the row below, which is the
        // start of the first block of several rows.
        while (first + 1 < list.GetRowCount() && !sameItem(first, first + 1))
            ++first;
        // after ends as the first row past that block; the assertion below needs such a row to
        // exist.
        int after = first + 1;
        while (after < list.GetRowCount() && sameItem(first, after))
            ++after;
        ASSERT_LT(after, list.GetRowCount()) << "the sample has an item with accessories and one after it";
        SCOPED_TRACE(dialog == &PartsDialog(*m_frame) ? "parts" : "connections");

        // The walk goes up from after − 1 to one row above the block (not below row 0), then down
        // again to after. For example, first 3 and after 6 give 5, 4, 3, 2, 3, 4, 5, 6.
        ClickRow(*dialog, after);
        std::vector<int> walk;
        for (int row = after - 1; row >= std::max(first - 1, 0); --row)
            walk.push_back(row);
        for (int row = walk.back() + 1; row <= after; ++row)
            walk.push_back(row);
        int caret = after;
        for (const int row : walk) {
            // The key is chosen by comparing the target row with the current caret, so each press
            // moves exactly one row.
            m_user.Char(row < caret ? WXK_UP : WXK_DOWN);
            Settle(100);
            caret = row;
            // ASSERT ends the test at the first wrong caret, since every later step starts from
            // it.
            ASSERT_EQ(list.GetCaret(), row);
            std::vector<int> ofItem;
            for (int other = 0; other < list.GetRowCount(); ++other) {
                if (sameItem(row, other))
                    ofItem.push_back(other);
            }
            // Landing on any row of an item selects the item's whole block, accessory rows
            // included.
            EXPECT_EQ(SelectedRows(*dialog), ofItem) << "row " << row;
            // Rows without an object belong to a connection, so the document's connection
            // selection is checked for them instead.
            if (rowAt(row)->m_pObject)
                EXPECT_EQ(Doc().SelectedObjects(), (std::unordered_set<CCadObject*>{rowAt(row)->m_pObject}));
            else
                EXPECT_EQ(Doc().SelectedConnections(),
                          (std::unordered_set<CConnectionEntry*>{rowAt(row)->m_pConnection}));
        }
    }
}

TEST_F(PieceLists, AClickKeepsTheListWhereItWas)
{
    CPaneDlgPieces& parts = PartsDialog(*m_frame);
    // More than ten rows let the list scroll to top row 3 and still show row 4.
    ASSERT_GT(parts.List().GetRowCount(), 10);
    ShowTab(parts);
    parts.List().GetWindowLink()->SetTopRow(3);
    Settle();
    ASSERT_EQ(parts.List().GetWindowLink()->GetTopRow(), 3);
    ClickRow(parts, 4);
    EXPECT_TRUE(parts.List().IsRowSelected(4));
    EXPECT_EQ(parts.List().GetWindowLink()->GetTopRow(), 3) << "the refill after the click scrolls nothing";
}

TEST_F(PieceLists, AClickInTheDrawingSelectsTheRowsOfThatObject)
{
    // The last object is clicked at the centre of its bounding rectangle, which ScreenOf maps from
    // drawing to screen coordinates.
    CCadObject& object = *Doc().Objects().back();
    const platform::Rect box = object.GetBoundingRect();
    m_user.MouseMove(testing_support::ScreenOf(*g_pCadView, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0));
    Settle(30);
    m_user.MouseClick();
    Settle(400);
    ASSERT_EQ(Doc().SelectedObjects(), (std::unordered_set<CCadObject*>{&object}));
    CPaneDlgPieces& parts = PartsDialog(*m_frame);
    const std::vector<int> selected = SelectedRows(parts);
    ASSERT_FALSE(selected.empty());
    for (const int row : selected)
        EXPECT_EQ(static_cast<const CPieceEntry*>(parts.List().GetRowData(row))->m_pObject, &object);
}

TEST_F(PieceLists, DeletingAndUndoingRefillTheLists)
{
    // Both lists are built from the document before anything changes; undo must bring back exactly
    // these rows.
    const auto partsBefore = Expected(Doc(), kPieceModeParts);
    const auto connectionsBefore = Expected(Doc(), kPieceModeConnections);
    // Clicking the first row selects one object, which ID_OBJECT_DELETE then removes.
    ClickRow(PartsDialog(*m_frame), 0);
    ASSERT_EQ(Doc().SelectedObjects().size(), 1u);

    Command(ID_OBJECT_DELETE);
    // Fewer rows, and rows matching a rebuild from the document, show that the lists were refilled
    // after the delete.
    EXPECT_LT(Shown(PartsDialog(*m_frame)).size(), partsBefore.size());
    EXPECT_EQ(Shown(PartsDialog(*m_frame)), Expected(Doc(), kPieceModeParts));
    EXPECT_EQ(Shown(ConnectionsDialog(*m_frame)), Expected(Doc(), kPieceModeConnections));

    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Shown(PartsDialog(*m_frame)), partsBefore);
    EXPECT_EQ(Shown(ConnectionsDialog(*m_frame)), connectionsBefore);
}

// The properties of a connection, opened as a user would: the tick set in
// the dialog shows in the connection list at once, and undo takes it back.
TEST_F(PieceLists, ThePropertiesDialogEditsAConnectionsAccessories)
{
    // A joint whose connection points offer a line it does not carry.
    CConnectionEntry* joint = nullptr;
    std::size_t offered = 0;
    int32_t article = 0;
    for (const auto& entry : Doc().Connections()) {
        // The candidates come from the joint's two connection points and the accessories it
        // already carries; an unticked candidate is a line the joint could gain.
        const AccessoryCandidateList candidates = BuildConnectionCandidates(
            Doc().GetConnectionPoint(entry->m_nFromObject, entry->m_nFromPoint),
            Doc().GetConnectionPoint(entry->m_nToObject, entry->m_nToPoint), entry->m_Accessories);
        const auto unticked = std::find_if(candidates.begin(), candidates.end(), [](const auto& c) { return !c.ticked; });
        if (unticked != candidates.end()) {
            joint = entry.get();
            // offered is later used as an index into the dialog's Candidates(), so both lists are
            // expected in the same order.
            offered = static_cast<std::size_t>(unticked - candidates.begin());
            article = unticked->line->m_nArticleId;
            break;
        }
    }
    ASSERT_NE(joint, nullptr) << "the sample offers no accessory to add";
    const auto connectionsBefore = Expected(Doc(), kPieceModeConnections);
    // Counts the joint's accessories with the offered article; ticking the line must raise the
    // count by one.
    const auto carrying = [&] {
        return std::count_if(joint->m_Accessories.begin(), joint->m_Accessories.end(),
                             [&](const CAdditionalObject& accessory) { return accessory.m_nArticleId == article; });
    };
    const auto carried = carrying();
    // The connection is selected and the change announced, so ID_OBJECT_PROPERTIES opens the
    // properties of this joint.
    Doc().SelectConnection(*joint);
    Doc().SelectionChanged(nullptr);
    Settle();

    bool answered = false;
    g_dialogs->Answer<CDlgObjectProperties>([&](CDlgObjectProperties& dialog) {
        Settle(200);
        CListAdditionalObjects& list = dialog.List();
        void* data = const_cast<AccessoryCandidate*>(&dialog.Candidates()[offered]);
        std::optional<platform::Rect> cell;
        // Both the call's result and the filled cell must hold. Otherwise nothing is clicked,
        // answered stays false and the assertion after the command fails.
        if (list.GetCellRect(CListAdditionalObjects::kColumnSelect, data, cell) && cell) {
            wxWindow* body = static_cast<ccListBoxWindow*>(list.GetWindow())->GetBody();
            m_user.MouseMove(body->ClientToScreen(wxPoint((cell->left + cell->right) / 2, (cell->top + cell->bottom) / 2)));
            Settle(30);
            m_user.MouseClick();
            Settle(200);
            answered = dialog.Candidates()[offered].ticked;
        }
        // OK is sent as a button event to the OK button's handler, as a press would be, whether or
        // not the tick succeeded.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog.FindWindow(wxID_OK));
        dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    });
    Command(ID_OBJECT_PROPERTIES);
    g_dialogs->AnswerNone();

    ASSERT_TRUE(answered) << "the click did not tick the line";
    EXPECT_EQ(carrying(), carried + 1);
    EXPECT_EQ(Shown(ConnectionsDialog(*m_frame)), Expected(Doc(), kPieceModeConnections));
    EXPECT_NE(Shown(ConnectionsDialog(*m_frame)), connectionsBefore);

    // Undo must take back the added accessory and restore the connection rows.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Shown(ConnectionsDialog(*m_frame)), connectionsBefore);
}

TEST_F(PieceLists, ADoubleClickOnAnObjectOpensItsProperties)
{
    CCadObject& object = *Doc().Objects().back();
    const CCadObject* shown = nullptr;
    g_dialogs->Answer<CDlgObjectProperties>([&](CDlgObjectProperties& dialog) {
        // Records the selection at the moment the dialog shows; shown stays null unless exactly
        // one object is selected.
        shown = Doc().SelectedObjects().size() == 1 ? *Doc().SelectedObjects().begin() : nullptr;
        dialog.EndModal(wxID_CANCEL);
    });
    const platform::Rect box = object.GetBoundingRect();
    m_user.MouseMove(testing_support::ScreenOf(*g_pCadView, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0));
    Settle(30);
    m_user.MouseDblClick();
    Settle(400);
    g_dialogs->AnswerNone();
    EXPECT_EQ(shown, &object);
}

// Which part of a window its paints covered while it lives.
class PaintWatcher : public wxEvtHandler {
public:
    // Pushed as the window's top event handler, the watcher sees each paint first; Skip passes the
    // event on to the window's own handler.
    explicit PaintWatcher(wxWindow& window) : m_window(window)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            m_painted.Union(m_window.GetUpdateRegion());
            event.Skip();
        });
        m_window.PushEventHandler(this);
    }
    // Popping in the destructor restores the window's handlers, so a watcher must not outlive its
    // window. Copies are deleted because each copy would pop again.
    ~PaintWatcher() override { m_window.PopEventHandler(); }
    PaintWatcher(const PaintWatcher&) = delete;
    PaintWatcher& operator=(const PaintWatcher&) = delete;

    // Subtracts everything painted from the whole client rectangle; nothing left means every pixel
    // was repainted.
    bool PaintedWhole() const
    {
        wxRegion unpainted(wxRect(wxPoint(0, 0), m_window.GetClientSize()));
        unpainted.Subtract(m_painted);
        return unpainted.IsEmpty();
    }

private:
    wxWindow& m_window;
    wxRegion m_painted;
};

TEST_F(PieceLists, AChangedAlternativeDescriptionShowsAtOnceInTheListAndOnTheTiles)
{
    ShowTab(PartsDialog(*m_frame));
    // The catalogue pane's first child is its shapes dialog, whose tile list is watched below.
    auto* shapes = dynamic_cast<CPaneDlgShapes*>(m_frame->CataloguePane()->GetChildren().front());
    ASSERT_NE(shapes, nullptr);
    wxWindow* rows = static_cast<ccListBoxWindow*>(PartsDialog(*m_frame).List().GetWindow())->GetBody();
    const std::string orderNumber = Doc().Objects().front()->GetLibraryObject()->m_strOrderNumber;
    const std::string description = "Schieber mit neuer Beschreibung";

    bool listPainted = false;
    bool tilesPainted = false;
    // The editor opens from inside the descriptions dialog, and the hook answers it too: it types
    // the new description and confirms with OK.
    g_dialogs->Answer<CDlgModifyAltBezeichnung>([&](CDlgModifyAltBezeichnung& editor) {
        Settle(200);
        auto* field = wxDynamicCast(editor.FindWindow(IDC_MODALTCAP_ALTERNATE), wxTextCtrl);
        field->SetValue(wxString::FromUTF8(description));
        dialog_tests::ClickButton(&editor, wxID_OK);
    });
    g_dialogs->Answer<CDlgAltBezeichnungen>([&](CDlgAltBezeichnungen& dialog) {
        Settle(200);
        ccListBox& list = dialog.List();
        for (int row = 0; row < list.GetRowCount(); ++row) {
            // Selects every row of the first object's article, so the modify command edits that
            // article's description.
            if (static_cast<const CCadObjectArticle*>(list.GetRowData(row))->m_strOrderNumber == orderNumber)
                list.SelectRow(row, true);
        }
        {
            // From the editor's OK on, with this dialog still open.
            const PaintWatcher listPaints(*rows);
            // The watchers live only in this block, so they are popped again before the dialog is
            // cancelled.
            const PaintWatcher tilePaints(shapes->List());
            // This click opens the editor answered above; its OK must repaint the list and the
            // tiles while this dialog is still open.
            dialog_tests::ClickButton(&dialog, IDC_ALTCAPS_MODIFY);
            Settle(300);
            listPainted = listPaints.PaintedWhole();
            tilesPainted = tilePaints.PaintedWhole();
        }
        // The new description already applies while the dialog is open; the cancel below must undo
        // it, as checked after the command.
        EXPECT_EQ(GetAltDescription(orderNumber), description);
        dialog_tests::ClickButton(&dialog, wxID_CANCEL); // drops the edit
    });
    Command(ID_EXTRAS_ALTERNATIVE_BEZEICHNUNGEN);
    g_dialogs->AnswerNone();
    EXPECT_TRUE(listPainted);
    EXPECT_TRUE(tilesPainted);
    EXPECT_NE(GetAltDescription(orderNumber), description);
}

} // namespace

// The hook lives for the whole run and is registered with RunTests, so every modal dialog in every
// test passes through it.
int main(int argc, char** argv)
{
    NoDialogs dialogs;
    g_dialogs = &dialogs;
    return program_test::RunTests(argc, argv, dialogs);
}
