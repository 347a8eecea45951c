// The connection list derived from the objects' connection points: pairing,
// the rule's caller, automatic accessories, partner rules, order, numbers
// and what survives later derivations.

#include "DocumentFixtures.h"

#include "document/ConnectionDerivation.h"

#include <tuple>

using namespace document_fixtures;

namespace {

class ConnectionDerivationTest : public DocumentTest {
protected:
    // A 1000 x 100 pipe: type 0 on the left, type 1 on the right, both on
    // the lower edge, so pipe k + 1 at x + 1000 joins pipe k.
    void SetUp() override
    {
        CLibraryObject& pipe = AddLibrary(101, 1000, 100, 10, "Rohr");
        AddBottomPoint(pipe, 0, 0);
        AddBottomPoint(pipe, 1, 1000);
        m_pipe = &pipe;
        DrawingBuilder::SetLoading(m_doc, false);
    }

    CBrenvikCADDoc m_doc;
    CLibraryObject* m_pipe = nullptr;
};

TEST_F(ConnectionDerivationTest, DistanceLimitOrderAndNumbers)
{
    struct Case {
        double gap;
        std::vector<Sides> expected;
    };
    const Case cases[] = {
        {4.99, {{1, 0, 0, 0}, {1, 1, 2, 0}, {2, 1, 0, 0}}},
        {-4.99, {{1, 0, 0, 0}, {1, 1, 2, 0}, {2, 1, 0, 0}}},
        {5.0, {{1, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        CBrenvikCADDoc doc;
        Place(doc, *m_pipe, 0, 0);
        Place(doc, *m_pipe, 1000 + c.gap, 0);
        doc.RebuildConnections();
        EXPECT_EQ(SidesOf(doc), c.expected);
        for (std::size_t i = 0; i < doc.Connections().size(); ++i)
            EXPECT_EQ(doc.Connections()[i]->m_nNumber, static_cast<int32_t>(i));
    }

    // The entry carries the from point's position and library point.
    CBrenvikCADDoc doc;
    Place(doc, *m_pipe, 0, 0);
    doc.RebuildConnections();
    ASSERT_EQ(doc.Connections().size(), 2u);
    EXPECT_EQ(doc.Connections()[1]->m_dX, 1000);
    EXPECT_EQ(doc.Connections()[1]->m_dY, 100);
    EXPECT_EQ(doc.Connections()[1]->m_pConnectionPoint, &m_pipe->m_ConnectionPoints[1]);
}

TEST_F(ConnectionDerivationTest, OpenEndsSortBeforeConnectionsOfTheSamePiece)
{
    // A tee (points 0, 1, 2) placed first; pipes join its points 2 and 0.
    CLibraryObject& tee = AddLibrary(203, 400, 100, 21);
    AddBottomPoint(tee, 1, 400);
    AddBottomPoint(tee, 1, 200);
    AddBottomPoint(tee, 0, 0);
    Place(m_doc, tee, 5000, 0);
    Place(m_doc, *m_pipe, 5400, 0);  // its point 0 meets the tee's point 0
    Place(m_doc, *m_pipe, 4000, 0);  // its point 1 meets the tee's point 2
    m_doc.RebuildConnections();
    EXPECT_EQ(SidesOf(m_doc), (std::vector<Sides>{{1, 1, 0, 0},
                                                  {1, 0, 2, 0},
                                                  {1, 2, 3, 1},
                                                  {2, 1, 0, 0},
                                                  {3, 0, 0, 0}}));
}

TEST_F(ConnectionDerivationTest, ThreePointsAtOnePlaceGiveOneConnectionAndAnOpenEnd)
{
    // Type codes outside the rule's table let the asking point join anything.
    CLibraryObject& stub = AddLibrary(150, 100, 100);
    AddBottomPoint(stub, 30, 0);
    for (int i = 0; i < 3; ++i)
        Place(m_doc, stub, 0, 0);
    m_doc.RebuildConnections();
    EXPECT_EQ(SidesOf(m_doc), (std::vector<Sides>{{1, 0, 2, 0}, {3, 0, 0, 0}}));
}

TEST_F(ConnectionDerivationTest, TheEarlierPointAsksTheRuleWithTheGermanNames)
{
    // The transition coupling refuses a type-5 point B unless B's object is
    // one of two pipes; it looks at point B only.
    CLibraryObject& coupling = AddLibrary(403, 200, 100, 30);
    coupling.m_strOrderNumber = "648 207 5113";
    AddBottomPoint(coupling, 1, 0);
    CLibraryObject& other = AddLibrary(404, 200, 100, 40);
    other.m_strShortName = "X";
    AddBottomPoint(other, 5, 0);
    {
        CBrenvikCADDoc doc;
        Place(doc, coupling, 0, 0);
        Place(doc, other, 0, 0);
        doc.RebuildConnections();
        EXPECT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 0, 0}, {2, 0, 0, 0}}));
    }
    {
        CBrenvikCADDoc doc;
        Place(doc, other, 0, 0);
        Place(doc, coupling, 0, 0);
        doc.RebuildConnections();
        EXPECT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 2, 0}}));
    }

    // Pressure classes 10 and 16 never meet, judged by the German names
    // whatever the others say.
    CLibraryObject& pn10 = AddLibrary(301, 100, 100, 48, "Klappe PN10");
    pn10.m_ShortNames.insert_or_assign("EN", "Valve");
    AddBottomPoint(pn10, 1, 0);
    CLibraryObject& pn16 = AddLibrary(302, 100, 100, 50, "Schieber PN16");
    pn16.m_ShortNames.insert_or_assign("EN", "Gate valve");
    AddBottomPoint(pn16, 0, 0);
    CLibraryObject& plain = AddLibrary(303, 100, 100, 50, "Schieber");
    plain.m_ShortNames.insert_or_assign("EN", "Gate valve PN16");
    AddBottomPoint(plain, 0, 0);
    for (CLibraryObject* partner : {&pn16, &plain}) {
        CBrenvikCADDoc doc;
        Place(doc, pn10, 0, 0);
        Place(doc, *partner, 0, 0);
        doc.RebuildConnections();
        EXPECT_EQ(doc.Connections().size(), partner == &plain ? 1u : 2u) << partner->m_ShortNames.at("DE");
    }
}

TEST_F(ConnectionDerivationTest, ConnectionTypeRanks)
{
    const std::pair<int32_t, int> ranks[] = {{0, 3},   {11, 3},  {1, 2},   {10, 2},  {2, 4},  {17, 4},
                                             {3, 9},   {4, 5},   {5, 7},   {6, 8},   {7, 0},  {8, 6},
                                             {9, 10},  {12, 1},  {13, 14}, {14, 13}, {15, 12}, {16, 11},
                                             {18, 16}, {19, 15}, {20, 17}, {21, 18}, {22, -1}, {-1, -1}};
    for (const auto& [type, rank] : ranks)
        EXPECT_EQ(ConnectionDerivation::GetConnectionTypeRank(type), rank) << type;
}

TEST_F(ConnectionDerivationTest, ANewConnectionGetsTheAccessoriesItsPointsCallFor)
{
    // P: the first pipe's right point (type 1); Q: the second pipe's left
    // point (type 0, slot 3). P's own type has slot 2.
    CCadObjectConnectionPoint& p = m_pipe->m_ConnectionPoints[1];
    AddAccessory(p.m_Accessories, 501, true);
    AddAccessory(p.m_Accessories, 502, false).m_nQuantities[3] = 2;  // asks for Q's slot
    AddAccessory(p.m_Accessories, 503, false).m_nQuantities[2] = 1;  // another slot: no
    CCadObjectConnectionPoint& q = m_pipe->m_ConnectionPoints[0];
    AddAccessory(q.m_Accessories, 601, true);
    AddAccessory(q.m_Accessories, 501, true);   // P has it: taken once
    AddAccessory(q.m_Accessories, 503, true);   // P has it, though P's did not come along
    AddAccessory(q.m_Accessories, 501, true);   // P's 501 is used up: comes along
    AddAccessory(q.m_Accessories, 501, true, 2);  // another count
    AddAccessory(q.m_Accessories, 701, false).m_nQuantities[2] = 1;  // asks for P's slot

    Place(m_doc, *m_pipe, 0, 0);
    Place(m_doc, *m_pipe, 1000, 0);
    m_doc.RebuildConnections();
    ASSERT_EQ(SidesOf(m_doc), (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 2, 0}, {2, 1, 0, 0}}));
    EXPECT_EQ(ArticleIds(m_doc.Connections()[1]->m_Accessories), (std::vector<int32_t>{501, 502, 601, 501, 501, 701}));
    EXPECT_EQ(m_doc.Connections()[1]->m_Accessories[4].m_nCount, 2);
    // Open ends: the automatic lines of their own point only.
    EXPECT_EQ(ArticleIds(m_doc.Connections()[0]->m_Accessories), (std::vector<int32_t>{601, 501, 503, 501, 501}));
    EXPECT_EQ(ArticleIds(m_doc.Connections()[2]->m_Accessories), (std::vector<int32_t>{501}));
}

TEST_F(ConnectionDerivationTest, PartnerRulesRemoveAndRestoreObjectAccessories)
{
    // The pipe loses its gasket (800) to partners of category 12 or 15 and
    // gets a collar (900) while a category-15 partner is there.
    AddAccessory(m_pipe->m_Accessories, 800, true).m_strRemoveCategories = "12;15";
    AddAccessory(m_pipe->m_Accessories, 900, false).m_strAddCategories = "15";
    CLibraryObject& valve = AddLibrary(301, 200, 100, 15);
    AddBottomPoint(valve, 0, 0);

    CCadObject& pipe = Place(m_doc, *m_pipe, 0, 0);
    CCadObject& partner = Place(m_doc, valve, 1000, 0);
    ASSERT_EQ(ArticleIds(pipe.m_Accessories), std::vector<int32_t>{800});
    m_doc.RunEditCycle();
    ASSERT_EQ(m_doc.Connections().size(), 2u);
    EXPECT_EQ(ArticleIds(pipe.m_Accessories), std::vector<int32_t>{900});

    // Apart: the gasket comes back, the collar goes.
    partner.m_dX = 5000;
    m_doc.RunEditCycle();
    EXPECT_EQ(ArticleIds(pipe.m_Accessories), std::vector<int32_t>{800});

    // A category-12 partner takes the gasket but brings no collar.
    valve.m_nCategoryId = 12;
    partner.m_dX = 1000;
    m_doc.RunEditCycle();
    EXPECT_TRUE(pipe.m_Accessories.empty());
}

TEST_F(ConnectionDerivationTest, WhileLoadingOnlyThePartnerRulesRun)
{
    AddAccessory(m_pipe->m_Accessories, 800, true).m_strRemoveCategories = "15";
    AddAccessory(m_pipe->m_Accessories, 900, false).m_strAddCategories = "15";
    CLibraryObject& valve = AddLibrary(301, 200, 100, 15);
    AddBottomPoint(valve, 0, 0);

    // Connected as stored: nothing is taken or added.
    CCadObject& connected = Place(m_doc, *m_pipe, 0, 0);
    Place(m_doc, valve, 1000, 0);
    // Alone, with the collar but without the gasket: the partner rules
    // restore the gasket and take the collar.
    CCadObject& alone = Place(m_doc, *m_pipe, 0, 5000);
    alone.m_Accessories.clear();
    AddAccessory(alone.m_Accessories, 900, false);

    DrawingBuilder::SetLoading(m_doc, true);
    m_doc.RebuildConnections();
    EXPECT_EQ(ArticleIds(connected.m_Accessories), std::vector<int32_t>{800});
    EXPECT_EQ(ArticleIds(alone.m_Accessories), std::vector<int32_t>{800});
}

TEST_F(ConnectionDerivationTest, EditedAccessoriesAndSelectionSurviveUnrelatedEditsAndUndo)
{
    AddAccessory(m_pipe->m_ConnectionPoints[1].m_Accessories, 501, true);
    ASSERT_TRUE(m_doc.OnNewDocument());
    Place(m_doc, *m_pipe, 0, 0);
    Place(m_doc, *m_pipe, 1000, 0);
    m_doc.RunEditCycle();
    EXPECT_EQ(m_doc.NewConnections().size(), 3u);

    // The connection's properties: an accessory replaced by hand.
    CConnectionEntry& joint = *m_doc.Connections()[1];
    ASSERT_EQ(ArticleIds(joint.m_Accessories), std::vector<int32_t>{501});
    joint.m_Accessories[0].m_nArticleId = 999;
    m_doc.RunShortEditCycle();

    DrawingBuilder::Select(m_doc, joint);
    DrawingBuilder::AppendText(m_doc);
    m_doc.RunEditCycle();
    EXPECT_TRUE(m_doc.NewConnections().empty());
    EXPECT_EQ(ArticleIds(m_doc.Connections()[1]->m_Accessories), std::vector<int32_t>{999});
    EXPECT_EQ(m_doc.SelectedConnections(), std::unordered_set<CConnectionEntry*>{m_doc.Connections()[1].get()});

    m_doc.OnEditUndo();
    EXPECT_EQ(ArticleIds(m_doc.Connections()[1]->m_Accessories), std::vector<int32_t>{999});
    m_doc.OnEditRedo();
    EXPECT_EQ(ArticleIds(m_doc.Connections()[1]->m_Accessories), std::vector<int32_t>{999});

    // A third pipe: its joint and its open end are the new entries.
    Place(m_doc, *m_pipe, 2000, 0);
    m_doc.RunEditCycle();
    ASSERT_EQ(m_doc.NewConnections().size(), 2u);
    EXPECT_EQ(m_doc.NewConnections()[0], m_doc.Connections()[2].get());
    EXPECT_EQ(m_doc.NewConnections()[1], m_doc.Connections()[3].get());

    // Apart, the joint is gone with its edited accessory; the open ends get
    // their automatic lines.
    m_doc.Objects()[1]->m_dY = 3000;
    m_doc.Objects()[2]->m_dY = 3000;
    m_doc.RunEditCycle();
    EXPECT_EQ(SidesOf(m_doc)[1], (Sides{1, 1, 0, 0}));
    EXPECT_EQ(ArticleIds(m_doc.Connections()[1]->m_Accessories), std::vector<int32_t>{501});
}

TEST_F(ConnectionDerivationTest, DroppedPiecesTakeTheirConnectionsAccessoriesWithThem)
{
    for (int i = 0; i < 3; ++i)
        Place(m_doc, *m_pipe, 1000.0 * i, 0);
    m_doc.RebuildConnections();
    ASSERT_EQ(SidesOf(m_doc)[1], (Sides{1, 1, 2, 0}));
    AddAccessory(m_doc.Connections()[1]->m_Accessories, 999, false);  // edited on 1 -> 2

    // Without the first pipe, pipes 2 and 3 become 1 and 2; the edited
    // accessory of the old 1 -> 2 must not move to them.
    DrawingBuilder::RemoveObject(m_doc, 0);
    m_doc.DropConnectionsFrom(1);
    EXPECT_TRUE(m_doc.Connections().empty());
    m_doc.RebuildConnections();
    ASSERT_EQ(SidesOf(m_doc)[1], (Sides{1, 1, 2, 0}));
    EXPECT_TRUE(m_doc.Connections()[1]->m_Accessories.empty());

    // Entries before the first dropped piece stay.
    m_doc.DropConnectionsFrom(2);
    EXPECT_EQ(SidesOf(m_doc), (std::vector<Sides>{{1, 0, 0, 0}}));
}

// The derivation itself changes no object: joints and partner rules come
// back as changes, in the order the document applies them. Kept entries
// are moved out of the previous list; the others stay there.
TEST_F(ConnectionDerivationTest, TheDerivationReturnsItsAccessoryChangesAndLeavesTheObjectsAlone)
{
    CAdditionalObject& gasket = AddAccessory(m_pipe->m_Accessories, 800, true);
    gasket.m_strRemoveCategories = "15";
    CAdditionalObject& collar = AddAccessory(m_pipe->m_Accessories, 900, false);
    collar.m_strAddCategories = "15";
    CLibraryObject& valve = AddLibrary(301, 200, 100, 15);
    AddBottomPoint(valve, 0, 0);
    CCadObject& pipe = Place(m_doc, *m_pipe, 0, 0);
    CCadObject& joined = Place(m_doc, valve, 1000, 0);
    CCadObject& alone = Place(m_doc, *m_pipe, 0, 5000);

    using Kind = ConnectionDerivation::AccessoryChange::Kind;
    using Change = std::tuple<Kind, const CCadObject*, const CCadObject*, const CAdditionalObject*>;
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading);
        ConnectionDerivation::Entries previous;
        previous.push_back(std::make_unique<CConnectionEntry>());
        previous.back()->m_nFromObject = 1;  // the pipe's open end
        AddAccessory(previous.back()->m_Accessories, 999, false);
        CConnectionEntry* kept = previous.back().get();
        previous.push_back(std::make_unique<CConnectionEntry>());
        previous.back()->m_nFromObject = 7;  // no such piece
        CConnectionEntry* stale = previous.back().get();
        DerivationWorkspace workspace;

        ConnectionDerivation::Result& result =
            ConnectionDerivation::Derive(m_doc.Objects(), previous, loading, workspace);
        std::vector<Sides> sides;
        for (const auto& entry : result.entries)
            sides.push_back({entry->m_nFromObject, entry->m_nFromPoint, entry->m_nToObject, entry->m_nToPoint});
        EXPECT_EQ(sides, (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 2, 0}, {3, 0, 0, 0}, {3, 1, 0, 0}}));
        EXPECT_EQ(result.entries[0].get(), kept);
        EXPECT_EQ(ArticleIds(kept->m_Accessories), std::vector<int32_t>{999});
        EXPECT_EQ(result.kept, std::vector<CConnectionEntry*>{kept});
        EXPECT_EQ(result.fresh, (std::vector<CConnectionEntry*>{result.entries[1].get(), result.entries[2].get(),
                                                                result.entries[3].get()}));
        EXPECT_EQ(previous[0], nullptr);
        EXPECT_EQ(previous[1].get(), stale);

        std::vector<Change> changes;
        for (const auto& change : result.accessoryChanges)
            changes.emplace_back(change.kind, change.object, change.partner, change.line);
        std::vector<Change> expected = {{Kind::Restore, &alone, nullptr, &m_pipe->m_Accessories[0]},
                                        {Kind::Withdraw, &alone, nullptr, &m_pipe->m_Accessories[1]}};
        if (!loading)
            expected.insert(expected.begin(), {Kind::Join, &pipe, &joined, nullptr});
        EXPECT_EQ(changes, expected);
        EXPECT_EQ(ArticleIds(pipe.m_Accessories), std::vector<int32_t>{800});
        EXPECT_EQ(ArticleIds(alone.m_Accessories), std::vector<int32_t>{800});
    }
}

TEST_F(ConnectionDerivationTest, ConnectionPointLookup)
{
    Place(m_doc, *m_pipe, 0, 0);
    CCadObject& mirrored = Place(m_doc, *m_pipe, 0, 500);
    mirrored.m_bMirrorHorizontal = 1;
    CCadObject& orphan = Place(m_doc, *m_pipe, 0, 900);
    orphan.m_pLibraryObject = nullptr;

    EXPECT_EQ(m_doc.GetConnectionPoint(0, 0), nullptr);
    EXPECT_EQ(m_doc.GetConnectionPoint(4, 0), nullptr);
    EXPECT_EQ(m_doc.GetConnectionPoint(1, -1), nullptr);
    EXPECT_EQ(m_doc.GetConnectionPoint(1, 2), nullptr);
    EXPECT_EQ(m_doc.GetConnectionPoint(3, 0), nullptr);
    EXPECT_EQ(m_doc.GetConnectionPoint(1, 1), &m_pipe->m_ConnectionPoints[1]);
    // A mirrored object's points are those of the mirrored copy.
    const CCadObjectConnectionPoint* point = m_doc.GetConnectionPoint(2, 0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point, &mirrored.GetLibraryObject()->m_ConnectionPoints[0]);
    EXPECT_EQ(point->m_dX, 1000);

    // An object without a library object has no points and breaks nothing.
    m_doc.RebuildConnections();
    EXPECT_EQ(SidesOf(m_doc), (std::vector<Sides>{{1, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}}));
}

} // namespace
