// A list laid out on pages: rows measured through the table, the header
// repeated in bold on every page, only the asked-for page drawn.

#include "view/PrintListSection.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::RecordingCanvas;

TEST(PrintListSection, EachPageRepeatsTheBoldHeaderAboveItsOwnRows)
{
    RecordingCanvas canvas(600);
    view::PrintFonts fonts;
    fonts.normal.height = -48; // 60-unit cells, inset 10: header and rows 80
    fonts.bold = fonts.normal;
    fonts.bold.weight = 700;
    canvas.SelectFont(fonts.normal);

    view::CPMTable table(canvas, {0, 0, 2000, 250});
    view::CPMColumn& column = table.AddColumn(canvas, platform::TA_LEFT, "Title", nullptr);
    const std::vector<std::string> rows = {"row 0", "row 1", "row 2", "row 3", "row 4"};
    const view::PrintListSection list(table, rows.size(), [&](std::size_t i) { column.text = rows[i]; }, fonts);

    // 250 high: header + two rows fill 240, so a third row breaks.
    const view::ListPagination pagination = list.Paginate(canvas, 250);
    EXPECT_EQ(pagination.pageCount, 3);
    EXPECT_TRUE(canvas.Records().empty());

    list.DrawPage(canvas, pagination, 1, {100, 1000, 2100, 1250});
    std::vector<std::string> texts;
    std::vector<int32_t> tops;
    for (const auto& record : canvas.Records()) {
        if (record.op == RecordingCanvas::Op::Text) {
            texts.push_back(record.text.text);
            EXPECT_EQ(record.state.font.weight, record.text.text == "Title" ? 700 : 400);
        } else if (record.op == RecordingCanvas::Op::FrameRect) {
            tops.push_back(record.rect.top);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Title", "row 2", "row 3"}));
    EXPECT_EQ(tops, (std::vector<int32_t>{1000, 1080, 1160}));

    // An empty list still has its one page, with nothing on it but the
    // frame the page itself draws.
    const view::PrintListSection empty(table, 0, [](std::size_t) {}, fonts);
    canvas.ClearRecords();
    const view::ListPagination none = empty.Paginate(canvas, 250);
    EXPECT_EQ(none.pageCount, 1);
    empty.DrawPage(canvas, none, 0, {0, 0, 2000, 250});
    EXPECT_TRUE(canvas.Records().empty());
}

} // namespace
