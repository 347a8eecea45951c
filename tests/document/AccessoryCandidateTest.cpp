// The candidates of the object properties dialog and the accessories its
// ticks give, and the document's one-step edit of them.

#include "document/AccessoryCandidate.h"

#include "DocumentFixtures.h"

#include <gmock/gmock.h>

using namespace document_fixtures;
using testing::ElementsAre;

namespace {

// (article id, count, ticked, available) of each candidate.
struct Shown {
    // The defaulted equality compares all four fields, which EXPECT_EQ on whole vectors relies on.
    int32_t article, count;
    bool ticked, available;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Reads article and count through each candidate's line pointer, keeping candidate order.
std::vector<Shown> ShownOf(const AccessoryCandidateList& candidates)
{
    std::vector<Shown> shown;
    for (const AccessoryCandidate& c : candidates)
        shown.push_back({c.line->m_nArticleId, c.line->m_nCount, c.ticked, c.available});
    return shown;
}

// gtest finds this by argument-dependent lookup, so a failed vector comparison prints entries such
// as {502 x1 ticked unavailable}.
void PrintTo(const Shown& s, std::ostream* out)
{
    *out << "{" << s.article << " x" << s.count << (s.ticked ? " ticked" : "") << (s.available ? "" : " unavailable")
         << "}";
}

// Each pair becomes one accessory line in the given order; the flag passed to AddAccessory is
// false for every line.
AdditionalObjectList Lines(std::vector<std::pair<int32_t, int32_t>> articleCounts)
{
    AdditionalObjectList lines;
    for (const auto& [article, count] : articleCounts)
        AddAccessory(lines, article, false, count);
    return lines;
}

class AccessoryCandidateTest : public DocumentTest {
protected:
    void SetUp() override
    {
        // The three flag arguments are gas, water and sewage, in the order AddArticle stores them.
        AddArticle(501, 0, 0, 0);  // suits every medium
        AddArticle(502, 0, 1, 0);  // water only
        AddArticle(503, 1, 1, 1);
    }
    // Appends to the global article catalogue, whose medium flags decide whether a candidate is
    // available.
    static void AddArticle(int32_t id, int gas, int water, int sewage)
    {
        g_Articles.push_back(std::make_unique<CCadObjectArticle>());
        g_Articles.back()->m_nId = id;
        g_Articles.back()->m_nGas = gas;
        g_Articles.back()->m_nWater = water;
        g_Articles.back()->m_nSewage = sewage;
    }
};

TEST_F(AccessoryCandidateTest, ObjectCandidatesFollowTheLibraryLinesTheObjectAndTheMedium)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> library, carried;
        int32_t medium;
        std::vector<Shown> shown;
    };
    // A carried line ticks at most one candidate of the same article and count, the first; an
    // article unfit for the medium is hidden unless carried, and then shown ticked and
    // unavailable; an article missing from the catalogue counts as available. The case names give
    // medium 1 as gas and 2 as water.
    const Case cases[] = {
        {"no library lines", {}, {{501, 1}}, 2, {}},
        {"carried once, listed twice: the first is ticked",
         {{501, 2}, {501, 2}},
         {{501, 2}},
         2,
         {{501, 2, true, true}, {501, 2, false, true}}},
        {"another count ticks nothing", {{501, 2}}, {{501, 1}}, 2, {{501, 2, false, true}}},
        {"water-only article in gas, not carried: hidden", {{502, 1}, {501, 1}}, {}, 1, {{501, 1, false, true}}},
        {"water-only article in gas, carried: shown ticked and unavailable",
         {{502, 1}},
         {{502, 1}},
         1,
         {{502, 1, true, false}}},
        {"water-only article in water", {{502, 1}}, {}, 2, {{502, 1, false, true}}},
        {"all media flags", {{503, 1}}, {}, 3, {{503, 1, false, true}}},
        {"unknown article: available", {{999, 3}}, {{999, 3}}, 1, {{999, 3, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AdditionalObjectList library = Lines(c.library);
        const AdditionalObjectList carried = Lines(c.carried);
        const AccessoryCandidateList candidates = BuildObjectCandidates(library, carried, c.medium);
        EXPECT_EQ(ShownOf(candidates), c.shown);
        // With at most two library lines per case, this shows that each candidate points into the
        // library list, not at a carried line.
        for (const AccessoryCandidate& candidate : candidates)
            EXPECT_TRUE(candidate.line == &library[0] || candidate.line == &library.back());
    }
}

TEST_F(AccessoryCandidateTest, ConnectionCandidatesListASharedLineOnce)
{
    CLibraryObject& library = AddLibrary(101, 100, 20);
    AddBottomPoint(library, 0, 0);
    AddBottomPoint(library, 0, 100);
    CCadObjectConnectionPoint& from = library.m_ConnectionPoints[0];
    CCadObjectConnectionPoint& to = library.m_ConnectionPoints[1];
    // 502 x2 sits on both points, and twice on the to point.
    from.m_Accessories = Lines({{501, 1}, {502, 2}});
    to.m_Accessories = Lines({{502, 2}, {503, 1}, {502, 2}});

    struct Case {
        const char* name;
        const CCadObjectConnectionPoint *from, *to;
        std::vector<std::pair<int32_t, int32_t>> carried;
        std::vector<Shown> shown;
    };
    // In the first case the from point's 502 x2 cancels one twin on the to point, the first one;
    // the later 502 x2 still shows, so 501, 502, 503, 502 come out.
    const Case cases[] = {
        {"both ends: the twin of 502 x2 is left out once",
         &from,
         &to,
         {{502, 2}},
         {{501, 1, false, true}, {502, 2, true, true}, {503, 1, false, true}, {502, 2, false, true}}},
        {"no to point", &from, nullptr, {}, {{501, 1, false, true}, {502, 2, false, true}}},
        {"no from point", nullptr, &to, {{503, 1}}, {{502, 2, false, true}, {503, 1, true, true}, {502, 2, false, true}}},
        {"no points", nullptr, nullptr, {{501, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AdditionalObjectList carried = Lines(c.carried);
        EXPECT_EQ(ShownOf(BuildConnectionCandidates(c.from, c.to, carried)), c.shown);
    }

    // Ticking the shared line gives the connection one copy of it.
    AccessoryCandidateList candidates = BuildConnectionCandidates(&from, &to, {});
    // candidates[1] is the from point's 502 x2, which also stands for its twin on the to point, so
    // one tick yields one 502.
    candidates[1].ticked = true;
    EXPECT_THAT(ArticleIds(TickedAccessories(candidates)), ElementsAre(502));
}

TEST_F(AccessoryCandidateTest, TickedLinesAreCopiedWithEveryFieldInCandidateOrder)
{
    AdditionalObjectList library = Lines({{501, 1}, {502, 2}, {503, 3}});
    CAdditionalObject& full = library[2];
    full.m_bAddAutomatically = 0;
    full.m_nExtra = {7, 8, 9};
    full.m_nQuantities[0] = 4;
    full.m_nQuantities[19] = 5;
    full.m_strRemoveCategories = "3;4";
    full.m_strAddCategories = "5";
    // The object carries a line the catalogue no longer lists: it is dropped.
    const AdditionalObjectList carried = Lines({{503, 3}, {777, 1}, {501, 1}});

    // Carried 503 ticks the last library line and 501 the first; 777 has no library line and so no
    // candidate. The result follows candidate order, 501 then 503, not the carried order.
    const AdditionalObjectList result = TickedAccessories(BuildObjectCandidates(library, carried, 2));

    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].m_nArticleId, 501);
    // The copy must match the library line field for field, including the non-default extras,
    // quantities and category strings set above.
    const CAdditionalObject expected = full;
    const CAdditionalObject& copy = result[1];
    // A different address shows that the result holds its own line, not a reference into the
    // library.
    EXPECT_NE(&copy, &full);
    EXPECT_EQ(copy.m_nCount, expected.m_nCount);
    EXPECT_EQ(copy.m_nArticleId, expected.m_nArticleId);
    EXPECT_EQ(copy.m_bAddAutomatically, expected.m_bAddAutomatically);
    EXPECT_EQ(copy.m_nExtra, expected.m_nExtra);
    EXPECT_EQ(copy.m_nQuantities, expected.m_nQuantities);
    EXPECT_EQ(copy.m_strRemoveCategories, expected.m_strRemoveCategories);
    EXPECT_EQ(copy.m_strAddCategories, expected.m_strAddCategories);
}

// The dialog's OK is one edit: modified, hint 3, one snapshot; one undo
// takes comment and accessories back together.
TEST_F(AccessoryCandidateTest, ThePropertiesEditIsOneUndoStep)
{
    CLibraryObject& pipe = AddLibrary(101, 1000, 100);
    AddBottomPoint(pipe, 0, 0);
    AddBottomPoint(pipe, 1, 1000);
    CBrenvikCADDoc doc;
    DrawingBuilder::SetLoading(doc, false);
    CCadObject& object = Place(doc, pipe, 0, 0);
    // The second pipe gives the document a connection, which the assertion below requires.
    Place(doc, pipe, 1000, 0);
    object.m_strComment = "alt";
    AddAccessory(object.m_Accessories, 501, false);
    doc.RunEditCycle();
    // Clearing the flag and noting the undo index after setup makes the checks count only the
    // edits under test.
    doc.SetModifiedFlag(false);
    ASSERT_FALSE(doc.Connections().empty());
    CConnectionEntry& connection = *doc.Connections()[0];
    const int undoIndex = doc.UndoIndex();

    RecordingView view(doc);
    // One call changes both comment and accessories and adds exactly one undo step.
    doc.ChangeObjectProperties(object, "neu", Lines({{502, 2}, {503, 1}}));
    EXPECT_THAT(view.log, ElementsAre("3"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoIndex(), undoIndex + 1);
    // A connection's accessory edit is a step of its own.
    doc.ChangeConnectionAccessories(connection, Lines({{501, 4}}));
    EXPECT_EQ(doc.UndoIndex(), undoIndex + 2);

    // The first undo reverts only the connection and leaves the object's new comment; the second
    // brings back the old comment and the old accessories at once.
    doc.OnEditUndo();
    EXPECT_THAT(ArticleIds(doc.Connections()[0]->m_Accessories), ElementsAre()) << "the connection's edit undone";
    EXPECT_EQ(doc.Objects()[0]->m_strComment, "neu");
    doc.OnEditUndo();
    EXPECT_EQ(doc.Objects()[0]->m_strComment, "alt");
    EXPECT_THAT(ArticleIds(doc.Objects()[0]->m_Accessories), ElementsAre(501));
}

} // namespace
