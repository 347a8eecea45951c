// The drawing's commands in a main window with the real router, view and
// document: the keys of the accelerator table reach them, and what the
// ribbon asks before it shows a command follows the selection and modes.

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/DocumentCommandRoutes.h"
#include "app/DocumentShell.h"
#include "app/FrameHost.h"
#include "app/Profile.h"
#include "app/ProgramDocument.h"
#include "app/ProgramViewHost.h"
#include "dialogs/CDlgRectToClipboard.h"

#include "ClipboardReader.h"
#include "FrameUnderTest.h"
#include "TempFolder.h"
#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"
#include "platform/DataFolders.h"
#include "platform/wx/WxClipboard.h"
#include "view/BlueprintPicture.h"
#include "view/wx/CBrenvikCADView.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace document_fixtures;

namespace {

class NoUpdates : public FrameHost {
public:
    bool IsUpdateAvailable() const override { return false; }
    void SetUpdateAvailable(bool) override {}
    bool RunUpdater() override { return false; }
};

void Settle(int milliseconds = 100)
{
    for (int elapsed = 0; elapsed < milliseconds; elapsed += 10) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(10);
    }
}

// Keeps settling until `condition` holds, at most two seconds.
bool SettleUntil(const std::function<bool()>& condition)
{
    for (int waited = 0; waited < 2000 && !condition(); waited += 10)
        Settle(10);
    return condition();
}

class DocumentCommandRoutesTest : public DocumentTest, protected FrameUnderTest {
protected:
    DocumentCommandRoutesTest()
    {
        m_pipe = &AddLibrary(101, 1000, 100, 10, "Rohr");
        AddBottomPoint(*m_pipe, 0, 0);
        AddBottomPoint(*m_pipe, 1, 1000);

        m_frame = new CMainFrame(m_host, m_document, OpenProfile());
        m_document.SetFrame(m_frame);
        m_viewHost = std::make_unique<ProgramViewHost>(*m_frame, Doc(), [] {}, [] {});
        m_view = new CBrenvikCADView(m_frame->ClientArea(), Doc(), *m_viewHost);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_view, 1, wxEXPAND);
        m_frame->ClientArea()->SetSizer(sizer);
        m_viewHost->SetView(m_view);
        m_document.SetView(m_view);
        m_routes = std::make_unique<DocumentCommandRoutes>(m_frame->Commands(), Doc(), *m_view, *m_viewHost);
        m_frame->Shell().FileNew();
        m_frame->Show();
        m_frame->ClientArea()->Layout();
        Settle(300);
        // The start picture lies over the frame until the start-up ends.
        m_frame->HideSplash();
        Settle();
    }
    // The window goes before the catalogue its objects use.
    void TearDown() override
    {
        Close(); // destroys the frame and the view
        m_document.SetView(nullptr);
        m_document.SetFrame(nullptr);
        DocumentTest::TearDown();
    }

    CBrenvikCADDoc& Doc() { return m_document.Drawing(); }
    DocumentCommands& Commands() { return m_routes->Commands(); }
    const DragState& Drag() { return m_view->Controller().State().drag; }

    // Two joined pipes, both selected.
    void PlaceTwoPipes()
    {
        Place(Doc(), *m_pipe, 3000, 3000);
        Place(Doc(), *m_pipe, 4000, 3000);
        Doc().RunEditCycle();
        for (const auto& object : Doc().Objects())
            DrawingBuilder::Select(Doc(), *object);
    }

    // The pointer over an empty corner of the drawing, its keys going there.
    void PointAtTheDrawing()
    {
        m_user.MouseMove(m_view->ClientToScreen(wxPoint(30, 30)));
        m_view->SetFocus();
        Settle();
    }
    void Key(int key, int modifiers)
    {
        m_user.Char(key, modifiers);
        Settle();
    }
    // A click where the pointer is: the drop of a paste.
    void Click()
    {
        m_user.MouseClick();
        Settle();
    }

    testing_support::TemporaryHome m_home;
    NoUpdates m_host;
    ProgramDocument m_document{[] { return true; }};
    std::unique_ptr<ProgramViewHost> m_viewHost;
    std::unique_ptr<DocumentCommandRoutes> m_routes;
    CBrenvikCADView* m_view = nullptr;
    CLibraryObject* m_pipe = nullptr;
    wxUIActionSimulator m_user;
};

TEST_F(DocumentCommandRoutesTest, TheKeysCopyPasteCutAndUndo)
{
    PlaceTwoPipes();
    PointAtTheDrawing();

    Key('C', wxMOD_CONTROL);
    ASSERT_TRUE(SettleUntil([this] { return Commands().ObjectClipboard().size() == 2; }));

    DrawingBuilder::UnselectObjects(Doc());
    Key('V', wxMOD_CONTROL);
    ASSERT_TRUE(SettleUntil([this] { return Drag().bPasteActive; }));
    EXPECT_EQ(Drag().DragObjects.size(), 2u);
    Click();
    ASSERT_TRUE(SettleUntil([this] { return Doc().Objects().size() == 4; }));
    EXPECT_FALSE(Drag().bDragActive);

    Key('Z', wxMOD_CONTROL);
    EXPECT_TRUE(SettleUntil([this] { return Doc().Objects().size() == 2; }));

    // The second keys of each command.
    DrawingBuilder::Select(Doc(), *Doc().Objects()[0]);
    Key(WXK_INSERT, wxMOD_CONTROL);
    ASSERT_TRUE(SettleUntil([this] { return Commands().ObjectClipboard().size() == 1; }));
    DrawingBuilder::Select(Doc(), *Doc().Objects()[1]);
    Key(WXK_DELETE, wxMOD_SHIFT);
    ASSERT_TRUE(SettleUntil([this] { return Doc().Objects().empty(); }));
    EXPECT_EQ(Commands().ObjectClipboard().size(), 2u);
    Key(WXK_INSERT, wxMOD_SHIFT);
    ASSERT_TRUE(SettleUntil([this] { return Drag().bPasteActive; }));
    Click();
    ASSERT_TRUE(SettleUntil([this] { return Doc().Objects().size() == 2; }));
    Key(WXK_BACK, wxMOD_ALT);
    EXPECT_TRUE(SettleUntil([this] { return Doc().Objects().empty(); }));
}

TEST_F(DocumentCommandRoutesTest, EnableStatesFollowTheSelection)
{
    const auto enabled = [this](int id) { return UpdateOf(id).GetEnabled(); };
    PlaceTwoPipes();
    DrawingBuilder::UnselectObjects(Doc());
    for (const int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_OBJECT_DELETE, ID_OBJECT_PROPERTIES,
                         ID_TEXT_SMALLER, ID_TEXT_BIGGER, ID_EDIT_REDO})
        EXPECT_FALSE(enabled(id)) << id;
    // The pipes were placed after the new drawing's first snapshot.
    for (const int id : {ID_EDIT_UNDO, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIT, ID_EDIT_PROPERTIES, ID_FILE_SAVE_EXT,
                         ID_DXF_SAVE_AS, ID_MAIL_INQUIRY, ID_MAIL_ERRORREPORT, ID_PRINT_PROPERTIES, ID_FILE_PRINT,
                         ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_EXTRAS_COMBINATION_PRINT})
        EXPECT_TRUE(enabled(id)) << id;

    // A disabled command does nothing, whatever sends it.
    Command(ID_EDIT_PASTE);
    EXPECT_FALSE(Drag().bDragActive);

    DrawingBuilder::Select(Doc(), *Doc().Objects()[0]);
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_TRUE(enabled(ID_EDIT_CUT));
    EXPECT_TRUE(enabled(ID_OBJECT_DELETE));
    // One object: its properties dialog.
    EXPECT_TRUE(enabled(ID_OBJECT_PROPERTIES));
    Command(ID_EDIT_COPY);
    EXPECT_TRUE(enabled(ID_EDIT_PASTE));
    Command(ID_OBJECT_DELETE);
    EXPECT_EQ(Doc().Objects().size(), 1u);
    EXPECT_TRUE(enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(ID_EDIT_REDO));
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(enabled(ID_EDIT_REDO));

    DrawingBuilder::AppendText(Doc());
    DrawingBuilder::Select(Doc(), *Doc().Texts().back());
    for (const int id : {ID_OBJECT_PROPERTIES, ID_TEXT_SMALLER, ID_TEXT_BIGGER, ID_OBJECT_DELETE})
        EXPECT_TRUE(enabled(id)) << id;
    Command(ID_TEXT_BIGGER);
    EXPECT_EQ(Doc().Texts().back()->m_dHeight, 110);

    // In dimension mode objects are no longer deleted.
    DrawingBuilder::UnselectTexts(Doc());
    DrawingBuilder::Select(Doc(), *Doc().Objects()[0]);
    Command(ID_MODE_BEMASSUNG);
    EXPECT_TRUE(UpdateOf(ID_MODE_BEMASSUNG).GetChecked());
    EXPECT_FALSE(enabled(ID_OBJECT_DELETE));
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
}

TEST_F(DocumentCommandRoutesTest, SwitchesShowTheirState)
{
    struct Case {
        int id;
        bool CBrenvikCADDoc::*flag;
    };
    for (const Case c : {Case{ID_TOGGLE_NR, &CBrenvikCADDoc::m_bShowNumbers},
                         Case{ID_TOGGLE_DESCRIPTION, &CBrenvikCADDoc::m_bShowDescriptions},
                         Case{ID_TOGGLE_INFOBOXES, &CBrenvikCADDoc::m_bShowInfoBoxes},
                         Case{ID_TOGGLE_CONNECTIONSPOINTS, &CBrenvikCADDoc::m_bShowConnectionPoints},
                         Case{ID_ZOOM_WINDOW, &CBrenvikCADDoc::m_bZoomWindowMode},
                         Case{ID_MODE_BEMASSUNG, &CBrenvikCADDoc::m_bDimensionMode},
                         Case{ID_VIEW_RECT_TO_CLIPBOARD, &CBrenvikCADDoc::m_bRectToClipboardMode}}) {
        SCOPED_TRACE(c.id);
        const bool before = Doc().*c.flag;
        EXPECT_EQ(UpdateOf(c.id).GetChecked(), before);
        Command(c.id);
        EXPECT_EQ(Doc().*c.flag, !before);
        EXPECT_EQ(UpdateOf(c.id).GetChecked(), !before);
    }
    const double zoom = Doc().m_dZoom;
    Command(ID_ZOOM_IN);
    EXPECT_DOUBLE_EQ(Doc().m_dZoom, zoom * 1.5);
}

// The popup's selection commands look dead without a selection; the
// pictures come alive for one object whose picture file exists.
TEST_F(DocumentCommandRoutesTest, PopupCommandsFollowTheSelection)
{
    const std::vector<int> popups = ProgramViewHost::PopupCommandIds();
    for (const int number : {32820, 32853, 32854}) {
        const int id = CommandId(number);
        EXPECT_NE(std::find(popups.begin(), popups.end(), id), popups.end()) << number;
        EXPECT_TRUE(UpdateOf(id).GetSetEnabled()) << number;
        EXPECT_FALSE(UpdateOf(id).GetEnabled()) << number;
    }
    testing_support::TempFolder program;
    std::filesystem::create_directories(program / "Images2D");
    std::ofstream(program / "Images2D/pipe.png") << "png";
    platform::SetProgramFolderForTesting(program.Path() + "/");
    m_pipe->m_strImage2D = "pipe.png";
    m_pipe->m_strImage3D = "pipe.step";  // named, but no file
    PlaceTwoPipes();
    DrawingBuilder::Unselect(Doc(), *Doc().Objects()[1]);
    EXPECT_TRUE(UpdateOf(ID_VIEWPIC_2D).GetEnabled());
    EXPECT_FALSE(UpdateOf(ID_VIEWPIC_3D).GetEnabled());
    platform::SetProgramFolderForTesting("");
}

// Another program reads the drawing from the clipboard as SVG and as a PNG
// bitmap of the picture's size while this one runs. Without a clipboard
// manager (as on Xvfb) nothing keeps it after the program ends.
TEST_F(DocumentCommandRoutesTest, TheDrawingCopiedIsReadByAnotherProgramAsSvgAndBitmap)
{
    PlaceTwoPipes();
    Doc().m_dZoom = 0.25;
    const BlueprintPicture picture(Doc());
    // Two 1000 x 100 pipes side by side, a quarter of their size.
    const platform::Rect frame = picture.Frame();
    ASSERT_EQ(frame.Width(), 500);
    ASSERT_EQ(frame.Height(), 25);
    EXPECT_TRUE(UpdateOf(ID_BLUEPRINT_COPY).GetEnabled());
    Command(ID_BLUEPRINT_COPY);

    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat(platform::WxClipboard::kSvgFormat)));
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxTheClipboard->Close();

    const std::string targets = testing_support::ReadClipboard("TARGETS");
    EXPECT_NE(targets.find("image/svg+xml"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    const std::string svg = testing_support::ReadClipboard("image/svg+xml");
    const std::string viewBox = wxString::Format("viewBox=\"%d %d 500 25\"", frame.left, frame.top).ToStdString();
    EXPECT_NE(svg.find(viewBox), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_EQ(testing_support::PngSize(testing_support::ReadClipboard("image/png")), std::make_pair(500u, 25u));
}

// The area mode from the band to another program: the band drawn over the
// view opens the crop dialog on the view's picture, and OK puts the band's
// part of it on the clipboard.
TEST_F(DocumentCommandRoutesTest, AnAreaOfTheViewIsReadByAnotherProgramAtTheBandsSize)
{
    PlaceTwoPipes();
    Command(ID_VIEW_RECT_TO_CLIPBOARD);
    ASSERT_TRUE(Doc().m_bRectToClipboardMode);
    bool confirmed = false;
    wxTheApp->CallAfter([&confirmed] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CDlgRectToClipboard*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
            confirmed = true;
        }
    });
    ViewController& view = m_view->Controller();
    view.OnLeftDown({130, 70}, false, false);
    view.OnMouseMove({30, 20});
    view.OnLeftUp({30, 20});
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(Doc().m_bRectToClipboardMode);
    EXPECT_EQ(testing_support::PngSize(testing_support::ReadClipboard("image/png")), std::make_pair(100u, 50u));
}

} // namespace
