/*
 * Tests ccMemoryDC, an off-screen surface over a target wxMemoryDC that copies its drawing onto
 * the target when it leaves scope. The copy goes either to the origin or to a given rectangle's
 * corner, and a zero or negative size gives no surface at all. Each test paints a white 40 by 40
 * bitmap and reads single pixels back to see where the copy landed.
 */
#include "support/wx/ccMemoryDC.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace {

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    // Each call converts the whole bitmap to a wxImage just to read one pixel.
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap WhiteTarget()
{
    wxBitmap target(40, 40, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return target;
}

// Paints the whole surface red and lets it go out of scope.
void PaintRed(wxBitmap& target, int width, int height, const wxRect* rect)
{
    wxMemoryDC targetDC(target);
    ccMemoryDC memory(targetDC, width, height, rect);
    if (!memory.HasSurface())
        return;
    memory.SetBackground(*wxRED_BRUSH);
    memory.Clear();
}

TEST(ccMemoryDCTest, CopiesFromTheOriginOrTheRectangleCorner)
{
    wxBitmap whole = WhiteTarget();
    PaintRed(whole, 20, 10, nullptr);
    EXPECT_EQ(PixelAt(whole, 0, 0), *wxRED);
    EXPECT_EQ(PixelAt(whole, 19, 9), *wxRED);
    // Column 20 and row 10 stay white, so the copied area is exactly 20 by 10 from the origin.
    EXPECT_EQ(PixelAt(whole, 20, 9), *wxWHITE);
    EXPECT_EQ(PixelAt(whole, 19, 10), *wxWHITE);

    wxBitmap part = WhiteTarget();
    const wxRect rect(10, 20, 5, 5);
    // The rectangle's corner (10, 20) places the copy, and its 5 by 5 size bounds it rather than
    // the 40 by 40 surface, so column 15 stays white.
    PaintRed(part, 40, 40, &rect);
    EXPECT_EQ(PixelAt(part, 9, 20), *wxWHITE);
    EXPECT_EQ(PixelAt(part, 10, 20), *wxRED);
    EXPECT_EQ(PixelAt(part, 14, 24), *wxRED);
    EXPECT_EQ(PixelAt(part, 15, 24), *wxWHITE);
}

TEST(ccMemoryDCTest, EmptyAreaHasNoSurfaceAndCopiesNothing)
{
    wxBitmap target = WhiteTarget();
    for (const auto& [width, height] : {std::pair{0, 10}, {10, 0}, {-5, 5}}) {
        wxMemoryDC targetDC(target);
        ccMemoryDC memory(targetDC, width, height, nullptr);
        EXPECT_FALSE(memory.HasSurface());
    }
    EXPECT_EQ(PixelAt(target, 0, 0), *wxWHITE);
}

} // namespace
