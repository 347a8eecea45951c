// The accessory list of the object properties dialog without its window:
// what its cells show, its red rows, and the tick column.

#include "dialogs/CListAdditionalObjects.h"

#include "catalog/AltDescriptions.h"
#include "catalog/CatalogueDatabase.h"
#include "support/CurrentLanguage.h"

#include <gtest/gtest.h>

namespace {

// Sets up global catalogue state for each test: language EN, and article 501 with captions, plus
// an alternative description keyed by its order number. It adds two lines with count 4, one for
// article 501 and one for 999, which no article has. The destructor frees the library database,
// clears the alternative descriptions and resets the language to DE, so no test leaves state
// behind for the next.
class CListAdditionalObjectsTest : public ::testing::Test {
protected:
    CListAdditionalObjectsTest()
    {
        g_strLanguage = "EN";
        g_Articles.push_back(std::make_unique<CCadObjectArticle>());
        g_Articles.back()->m_nId = 501;
        g_Articles.back()->m_strOrderNumber = "648 900 1004";
        g_Articles.back()->m_Captions = {{"DE", "Schrauben"}, {"EN", "Bolts"}};
        g_AltDescriptions = {{"648 900 1004", "M16 set"}};
        g_bAltDescriptionsLoaded = true;
        for (int32_t article : {501, 999}) {
            m_lines.emplace_back();
            m_lines.back().m_nArticleId = article;
            m_lines.back().m_nCount = 4;
        }
        // The known article's candidate starts with both flags set and the unknown one with both
        // cleared. The tick column shows 1 and 0 for them, and only the second is drawn red.
        m_candidates = {{&m_lines[0], true, true}, {&m_lines[1], false, false}};
        m_list.InitColumns();
        m_list.AddCandidates();
    }
    ~CListAdditionalObjectsTest() override
    {
        FreeLibraryDatabase();
        g_AltDescriptions.clear();
        g_bAltDescriptionsLoaded = false;
        g_strLanguage = "DE";
    }

    // Renders a cell as text for comparison: an empty variant becomes "(none)", a VT_I4 becomes
    // its number, and anything else is read as a string.
    std::string Text(unsigned column, int candidate)
    {
        const ccVariant value = m_list.GetCellValue(column, &m_candidates[static_cast<std::size_t>(candidate)]);
        return value.vt == VT_EMPTY ? "(none)" : value.vt == VT_I4 ? std::to_string(value.lVal) : value.bstrVal;
    }

    AdditionalObjectList m_lines;
    AccessoryCandidateList m_candidates;
    // Declared after m_candidates, so the vector the list is built on is constructed first.
    CListAdditionalObjects m_list{m_candidates};
};

// The unknown article 999 still shows its count of 4, but its order number, caption and
// alternative text come back empty. The caption follows the EN language set in the fixture, which
// is why it reads "Bolts".
TEST_F(CListAdditionalObjectsTest, CellsShowTickCountAndTheArticlesTexts)
{
    using L = CListAdditionalObjects;
    const struct {
        unsigned column;
        std::string known, unknown;
    } cases[] = {
        {L::kColumnSelect, "1", "0"},
        {L::kColumnCount, "4", "4"},
        {L::kColumnOrderNumber, "648 900 1004", "(none)"},
        {L::kColumnCaption, "Bolts", "(none)"},
        {L::kColumnAlternate, "M16 set", "(none)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.column, 0), c.known) << "column " << c.column;
        EXPECT_EQ(Text(c.column, 1), c.unknown) << "column " << c.column;
    }
    EXPECT_EQ(m_list.GetRowCount(), 2);
}

TEST_F(CListAdditionalObjectsTest, UnsuitedLinesAreRed)
{
    const platform::Color normal = platform::Rgb(0, 0, 0);
    EXPECT_EQ(m_list.GetEntryTextColor(&m_candidates[0], 30, normal, false), normal);
    EXPECT_EQ(m_list.GetEntryTextColor(&m_candidates[1], 30, normal, false), platform::Rgb(220, 0, 0));
}

// Clicks in columns 10 to 40 leave the tick as it was; only the select column toggles it, on and
// then off again.
TEST_F(CListAdditionalObjectsTest, OnlyTheTickColumnFlipsTheTick)
{
    for (unsigned column : {10u, 20u, 30u, 40u})
        m_list.OnCellClicked(0, 0, column, &m_candidates[1], 1);
    EXPECT_FALSE(m_candidates[1].ticked);
    m_list.OnCellClicked(0, 0, CListAdditionalObjects::kColumnSelect, &m_candidates[1], 1);
    EXPECT_TRUE(m_candidates[1].ticked);
    m_list.OnCellClicked(0, 0, CListAdditionalObjects::kColumnSelect, &m_candidates[1], 1);
    EXPECT_FALSE(m_candidates[1].ticked) << "a second click restores the tick";
}

} // namespace
