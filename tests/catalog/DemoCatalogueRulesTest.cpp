// The connection rule and the placed-object geometry on the shipped demo
// catalogue: the article pairs the demo carries to exercise each rule.

#include "SymbolFixtures.h"

#include "catalog/CatalogueDatabase.h"

#include <gtest/gtest.h>

using namespace symbol_fixtures;

namespace {

class DemoCatalogueRulesTest : public testing::Test {
protected:
    // The catalogue is loaded once for the whole suite; Free runs first so nothing left by an
    // earlier suite stays behind.
    static void SetUpTestSuite()
    {
        Free();
        s_loaded = LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName);
    }
    static void TearDownTestSuite() { Free(); }
    // If the demo catalogue did not load, each test stops here with one clear message instead of
    // failing on every lookup.
    void SetUp() override { ASSERT_TRUE(s_loaded) << "the demo catalogue beside the program"; }

    static void Free()
    {
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
    }

    static bool s_loaded;
};

bool DemoCatalogueRulesTest::s_loaded = false;

// A connection point of a demo article: its id and the point's index.
struct End {
    int32_t id;
    std::size_t point;
};

// Asks the rule as the connection derivation does: point A's library object
// first, with the German short names.
bool Joins(End a, End b)
{
    // An unknown id or a point index past the article's points records a failure and answers
    // false, so a wrong fixture never passes silently as a refused pair.
    CLibraryObject* libraryA = FindLibraryObject(a.id);
    CLibraryObject* libraryB = FindLibraryObject(b.id);
    if (!libraryA || !libraryB || a.point >= libraryA->m_ConnectionPoints.size() ||
        b.point >= libraryB->m_ConnectionPoints.size()) {
        ADD_FAILURE() << "no point " << a.id << "/" << a.point << " or " << b.id << "/" << b.point;
        return false;
    }
    // Both library objects are passed but no names, so the rule falls back to its own choice of
    // names.
    return libraryA->m_ConnectionPoints[a.point].CanConnect(libraryB->m_ConnectionPoints[b.point], libraryA, libraryB);
}

TEST_F(DemoCatalogueRulesTest, ArticlePairs)
{
    // Both also asks the pair with A and B swapped; AsGiven is for the transition coupling's rule,
    // which looks only at point B's type and so gives different answers in each order.
    enum Orders { Both, AsGiven };
    struct Case {
        const char* rule;
        End a, b;
        bool joins;
        Orders orders = Both;
    };
    // Cases are grouped by the rule they exercise: point types, size ranges, the 761-QZB prefix in
    // either case, the order number 648 207 5113, and the PN10/PN16 pressure classes.
    const Case cases[] = {
        {"types: socket with spigot", {113, 1}, {113, 0}, true},
        {"types: steel end with restrained coupling", {111, 0}, {404, 0}, true},
        {"types: fibre cement with restrained coupling", {112, 0}, {404, 0}, true},
        {"types: flanged stub with adapter ring", {410, 1}, {411, 0}, true},
        {"types: adapter ring with restrained coupling", {411, 0}, {404, 0}, true},
        {"types: union halves", {505, 0}, {505, 1}, true},
        {"types: threads R and Rp", {502, 1}, {503, 1}, true},
        {"types: hydrant outlet with claw coupling", {304, 1}, {506, 0}, true},
        {"types: tapping outlet with PE spigot", {501, 2}, {107, 0}, true},
        {"types: tapping outlet with thread", {501, 2}, {502, 1}, true},
        {"types: loose flange with flange", {409, 1}, {301, 0}, true},
        {"types: insertion end with restrained coupling", {308, 0}, {404, 0}, true},
        {"types: insertion end with plain coupling", {308, 0}, {408, 0}, true},
        {"types: spigot with spigot", {101, 0}, {101, 1}, false},
        {"types: steel end with plain coupling", {111, 0}, {408, 0}, false},
        {"types: fibre cement with plain coupling", {112, 0}, {408, 0}, false},

        {"sizes: 110 within 104-132", {404, 0}, {101, 0}, true},
        {"sizes: 125 touches 104-125", {408, 0}, {103, 0}, true},
        {"sizes: PN and SDR ranges touch", {212, 0}, {104, 0}, true},
        {"sizes: PN 6 and SDR 26 outside", {212, 0}, {105, 0}, false},
        {"sizes: d110 coupler on d125", {206, 0}, {103, 0}, false},
        {"sizes: range 1 switched off", {901, 0}, {106, 0}, true},
        {"sizes: 122 beyond 107-120", {405, 0}, {112, 0}, false},

        {"761-QZB: steel pipe", {405, 0}, {111, 0}, false},
        {"761-QZB: ductile-iron fitting", {405, 0}, {209, 1}, false},
        {"761-QZB: cast valve", {405, 0}, {308, 0}, false},
        {"761-QZB: steel loose flange", {405, 0}, {409, 0}, false},
        {"other coupling: steel pipe", {404, 0}, {111, 0}, true},
        {"other coupling: ductile-iron fitting", {404, 0}, {209, 1}, true},
        {"other coupling: cast valve", {404, 0}, {308, 0}, true},
        {"other coupling: steel loose flange", {404, 0}, {409, 0}, true},
        {"761-QZB: PE pipe", {405, 0}, {101, 0}, true},
        {"761-qzb: ductile-iron fitting", {406, 0}, {209, 1}, false},
        {"761-qzb: PE pipe", {406, 0}, {103, 0}, true},

        {"648 207 5113: SDR 11", {103, 0}, {407, 0}, true},
        {"648 207 5113: SDR 17", {104, 0}, {407, 0}, true},
        {"648 207 5113 as object B: SDR 26", {105, 0}, {407, 0}, false, AsGiven},
        {"648 207 5113 as object A: SDR 26", {407, 0}, {105, 0}, true, AsGiven},
        {"648 207 5113: its flange", {407, 1}, {301, 0}, true},

        {"PN10 flange with PN16 valve", {401, 1}, {301, 0}, false},
        {"PN16 loose flange with PN10 flange", {409, 1}, {401, 1}, false},
        {"PN10 with PN10", {401, 1}, {302, 0}, true},
        {"PN16 with PN16", {402, 1}, {301, 0}, true},
        {"no PN with PN10", {209, 0}, {401, 1}, true},
        {"no PN with PN16", {209, 0}, {301, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Joins(c.a, c.b), c.joins);
        if (c.orders == Both) {
            // The extra message tells which of the two calls failed.
            EXPECT_EQ(Joins(c.b, c.a), c.joins) << "the other way round";
        }
    }
}

TEST_F(DemoCatalogueRulesTest, MirroredBendsTurnTheirOutlets)
{
    CLibraryObject* bend90 = FindLibraryObject(201);
    CLibraryObject* bend45 = FindLibraryObject(202);
    ASSERT_TRUE(bend90 && bend45);
    // Flipped one way, the 90 degree bend's outlet moves to x 55 and still faces 180 degrees.
    const CCadObjectConnectionPoint& outlet = bend90->GetMirroredCopy(true, false)->m_ConnectionPoints.at(1);
    EXPECT_DOUBLE_EQ(outlet.m_dX, 55);
    EXPECT_DOUBLE_EQ(outlet.m_dAngle, 180);
    // The 45 degree bend's outlet, stored at 135 degrees, reads 225 when flipped one way and 45
    // when flipped the other.
    EXPECT_DOUBLE_EQ(bend45->GetMirroredCopy(true, false)->m_ConnectionPoints.at(1).m_dAngle, 225);
    EXPECT_DOUBLE_EQ(bend45->GetMirroredCopy(false, true)->m_ConnectionPoints.at(1).m_dAngle, 45);
}

TEST_F(DemoCatalogueRulesTest, MakeUpPieceStretchesToItsWidth)
{
    CLibraryObject* piece = FindLibraryObject(307);
    ASSERT_TRUE(piece);
    ASSERT_TRUE(piece->m_bVariableLength);
    CCadObject object;
    Place(object, piece, 2000, 3000);
    // The width is set after Place, so the world position below reflects the stretched width of
    // 1600 rather than the catalogue's own.
    object.m_dWidth = 1600;
    double x = 0, y = 0;
    // The east flange sits at the placed object's right edge: x is 2000 + 1600 = 3600, while y is
    // the placement's 3000 plus the point's own offset, since stretching changes only the width.
    piece->m_ConnectionPoints.at(1).GetWorldPosition(x, y, object);  // the east flange
    EXPECT_NEAR(x, 2000 + 1600, 1e-9);
    EXPECT_NEAR(y, 3000 + piece->m_ConnectionPoints[1].m_dY, 1e-9);
}

} // namespace
