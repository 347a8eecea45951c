// The connection rule: the type table (all pairs), the size ranges and the
// article exclusions, in both argument orders where the rule is asymmetric.

#include "SymbolFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace symbol_fixtures;

namespace {

// The type table as the maker publishes it: for a point of type A, the
// types of point B it may be joined with.
const std::map<int, std::set<int>> kTypeTable = {
    {0, {1, 10}},
    {11, {1, 10}},
    {1, {0, 4, 5, 6, 9, 11, 12}},
    {10, {0, 4, 5, 6, 9, 11, 12}},
    {2, {2, 17}},
    {17, {2, 17}},
    {3, {4, 5, 6}},
    {4, {1, 3, 8, 10}},
    {5, {1, 3, 8, 10, 20, 21}},
    {6, {1, 3, 8, 10, 21}},
    {7, {8}},
    {8, {4, 5, 6, 7}},
    {9, {1, 10}},
    {12, {1, 10, 13, 14, 15, 16, 18, 19}},
    {13, {12, 14}},
    {14, {12, 13}},
    {15, {12, 16}},
    {16, {12, 15}},
    {18, {12, 19}},
    {19, {12, 18}},
    {20, {5}},
    {21, {5, 6}},
};

CCadObjectConnectionPoint Point(int32_t type, double minSize = 110, double maxSize = 0)
{
    CCadObjectConnectionPoint point;
    point.m_nType = type;
    point.m_dMinSize = minSize;
    point.m_dMaxSize = maxSize;
    return point;
}

bool Connect(const CCadObjectConnectionPoint& a, const CCadObjectConnectionPoint& b)
{
    return a.CanConnect(b, nullptr, nullptr, "", "");
}

TEST(ConnectionRuleTest, TypeTableDecidesEveryPair)
{
    ASSERT_EQ(kTypeTable.size(), 22u);
    for (int a = 0; a < 22; ++a) {
        for (int b = 0; b < 22; ++b) {
            const bool allowed = kTypeTable.at(a).count(b) > 0;
            EXPECT_EQ(allowed, kTypeTable.at(b).count(a) > 0) << "the table is symmetric: " << a << ", " << b;
            EXPECT_EQ(Connect(Point(a), Point(b)), allowed) << a << " with " << b;
        }
    }
}

TEST(ConnectionRuleTest, TypesOutsideTheTable)
{
    for (int b = -1; b <= 22; ++b) {
        // An unknown type on point A skips the type test ...
        EXPECT_TRUE(Connect(Point(-1), Point(b))) << b;
        EXPECT_TRUE(Connect(Point(22), Point(b))) << b;
    }
    // ... but one on point B matches no type of the table.
    for (int a = 0; a < 22; ++a) {
        EXPECT_FALSE(Connect(Point(a), Point(22))) << a;
        EXPECT_FALSE(Connect(Point(a), Point(-1))) << a;
    }
    // The size test still applies.
    EXPECT_FALSE(Connect(Point(22, 110), Point(1, 125)));
}

TEST(ConnectionRuleTest, SizeRanges)
{
    struct Range {
        int32_t on;
        double min, max;
    };
    struct Case {
        const char* name;
        int index;  // 0, 1, 2: which range of both points is set
        Range a, b;
        bool expected;
    };
    const Case cases[] = {
        {"single size touching a range", 0, {1, 50, 0}, {1, 40, 50}, true},
        {"single size below a range", 0, {1, 50, 0}, {1, 51, 60}, false},
        {"ends equal in thousandths", 0, {1, 32, 40}, {1, 40.0005, 50}, true},
        {"ends a thousandth apart", 0, {1, 32, 40}, {1, 40.001, 50}, false},
        {"single sizes equal", 0, {1, 110, 0}, {1, 110, 0}, true},
        {"single sizes differ", 0, {1, 110, 0}, {1, 125, 0}, false},
        {"range 1 off on A", 0, {0, 50, 0}, {1, 90, 225}, true},
        {"range 1 off on B", 0, {1, 50, 0}, {0, 90, 225}, true},
        {"range 2 apart", 1, {1, 10, 0}, {1, 16, 0}, false},
        {"range 2 overlapping", 1, {1, 10, 16}, {1, 16, 0}, true},
        {"range 2 on at one end only", 1, {1, 10, 0}, {0, 16, 0}, true},
        {"range 3 apart", 2, {1, 11, 0}, {1, 17, 26}, false},
        {"range 3 on at one end only", 2, {0, 11, 0}, {1, 17, 26}, true},
    };
    const auto set = [](CCadObjectConnectionPoint& point, int index, const Range& range) {
        int32_t* on[] = {&point.m_bRange1On, &point.m_bRange2On, &point.m_bRange3On};
        double* min[] = {&point.m_dMinSize, &point.m_dMinSize2, &point.m_dMinSize3};
        double* max[] = {&point.m_dMaxSize, &point.m_dMaxSize2, &point.m_dMaxSize3};
        *on[index] = range.on;
        *min[index] = range.min;
        *max[index] = range.max;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCadObjectConnectionPoint a = Point(0), b = Point(1);  // types that fit; range 1 equal
        set(a, c.index, c.a);
        set(b, c.index, c.b);
        EXPECT_EQ(a.CanConnect(b, nullptr, nullptr, "", ""), c.expected);
        EXPECT_EQ(b.CanConnect(a, nullptr, nullptr, "", ""), c.expected);  // sizes are symmetric
    }
}

// Articles of the special rules. Their single short names are what the
// prefix and name tests read; the names handed in are the "DE" entries.
class ArticleExclusionTest : public testing::Test {
protected:
    CLibraryObject& Add(const std::string& shortName, int32_t category, const std::string& orderNumber = "648 000 0000")
    {
        auto library = std::make_unique<CLibraryObject>();
        library->m_strShortName = shortName;
        library->m_nCategoryId = category;
        library->m_strOrderNumber = orderNumber;
        m_libraries.push_back(std::move(library));
        return *m_libraries.back();
    }

    std::vector<std::unique_ptr<CLibraryObject>> m_libraries;
};

bool Connect(const CLibraryObject& libraryA, int32_t typeA, const CLibraryObject& libraryB, int32_t typeB,
             const std::string& nameA = "", const std::string& nameB = "")
{
    return Point(typeA).CanConnect(Point(typeB), &libraryA, &libraryB, nameA, nameB);
}

TEST_F(ArticleExclusionTest, QuickCouplingNeverMeetsCastOrSteelArticles)
{
    const CLibraryObject& coupling = Add("761-QZB d110", 41);
    const CLibraryObject& lowerCase = Add("761-qzb d125", 41);
    const CLibraryObject& pePipe = Add("PE-110-d110 SDR 11", 10);
    // Types and sizes fit in every pair below (coupling end 5 with 1, 8,
    // 10 and 20); only the categories decide.
    struct Partner {
        int32_t category, type;
        bool allowed;
    };
    for (const Partner& p : {Partner{45, 10, false}, Partner{46, 20, false}, Partner{48, 8, false},
                             Partner{65, 1, false}, Partner{10, 1, true}, Partner{41, 10, true}}) {
        SCOPED_TRACE(p.category);
        const CLibraryObject& partner = Add("Partner", p.category);
        for (const CLibraryObject* quick : {&coupling, &lowerCase}) {
            EXPECT_EQ(Connect(*quick, 5, partner, p.type), p.allowed);
            EXPECT_EQ(Connect(partner, p.type, *quick, 5), p.allowed);
        }
    }
    // Two quick couplings may meet.
    EXPECT_TRUE(Connect(coupling, 5, lowerCase, 1));
    EXPECT_TRUE(Connect(coupling, 5, pePipe, 1));
}

TEST_F(ArticleExclusionTest, TransitionCouplingSuitsOnlySdr11AndSdr17)
{
    const CLibraryObject& transition = Add("UFK d125/DN100", 23, "648 207 5113");
    const CLibraryObject& sdr11 = Add("PE-125-d125 SDR 11", 10);
    const CLibraryObject& sdr17 = Add("PE-125-d125 SDR 17", 10);
    const CLibraryObject& sdr26 = Add("PE-125-d125 SDR 26", 10);
    const CLibraryObject& valve = Add("Schieber DN100", 50);

    // The coupling end (type 6) as point B: its partner must be SDR 11 or 17.
    EXPECT_TRUE(Connect(sdr11, 1, transition, 6));
    EXPECT_TRUE(Connect(sdr17, 1, transition, 6));
    EXPECT_FALSE(Connect(sdr26, 1, transition, 6));
    // The rule looks at point B's type only: with the coupling as object A,
    // point B is the pipe's spigot (type 1), and the pair passes.
    EXPECT_TRUE(Connect(transition, 6, sdr26, 1));
    // Point B of type 4, 5 or 6 on the pipe side counts as well.
    EXPECT_FALSE(Connect(transition, 1, sdr26, 5));
    EXPECT_TRUE(Connect(transition, 1, sdr11, 5));
    // The flange end (type 2) is never affected.
    EXPECT_TRUE(Connect(valve, 2, transition, 2));
    EXPECT_TRUE(Connect(transition, 2, valve, 2));
}

TEST_F(ArticleExclusionTest, PressureClassesTenAndSixteenNeverMeet)
{
    const CLibraryObject& adaptor = Add("FA d110/DN100 PN10", 30);
    const CLibraryObject& valve = Add("Schieber DN100 PN16", 50);
    EXPECT_FALSE(Connect(adaptor, 2, valve, 2, "FA d110/DN100 PN10", "Schieber DN100 PN16"));
    EXPECT_FALSE(Connect(valve, 2, adaptor, 2, "Schieber DN100 PN16", "FA d110/DN100 PN10"));
    EXPECT_TRUE(Connect(valve, 2, adaptor, 2, "Schieber DN100 PN16", "FA d110/DN100 PN16"));
    EXPECT_TRUE(Connect(valve, 2, adaptor, 2, "Schieber DN100", "FA d110/DN100 PN10"));
    EXPECT_TRUE(Connect(valve, 2, adaptor, 2, "pn16", "pn10"));  // case-sensitive
}

TEST_F(ArticleExclusionTest, PrefixesReadTheSingleNameAndPressureClassesTheNamesHandedIn)
{
    // The single short names say "761-QZB" and PN10/PN16; the names handed
    // in say neither.
    const CLibraryObject& coupling = Add("761-QZB d110", 41);
    const CLibraryObject& steel = Add("ST-114 DN100", 46);
    const CLibraryObject& pn10 = Add("Klappe PN10", 48);
    const CLibraryObject& pn16 = Add("Schieber PN16", 50);
    EXPECT_FALSE(Connect(coupling, 5, steel, 20, "Kupplung", "Stahlrohr"));
    EXPECT_TRUE(Connect(pn10, 2, pn16, 2, "Klappe", "Schieber"));
}

TEST_F(ArticleExclusionTest, ArticleRulesNeedBothLibraryObjects)
{
    CLibraryObject& coupling = Add("761-QZB d110", 41);
    CLibraryObject& steel = Add("ST-114 DN100", 46);
    const CCadObjectConnectionPoint quick = Point(5), steelEnd = Point(20);

    // A placed object whose record is missing has none.
    EXPECT_TRUE(quick.CanConnect(steelEnd, &coupling, nullptr, "PN10", "PN16"));
    EXPECT_TRUE(steelEnd.CanConnect(quick, nullptr, &coupling, "PN16", "PN10"));
    // A mirrored copy, which holds a mirrored object's points, carries the
    // article's records.
    EXPECT_FALSE(quick.CanConnect(steelEnd, &coupling, steel.GetMirroredCopy(true, false), "", ""));
}

// Asked without names, the rule takes the library objects' "DE" short
// names (a mirrored copy's are its original's), whatever the other
// languages say; without a library object there is none.
TEST_F(ArticleExclusionTest, WithoutNamesTheRuleTakesTheGermanShortNames)
{
    const auto named = [this](const std::string& german, const std::string& english) -> CLibraryObject& {
        CLibraryObject& library = Add("", 50);
        if (!german.empty())
            library.m_ShortNames.insert_or_assign("DE", german);
        library.m_ShortNames.insert_or_assign("EN", english);
        return library;
    };
    const CLibraryObject& pn10 = named("Klappe PN10", "Valve");
    CLibraryObject& pn16 = named("Schieber PN16", "Gate valve");
    const CLibraryObject& englishOnly = named("Schieber", "Gate valve PN16");
    const CLibraryObject& noGerman = named("", "Gate valve PN16");
    struct Case {
        const char* name;
        const CLibraryObject* partner;
        bool joins;
    };
    for (const Case& c : {Case{"German PN16", &pn16, false}, Case{"mirrored", pn16.GetMirroredCopy(false, true), false},
                          Case{"English PN16", &englishOnly, true}, Case{"no German name", &noGerman, true},
                          Case{"no library object", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Point(2).CanConnect(Point(2), &pn10, c.partner), c.joins);
        EXPECT_EQ(Point(2).CanConnect(Point(2), c.partner, &pn10), c.joins);
    }
}

} // namespace
