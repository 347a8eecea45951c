// The list tables' columns: order, alignment and widths. The model font of
// height -48 has 24-unit characters and a 60-unit cell, so the inset is 10.

#include "view/PrintListColumns.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PrintListColumns, ColumnsPerListAndTheTextColumnsShareWhatIsLeft)
{
    platform::RecordingCanvas canvas(600);
    platform::Font font;
    font.height = -48;
    canvas.SelectFont(font);
    constexpr int32_t kNumber = 4 * 24 + 20;      // "9999"
    constexpr int32_t kOrderNumber = 13 * 24 + 20; // "999 999 9999 "
    constexpr unsigned R = platform::TA_RIGHT;
    constexpr unsigned L = platform::TA_LEFT;

    const struct {
        view::PrintSection section;
        std::vector<int32_t> widths;
        std::vector<unsigned> alignments;
    } cases[] = {
        // 3000 - 2 numbers - order number = 2436 for the rest column; the two
        // text columns share 2436 + 0.
        {view::PrintSection::PartsList,
         {kNumber, kNumber, kOrderNumber, 1218, 1218},
         {R, R, L, L, L}},
        // "999" is 92 wide; the rest is 3000 - 3 * 116 - 332 - 92 = 2228,
        // and the two text columns share 92 + 2228 = 2320.
        {view::PrintSection::ConnectionList,
         {kNumber, kNumber, kNumber, kOrderNumber, 1160, 1160},
         {R, R, R, L, L, L}},
        {view::PrintSection::CombinedList,
         {kNumber, kNumber, kNumber, kNumber, kOrderNumber, 3000 - 4 * kNumber - kOrderNumber},
         {R, R, R, R, L, L}},
        {view::PrintSection::TenderTexts, {kOrderNumber, 3000 - kOrderNumber}, {L, L}},
        {view::PrintSection::DrawingSheet, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.section));
        view::CPMTable table(canvas, {0, 0, 3000, 4000});
        view::AddListColumns(canvas, table, c.section);
        std::vector<int32_t> widths;
        std::vector<unsigned> alignments;
        for (const view::CPMColumn& column : table.Columns()) {
            widths.push_back(column.width);
            alignments.push_back(column.alignment);
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(alignments, c.alignments);
    }
}

} // namespace
