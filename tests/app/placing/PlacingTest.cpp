// Placing articles in the running program with the real pointer: an article
// dragged from the catalogue (a stand-in for the catalogue list, which
// starts the drag as the list does) and dropped near a free point of
// another snaps onto it and the two are connected, also when the release
// comes without a motion at its point; undo and redo take the second piece
// and its connection away and back; the drawing is saved, reopened and the
// same. A variable-length pipe gets the length typed into the real length
// dialog.

#include "tests/app/lists/PaneLists.h"
#include "tests/app/start/ProgramUnderTest.h"
#include "tests/dialogs/wx/DialogTestSupport.h"

#include "ArticleSource.h"
#include "TempFolder.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/DocumentShell.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CatalogueDatabase.h"
#include "dialogs/CDlgDynWidth.h"
#include "dialogs/DialogIds.h"
#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"
#include "panes/CPaneDlgShapes.h"
#include "view/wx/CBrenvikCADView.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

namespace {

using program_test::kFlangeAdaptor;
using program_test::kGateValve;
using program_test::kPipe;
using program_test::Settle;

// Types a length into the length dialog as it opens, the way a user does
// (no click into the field first), and confirms it with Return; every other
// dialog is cancelled.
class ProgramDialogs : public wxModalDialogHook {
public:
    std::string length = "6000";
    int lengthDialogs = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* lengthDialog = dynamic_cast<CDlgDynWidth*>(dialog);
        if (!lengthDialog)
            return wxID_CANCEL;
        ++lengthDialogs;
        lengthDialog->CallAfter([this, lengthDialog] { TypeLength(*lengthDialog); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void TypeLength(CDlgDynWidth& dialog)
    {
        // The window manager gives the new dialog the keyboard a moment
        // after it appears.
        for (int i = 0; i < 100 && !dialog.IsActive(); ++i)
            dialog_tests::LetTheScreenCatchUp();
        dialog_tests::LetTheScreenCatchUp();
        wxUIActionSimulator user;
        user.Text(length.c_str());
        dialog_tests::LetTheScreenCatchUp();
        user.Char(WXK_RETURN);
        for (int i = 0; i < 50 && dialog.IsModal(); ++i)
            dialog_tests::LetTheScreenCatchUp();
        // A dialog the keys never reached stays open: the test then fails
        // on the length instead of hanging.
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    }
};

ProgramDialogs* g_dialogs = nullptr;

// Notes each popup menu the view opens, with the state of its info-box
// item, and closes it with Escape as a user would.
class PopupWatcher : public wxEvtHandler {
public:
    struct Shown {
        bool hasInfoBoxItem = false;
        bool infoBoxChecked = false;
    };
    std::vector<Shown> shown;

    PopupWatcher() { Bind(wxEVT_MENU_OPEN, &PopupWatcher::OnOpen, this); }

private:
    // The check marks are set once the menu is up: read when it is.
    void OnOpen(wxMenuEvent& event)
    {
        const wxMenu* menu = event.GetMenu();
        if (menu && !menu->GetParent()) {
            CallAfter([this, menu] {
                const wxMenuItem* item = menu->FindItem(ID_OBJECT_INFOBOX);
                shown.push_back({item != nullptr, item && item->IsCheckable() && item->IsChecked()});
                wxUIActionSimulator().Char(WXK_ESCAPE);
            });
        }
        event.Skip();
    }
};

// Holds back the motions that reach `window` at one screen point while it
// lives, as the window system under load now and then does with the last
// motion before a release: the drag then sees the release without a motion
// at its point.
class MotionLostAt : public wxEvtHandler {
public:
    MotionLostAt(wxWindow& window, wxPoint screen) : m_window(window)
    {
        Bind(wxEVT_MOTION, [this, screen](wxMouseEvent& event) {
            if (m_window.ClientToScreen(event.GetPosition()) != screen)
                event.Skip();
        });
        m_window.PushEventHandler(this);
    }
    ~MotionLostAt() override { m_window.PopEventHandler(); }
    MotionLostAt(const MotionLostAt&) = delete;
    MotionLostAt& operator=(const MotionLostAt&) = delete;

private:
    wxWindow& m_window;
};

class Placing : public program_test::RunningProgramTest {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        m_view = g_pCadView;
        Command(ID_FILE_NEW);
        m_frame->Shell().SetFileChooser(
            [this](DocumentShell::FileChoice, const std::string&, const std::string&) { return m_folder / "net.bv2"; });
        // The catalogue pane's list comes with the catalogue pane; a stand-in
        // fills its place.
        wxWindow* pane = m_frame->CataloguePane();
        m_source = new testing_support::ArticleSource(pane, *m_view, nullptr, wxPoint(0, 0), pane->GetClientSize());
        Settle();
    }
    void TearDown() override
    {
        if (m_source)
            m_source->Destroy();
        Settle();
    }

    CBrenvikCADDoc& Doc() { return m_view->GetDocument(); }

    // A command as the ribbon sends it.
    void Command(int id) { program_test::RunCommand(*m_frame, id); }

    // Presses on the catalogue stand-in with article `id`, moves in steps
    // to `target` (screen) and releases there.
    void DragArticleTo(int32_t id, wxPoint target)
    {
        m_source->SetArticle(FindLibraryObject(id));
        program_test::DragWithPointer(m_user, m_source->GetScreenRect().GetPosition() + wxPoint(40, 40), target);
    }

    // The pointer that shows article `id` with its point `point` `dx` pixels
    // left of point `targetPoint` of piece `target`.
    wxPoint NextTo(int32_t id, size_t point, int32_t target, size_t targetPoint, int dx)
    {
        return testing_support::ScreenNextTo(*m_view, *Doc().Objects().at(static_cast<size_t>(target - 1)),
                                             targetPoint, *FindLibraryObject(id), point, dx);
    }

    // The pieces joined by the document's connection entries (open ends left
    // out), each as "from-to".
    std::vector<std::string> Joints()
    {
        std::vector<std::string> joints;
        for (const auto& entry : Doc().Connections()) {
            if (!entry->IsOpenEnd())
                joints.push_back(std::to_string(entry->m_nFromObject) + "-" + std::to_string(entry->m_nToObject));
        }
        return joints;
    }

    // Each piece: its record without its position, and its position relative
    // to the first piece (opening moves the whole drawing to its origin).
    struct Piece {
        std::vector<uint8_t> record;
        double dx = 0;
        double dy = 0;
    };
    std::vector<Piece> Pieces()
    {
        std::vector<Piece> pieces;
        for (const auto& object : Doc().Objects()) {
            CCadObject unplaced;
            unplaced.CopyFrom(*object);
            unplaced.m_dX = 0;
            unplaced.m_dY = 0;
            pieces.push_back({StoreRecord(unplaced), object->m_dX - Doc().Objects()[0]->m_dX,
                              object->m_dY - Doc().Objects()[0]->m_dY});
        }
        return pieces;
    }

    // The parts and connection lists show the drawing as it is now.
    void ExpectListsShowTheDrawing()
    {
        EXPECT_EQ(program_test::Shown(program_test::PartsDialog(*m_frame)), program_test::Expected(Doc(), kPieceModeParts));
        EXPECT_EQ(program_test::Shown(program_test::ConnectionsDialog(*m_frame)), program_test::Expected(Doc(), kPieceModeConnections));
    }

    CBrenvikCADView* m_view = nullptr;
    testing_support::ArticleSource* m_source = nullptr;
    testing_support::TempFolder m_folder;
    wxUIActionSimulator m_user;
};

TEST_F(Placing, TwoArticlesSnapTogetherUndoRedoSaveAndReopen)
{
    const wxSize client = m_view->GetClientSize();
    DragArticleTo(kGateValve, m_view->ClientToScreen(wxPoint(client.x / 2, client.y / 2)));
    ASSERT_EQ(Doc().Objects().size(), 1u);
    EXPECT_TRUE(Doc().IsModified());
    ExpectListsShowTheDrawing();

    // Released six pixels away from the valve's free flange: the magnet
    // turns the adaptor round and puts its flange on the valve's.
    DragArticleTo(kFlangeAdaptor, NextTo(kFlangeAdaptor, 1, 1, 1, 6));
    ASSERT_EQ(Doc().Objects().size(), 2u);
    EXPECT_EQ(Doc().Objects()[1]->GetLibraryObject()->m_nId, kFlangeAdaptor);
    EXPECT_DOUBLE_EQ(Doc().Objects()[1]->m_dAngle, 180.0);
    EXPECT_EQ(Joints(), (std::vector<std::string>{"1-2"}));
    ExpectListsShowTheDrawing();

    // Ctrl+Z with the pointer over the drawing, as a user presses it.
    m_user.MouseMove(m_view->ClientToScreen(wxPoint(20, 20)));
    Settle(30);
    m_user.Char('Z', wxMOD_CONTROL);
    Settle(300);
    EXPECT_EQ(Doc().Objects().size(), 1u);
    EXPECT_TRUE(Joints().empty());
    ExpectListsShowTheDrawing();

    Command(ID_EDIT_REDO);
    ASSERT_EQ(Doc().Objects().size(), 2u);
    EXPECT_EQ(Joints(), (std::vector<std::string>{"1-2"}));

    const std::vector<Piece> placed = Pieces();
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(Doc().IsModified());
    Command(ID_FILE_NEW);
    EXPECT_TRUE(Doc().Objects().empty());
    ASSERT_TRUE(m_frame->Shell().OpenFile(m_folder / "net.bv2"));
    Settle();
    const std::vector<Piece> reopened = Pieces();
    ASSERT_EQ(reopened.size(), placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(reopened[i].record, placed[i].record) << "piece " << i + 1;
        EXPECT_NEAR(reopened[i].dx, placed[i].dx, 1e-6);
        EXPECT_NEAR(reopened[i].dy, placed[i].dy, 1e-6);
    }
    EXPECT_EQ(Joints(), (std::vector<std::string>{"1-2"}));
}

// The release alone, without a motion at its point, decides where the
// adaptor lands: the drag's last motion was a step (about 70 pixels) short
// of the valve, and the adaptor still snaps onto it.
TEST_F(Placing, AReleaseWithoutAMotionAtItsPointSnapsThere)
{
    const wxSize client = m_view->GetClientSize();
    DragArticleTo(kGateValve, m_view->ClientToScreen(wxPoint(client.x / 2, client.y / 2)));
    ASSERT_EQ(Doc().Objects().size(), 1u);

    const wxPoint target = NextTo(kFlangeAdaptor, 1, 1, 1, 6);
    {
        const MotionLostAt lost(*m_source, target);
        DragArticleTo(kFlangeAdaptor, target);
    }
    ASSERT_EQ(Doc().Objects().size(), 2u);
    EXPECT_DOUBLE_EQ(Doc().Objects()[1]->m_dAngle, 180.0);
    EXPECT_EQ(Joints(), (std::vector<std::string>{"1-2"}));
}

// The keys went to the catalogue's search field before the drag; after the
// drop they go to the drawing, so Ctrl+Z undoes the drop, not the typing.
TEST_F(Placing, AfterADropTheKeysGoToTheDrawing)
{
    auto* search = wxDynamicCast(m_frame->FindWindow(IDC_SHAPES_SEARCH), wxTextCtrl);
    ASSERT_NE(search, nullptr);
    search->SetFocus();
    Settle();
    ASSERT_EQ(wxWindow::FindFocus(), search);
    const wxSize client = m_view->GetClientSize();
    DragArticleTo(kGateValve, m_view->ClientToScreen(wxPoint(client.x / 2, client.y / 2)));
    ASSERT_EQ(Doc().Objects().size(), 1u);
    EXPECT_EQ(wxWindow::FindFocus(), m_view);
    m_user.Char('Z', wxMOD_CONTROL);
    Settle(300);
    EXPECT_TRUE(Doc().Objects().empty());
}

// A right click on a placed object whose info box shows opens the object's
// menu, its info-box item checked; the drawing's edit menu opens too.
TEST_F(Placing, ARightClickOnAPlacedObjectOpensItsMenu)
{
    const wxSize client = m_view->GetClientSize();
    const wxPoint middle(client.x / 2, client.y / 2);
    DragArticleTo(kGateValve, m_view->ClientToScreen(middle));
    ASSERT_EQ(Doc().Objects().size(), 1u);
    ASSERT_TRUE(Doc().Objects()[0]->m_bShowInfoBox);

    PopupWatcher watcher;
    m_view->PushEventHandler(&watcher);
    m_user.MouseMove(m_view->ClientToScreen(middle));
    Settle(30);
    m_user.MouseClick(wxMOUSE_BTN_RIGHT);
    Settle(300);
    EXPECT_EQ(Doc().SelectedObjects().size(), 1u);
    m_view->Controller().OnContextMenu({middle.x, middle.y});
    Settle(300);
    m_view->PopEventHandler();

    ASSERT_EQ(watcher.shown.size(), 2u);
    EXPECT_TRUE(watcher.shown[0].hasInfoBoxItem);
    EXPECT_TRUE(watcher.shown[0].infoBoxChecked);
    EXPECT_FALSE(watcher.shown[1].hasInfoBoxItem);
}

TEST_F(Placing, AVariableLengthPipeGetsTheLengthTypedAsTheDialogOpens)
{
    g_dialogs->length = "6000";
    const int before = g_dialogs->lengthDialogs;
    const wxSize client = m_view->GetClientSize();
    DragArticleTo(kPipe, m_view->ClientToScreen(wxPoint(client.x / 2, client.y / 2)));
    EXPECT_EQ(g_dialogs->lengthDialogs, before + 1);
    ASSERT_EQ(Doc().Objects().size(), 1u);
    EXPECT_DOUBLE_EQ(Doc().Objects()[0]->m_dWidth, 6000.0);
    EXPECT_EQ(Doc().Objects()[0]->m_strComment, "(6000 mm)");
}

} // namespace

int main(int argc, char** argv)
{
    ProgramDialogs dialogs;
    g_dialogs = &dialogs;
    return program_test::RunTests(argc, argv, dialogs);
}
