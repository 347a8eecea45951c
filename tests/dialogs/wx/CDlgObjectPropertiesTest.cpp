// The object properties dialog on the screen: the accessory lines with their
// ticks, clicks in the tick column (a right click changes nothing), the
// comment, the shorter connection form, and the sizes kept per form.

#include "dialogs/CDlgObjectProperties.h"

#include "dialogs/DialogIds.h"
#include "platform/wx/WxText.h"
#include "support/PrivateProfile.h"
#include "support/ProgramOptions.h"
#include "support/wx/ccListBoxInternal.h"
#include "support/wx/ccListBoxWindow.h"

#include "DialogTestSupport.h"
#include "TemporaryHome.h"
#include "tests/document/DocumentFixtures.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace document_fixtures;

// Each test gets a temporary home, a scripted UI instead of real message boxes, and a document
// built in the constructor. The destructor releases the library data the constructor added to.
class CDlgObjectPropertiesTest : public dialog_tests::LanguageFixture {
protected:
    // Two joined pipes in a gas drawing; the pipe lists bolts (501) twice
    // and a water-only gasket (502); its right point lists bolts too, the
    // left point of the second pipe the same bolts and a ring (503).
    CDlgObjectPropertiesTest()
    {
        // In the water flag, 1 marks an article as water only. The drawing below has medium 1, so
        // article 502 shows up unavailable there.
        const struct {
            int32_t id;
            int water;
            const char* caption;
        } articles[] = {{501, 0, "Schraubensatz M16"}, {502, 1, "Flachdichtung DN 100"}, {503, 0, "Dichtring d110"}};
        for (const auto& a : articles) {
            g_Articles.push_back(std::make_unique<CCadObjectArticle>());
            g_Articles.back()->m_nId = a.id;
            g_Articles.back()->m_nWater = a.water;
            // The order number is built from the id, so 501 gives "648 900 501".
            g_Articles.back()->m_strOrderNumber = "648 900 " + std::to_string(a.id);
            g_Articles.back()->m_Captions = {{"DE", a.caption}};
        }
        CLibraryObject& pipe = AddLibrary(101, 1000, 100);
        // Bolts are listed twice on purpose: the dialog shows each line of its own, giving three
        // rows in the object test.
        AddAccessory(pipe.m_Accessories, 501, false, 2);
        AddAccessory(pipe.m_Accessories, 501, false, 2);
        AddAccessory(pipe.m_Accessories, 502, false, 1);
        AddAccessory(AddBottomPoint(pipe, 0, 0).m_Accessories, 501, false, 2);
        // The right point sits at 1000 and the second pipe is placed at x 1000. This pipe's right
        // point therefore meets the other pipe's left point at 0, which gives the one joint.
        CCadObjectConnectionPoint& right = AddBottomPoint(pipe, 1, 1000);
        AddAccessory(right.m_Accessories, 501, false, 2);
        AddAccessory(right.m_Accessories, 503, false, 1);
        DrawingBuilder::SetLoading(doc, false);
        doc.m_nMedium = 1;
        // The comment is stored with CRLF. The dialog shows it with LF and turns it back on OK.
        Place(doc, pipe, 0, 0).m_strComment = "erste\r\nLage";
        Place(doc, pipe, 1000, 0);
        // The gasket is added to the placed object only, not to the library pipe, so it is the
        // carried line the dialog shows ticked.
        AddAccessory(doc.Objects()[0]->m_Accessories, 502, false, 1);
        // This must follow both placements, or Joint() finds no closed connection and throws.
        doc.RebuildConnections();
    }
    ~CDlgObjectPropertiesTest() override { FreeLibraryDatabase(); }

    // The connection between the two pipes.
    const CConnectionEntry& Joint() const
    {
        // Open ends are points without a partner. The first entry that is not one is the joint
        // between the two pipes.
        for (const auto& entry : doc.Connections())
            if (!entry->IsOpenEnd())
                return *entry;
        throw std::runtime_error("no joint");
    }

    // A click (or right click) of the mouse in the candidate's tick cell.
    static void ClickTick(CDlgObjectProperties& dialog, std::size_t candidate, wxEventType down, wxEventType up)
    {
        CListAdditionalObjects& list = dialog.List();
        // Rows are keyed by the candidate's address. The const_cast only makes it fit
        // GetCellRect's data argument.
        void* data = const_cast<AccessoryCandidate*>(&dialog.Candidates()[candidate]);
        std::optional<platform::Rect> cell;
        // This fails if the row has no laid-out tick cell, since the click would then land
        // nowhere.
        ASSERT_TRUE(list.GetCellRect(CListAdditionalObjects::kColumnSelect, data, cell) && cell);
        wxWindow* body = static_cast<ccListBoxWindow*>(list.GetWindow())->GetBody();
        for (wxEventType type : {down, up}) {
            wxMouseEvent event(type);
            // The click goes to the centre of the cell, so rounding at its edges cannot move it
            // into a neighbouring column.
            event.SetPosition({(cell->left + cell->right) / 2, (cell->top + cell->bottom) / 2});
            event.SetEventObject(body);
            // Down and up are sent straight to the list body's handler, in that order, as the
            // mouse would deliver them.
            body->GetEventHandler()->ProcessEvent(event);
        }
    }

    testing_support::TemporaryHome m_home;
    testing_support::ScriptedUi ui;
    CBrenvikCADDoc doc;
};

TEST_F(CDlgObjectPropertiesTest, TicksAndCommentBecomeTheObjectsAccessories)
{
    // A null connection selects the object form of the dialog.
    CDlgObjectProperties dialog(nullptr, doc, doc.Objects()[0].get(), nullptr);
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), ToWx(ccGetLngText("DLG_OBJECTPROPS_CAPTION")));
        auto* comment = wxDynamicCast(dialog.FindWindow(IDC_OBJECTPROPS_COMMENT), wxTextCtrl);
        EXPECT_EQ(comment->GetValue(), "erste\nLage");
        // Both bolt lines and the carried gasket, which does not suit gas.
        ASSERT_EQ(dialog.List().GetRowCount(), 3);
        ASSERT_EQ(dialog.Candidates().size(), 3u);
        // The carried gasket stays in the list even though it does not suit gas; it is shown
        // unavailable but ticked.
        EXPECT_FALSE(dialog.Candidates()[2].available);
        EXPECT_TRUE(dialog.Candidates()[2].ticked);

        ClickTick(dialog, 0, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP);
        EXPECT_FALSE(dialog.Candidates()[0].ticked) << "a right click never ticks";
        ClickTick(dialog, 0, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP);
        EXPECT_TRUE(dialog.Candidates()[0].ticked);
        // An unavailable line can still be unticked and ticked again by the user.
        ClickTick(dialog, 2, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP);
        ClickTick(dialog, 2, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP);
        EXPECT_TRUE(dialog.Candidates()[2].ticked) << "a second click restores the tick";
        comment->ChangeValue("neu\nzwei");
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // OK turns LF back into CRLF in the comment.
    EXPECT_EQ(dialog.m_strComment, "neu\r\nzwei");
    // The first bolt line and the gasket are the ticked ones. The untouched second bolt line
    // contributes nothing.
    EXPECT_EQ(ArticleIds(dialog.Accessories()), (std::vector<int32_t>{501, 502}));
    EXPECT_EQ(doc.Objects()[0]->m_strComment, "erste\r\nLage") << "the dialog changes nothing itself";
}

TEST_F(CDlgObjectPropertiesTest, TheConnectionFormHasNoCommentAndIsShorter)
{
    // The object dialog lives in its own scope, so it is gone before the connection form opens.
    wxSize objectSize;
    {
        CDlgObjectProperties dialog(nullptr, doc, doc.Objects()[0].get(), nullptr);
        dialog_tests::RunModal(dialog, [&] { objectSize = dialog.GetSize(); });
    }
    // A null object with a connection selects the connection form.
    CDlgObjectProperties dialog(nullptr, doc, nullptr, &Joint());
    const int result = dialog_tests::RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), ToWx(ccGetLngText("DLG_CONNECTIONPROPS_CAPTION")));
        EXPECT_FALSE(dialog.FindWindow(IDC_OBJECTPROPS_COMMENT)->IsShown());
        EXPECT_FALSE(dialog.FindWindow(IDC_OBJECTPROPS_COMMENT_GROUP)->IsShown());
        const wxRect group = dialog.FindWindow(IDC_OBJECTPROPS_ITEMS_GROUP)->GetRect();
        // GetBottom is the group's last pixel row, so bottom + 1 is the first row below it. The OK
        // button starts 5 pixels further down.
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->GetPosition().y, group.GetBottom() + 1 + 5);
        EXPECT_LT(dialog.GetSize().y, objectSize.y);
        // The shared bolts once, then the ring of the other end.
        EXPECT_EQ(dialog.List().GetRowCount(), 2);
        ClickTick(dialog, 0, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // Only the first row, the shared bolts, is ticked. The ring of the other end stays out.
    EXPECT_EQ(ArticleIds(dialog.Accessories()), (std::vector<int32_t>{501}));
    // Each form keeps its size under a key of its own, so the two entries differ.
    EXPECT_NE(GetIniString("Windows", "ConnectionProperties"), GetIniString("Windows", "ObjectProperties"));
}

TEST_F(CDlgObjectPropertiesTest, AStoredSizeOfTwoNumbersIsTaken)
{
    const PrivateProfile ini(GetUserIniPath());
    // "900,700" has two numbers and is taken. "900" alone is ignored, and the dialog keeps a size
    // other than 900×700.
    for (const auto& [stored, taken] : {std::pair{"900,700", true}, std::pair{"900", false}}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(ini.WriteString("Windows", "ObjectProperties", stored));
        CDlgObjectProperties dialog(nullptr, doc, doc.Objects()[0].get(), nullptr);
        dialog_tests::RunModal(dialog, [&] {
            EXPECT_EQ(dialog.GetSize() == wxSize(900, 700), taken);
            // The list follows its placeholder.
            EXPECT_EQ(dialog.List().GetWindow()->GetRect(), dialog.FindWindow(IDC_OBJECTPROPS_LIST)->GetRect());
        });
    }
    // The column widths come back, too.
    ASSERT_TRUE(ini.WriteString("Lists", "ObjectPropertiesV1", "30,41,82,153,154"));
    CDlgObjectProperties dialog(nullptr, doc, doc.Objects()[0].get(), nullptr);
    dialog_tests::RunModal(dialog, [&] {});
    // Opening and closing the dialog writes the widths back unchanged. The second displayed column
    // takes 41, the second stored number.
    EXPECT_EQ(GetIniString("Lists", "ObjectPropertiesV1"), "30,41,82,153,154");
    EXPECT_EQ(dialog.List().GetDisplayedColumns()[1]->width, 41);
}

// The dialog as a user sees it; with BRENVIK_SCREENSHOT_DIR set, the
// picture is saved there as object-properties.png
// (docs/take-test-screenshot.sh test_dialogs_wx
// CDlgObjectPropertiesTest.OnTheScreenWithAnObject).
TEST_F(CDlgObjectPropertiesTest, OnTheScreenWithAnObject)
{
    CDlgObjectProperties dialog(nullptr, doc, doc.Objects()[0].get(), nullptr);
    dialog_tests::RunModal(dialog, [&] {
        ClickTick(dialog, 0, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP);
        // The selection from the tick click is cleared, so no highlight covers the row in the
        // picture. Refresh and catching up let the paint finish before the grab.
        dialog.List().ClearSelection();
        dialog.Refresh();
        dialog_tests::LetTheScreenCatchUp();
        dialog_tests::SaveScreenshot(dialog, "object-properties.png");
    });
}

} // namespace
