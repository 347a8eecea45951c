// Graphic text items: their record and the frame they draw.

#include "document/CGfxObject.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::Rect;

TEST(CGfxTextObject, RecordRoundTrip)
{
    CGfxTextObject item;
    item.m_strText = "Schacht \xC4";
    item.m_dX = 1.5;
    item.m_dY = -2;
    item.m_dWidth = 300;
    item.m_dHeight = 40;
    const std::vector<uint8_t> bytes = StoreRecord(item);

    // The record is version 1, then the text, then X, Y, width and height as doubles.
    ArchiveWriter expected;
    expected.WriteI32(1);
    expected.WriteString("Schacht \xC4");
    for (double value : {1.5, -2.0, 300.0, 40.0})
        expected.WriteDouble(value);
    EXPECT_EQ(bytes, expected.Bytes());

    CGfxTextObject again;
    ArchiveReader reader(bytes);
    again.Serialize(reader);
    // Reading the bytes and storing them again gives the same bytes.
    EXPECT_EQ(StoreRecord(again), bytes);
}

TEST(CGfxTextObject, FrameRectangle)
{
    struct Case {
        double x, y, width, height, zoom;
        const platform::Point* scroll;
        Rect expected;
    };
    const platform::Point scroll{100, 50};
    const double huge = 1e300;
    // In the first case, left 100 plus width 50 gives right 150, and top 200 plus height 20 gives
    // bottom 220; halved and truncated, that is 50, 100, 75, 110. Scrolling by 100, 50 first gives
    // 0, 150, 50, 170, which halves to 0, 75, 25, 85.
    const Case cases[] = {
        // Corners truncated first, then scrolled, then zoomed and truncated.
        {100.9, 200.9, 50.9, 20.9, 0.5, nullptr, {50, 100, 75, 110}},
        {100.9, 200.9, 50.9, 20.9, 0.5, &scroll, {0, 75, 25, 85}},
        {-10.5, 0, 3, 3, 3.3, nullptr, {-33, 0, -23, 9}},
        {10, 10, 0, 0, 1, nullptr, {10, 10, 10, 10}},
        {huge, -huge, huge, huge, 1, nullptr, {INT32_MAX, INT32_MIN, INT32_MAX, -1}},
    };
    // In the last case, each value is held to the 32-bit range before the corners are added. The
    // bottom is therefore INT32_MIN + INT32_MAX = -1, while the right edge stays at INT32_MAX.
    for (const Case& c : cases) {
        CGfxTextObject item;
        item.m_dX = c.x;
        item.m_dY = c.y;
        item.m_dWidth = c.width;
        item.m_dHeight = c.height;
        EXPECT_EQ(item.FrameRectangle(c.zoom, c.scroll), c.expected) << c.x << " " << c.zoom;
    }
}

TEST(CGfxTextObject, DrawsAGreyFrameAndNoText)
{
    CGfxTextObject item;
    item.m_strText = "never shown";
    item.m_dX = 10;
    item.m_dY = 20;
    item.m_dWidth = 30;
    item.m_dHeight = 40;
    platform::RecordingCanvas canvas;
    // At zoom 2, the item at 10, 20 of size 30 x 40 gives 20, 40 to 80, 120. Only a grey frame is
    // drawn, and the text never is.
    item.Draw(canvas, 2.0, nullptr);
    ASSERT_EQ(canvas.Records().size(), 1u);
    const auto& frame = canvas.Records()[0];
    EXPECT_EQ(frame.op, platform::RecordingCanvas::Op::FrameRect);
    EXPECT_EQ(frame.rect, (Rect{20, 40, 80, 120}));
    EXPECT_EQ(frame.color, platform::Rgb(192, 192, 192));

    // Nothing visible for a size of zero.
    canvas.ClearRecords();
    item.m_dWidth = 0;
    item.m_dHeight = 0;
    // With zero width and height, nothing is recorded at all.
    item.Draw(canvas, 2.0, nullptr);
    EXPECT_TRUE(canvas.Records().empty());
}

} // namespace
