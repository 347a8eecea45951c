// The drawing-area dialog on a document: the area falls back to the largest
// one when the document has none or another page width, a handle drag and
// OK store the edited area, the "largest" button and Esc store nothing.

#include "dialogs/CDlgAdditionalPrintProperties.h"

#include "dialogs/DialogIds.h"
#include "document/CBrenvikCADDoc.h"
#include "tests/common/DrawingBuilder.h"

#include "DialogTestSupport.h"
#include "tests/catalog/SymbolFixtures.h"

#include "catalog/CatalogueDatabase.h"
#include "platform/RecordingCanvas.h"
#include "view/DocumentPrintout.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using platform::Rect;

// Each test gets a fresh document with loading switched off and the modified flag cleared, so
// IsModified afterwards shows only what the dialog did. The dialog and the printout share one A4
// print device.
class CDlgAdditionalPrintPropertiesTest : public dialog_tests::LanguageFixture {
protected:
    CDlgAdditionalPrintPropertiesTest()
    {
        DrawingBuilder::SetLoading(doc, false);
        doc.SetModifiedFlag(false);
    }

    // Sends a synthetic mouse event straight to the preview's handler. The left button counts as
    // held for every type except LEFT_UP, so a MOTION after LEFT_DOWN reads as a drag and a MOTION
    // after LEFT_UP does not.
    static void Mouse(wxWindow* preview, wxEventType type, platform::Point p)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(p.x, p.y));
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(event);
    }

    // Three boxes of 1000 x 100 mm in a diagonal row.
    void DrawBoxes()
    {
        // Registers one box symbol with id 101 and places three objects on it, 1100 apart in x and
        // 300 apart in y. Each 1000-wide box therefore clears the previous one by 100.
        g_LibraryObjects.push_back(symbol_fixtures::BoxSymbol(101, 1000, 100));
        for (int i = 0; i < 3; ++i) {
            DrawingBuilder::AppendObject(doc);
            symbol_fixtures::Place(*doc.Objects().back(), g_LibraryObjects.back().get(), i * 1100.0, i * 300.0);
        }
    }

    // The N of the first "1:N" among the texts drawn, or 0.
    static int ScaleOf(const platform::RecordingCanvas& canvas)
    {
        // Records are scanned in drawing order, and the first text matching "1:" followed by
        // digits decides the scale.
        static const std::regex scale(R"(1:(\d+))");
        for (const auto& record : canvas.Records()) {
            std::smatch m;
            if (record.op == platform::RecordingCanvas::Op::Text && std::regex_search(record.text.text, m, scale))
                return std::stoi(m[1]);
        }
        return 0;
    }

    int DialogScale(CDlgAdditionalPrintProperties& dialog)
    {
        platform::RecordingCanvas canvas;
        dialog.PaintPreview(canvas);
        return ScaleOf(canvas);
    }

    // The scale in the footer of the printed drawing sheet.
    int PrintedScale()
    {
        // Prints only the drawing sheet, so page 1, as paginated and drawn, is the drawing with
        // its footer scale.
        doc.m_nPrintDrawing = 1;
        doc.m_nPrintPartsList = doc.m_nPrintConnectionList = doc.m_nPrintCombinedList = doc.m_nPrintTenderTexts = 0;
        view::DocumentPrintout printout(doc, device,
                                        view::PrintFrameInputs{"1.0", std::chrono::year{2026} / 12 / 14, ""},
                                        view::PrintLogo());
        platform::RecordingCanvas canvas(device.dotsPerInch);
        printout.Paginate(canvas);
        printout.DrawPage(canvas, 1);
        return ScaleOf(canvas);
    }

    CBrenvikCADDoc doc;
    const view::PrintDevice device = dialog_tests::A4PrintDevice();
};

// Merely constructing the dialog writes the largest area and the page width into the document and
// marks it modified, before any button is pressed.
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
    // The first dialog stores the page width. The area set afterwards therefore matches the stored
    // width and survives a second dialog on the same page, shown in preview coordinates via
    // ToPreview.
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
    // Orientation 0 gives a page width other than the landscape one the first dialog recorded. The
    // third dialog therefore falls back to the largest area and stores the new width.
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
    // The lambda drives the dialog while it is shown. The drag grabs the top-left handle and moves
    // it 30 right and 20 down, so only the left and top of the area change.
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
    // The expected area is in preview coordinates; OK stores it in the document converted by
    // ToDevice.
    const Rect edited{largest.left + 30, largest.top + 20, largest.right, largest.bottom};
    EXPECT_EQ(dialog.DrawingArea(), edited);
    EXPECT_EQ(doc.m_DrawingArea, dialog.Geometry().ToDevice(edited));
}

// The first dialog records the page width, so the user area set next is kept. The largest button
// then changes only the dialog's own area, and ending without OK leaves both the document's area
// and its modified flag as they were.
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

// The scale the dialog states is the one the drawing sheet prints, for
// areas the document holds and for one the user dragged.
TEST_F(CDlgAdditionalPrintPropertiesTest, TheDialogStatesTheScaleThatPrints)
{
    DrawBoxes();
    { CDlgAdditionalPrintProperties first(nullptr, doc, device); } // the page width
    // Each area is stored in the document before a new dialog opens, so the stated scale comes
    // from the document's area. PrintedScale rebuilds the printout each time and compares the
    // scale it prints.
    for (const Rect& area : {Rect{600, 600, 6000, 3500}, Rect{1000, 1000, 3000, 2500}, Rect{700, 800, 2100, 1300},
                             Rect{333, 411, 5111, 1777}, Rect{2000, 500, 2900, 3900}}) {
        SCOPED_TRACE(testing::Message() << area.left << "," << area.top << "," << area.right << "," << area.bottom);
        doc.SetDrawingArea(area, std::nullopt);
        CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
        const int stated = DialogScale(dialog);
        EXPECT_GT(stated, 0);
        EXPECT_EQ(stated, PrintedScale());
    }

    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    wxWindow* preview = dialog.FindWindow(IDC_DRAWING_AREA_PREVIEW);
    int stated = 0;
    dialog_tests::RunModal(dialog, [&] {
        // Grabs the bottom-right handle and drags it by 37 x 23 preview pixels. The scale is read
        // after the drag and before OK stores the area, so it is the dialog's own figure for the
        // dragged area.
        const platform::Point corner{dialog.DrawingArea().right, dialog.DrawingArea().bottom};
        Mouse(preview, wxEVT_LEFT_DOWN, corner);
        Mouse(preview, wxEVT_MOTION, {corner.x + 37, corner.y + 23});
        Mouse(preview, wxEVT_LEFT_UP, {corner.x + 37, corner.y + 23});
        stated = DialogScale(dialog);
        dialog_tests::ClickButton(&dialog, wxID_OK);
    });
    EXPECT_GT(stated, 0);
    EXPECT_EQ(stated, PrintedScale());
    // Runs at the end of each test that called DrawBoxes, after all its checks.
    DrawingBuilder::KeepObjects(doc);
    FreeLibraryDatabase();
}

// The preview as painted: the area's green outline and its red handles
// where the dialog keeps them, over a drawing of three pipes at its scale;
// with BRENVIK_SCREENSHOT_DIR set the dialog's picture is saved there.
TEST_F(CDlgAdditionalPrintPropertiesTest, ThePreviewShowsTheDrawingTheAreaAndItsHandles)
{
    DrawBoxes();
    CDlgAdditionalPrintProperties dialog(nullptr, doc, device);
    platform::RecordingCanvas canvas;
    dialog.PaintPreview(canvas);
    const Rect& area = dialog.DrawingArea();
    std::vector<Rect> handles;
    // The handles are the red filled rectangles. Each spans x-2..x+2 and y-2..y+2 around one of
    // the eight HandlePoints, in the same order.
    for (const auto& record : canvas.Records())
        if (record.op == platform::RecordingCanvas::Op::FillRect && record.color == platform::Rgb(255, 0, 0))
            handles.push_back(record.rect);
    ASSERT_EQ(handles.size(), 8u);
    const auto points = view::DrawingAreaGeometry::HandlePoints(area);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(handles[i], (Rect{points[i].x - 2, points[i].y - 2, points[i].x + 2, points[i].y + 2})) << i;
    // The pipes lie inside the area.
    std::size_t lines = 0;
    // Only black lines whose first point lies between the margin's top and the body's bottom count
    // as drawing lines; lines outside that band or in other colours are skipped. Three boxes with
    // four sides each give at least 12.
    for (const auto& record : canvas.Records()) {
        if (record.op != platform::RecordingCanvas::Op::Line || record.state.pen.color != platform::Rgb(0, 0, 0) ||
            record.points[0].y < dialog.Geometry().Margin().top || record.points[0].y >= dialog.Geometry().Body().bottom)
            continue;
        ++lines;
        for (const platform::Point& p : record.points) {
            EXPECT_GE(p.x, area.left);
            EXPECT_LE(p.x, area.right);
            EXPECT_GE(p.y, area.top);
            EXPECT_LE(p.y, area.bottom);
        }
    }
    EXPECT_GE(lines, 12u) << "three boxes";
    // The screenshot needs the dialog shown, so it runs modally only when the variable is set.
    if (std::getenv("BRENVIK_SCREENSHOT_DIR"))
        dialog_tests::RunModal(dialog, [&] { dialog_tests::SaveScreenshot(dialog, "dialog-drawing-area.png"); });
    DrawingBuilder::KeepObjects(doc);
    FreeLibraryDatabase();
}

} // namespace
