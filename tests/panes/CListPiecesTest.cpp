#include "panes/CListPieces.h"

#include "DemoDrawing.h"
#include "tests/document/DocumentFixtures.h"

#include "document/CBrenvikCADDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace document_fixtures;

// The rows a list shows selected, and the rows whose object (parts) or
// connection the document has selected, each row asked in turn.
std::vector<int> SelectedRows(const CListPieces& list)
{
    std::vector<int> rows;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        if (list.IsRowSelected(row))
            rows.push_back(row);
    }
    return rows;
}

std::vector<int> RowsOfTheDocumentSelection(const CListPieces& list, const CBrenvikCADDoc& doc, int32_t mode)
{
    std::vector<int> rows;
    for (int row = 0; row < list.GetRowCount(); ++row) {
        const auto& entry = *static_cast<const CPieceEntry*>(list.GetRowData(row));
        if (mode == kPieceModeParts ? entry.m_pObject && doc.SelectedObjects().contains(entry.m_pObject)
                                    : entry.m_pConnection && doc.SelectedConnections().contains(entry.m_pConnection))
            rows.push_back(row);
    }
    return rows;
}

class ListPiecesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName));
        demo_drawing::Build(doc);
    }

    CBrenvikCADDoc doc;
};

// Following the document's selection selects exactly the rows the object or
// connection owns (its own row and its accessories' rows), in a list sorted
// or not, and takes away what the user had selected before.
TEST_F(ListPiecesTest, FollowingTheSelectionSelectsTheRowsOfTheSelectedItemsAndNoOthers)
{
    const struct {
        int32_t mode;
        bool sorted;
        std::vector<std::size_t> selected; // objects or connections
    } cases[] = {
        {kPieceModeParts, false, {}},        {kPieceModeParts, false, {3}},
        {kPieceModeParts, true, {0, 3, 4}},  {kPieceModeParts, true, {0, 1, 2, 3, 4, 5, 6}},
        {kPieceModeConnections, false, {}},  {kPieceModeConnections, false, {0}},
        {kPieceModeConnections, true, {1, 2}},
    };
    int accessoryRowsSelected = 0;
    for (const auto& c : cases) {
        CListPieces list(doc, c.mode, 0, [] {});
        list.InitColumns();
        if (c.sorted)
            list.HeaderClick(2, false);
        PieceEntryList rows;
        list.Refill(rows);
        // What the user selected before goes.
        list.ClickRow(list.GetRowCount() - 1, false, false);
        list.ClickRow(0, true, false);
        doc.ClearSelection();
        for (std::size_t i : c.selected) {
            if (c.mode == kPieceModeParts)
                doc.SelectObject(*doc.Objects().at(i), true);
            else
                doc.SelectConnection(*doc.Connections().at(i), true);
        }
        list.FollowDocumentSelection();
        const std::vector<int> expected = RowsOfTheDocumentSelection(list, doc, c.mode);
        EXPECT_EQ(SelectedRows(list), expected) << "mode " << c.mode << ", " << c.selected.size() << " selected";
        for (int row : expected)
            accessoryRowsSelected += static_cast<const CPieceEntry*>(list.GetRowData(row))->m_bSubRow ? 1 : 0;
    }
    EXPECT_GT(accessoryRowsSelected, 0) << "the drawing must give accessory rows to select";
}

} // namespace
