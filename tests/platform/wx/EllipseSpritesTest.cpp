// Small ellipses on a screen canvas are copied from pictures of each: the
// copies must carry exactly the pixels the device draws itself, wherever
// they land, and a page canvas must keep drawing shapes.

#include "platform/wx/WxCanvas.h"

#include "PatternedPicture.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The picture is kSide pixels square; Places sets some ellipses so far out that they cross its
// edges, so copies must clip where the device clips.
constexpr int kSide = 100;

// A picture of the test's size.
class Picture : public PatternedPicture {
public:
    Picture() : PatternedPicture(kSide, kSide) {}
};

// One ellipse size with its pen and brush; the optional clip is set on the device before either
// side draws, so both draw under the same region.
struct Case {
    int width, height; // of the ellipse's box
    Pen pen;
    Brush brush;
    std::optional<wxRect> clip = std::nullopt;
};

std::string Describe(const Case& c)
{
    return std::to_string(c.width) + "x" + std::to_string(c.height) + " pen " + std::to_string(c.pen.width) + " " +
           std::to_string(c.pen.color.red) + (c.brush.style == BrushStyle::Hollow ? " hollow" : " brush " +
           std::to_string(c.brush.color.red)) + (c.clip ? " clipped" : "");
}

// Inside, near the right edge, across the top left corner, across the
// bottom right corner.
std::vector<wxPoint> Places(const Case& c)
{
    // For a 20x20 box the places are (20,30), (75,6), (-10,-6) and (94,90): integer division gives
    // 20/3 = 6 and 20/2 = 10.
    return {{20, 30},
            {kSide - c.width - 5, 6},
            {-c.width / 2, -c.height / 3},
            {kSide - c.width / 3, kSide - c.height / 2}};
}

// The device's own drawing, as the canvas did it before it copied.
wxImage DrawnByTheDevice(const Case& c)
{
    Picture picture;
    wxDC& dc = picture.Dc();
    // The reference is drawn without anti-aliasing, so the copied ellipses must match hard-edged
    // device pixels.
    dc.GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE);
    if (c.clip)
        dc.SetClippingRegion(*c.clip);
    dc.SetPen(wxPen(wxColour(c.pen.color.red, c.pen.color.green, c.pen.color.blue), c.pen.width));
    dc.SetBrush(c.brush.style == BrushStyle::Hollow
                    ? *wxTRANSPARENT_BRUSH
                    : wxBrush(wxColour(c.brush.color.red, c.brush.color.green, c.brush.color.blue)));
    for (const wxPoint& at : Places(c))
        dc.DrawEllipse(at.x, at.y, c.width - 1, c.height - 1);
    return picture.Image();
}

wxImage DrawnByTheScreenCanvas(const Case& c)
{
    Picture picture;
    if (c.clip)
        picture.Dc().SetClippingRegion(*c.clip);
    {
        // The canvas lives only in this block, so it is gone before the picture is read.
        WxCanvas canvas(picture.Dc());
        canvas.SelectPen(c.pen);
        canvas.SelectBrush(c.brush);
        for (const wxPoint& at : Places(c))
            canvas.Ellipse(Rect{at.x, at.y, at.x + c.width, at.y + c.height});
    }
    return picture.Image();
}

std::vector<Case> Cases()
{
    const Color grey = Rgb(90, 90, 90), yellow = Rgb(250, 240, 10);
    std::vector<Case> cases;
    // Sides run from 2 to 81, even and odd, each with a thin grey pen, a yellow pen of width 1 to
    // 3 and a hollow brush: 240 cases.
    for (int radius = 1; radius <= 40; ++radius)
        for (const int side : {2 * radius, 2 * radius + 1}) {
            cases.push_back({side, side, Pen{1, grey}, SolidBrush(yellow)});
            cases.push_back({side, side, Pen{radius % 3 + 1, yellow}, SolidBrush(yellow)});
            cases.push_back({side, side, Pen{2, grey}, HollowBrush()});
        }
    for (const int width : {3, 8, 17, 30, 64})
        for (const int height : {2, 9, 24, 41})
            cases.push_back({width, height, Pen{width % 3 + 1, grey}, SolidBrush(yellow)});
    cases.push_back({65, 20, Pen{1, grey}, SolidBrush(yellow)});
    // A 1x1 box reaches the device as an ellipse of 0 by 0.
    cases.push_back({1, 1, Pen{1, grey}, SolidBrush(yellow)});
    cases.push_back({15, 15, Pen{0, grey}, SolidBrush(yellow)});
    // One clip lies inside the picture, one runs along its top, and one fills its bottom right
    // corner (85+15 = 100, 90+10 = 100).
    for (const wxRect& clip : {wxRect(25, 35, 7, 9), wxRect(0, 0, 30, 4), wxRect(85, 90, 15, 10)})
        for (const int side : {12, 25})
            cases.push_back({side, side + 1, Pen{1, grey}, SolidBrush(yellow), clip});
    return cases;
}

} // namespace

TEST(EllipseSprites, CopiedEllipsesHaveThePixelsTheDeviceDraws)
{
    for (const Case& c : Cases()) {
        const wxImage expected = DrawnByTheDevice(c);
        const wxImage actual = DrawnByTheScreenCanvas(c);
        ASSERT_EQ(actual.GetWidth(), kSide);
        const std::optional<wxPoint> first = FirstDifference(expected, actual);
        // The message, and with it first->x, is only evaluated when the expectation fails, that
        // is, when first holds a point.
        EXPECT_FALSE(first) << Describe(c) << ": first different pixel " << first->x << "," << first->y;
    }
}

TEST(EllipseSprites, OnlyTheScreenCanvasCopies)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    // Only a canvas built without PageUnits copies ellipses, whatever values the PageUnits hold.
    EXPECT_TRUE(WxCanvas(dc).CopiesSmallEllipses());
    EXPECT_FALSE(WxCanvas(dc, WxCanvas::PageUnits{}).CopiesSmallEllipses());
    EXPECT_FALSE(WxCanvas(dc, WxCanvas::PageUnits{600, nullptr, 3}).CopiesSmallEllipses());
}
