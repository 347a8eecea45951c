// ScaleBitmap on wx bitmaps: the picture keeps its orientation and colours
// through the bottom-up BGR buffer.

#include "platform/wx/WxScaleBitmap.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

wxBitmap Picture()
{
    // 4 x 4: red top-left 2 x 2 block, blue bottom-right block, white rest.
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 255, 255, 255);
    image.SetRGB(wxRect(0, 0, 2, 2), 255, 0, 0);
    image.SetRGB(wxRect(2, 2, 2, 2), 0, 0, 255);
    return wxBitmap(image, 24);
}

} // namespace

TEST(WxScaleBitmap, KeepsOrientationAndColours)
{
    const wxImage same = ScaleBitmap(Picture(), 4, 4).ConvertToImage();
    ASSERT_TRUE(same.IsOk());
    EXPECT_EQ(same.GetRed(0, 0), 255);
    EXPECT_EQ(same.GetGreen(0, 0), 0);
    EXPECT_EQ(same.GetBlue(3, 3), 255);
    EXPECT_EQ(same.GetRed(3, 3), 0);

    const wxImage half = ScaleBitmap(Picture(), 2, 2).ConvertToImage();
    ASSERT_EQ(half.GetWidth(), 2);
    EXPECT_EQ(half.GetRed(0, 0), 255);
    EXPECT_EQ(half.GetBlue(0, 0), 0);
    EXPECT_EQ(half.GetBlue(1, 1), 255);
    EXPECT_EQ(half.GetRed(1, 0), 255); // white
}

TEST(WxScaleBitmap, MixedOrZeroSizesGiveNoBitmap)
{
    EXPECT_FALSE(ScaleBitmap(Picture(), 8, 2).IsOk());
    EXPECT_FALSE(ScaleBitmap(Picture(), 0, 2).IsOk());
    EXPECT_FALSE(ScaleBitmap(wxNullBitmap, 2, 2).IsOk());
}
