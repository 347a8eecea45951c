// The cells of the printed lists, written row by row into the tables'
// columns: parts, connection and combined list rows, the tender block of
// the parts list and the tender-text section's own rows and block.

#include "view/PrintListRows.h"

#include "view/PrintListColumns.h"

#include "catalog/AltDescriptions.h"
#include "document/CConnectionEntry.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using view::PrintSection;

// One printed row as the table held it after filling: the first and second text of every column,
// in column order.
struct Cells {
    std::vector<std::string> texts;
    std::vector<std::string> secondTexts;
    friend bool operator==(const Cells&, const Cells&) = default;
    // Prints each column as [text|secondText] so gtest can show a mismatch; it indexes secondTexts
    // by the texts' positions, and Rows always fills both to the same length.
    friend std::ostream& operator<<(std::ostream& os, const Cells& c)
    {
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            os << "[" << c.texts[i] << "|" << c.secondTexts[i] << "]";
        return os;
    }
};

class PrintListRowsTest : public testing::Test {
protected:
    // Loads one alternative description for the pipe's order number, which the parts list prints
    // in its last column ("Mein Rohr").
    PrintListRowsTest()
    {
        g_AltDescriptions = {{"648 101 0110", "Mein Rohr"}};
        g_bAltDescriptionsLoaded = true;
    }
    // Clears the global table and its loaded flag so no other test sees this fixture's
    // description.
    ~PrintListRowsTest() override
    {
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
    }

    // Each entry lives behind its own unique_ptr, so the returned reference stays valid while
    // later calls grow the list.
    CPieceEntry& Add(PieceEntryList& rows, int32_t number, bool subRow, int32_t count, std::string orderNumber,
                     std::string caption)
    {
        rows.push_back(std::make_unique<CPieceEntry>());
        CPieceEntry& row = *rows.back();
        row.m_nNumber = number;
        row.m_bSubRow = subRow;
        row.m_nCount = count;
        row.m_strOrderNumber = std::move(orderNumber);
        row.m_strCaption = std::move(caption);
        return row;
    }

    // Every row of the section as its table receives it.
    std::vector<Cells> Rows(PrintSection section, bool extendedTenderTexts)
    {
        // A fresh canvas and table for every call, so no text is left over from an earlier section
        // or call.
        platform::RecordingCanvas canvas(600);
        view::CPMTable table(canvas, {0, 0, 4000, 4000});
        view::AddListColumns(canvas, table, section);
        const view::PrintListRows rows(section, parts, connections, extendedTenderTexts);
        std::vector<Cells> out;
        // Fill overwrites the columns' texts for row i, so the cells are copied out right after
        // each call, before the next row replaces them.
        for (std::size_t i = 0; i < rows.Count(); ++i) {
            rows.Fill(i, table);
            Cells cells;
            for (const view::CPMColumn& column : table.Columns()) {
                cells.texts.push_back(column.text);
                cells.secondTexts.push_back(column.secondText);
            }
            out.push_back(cells);
        }
        return out;
    }

    PieceEntryList parts;
    PieceEntryList connections;
    // Connection rows point at these two members through m_pConnection, so they must outlive the
    // lists; openEnd's unset end is expected to print as "0".
    CConnectionEntry joint{}; // 1 -> 2
    CConnectionEntry openEnd{};
};

TEST_F(PrintListRowsTest, ListRowsCarryNumbersOnlyOnMainRowsAndCountsAndEndsOnEveryRow)
{
    CPieceEntry& pipe = Add(parts, 1, false, 1, "648 101 0110", "PE-Rohr");
    pipe.m_strComment = "erste Lage";
    Add(parts, 1, true, 2, "648 300 0100", "Dichtung");
    Add(parts, 2, false, 1, "648 404 0104", "Muffe");
    // The connection list's first two columns print these ends, on sub rows too, while the count
    // follows them.
    joint.m_nFromObject = 1;
    joint.m_nToObject = 2;
    openEnd.m_nFromObject = 2;
    Add(connections, 1, false, 2, "648 300 0100", "Dichtung").m_pConnection = &joint;
    Add(connections, 1, true, 1, "648 900 1004", "Schrauben").m_pConnection = &joint;
    Add(connections, 2, false, 0, "", "").m_pConnection = &openEnd;

    // The row number shows only on main rows; the comment is the second text of the caption
    // column, and only the pipe's order number has an alternative description.
    EXPECT_EQ(Rows(PrintSection::PartsList, false),
              (std::vector<Cells>{
                  {{"1", "1", "648 101 0110", "PE-Rohr", "Mein Rohr"}, {"", "", "", "erste Lage", ""}},
                  {{"", "2", "648 300 0100", "Dichtung", ""}, {"", "", "", "", ""}},
                  {{"2", "1", "648 404 0104", "Muffe", ""}, {"", "", "", "", ""}},
              }));
    const std::vector<Cells> connectionRows = {
        {{"1", "2", "2", "648 300 0100", "Dichtung", ""}, {"", "", "", "", "", ""}},
        {{"1", "2", "1", "648 900 1004", "Schrauben", ""}, {"", "", "", "", "", ""}},
        {{"2", "0", "0", "", "", ""}, {"", "", "", "", "", ""}},
    };
    // Columns here are from, to, count, order number, caption and an empty last column: openEnd
    // prints 2, 0 and its count 0.
    EXPECT_EQ(Rows(PrintSection::ConnectionList, false), connectionRows);
    // One sequence: the parts rows, then the connection rows.
    EXPECT_EQ(Rows(PrintSection::CombinedList, true),
              (std::vector<Cells>{
                  {{"1", "", "", "1", "648 101 0110", "PE-Rohr"}, {"", "", "", "", "", "erste Lage"}},
                  {{"", "", "", "2", "648 300 0100", "Dichtung"}, {"", "", "", "", "", ""}},
                  {{"2", "", "", "1", "648 404 0104", "Muffe"}, {"", "", "", "", "", ""}},
                  {{"", "1", "2", "2", "648 300 0100", "Dichtung"}, {"", "", "", "", "", ""}},
                  {{"", "1", "2", "1", "648 900 1004", "Schrauben"}, {"", "", "", "", "", ""}},
                  {{"", "2", "0", "0", "", ""}, {"", "", "", "", "", ""}},
              }));
}

// The parts list and the tender section build their blocks differently on
// purpose: (comment, title, text, product) -> parts list with extended
// tender texts, parts list without, tender section.
TEST_F(PrintListRowsTest, TenderBlocksOfThePartsListAndOfTheTenderSection)
{
    const struct {
        const char* comment;
        const char* title;
        const char* text;
        const char* product;
        const char* partsExtended;
        const char* tender;
    } cases[] = {
        {"K", "T", "X", "P", "K\n\nT\n\nX\n\nP\n\n", "K\n\nT\n\nX\n\nP\n"},
        {"", "T", "X", "P", "T\n\nX\n\nP\n\n", "\nT\n\nX\n\nP\n"},
        {"", "T", "X", "", "T\n\nX\n\n", "\nT\n\nX\n\n"},
        {"K", "", "", "P", "K\n\nP\n\n", "K\n\nP\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.comment) + c.title + c.text + c.product);
        // Each case starts again from a single parts row, since the fixture's list outlives the
        // loop.
        parts.clear();
        CPieceEntry& row = Add(parts, 1, false, 1, "648 101 0110", "PE-Rohr");
        row.m_strComment = c.comment;
        // The third text ("never printed") is expected in neither block.
        row.m_pTenderTexts = std::make_shared<const PieceTenderTexts>(
            PieceTenderTexts{c.title, c.text, "never printed", c.product});
        // With extended tender texts, each non-empty one of comment, title, text and product is
        // followed by a blank line: "", "T", "X", "" gives "T\n\nX\n\n".
        EXPECT_EQ(Rows(PrintSection::PartsList, true).at(0).secondTexts.at(3), c.partsExtended);
        // Without extended tender texts the block is just the comment.
        EXPECT_EQ(Rows(PrintSection::PartsList, false).at(0).secondTexts.at(3), c.comment);
        // The tender section's block ends its product with one newline, and an empty comment still
        // leaves a leading newline: "", "T", "X", "P" gives "\nT\n\nX\n\nP\n".
        EXPECT_EQ(Rows(PrintSection::TenderTexts, true).at(0),
                  (Cells{{"648 101 0110", "PE-Rohr"}, {"", c.tender}}));
    }
}

TEST_F(PrintListRowsTest, TenderSectionPrintsEachArticleOnceWhereItFirstHasATenderOrProductText)
{
    const struct {
        const char* orderNumber;
        bool subRow;
        const char* title;
        const char* text;
        const char* product;
    } rows[] = {
        {"A 1", false, "", "", ""},       // nothing to say: not printed, not listed
        {"A 1", false, "T", "X", ""},     // first with a tender text
        {"A 1", false, "T", "X", ""},     // a second copy
        {"A 1", true, "T", "X", ""},      // an accessory of the same article
        {"B 2", false, "", "", "P"},      // a product text alone is enough
        {"C 3", false, "T", "", ""},      // a title alone is not
        {"a 1", false, "T", "X", ""},     // order numbers keep their letter case
    };
    // All rows share number 1; only order number, sub row and texts vary between them.
    for (const auto& r : rows) {
        CPieceEntry& row = Add(parts, 1, r.subRow, 1, r.orderNumber, "");
        row.m_pTenderTexts = std::make_shared<const PieceTenderTexts>(PieceTenderTexts{r.title, r.text, "", r.product});
    }
    std::vector<std::string> printed;
    for (const Cells& cells : Rows(PrintSection::TenderTexts, true))
        printed.push_back(cells.texts.at(0));
    // "A 1" appears once although four rows qualify, "C 3" with only a title is left out, and "a
    // 1" counts as a different article from "A 1".
    EXPECT_EQ(printed, (std::vector<std::string>{"A 1", "B 2", "a 1"}));
}

} // namespace
