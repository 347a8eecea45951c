/*
 * Checks ccDrawValue through a recording canvas: what text a field code and value produce, where
 * that run sits in the cell, which codes draw nothing, and that text too wide for the cell is cut.
 * Each case draws into a fresh canvas and reads back the single recorded text run.
 */
#include "support/ccDrawValue.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

using Op = platform::RecordingCanvas::Op;

TEST(ccDrawValueTest, AlignsTextByCodeAndCentresItVertically)
{
    const platform::Rect cell{10, 0, 110, 19};
    // Code 10 follows the alignment it is given; the number under 520 and the date under 80 end at
    // the right edge even when left alignment is asked for.
    const struct {
        int code;
        ccVariant value;
        int alignment;
        const char* text;
        int edge; // -1 left edge at the cell's left, 1 right edge at its right, 0 centred
    } cases[] = {
        {10, ccVariant::FromText("Rohr"), kAlignLeft, "Rohr", -1},
        {10, ccVariant::FromText("Rohr"), kAlignRight, "Rohr", 1},
        {10, ccVariant::FromText("Rohr"), kAlignCentre, "Rohr", 0},
        {520, ccVariant::FromLong(42), kAlignLeft, "42", 1},
        {80, ccVariant::FromDate(45356.5), kAlignLeft, "05.03.2024 12:00", 1},
    };
    for (const auto& c : cases) {
        platform::RecordingCanvas canvas;
        ccDrawValue(c.code, 0, nullptr, c.value, canvas, cell, c.alignment);
        ASSERT_EQ(canvas.Records().size(), 1u) << c.text;
        const platform::TextRun& run = canvas.Records()[0].text;
        EXPECT_EQ(run.text, c.text);
        // The right edge is the left plus the measured width. Centring is checked as equal margins
        // within one pixel, and the vertical position as a top near half of the free height in the
        // 19-pixel cell.
        const double right = run.left + run.metrics.width;
        if (c.edge < 0)
            EXPECT_EQ(run.left, 10);
        else if (c.edge > 0)
            EXPECT_EQ(right, 110);
        else
            EXPECT_NEAR(run.left - 10, 110 - right, 1.0);
        EXPECT_NEAR(run.top, (19 - run.metrics.height) / 2, 1.0) << c.text;
    }
}

TEST(ccDrawValueTest, CodesWithoutDisplayTextDrawNothing)
{
    for (const int code : {12, 511, 999}) {
        platform::RecordingCanvas canvas;
        ccDrawValue(code, 0, nullptr, ccVariant::FromText("x"), canvas, {0, 0, 100, 19}, kAlignLeft);
        EXPECT_TRUE(canvas.Records().empty()) << code;
    }
}

TEST(ccDrawValueTest, TooLongTextEndsInAnEllipsis)
{
    platform::RecordingCanvas canvas;
    ccDrawValue(10, 0, nullptr, ccVariant::FromText("Hauptleitung PE d160 mit Hydrant"), canvas, {0, 0, 60, 19},
                kAlignLeft);
    ASSERT_EQ(canvas.Records().size(), 1u);
    const std::string& text = canvas.Records()[0].text.text;
    // The run must end in three dots and still fit within the 60-pixel cell.
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    EXPECT_LE(canvas.Records()[0].text.metrics.width, 60);
}

} // namespace
