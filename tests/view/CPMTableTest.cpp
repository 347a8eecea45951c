// The printed table: column widths, header and row heights, and what a row
// puts on the canvas. Fonts measure by the model font metrics: a font of
// height -48 has 24-unit characters and a 60-unit cell, so the inset is 10.

#include "view/CPMTable.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::RecordingCanvas;

struct TableFixture : ::testing::Test {
    RecordingCanvas canvas{600};
    TableFixture()
    {
        platform::Font font;
        font.height = -48;
        canvas.SelectFont(font);
    }
    std::vector<RecordingCanvas::Record> Of(RecordingCanvas::Op op) const
    {
        std::vector<RecordingCanvas::Record> found;
        for (const auto& record : canvas.Records())
            if (record.op == op)
                found.push_back(record);
        return found;
    }
};

TEST_F(TableFixture, ColumnsTakeTheirTemplateWidthAndTheRestTakesWhatIsLeft)
{
    view::CPMTable table(canvas, {0, 0, 1000, 2000});
    EXPECT_EQ(table.Inset(), 10);
    EXPECT_EQ(table.AddColumn(canvas, platform::TA_RIGHT, "Nr", "9999").width, 4 * 24 + 20);
    view::CPMColumn& rest = table.AddColumn(canvas, platform::TA_LEFT, "Text", nullptr);
    EXPECT_EQ(rest.width, 1000 - 116);
    // Handed-out columns stay in place as columns are added.
    rest.width = 300;
    table.AddColumn(canvas, platform::TA_LEFT, "More", nullptr);
    EXPECT_EQ(table.Columns()[1].width, 300);
    EXPECT_EQ(table.Columns()[2].width, 1000 - 116 - 300);
    // One line of titles plus the insets; a table without columns is insets.
    EXPECT_EQ(table.GetHeaderHeight(canvas), 60 + 20);
    EXPECT_EQ(view::CPMTable(canvas, {0, 0, 10, 10}).GetHeaderHeight(canvas), 20);
}

TEST_F(TableFixture, RowDrawsFramedCellsWithTheSecondTextSmallBelowTheMainText)
{
    view::CPMTable table(canvas, {0, 0, 1000, 2000});
    view::CPMColumn& number = table.AddColumn(canvas, platform::TA_RIGHT, "Nr", "9999");
    view::CPMColumn& caption = table.AddColumn(canvas, platform::TA_LEFT, "Text", nullptr);
    number.text = "12";
    caption.text = "Pipe";
    caption.secondText = "note";
    // 8 pt at 600 dpi is a 67-unit character, an 83-unit cell.
    EXPECT_EQ(table.GetRowHeight(canvas), 60 + 83 + 20);

    table.DrawRow(canvas, 100, 500);
    const auto frames = Of(RecordingCanvas::Op::FrameRect);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rect, (platform::Rect{100, 500, 216, 663}));
    EXPECT_EQ(frames[1].rect, (platform::Rect{216, 500, 1100, 663}));
    EXPECT_EQ(frames[0].color, platform::Rgb(0, 0, 0));

    const auto texts = Of(RecordingCanvas::Op::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Right-aligned: ends at the cell's right less the inset.
    EXPECT_EQ(texts[0].text.text, "12");
    EXPECT_EQ(texts[0].text.reference, (platform::Point{216 - 10 - 48, 510}));
    EXPECT_EQ(texts[1].text.reference, (platform::Point{226, 510}));
    EXPECT_EQ(texts[2].text.text, "note");
    EXPECT_EQ(texts[2].text.reference, (platform::Point{226, 570}));
    EXPECT_EQ(texts[2].state.font.height, -67);
    // The table leaves the canvas's font as it found it.
    EXPECT_EQ(canvas.State().font.height, -48);
}

TEST_F(TableFixture, WrappedTextIsMeasuredInTheWidthItIsDrawnIn)
{
    // 41 characters (984) fit the 990-wide column but not its 970-wide
    // inside: the text takes two lines, and the row is measured so.
    view::CPMTable table(canvas, {0, 0, 990, 2000});
    table.AddColumn(canvas, platform::TA_LEFT, "T", nullptr).text = std::string(20, 'a') + " " + std::string(20, 'b');
    EXPECT_EQ(table.GetRowHeight(canvas), 2 * 60 + 20);
    table.DrawRow(canvas, 0, 0);
    const auto texts = Of(RecordingCanvas::Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text.text, std::string(20, 'b'));
    EXPECT_EQ(texts[1].text.reference.y, 70);
}

} // namespace
