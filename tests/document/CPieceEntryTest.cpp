/*
 * Checks how piece-list rows are built from a drawing and how each row is shown. The fixture sets
 * global catalogue state in SetUp and clears it in TearDown: the language DE, tender texts parsed
 * from an XML string, alternative descriptions and extra articles. It then places three objects
 * and two connections in its own document. BuildPieceEntries fills a row list per mode: parts
 * gives an object row followed by its accessory sub-rows, and connections gives one block per
 * connection, as BuildConnectionEntries does directly. Helpers reduce rows to tuples or text, and
 * the other checks cover cell values per column, bold and shaded blocks, column sets, off-medium
 * colouring and comment cleaning.
 */
#include "document/CPieceEntry.h"
#include "document/PieceListColumns.h"

#include "DocumentFixtures.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CTenderTextFile.h"
#include "support/CurrentLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using namespace document_fixtures;

// Order numbers carry blanks in the catalogue; the tender file keys them
// without.
const std::string kTenderFile = "<root><subproductgroups><pipes><title>Rohre</title><TenderText>verlegen</TenderText>"
                                "<products><p><Produktnummer>6481010110</Produktnummer>"
                                "<SubProdCatSupLab>Lab</SubProdCatSupLab>"
                                "<Ausschreibungstext_Produktbezogen>Rohr d110</Ausschreibungstext_Produktbezogen>"
                                "</p><p><Produktnummer>6489001004</Produktnummer></p></products></pipes>"
                                "</subproductgroups></root>";

// Appends a catalogue article to the global list and returns it. The reference stays valid as the
// list grows, because each article lives in its own heap block. In parts rows, the gas, water and
// sewage values become the accessory's fits letters; 501 is water only, so it shows "w".
CCadObjectArticle& AddArticle(int32_t id, const std::string& number, const std::string& caption, int gas, int water,
                              int sewage)
{
    g_Articles.push_back(std::make_unique<CCadObjectArticle>());
    CCadObjectArticle& article = *g_Articles.back();
    article.m_nId = id;
    article.m_strOrderNumber = number;
    article.m_Captions = {{"DE", caption}};
    article.m_nGas = gas;
    article.m_nWater = water;
    article.m_nSewage = sewage;
    return article;
}

// Three objects (two of one article, the first with a bolt set and an
// article the catalogue lacks; one whose caption has no German text) and two
// connections: 1-2 without accessories, 2 to an open end with three.
class PieceEntryTest : public DocumentTest {
protected:
    void SetUp() override
    {
        g_strLanguage = "DE";
        // ASSERT stops the test if the XML does not load, before any tender text is compared.
        ASSERT_EQ(g_TenderTexts.LoadBytes(kTenderFile), CTenderTextFile::kLoaded);
        // Keyed by the order number with blanks, as the article holds it; cell column 50 shows the
        // result.
        g_AltDescriptions = {{"648 101 0110", "Mein Rohr"}};
        g_bAltDescriptionsLoaded = true;

        CLibraryObject& pipe = AddLibrary(101, 100, 20);
        pipe.m_strOrderNumber = "648 101 0110";
        pipe.m_Captions = {{"DE", "PE-Rohr"}, {"EN", "PE pipe"}};
        CLibraryObject& coupling = AddLibrary(102, 40, 20);
        coupling.m_strOrderNumber = "648 404 0104";
        coupling.m_Captions = {{"EN", "Coupling"}};
        AddArticle(501, "648 900 1004", "Schrauben", 0, 1, 0);
        AddArticle(502, "648 300 0100", "Dichtung", 0, 0, 0);
        AddArticle(503, "648 300 0200", "Gasdichtung", 1, 0, 0);

        CCadObject& first = Place(doc, pipe, 0, 0);
        first.m_strComment = "erste\r\n  Lage";
        // Article 999 is in no catalogue list, which gives a sub-row with an empty order number
        // and an empty caption.
        AddAccessory(first.m_Accessories, 501, true, 4);
        AddAccessory(first.m_Accessories, 999, true, 2);
        Place(doc, pipe, 200, 0);
        Place(doc, coupling, 400, 0);
        // Objects are numbered from 1; a to object of 0 is the open end.
        AddConnection(1, 2, {});
        AddConnection(2, 0, {{501, 1}, {502, 2}, {503, 3}});
    }
    void TearDown() override
    {
        g_TenderTexts.LoadBytes("");
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
        DocumentTest::TearDown();
    }

    void AddConnection(int32_t from, int32_t to, std::vector<std::pair<int32_t, int32_t>> accessories)
    {
        DrawingBuilder::AppendConnection(doc);
        CConnectionEntry& entry = *doc.Connections().back();
        entry.m_nFromObject = from;
        entry.m_nFromPoint = 0;
        entry.m_nToObject = to;
        // An open end takes point 0, and a real target takes point 1.
        entry.m_nToPoint = to == 0 ? 0 : 1;
        for (const auto& [article, count] : accessories)
            AddAccessory(entry.m_Accessories, article, true, count);
    }

    // Built per test; SetUp fills it after the catalogue globals are set.
    CBrenvikCADDoc doc;
};

// One row in short: number, count, sub-row, order number, caption, fits
// (gas, water, sewage as "gws" letters), object index (-1 none),
// connection index (-1 none).
using Row = std::tuple<int32_t, int32_t, bool, std::string, std::string, std::string, int, int>;

// Maps each row's object and connection pointers back to their index in the document, or -1 for
// none, so rows compare by value.
std::vector<Row> Rows(const CBrenvikCADDoc& doc, const PieceEntryList& rows)
{
    std::vector<Row> out;
    for (const auto& row : rows) {
        int object = -1, connection = -1;
        for (std::size_t i = 0; i < doc.Objects().size(); ++i)
            if (doc.Objects()[i].get() == row->m_pObject)
                object = static_cast<int>(i);
        for (std::size_t i = 0; i < doc.Connections().size(); ++i)
            if (doc.Connections()[i].get() == row->m_pConnection)
                connection = static_cast<int>(i);
        const std::string fits = std::string(row->m_bFitsGas ? "g" : "") + (row->m_bFitsWater ? "w" : "") +
                                 (row->m_bFitsSewage ? "s" : "");
        out.emplace_back(row->m_nNumber, row->m_nCount, row->m_bSubRow, row->m_strOrderNumber, row->m_strCaption,
                         fits, object, connection);
    }
    return out;
}

TEST_F(PieceEntryTest, PartsRowsFollowEachObjectWithItsAccessories)
{
    PieceEntryList rows;
    // Each object gives a row with count 1 and its number. One sub-row per accessory follows,
    // sharing that number and taking the accessory's count.
    BuildPieceEntries(doc, rows, kPieceModeParts);
    EXPECT_EQ(Rows(doc, rows), (std::vector<Row>{
                                   {1, 1, false, "648 101 0110", "PE-Rohr", "", 0, -1},
                                   {1, 4, true, "648 900 1004", "Schrauben", "w", 0, -1},
                                   {1, 2, true, "", "", "", 0, -1},  // article not in the catalogue
                                   {2, 1, false, "648 101 0110", "PE-Rohr", "", 1, -1},
                                   {3, 1, false, "648 404 0104", "", "", 2, -1},  // no German caption
                               }));
    // Tender texts by the order number without blanks; none for the others.
    EXPECT_EQ(rows[0]->Tender().m_strTitle, "Rohre");
    EXPECT_EQ(rows[0]->Tender().m_strText, "verlegen");
    EXPECT_EQ(rows[0]->Tender().m_strSupplierLabel, "Lab");
    EXPECT_EQ(rows[0]->Tender().m_strProductText, "Rohr d110");
    // The accessory's 648 900 1004 without blanks matches the second product, which has no texts
    // of its own, so the title comes from its group.
    EXPECT_EQ(rows[1]->Tender().m_strTitle, "Rohre") << "accessories get their article's texts";
    EXPECT_EQ(rows[3]->m_pTenderTexts, rows[0]->m_pTenderTexts) << "the rows of one article share its texts";
    // The coupling's 648 404 0104 is not in the file, so its texts are empty.
    EXPECT_EQ(rows[4]->Tender().m_strTitle, "");
    EXPECT_EQ(rows[0]->m_strComment, "erste\r\n  Lage");
    // Only the object row carries the comment, unchanged; its accessory rows have none.
    EXPECT_EQ(rows[1]->m_strComment, "");
}

TEST_F(PieceEntryTest, ConnectionRowsAreTheAccessoriesOrTheConnectionItself)
{
    PieceEntryList rows;
    // The first connection has no accessories and gets one row of its own with count 0. The second
    // gets one sub-row per accessory, all numbered 2, with neither media letters nor tender texts.
    BuildConnectionEntries(doc, rows);
    // Connection rows carry no media and no tender texts.
    EXPECT_EQ(Rows(doc, rows), (std::vector<Row>{
                                   {1, 0, false, "", "", "", -1, 0},
                                   {2, 1, true, "648 900 1004", "Schrauben", "", -1, 1},
                                   {2, 2, true, "648 300 0100", "Dichtung", "", -1, 1},
                                   {2, 3, true, "648 300 0200", "Gasdichtung", "", -1, 1},
                               }));
    EXPECT_EQ(rows[1]->Tender().m_strTitle, "");
}

TEST_F(PieceEntryTest, ModesReplaceTheRowsOrLeaveThemAlone)
{
    PieceEntryList rows;
    rows.push_back(std::make_unique<CPieceEntry>());
    CPieceEntry* const sentinel = rows.front().get();
    // Modes other than parts and connections leave the list as it was, the same row object
    // included.
    for (const int32_t mode : {0, 3, -1}) {
        BuildPieceEntries(doc, rows, mode);
        ASSERT_EQ(rows.size(), 1u) << mode;
        EXPECT_EQ(rows.front().get(), sentinel) << mode;
    }
    BuildPieceEntries(doc, rows, kPieceModeParts);
    EXPECT_EQ(rows.size(), 5u);
    // The connections mode gives the same four rows as BuildConnectionEntries.
    BuildPieceEntries(doc, rows, kPieceModeConnections);
    EXPECT_EQ(rows.size(), 4u);

    CBrenvikCADDoc empty;
    // An empty drawing empties the list in either builder.
    BuildPieceEntries(empty, rows, kPieceModeParts);
    EXPECT_TRUE(rows.empty());
    BuildConnectionEntries(empty, rows);
    EXPECT_TRUE(rows.empty());
}

// Every field of a row, the texts included.
std::vector<std::string> AllTexts(const PieceEntryList& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row->m_strComment + "|" + row->Tender().m_strTitle + "|" + row->Tender().m_strText + "|" +
                      row->Tender().m_strSupplierLabel + "|" + row->Tender().m_strProductText);
    return out;
}

// A refill of a drawing's list builds into the rows of the last build: the
// row objects are kept, and nothing of what they showed before is left.
TEST_F(PieceEntryTest, ARebuildReusesTheRowObjectsAndKeepsNothingOfTheirOldContents)
{
    // In each direction, a list first filled in one mode is rebuilt in the other: 5 parts rows
    // become 4 connection rows, and back.
    for (const auto& [first, second] : {std::pair{kPieceModeParts, kPieceModeConnections},
                                       std::pair{kPieceModeConnections, kPieceModeParts}}) {
        PieceEntryList rows;
        BuildPieceEntries(doc, rows, first);
        std::vector<const CPieceEntry*> before;
        for (const auto& row : rows)
            before.push_back(row.get());
        BuildPieceEntries(doc, rows, second);

        PieceEntryList fresh;
        BuildPieceEntries(doc, fresh, second);
        EXPECT_EQ(Rows(doc, rows), Rows(doc, fresh)) << first;
        EXPECT_EQ(AllTexts(rows), AllTexts(fresh)) << first;
        // Row objects are reused by position, up to the shorter of the two lengths.
        for (std::size_t i = 0; i < std::min(before.size(), rows.size()); ++i)
            EXPECT_EQ(rows[i].get(), before[i]) << first << " row " << i;
    }
}

// Turns a cell value into text for comparison: a number gets a "#" prefix, a string stays as it
// is, an empty value shows "<empty>" and anything else shows "?".
std::string Show(const ccVariant& value)
{
    switch (value.vt) {
    case VT_EMPTY: return "<empty>";
    case VT_I4: return "#" + std::to_string(value.lVal);
    case VT_BSTR: return value.bstrVal;
    default: return "?";
    }
}

TEST_F(PieceEntryTest, CellValuesByColumnAndMode)
{
    PieceEntryList parts, connections;
    BuildPieceEntries(doc, parts, kPieceModeParts);
    BuildConnectionEntries(doc, connections);
    // In mode 1, column 10 is the number, 20 the count, 30 the order number, 40 the caption, 50
    // the alternative description and 60 the comment on one line. In mode 2, columns 12 and 14 are
    // the from and to object numbers. An unknown column, or one outside the row's mode, gives an
    // empty value. A missing alternative description gives an empty string, not an empty value.
    const struct {
        const CPieceEntry* row;
        int32_t mode;
        int32_t column;
        std::string shown;
    } cases[] = {
        {parts[0].get(), 1, 10, "#1"},
        {parts[1].get(), 1, 10, "#1"},
        {parts[3].get(), 1, 10, "#2"},
        {parts[0].get(), 1, 20, "#1"},
        {parts[1].get(), 1, 20, "#4"},
        {parts[0].get(), 1, 30, "648 101 0110"},
        {parts[0].get(), 1, 40, "PE-Rohr"},
        {parts[0].get(), 1, 50, "Mein Rohr"},
        {parts[1].get(), 1, 50, ""},
        {parts[0].get(), 1, 60, "erste Lage"},
        {parts[0].get(), 1, 99, "<empty>"},
        {connections[0].get(), 2, 12, "#1"},
        {connections[0].get(), 2, 14, "#2"},
        {connections[0].get(), 2, 20, "<empty>"},  // a connection's own row has no count
        {connections[1].get(), 2, 12, "#2"},
        {connections[1].get(), 2, 14, "#0"},  // open end
        {connections[1].get(), 2, 20, "#1"},
        {connections[2].get(), 2, 30, "648 300 0100"},
        {parts[0].get(), 1, 12, "<empty>"},  // no connection on a parts row
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(PieceCellValue(*c.row, c.column, c.mode)), c.shown) << c.column << " mode " << c.mode;
}

TEST_F(PieceEntryTest, BoldAndShadedRowsFormBlocks)
{
    PieceEntryList parts, connections;
    BuildPieceEntries(doc, parts, kPieceModeParts);
    BuildConnectionEntries(doc, connections);
    std::vector<bool> bold, shaded;
    for (const auto& row : parts) {
        bold.push_back(IsPieceEntryBold(*row, kPieceModeParts));
        shaded.push_back(IsPieceEntryShaded(*row));
    }
    // Object rows are bold in parts mode, and sub-rows are not. Shading goes by number: objects 1
    // and 3 are shaded with their sub-rows, and object 2 is not.
    EXPECT_EQ(bold, (std::vector<bool>{true, false, false, true, true}));
    EXPECT_EQ(shaded, (std::vector<bool>{true, true, true, false, true}));
    // Connection rows are never bold. Connection 1's row is shaded, and connection 2's rows are
    // not.
    for (const auto& row : connections)
        EXPECT_FALSE(IsPieceEntryBold(*row, kPieceModeConnections));
    EXPECT_TRUE(IsPieceEntryShaded(*connections[0]));
    EXPECT_FALSE(IsPieceEntryShaded(*connections[3]));
}

TEST(PieceListColumnsTest, ColumnsPerMode)
{
    const auto ids = [](int32_t mode) {
        std::vector<int32_t> out;
        for (const PieceListColumn& column : PieceListColumns(mode))
            out.push_back(column.id);
        return out;
    };
    // Mode 1 lists six column ids, mode 2 six others, and mode 3 none.
    EXPECT_EQ(ids(1), (std::vector<int32_t>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(ids(2), (std::vector<int32_t>{12, 14, 20, 30, 40, 50}));
    EXPECT_TRUE(ids(3).empty());
}

TEST(PieceListColumnsTest, OffMediumColourOnlyForPartsAccessoriesThatDoNotFit)
{
    // By the cases below, media 1, 2 and 3 match gas, water and sewage. A parts sub-row is
    // coloured when it names some medium but not the drawing's.
    const auto row = [](bool gas, bool water, bool sewage) {
        CPieceEntry entry;
        entry.m_bSubRow = true;
        entry.m_bFitsGas = gas;
        entry.m_bFitsWater = water;
        entry.m_bFitsSewage = sewage;
        return entry;
    };
    const struct {
        CPieceEntry entry;
        int32_t mode;
        int32_t medium;
        bool coloured;
    } cases[] = {
        {row(false, true, false), 1, 1, true},    // water only in a gas drawing
        {row(false, true, false), 1, 2, false},   // water only in a water drawing
        {row(false, true, false), 1, 3, true},
        {row(false, false, false), 1, 1, false},  // no medium: fits all
        {row(true, false, false), 1, 4, false},   // unknown medium never colours
        {row(true, false, false), 1, 0, false},
        {row(true, false, true), 1, 3, false},
        {row(false, true, false), 2, 1, false},   // the connection list is never coloured
        {CPieceEntry{}, 1, 1, false},            // an object row
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPieceEntryOffMedium(c.entry, c.mode, c.medium), c.coloured)
            << c.entry.m_bFitsGas << c.entry.m_bFitsWater << c.entry.m_bFitsSewage << " mode " << c.mode
            << " medium " << c.medium;
}

TEST(PieceListColumnsTest, CommentBecomesOneLineWithSingleBlanks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\n  b", "a b"},
        {"a     b  c", "a b c"},
        {"\n\nx\r", " x "},
        {"plain", "plain"},
        {"", ""},
    };
    // Line breaks count as blanks, and every run of blanks becomes one. Nothing is trimmed, so
    // "\n\nx\r" keeps one blank on each side.
    for (const auto& [comment, shown] : cases)
        EXPECT_EQ(CleanPieceComment(comment), shown) << comment;
}

} // namespace
