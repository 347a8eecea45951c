// The combination print's article totals over several drawings, and their
// order on the summary pages.

#include "DocumentFixtures.h"

#include "document/CombinationTotals.h"

#include <gtest/gtest.h>

using namespace document_fixtures;

namespace {

class CombinationTotalsTest : public DocumentTest {
protected:
    // Registers a 100 x 50 library object with the given order number. A caption goes in under
    // "EN" only when one is given, so the default leaves that language without a caption.
    CLibraryObject& Library(int32_t id, const std::string& orderNumber, const std::string& caption = "")
    {
        CLibraryObject& library = AddLibrary(id, 100, 50);
        library.m_strOrderNumber = orderNumber;
        if (!caption.empty())
            library.m_Captions.insert_or_assign("EN", caption);
        return library;
    }

    // Appends a catalogue article to the global list. Its id may equal a library object's id,
    // since the totals keep the two kinds apart.
    void Article(int32_t id, const std::string& orderNumber, const std::string& caption)
    {
        g_Articles.push_back(std::make_unique<CCadObjectArticle>());
        g_Articles.back()->m_nId = id;
        g_Articles.back()->m_strOrderNumber = orderNumber;
        g_Articles.back()->m_Captions.insert_or_assign("EN", caption);
    }
};

TEST_F(CombinationTotalsTest, CountsPlacedArticlesObjectAndConnectionAccessoriesOverAllDrawings)
{
    CLibraryObject& pipe = Library(7, "100 200", "Pipe");
    Article(7, "700 001", "Gasket");  // the same number as the pipe's library object
    Article(9, "900 001", "Bolt");

    CBrenvikCADDoc first;
    for (int i = 0; i < 3; ++i)
        AddAccessory(Place(first, pipe, i * 200.0, 0).m_Accessories, 7, false, 2);
    DrawingBuilder::AppendConnection(first);
    AddAccessory(first.Connections().back()->m_Accessories, 9, false, 4);
    AddAccessory(first.Connections().back()->m_Accessories, 4711, false, 1);  // not in the catalogue
    CBrenvikCADDoc second;
    for (int i = 0; i < 2; ++i)
        AddAccessory(Place(second, pipe, i * 200.0, 0).m_Accessories, 7, false, 2);

    CombinationTotals totals("EN");
    totals.AddDocument(first);
    totals.AddDocument(second);
    // Library lines carry the negated id: the pipe is -7 with 3 + 2 = 5 pieces. Gasket 7 counts 2
    // per piece over 5 pieces, giving 10. Bolt 9 comes from the connection. The unknown article
    // 4711 gets empty number and caption. Its empty number sorts as ten Z's, which places it after
    // the digit numbers.
    EXPECT_EQ(totals.Sorted(), (std::vector<CCombinationArticle>{
                                   {-7, 5, "100 200", "Pipe"},
                                   {7, 10, "700 001", "Gasket"},
                                   {9, 4, "900 001", "Bolt"},
                                   {4711, 1, "", ""},
                               }));
}

TEST_F(CombinationTotalsTest, ACaptionMissingInTheLanguageStaysEmpty)
{
    CLibraryObject& valve = Library(3, "300");
    valve.m_Captions.insert_or_assign("DE", "Schieber");
    CBrenvikCADDoc doc;
    Place(doc, valve, 0, 0);
    CombinationTotals totals("EN");
    totals.AddDocument(doc);
    // The valve has a caption only in "DE", so its "EN" total line has an empty caption.
    EXPECT_EQ(totals.Sorted(), (std::vector<CCombinationArticle>{{-3, 1, "300", ""}}));
}

TEST_F(CombinationTotalsTest, SortsByOrderNumberBytewiseWithEmptyAsTenZedsAndKeepsEqualOnesInOrder)
{
    // In the order first met; the library id tells the lines apart.
    const struct {
        int32_t id;
        const char* orderNumber;
    } met[] = {{1, "B"}, {2, ""}, {3, "a"}, {4, "ZZZZZZZZZZ"}, {5, "A"}, {6, "B"}, {7, "\xC4"}, {8, "ZZZZZZZZZZZ"}};
    CBrenvikCADDoc doc;
    for (const auto& m : met)
        Place(doc, Library(m.id, m.orderNumber), 0, 0);
    CombinationTotals totals("EN");
    totals.AddDocument(doc);

    std::vector<int64_t> order;
    // Each line's id is the negated library id, so negating it again recovers the id set in `met`.
    for (const CCombinationArticle& total : totals.Sorted())
        order.push_back(-total.m_nId);
    // "A" < "B" = "B" < "ZZZZZZZZZZ" = "" < "ZZZZZZZZZZZ" < "a" < "\xC4"
    // (bytes compare unsigned).
    EXPECT_EQ(order, (std::vector<int64_t>{5, 1, 6, 2, 4, 8, 3, 7}));
}

TEST_F(CombinationTotalsTest, TheLowestLibraryIdStillNegates)
{
    CBrenvikCADDoc doc;
    Place(doc, Library(INT32_MIN, "1"), 0, 0);
    CombinationTotals totals("EN");
    totals.AddDocument(doc);
    // Negating INT32_MIN does not fit in 32 bits. The total's id must hold 2147483648 as a 64-bit
    // value.
    EXPECT_EQ(totals.Sorted().at(0).m_nId, 2147483648LL);
}

} // namespace
