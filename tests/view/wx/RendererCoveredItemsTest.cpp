// Leaving out the items that later boxes and discs cover changes no pixel:
// the Wasserleitung sample copied on a grid, painted on a memory bitmap with
// the covered items left out and with them painted, must give the same
// bytes, seen whole (where boxes and discs pile up) and close up.

#include "SampleGrid.h"
#include "TemporaryHome.h"
#include "tests/common/DrawingBuilder.h"
#include "tests/document/DocumentFixtures.h"

#include "view/Renderer.h"
#include "view/ViewState.h"

#include "catalog/CatalogueDatabase.h"
#include "platform/RecordingCanvas.h"
#include "platform/wx/WxCanvas.h"
#include "support/CurrentLanguage.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Covered = Renderer::Covered;
using platform::RecordingCanvas;

constexpr platform::Size kClient{320, 200};
// The update region of a drag frame: the old and the new ghost.
const std::vector<platform::Rect> kGhosts{{100, 60, 180, 110}, {108, 66, 188, 116}};
const std::string kSample = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/Wasserleitung.bv2";

class RendererCoveredItemsTest : public document_fixtures::DocumentTest {
protected:
    void SetUp() override
    {
        g_strLanguage = "DE";
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        g_CadSystems.RemoveAll();
    }

    void Build(int pieces)
    {
        sample_grid::Build(doc, kSample, pieces);
        // A few of each kind selected, for their wider outlines.
        for (std::size_t i = 0; i < doc.Objects().size(); i += 37)
            DrawingBuilder::Select(doc, *doc.Objects()[i]);
        for (std::size_t i = 0; i < doc.Connections().size(); i += 41)
            DrawingBuilder::Select(doc, *doc.Connections()[i]);
    }

    // The whole drawing in the client area.
    ViewCoords Whole() const
    {
        const platform::Rect extents = doc.GetDrawingExtents(false);
        const double zoom = std::min(static_cast<double>(kClient.cx) / extents.Width(),
                                     static_cast<double>(kClient.cy) / extents.Height());
        return {zoom, static_cast<int32_t>(extents.left * zoom), static_cast<int32_t>(extents.top * zoom)};
    }

    // Painted into a fresh white bitmap, within `region` (none: all of it).
    wxImage Picture(const ViewCoords& coords, Covered covered, std::vector<platform::Rect> region = {})
    {
        wxBitmap bitmap(kClient.cx, kClient.cy, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            platform::WxCanvas canvas(dc);
            canvas.SetUpdateRegion(std::move(region));
            ViewState state;
            Renderer::Paint(doc, state, coords, canvas, kClient, covered);
        }
        return bitmap.ConvertToImage();
    }

    std::size_t InfoBoxFills(const ViewCoords& coords, Covered covered)
    {
        RecordingCanvas canvas;
        ViewState state;
        Renderer::Paint(doc, state, coords, canvas, kClient, covered);
        return std::count_if(canvas.Records().begin(), canvas.Records().end(), [](const RecordingCanvas::Record& r) {
            return r.op == RecordingCanvas::Op::FillRect && r.color == kInfoBoxFill;
        });
    }

    testing_support::TemporaryHome home;  // the dimension unit comes from the user's options
    CBrenvikCADDoc doc;
};

// From the whole drawing, where boxes and discs pile up, to close up, where
// they lie apart, step by step: the items' edges meet those of later ones
// at every offset. Also within an update region, as a drag repaints, where
// only what the paint draws takes part.
TEST_F(RendererCoveredItemsTest, LeavingOutCoveredItemsKeepsEveryPixel)
{
    Build(400);
    ViewCoords coords = Whole();
    const double whole = coords.zoom;
    for (int step = 0; step < 20; ++step) {
        // Every other step with the descriptions' yellow boxes, which
        // cover info boxes too.
        doc.m_bShowDescriptions = step % 2 == 1;
        coords.zoom = whole * std::pow(1.1, step);
        SCOPED_TRACE(testing::Message() << "zoom " << coords.zoom << (doc.m_bShowDescriptions ? " with descriptions" : ""));
        for (const auto& region : {std::vector<platform::Rect>{}, kGhosts}) {
            SCOPED_TRACE(region.empty() ? "all" : "within the ghosts");
            const wxImage skipped = Picture(coords, Covered::Skip, region);
            const wxImage painted = Picture(coords, Covered::Paint, region);
            ASSERT_EQ(skipped.GetWidth(), painted.GetWidth());
            ASSERT_EQ(skipped.GetHeight(), painted.GetHeight());
            const std::size_t bytes = static_cast<std::size_t>(kClient.cx) * kClient.cy * 3;
            ASSERT_EQ(std::memcmp(skipped.GetData(), painted.GetData(), bytes), 0);
        }
    }
}

// Seen whole, the boxes pile up: many of them are left out.
TEST_F(RendererCoveredItemsTest, SeenWholeManyInfoBoxesAreLeftOut)
{
    Build(400);
    const std::size_t all = InfoBoxFills(Whole(), Covered::Paint);
    const std::size_t shown = InfoBoxFills(Whole(), Covered::Skip);
    EXPECT_EQ(all, doc.Objects().size());
    EXPECT_LT(shown, all * 3 / 4);
}

// What the coverage takes as surely painted is painted by the screen's
// canvas: every pixel of a disc's and a box's sure cover, at every size the
// paint uses, with the outlines the markers and numbers get.
TEST(CanvasSureCovers, HoldOnlyPixelsTheFillSets)
{
    const platform::Color fill = platform::Rgb(0, 255, 0);
    wxBitmap bitmap(240, 160, 24);
    wxMemoryDC dc(bitmap);
    for (const int32_t pen : {1, 2, 3}) {
        for (int32_t radius = 3; radius <= 60; ++radius) {
            SCOPED_TRACE(testing::Message() << "pen " << pen << ", radius " << radius);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            platform::Rect disc, box;
            platform::Rect discCover, boxCover;
            {
                platform::WxCanvas canvas(dc);
                canvas.SelectPen(platform::Pen{pen, platform::Rgb(0, 0, 255)});
                canvas.SelectBrush(platform::SolidBrush(fill));
                const platform::Point centre{70 + radius % 3, 70 + radius % 2};
                disc = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
                canvas.Ellipse(disc);
                discCover = SureDiscCover(centre, radius);
                box = {150 + radius % 4, 10, 160 + radius % 4 + radius, 12 + radius};
                canvas.FillRect(box, platform::SolidBrush(fill));
                boxCover = SureFillCover(box);
            }
            dc.SelectObject(wxNullBitmap);
            const wxImage image = bitmap.ConvertToImage();
            dc.SelectObject(bitmap);
            for (const platform::Rect& cover : {discCover, boxCover})
                for (int32_t y = cover.top; y < cover.bottom; ++y)
                    for (int32_t x = cover.left; x < cover.right; ++x)
                        ASSERT_NE(image.GetRed(x, y), 255) << x << "," << y << " is left white";
        }
    }
}

} // namespace
