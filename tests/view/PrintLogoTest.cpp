// The print logo: one filled square per non-white pixel, scaled and fitted
// into the room the page gives it, and the shipped picture.

#include "view/PrintLogo.h"

#include "platform/DataFolders.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::RecordingCanvas;

// A white picture with one dark red pixel at (x, y).
platform::PictureImage OnePixel(int width, int height, int x, int y)
{
    platform::PictureImage picture{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    pixel[0] = 128;
    pixel[1] = pixel[2] = 0;
    return picture;
}

std::vector<platform::Rect> Squares(const RecordingCanvas& canvas)
{
    std::vector<platform::Rect> squares;
    for (const auto& record : canvas.Records()) {
        EXPECT_EQ(record.op, RecordingCanvas::Op::FillRect);
        EXPECT_EQ(record.color, platform::Rgb(128, 0, 0));
        squares.push_back(record.rect);
    }
    return squares;
}

TEST(PrintLogo, EachNonWhitePixelBecomesOneSquareOneUnitLargerThanTheScale)
{
    const struct {
        const char* name;
        platform::PictureImage picture;
        std::vector<platform::Rect> expected;
    } cases[] = {
        {"first pixel", OnePixel(120, 40, 0, 0), {{10, 20, 13, 23}}},
        // 10 + 119 * 2.5 = 307.5, 20 + 39 * 2.5 = 117.5: truncated.
        {"last pixel", OnePixel(120, 40, 119, 39), {{307, 117, 311, 121}}},
        {"outside the logo's 120 x 40", OnePixel(121, 41, 120, 40), {}},
        {"no picture", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(600);
        view::PrintLogo(c.picture).Draw(canvas, {10, 20}, 2.5);
        EXPECT_EQ(Squares(canvas), c.expected);
    }
}

// Equal pixels one below the other are one fill over their squares; the
// columns go left to right, top down, so that where squares of different
// colours overlap the right and the lower one is drawn last.
TEST(PrintLogo, EqualPixelsInAColumnAreOneFill)
{
    platform::PictureImage picture = OnePixel(120, 40, 5, 1);
    const auto paint = [&picture](int x, int y, uint8_t red) {
        uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * 120 + x) * 4];
        pixel[0] = red;
        pixel[1] = pixel[2] = 0;
    };
    paint(5, 2, 128);
    paint(5, 3, 128);
    paint(5, 4, 64);
    paint(4, 2, 128);
    RecordingCanvas canvas(600);
    view::PrintLogo(picture).Draw(canvas, {10, 20}, 2.0);
    std::vector<std::pair<platform::Rect, platform::Color>> fills;
    for (const auto& record : canvas.Records())
        fills.emplace_back(record.rect, record.color);
    const std::vector<std::pair<platform::Rect, platform::Color>> expected = {
        {{18, 24, 21, 27}, platform::Rgb(128, 0, 0)},
        {{20, 22, 23, 29}, platform::Rgb(128, 0, 0)},
        {{20, 28, 23, 31}, platform::Rgb(64, 0, 0)},
    };
    EXPECT_EQ(fills, expected);
}

TEST(PrintLogo, FitsTheRoomLessATenthOfItsHeightInThreeToOneCentred)
{
    const struct {
        const char* name;
        platform::Rect room;
        platform::Rect firstSquare;
    } cases[] = {
        // Less 10: 980 x 80, scale 2 by the height, 370 left over each side.
        {"wide", {0, 0, 1000, 100}, {380, 10, 383, 13}},
        // Less 40: 220 x 320, scale 220 / 120 by the width, 123 above and
        // below.
        {"tall", {0, 0, 300, 400}, {40, 163, 42, 165}},
        {"no room left", {0, 0, 100, 1000}, {}},
    };
    const view::PrintLogo logo(OnePixel(120, 40, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(600);
        logo.DrawInto(canvas, c.room);
        const auto squares = Squares(canvas);
        if (c.firstSquare == platform::Rect{})
            EXPECT_TRUE(squares.empty());
        else
            EXPECT_EQ(squares, std::vector<platform::Rect>{c.firstSquare});
    }
}

TEST(PrintLogo, TheShippedLogoDrawsInsideItsRoomAndAMissingOneDrawsNothing)
{
    platform::SetProgramFolderForTesting(std::string(BRENVIK_SOURCE_DIR) + "/data/");
    const view::PrintLogo shipped = view::PrintLogo::FromProgramFolder();
    platform::SetProgramFolderForTesting(std::string(BRENVIK_SOURCE_DIR) + "/no-such-folder/");
    const view::PrintLogo missing = view::PrintLogo::FromProgramFolder();
    platform::SetProgramFolderForTesting("");

    RecordingCanvas canvas(600);
    shipped.Draw(canvas, {1000, 2000}, 3.0);
    ASSERT_FALSE(canvas.Records().empty());
    for (const auto& record : canvas.Records()) {
        EXPECT_GE(record.rect.left, 1000);
        EXPECT_GE(record.rect.top, 2000);
        EXPECT_LE(record.rect.right, 1000 + 360 + 1);
        EXPECT_LE(record.rect.bottom, 2000 + 120 + 1);
    }
    canvas.ClearRecords();
    missing.Draw(canvas, {0, 0}, 3.0);
    EXPECT_TRUE(canvas.Records().empty());
}

} // namespace
