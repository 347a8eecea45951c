// The drawing-area dialog on a document: the area falls back to the largest
// one when the document has none or another page width, a handle drag and
// OK store the edited area, the "largest" button and Esc store nothing.

#include "dialogs/CDlgAdditionalPrintProperties.h"

#include "dialogs/DialogIds.h"
#include "document/CBrenvikCADDoc.h"

#include "DialogTestSupport.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

class CDlgAdditionalPrintPropertiesTest : public dialog_tests::LanguageFixture {
protected:
    CDlgAdditionalPrintPropertiesTest()
    {
        doc.m_bLoading = false;
        doc.SetModifiedFlag(false);
    }

    static void Mouse(wxWindow* preview, wxEventType type, platform::Point p)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(p.x, p.y));
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(event);
    }

    CBrenvikCADDoc doc;
    const view::PrintDevice device = dialog_tests::A4PrintDevice();
};

TEST_F(CDlgAdditionalPrintPropertiesTest, ANewDrawingGetsTheLargestAreaAtOnce)
{
    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    const view::DrawingAreaGeometry& geometry = dialog.Geometry();
    EXPECT_EQ(dialog.DrawingArea(), geometry.LargestArea());
    EXPECT_EQ(doc.m_DrawingArea, geometry.ToDevice(geometry.LargestArea()));
    EXPECT_EQ(doc.m_nPageWidth, geometry.PageWidth());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_GT(geometry.Page().Width(), geometry.Page().Height()) << "the drawing prints landscape";
}

TEST_F(CDlgAdditionalPrintPropertiesTest, AnotherPageWidthResetsTheArea)
{
    const Rect userArea{1000, 1000, 3000, 2500};
    {
        CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
        doc.SetDrawingArea(userArea, std::nullopt);
    }
    {
        CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
        EXPECT_EQ(doc.m_DrawingArea, userArea) << "same page: the user's area stays";
        EXPECT_EQ(dialog.DrawingArea(), dialog.Geometry().ToPreview(userArea));
    }
    doc.m_nDrawingOrientation = 0;
    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    EXPECT_EQ(dialog.DrawingArea(), dialog.Geometry().LargestArea());
    EXPECT_EQ(doc.m_nPageWidth, dialog.Geometry().PageWidth());
}

TEST_F(CDlgAdditionalPrintPropertiesTest, AHandleDragAndOkStoreTheEditedArea)
{
    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    const Rect largest = dialog.Geometry().LargestArea();
    wxWindow* preview = dialog.FindWindow(IDC_DRAWING_AREA_PREVIEW);
    const int result = dialog_tests::RunModal(dialog, [&] {
        const platform::Point corner{largest.left, largest.top};
        Mouse(preview, wxEVT_LEFT_DOWN, corner);
        Mouse(preview, wxEVT_MOTION, {corner.x + 30, corner.y + 20});
        Mouse(preview, wxEVT_LEFT_UP, {corner.x + 30, corner.y + 20});
        // Released: further moves change nothing.
        Mouse(preview, wxEVT_MOTION, {corner.x + 60, corner.y + 60});
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    const Rect edited{largest.left + 30, largest.top + 20, largest.right, largest.bottom};
    EXPECT_EQ(dialog.DrawingArea(), edited);
    EXPECT_EQ(doc.m_DrawingArea, dialog.Geometry().ToDevice(edited));
}

TEST_F(CDlgAdditionalPrintPropertiesTest, TheLargestButtonThenEscStoresNothing)
{
    { CDlgAdditionalPrintProperties first(nullptr, doc, device); }
    const Rect userArea{1020, 1020, 3060, 2550};
    doc.SetDrawingArea(userArea, std::nullopt);
    doc.SetModifiedFlag(false);
    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    const int result = dialog_tests::RunModal(dialog, [&] {
        dialog_tests::ClickButton(&dialog, IDC_DRAWING_AREA_DEFAULT);
        EXPECT_EQ(dialog.DrawingArea(), dialog.Geometry().LargestArea());
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(doc.m_DrawingArea, userArea);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
