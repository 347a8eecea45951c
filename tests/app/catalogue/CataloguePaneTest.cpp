// The catalogue pane in the running program, used with the real pointer:
// an article dragged from its tile onto the drawing is placed, a second one
// snaps onto it and the connection list shows the joint; a variable-length
// pipe asks for its length; a drag released over the pane places nothing;
// OK in the options dialog refilters; the picture dialog shows an article's
// picture.

#include "tests/app/lists/PaneLists.h"
#include "tests/app/start/ProgramUnderTest.h"
#include "tests/dialogs/wx/DialogTestSupport.h"

#include "ArticleSource.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "catalog/CatalogueDatabase.h"
#include "dialogs/CDlgDynWidth.h"
#include "dialogs/CDlgImage2D.h"
#include "dialogs/CDlgOptionen.h"
#include "dialogs/DialogIds.h"
#include "document/CBrenvikCADDoc.h"
#include "panes/CLibraryListBox.h"
#include "panes/CPaneDlgShapes.h"
#include "platform/wx/WxText.h"
#include "view/wx/CBrenvikCADView.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>

wxIMPLEMENT_APP_NO_MAIN(CBrenvikCADApp);

namespace {

using program_test::kFlangeAdaptor;
using program_test::kGateValve;
using program_test::kPipe;
using program_test::Settle;

// Answers the length dialog with `length`; lets the picture dialog show;
// cancels every other dialog.
class ProgramDialogs : public wxModalDialogHook {
public:
    std::string length = "1500";
    int lengthDialogs = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<CDlgImage2D*>(dialog))
            return wxID_NONE;
        // Confirmed as it stands.
        if (dynamic_cast<CDlgOptionen*>(dialog))
            return wxID_OK;
        auto* lengthDialog = dynamic_cast<CDlgDynWidth*>(dialog);
        if (!lengthDialog)
            return wxID_CANCEL;
        ++lengthDialogs;
        lengthDialog->CallAfter([this, lengthDialog] {
            dialog_tests::LetTheScreenCatchUp();
            wxDynamicCast(lengthDialog->FindWindow(IDC_DYNWIDTH_LENGTH), wxTextCtrl)->SetValue(ToWx(length));
            dialog_tests::ClickButton(lengthDialog, wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

ProgramDialogs* g_dialogs = nullptr;

class CataloguePane : public program_test::RunningProgramTest {
protected:
    void SetUp() override
    {
        RunningProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        m_view = g_pCadView;
        Command(ID_FILE_NEW);
        m_pane = dynamic_cast<CPaneDlgShapes*>(m_frame->CataloguePane()->GetChildren().front());
        ASSERT_NE(m_pane, nullptr);
        ASSERT_TRUE(m_pane->IsShownOnScreen());
    }
    void TearDown() override
    {
        if (m_pane)
            Search().SetValue("");
        Settle();
    }

    CBrenvikCADDoc& Doc() { return m_view->GetDocument(); }
    void Command(int id) { program_test::RunCommand(*m_frame, id); }
    wxTextCtrl& Search() { return *wxDynamicCast(m_pane->FindWindow(IDC_SHAPES_SEARCH), wxTextCtrl); }
    CLibraryListBox& List() { return m_pane->List(); }

    // Searches the article's order number, so that its tile comes first.
    void ShowArticle(int32_t id)
    {
        Search().SetValue(ToWx(FindLibraryObject(id)->m_strOrderNumber));
        Settle(50);
        ASSERT_FALSE(List().Items().empty());
        ASSERT_EQ(List().Items().front()->m_nId, id);
    }

    // Presses on the first tile, moves in steps to `target` (screen) and
    // releases there.
    void DragFirstTileTo(wxPoint target)
    {
        program_test::DragWithPointer(m_user, List().ClientToScreen(wxPoint(40, 40)), target);
    }
    wxPoint ViewCentre()
    {
        const wxSize client = m_view->GetClientSize();
        return m_view->ClientToScreen(wxPoint(client.x / 2, client.y / 2));
    }

    CBrenvikCADView* m_view = nullptr;
    CPaneDlgShapes* m_pane = nullptr;
    wxUIActionSimulator m_user;
};

TEST_F(CataloguePane, ArticlesDraggedFromTilesArePlacedAndSnapTogether)
{
    ShowArticle(kGateValve);
    DragFirstTileTo(ViewCentre());
    ASSERT_EQ(Doc().Objects().size(), 1u);
    EXPECT_EQ(Doc().Objects()[0]->GetLibraryObject()->m_nId, kGateValve);
    EXPECT_FALSE(m_view->Controller().State().drag.bDragActive);

    ShowArticle(kFlangeAdaptor);
    DragFirstTileTo(
        testing_support::ScreenNextTo(*m_view, *Doc().Objects()[0], 1, *FindLibraryObject(kFlangeAdaptor), 1, 6));
    ASSERT_EQ(Doc().Objects().size(), 2u);
    EXPECT_EQ(Doc().Objects()[1]->GetLibraryObject()->m_nId, kFlangeAdaptor);
    bool joined = false;
    for (const auto& entry : Doc().Connections())
        joined |= !entry->IsOpenEnd() && entry->m_nFromObject == 1 && entry->m_nToObject == 2;
    EXPECT_TRUE(joined);
    const std::vector<std::string> shown = program_test::Shown(program_test::ConnectionsDialog(*m_frame));
    EXPECT_EQ(shown, program_test::Expected(Doc(), kPieceModeConnections));
    EXPECT_FALSE(shown.empty());
}

TEST_F(CataloguePane, AVariableLengthPipeAsksForItsLength)
{
    g_dialogs->length = "1500";
    const int before = g_dialogs->lengthDialogs;
    ShowArticle(kPipe);
    DragFirstTileTo(ViewCentre());
    EXPECT_EQ(g_dialogs->lengthDialogs, before + 1);
    ASSERT_EQ(Doc().Objects().size(), 1u);
    EXPECT_EQ(Doc().Objects()[0]->m_strComment, "(1500 mm)");
}

TEST_F(CataloguePane, ADragReleasedOverThePanePlacesNothing)
{
    ShowArticle(kGateValve);
    // Out over the drawing and back onto the list.
    const wxPoint start = List().ClientToScreen(wxPoint(40, 40));
    m_user.MouseMove(start);
    Settle(30);
    m_user.MouseDown();
    Settle(30);
    for (const wxPoint point : {ViewCentre(), ViewCentre() + wxPoint(30, 30), start + wxPoint(90, 20)}) {
        m_user.MouseMove(point);
        Settle(60);
    }
    EXPECT_TRUE(m_view->Controller().State().drag.bDragActive);
    m_user.MouseUp();
    Settle(300);
    EXPECT_TRUE(Doc().Objects().empty());
    EXPECT_FALSE(m_view->Controller().State().drag.bDragActive);
    EXPECT_EQ(m_view->Controller().State().drag.pDragLibraryObject, nullptr);
    EXPECT_FALSE(List().HasCapture());

    // A press below the last tile starts nothing.
    m_user.MouseMove(List().ClientToScreen(wxPoint(40, 120)));
    Settle(30);
    m_user.MouseClick();
    Settle(100);
    EXPECT_FALSE(m_view->Controller().State().drag.bDragActive);
}

// The medium changed behind the pane's back: the options dialog's OK
// refilters, so unsuitable articles do not stay listed.
TEST_F(CataloguePane, OkInTheOptionsDialogRefilters)
{
    ASSERT_EQ(Doc().m_nMedium, 2);
    Doc().m_nMedium = 3;
    const std::vector<CLibraryObject*> water = List().Items();
    Command(ID_APP_SETTINGS);
    EXPECT_NE(List().Items(), water);
    for (const CLibraryObject* object : List().Items())
        EXPECT_TRUE(object->m_bSewage || (!object->m_bGas && !object->m_bWater)) << object->m_nId;
    Doc().m_nMedium = 2;
    Command(ID_APP_SETTINGS);
    EXPECT_EQ(List().Items(), water);
}

TEST_F(CataloguePane, ThePictureDialogShowsTheArticlesPicture)
{
    // Its name is written "valves\gate_valve_dn100.png".
    const std::string path = FindLibraryObject(kGateValve)->GetImagePath(false, true);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    wxImage expected;
    ASSERT_TRUE(expected.LoadFile(ToWx(path)));
    CDlgImage2D dialog(m_frame);
    dialog.m_strPath = path;
    dialog_tests::RunModal(dialog, [&] {
        auto* picture = wxDynamicCast(dialog.FindWindow(IDC_IMAGE2D_PICTURE), wxStaticBitmap);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->GetBitmap().IsOk());
        EXPECT_EQ(picture->GetSize(), expected.GetSize());
        EXPECT_TRUE(picture->IsShownOnScreen());
    });
}

} // namespace

int main(int argc, char** argv)
{
    ProgramDialogs dialogs;
    g_dialogs = &dialogs;
    return program_test::RunTests(argc, argv, dialogs);
}
