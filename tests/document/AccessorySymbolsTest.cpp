// Where an accessory symbol sits on the printed sheet and in the DXF: its
// turn by the side that lists the article, and the corner it is drawn from,
// for each side and turn.

#include "DocumentFixtures.h"

#include "document/AccessorySymbols.h"

#include <gtest/gtest.h>

using namespace document_fixtures;

namespace {

class AccessorySymbolsTest : public DocumentTest {};

// A 10 x 20 symbol whose point (4, 6) is 14 below its top, so that every
// turn puts the corner somewhere else. Two pipes meet at (1000, 50): the
// left one's end point faces 90 degrees, the right one's 270.
TEST_F(AccessorySymbolsTest, TheCornerFollowsTheTurnOfTheListingSide)
{
    enum class Listed { From, To, Neither };
    struct Case {
        const char* name;
        Listed listed;
        bool openEnd;           // the entry has no partner
        double articleAngle;    // the article's own point angle
        double angle;           // the expected turn
        double dx, dy;          // the expected corner, relative to the connection
    };
    const Case cases[] = {
        {"listed by the from side", Listed::From, false, 0, 270, 14, -24},
        {"listed by the to side", Listed::To, false, 0, 90, -14, -32},
        {"listed by neither: the to side", Listed::Neither, false, 0, 90, -14, -32},
        {"the article's own angle turns back", Listed::To, false, 90, 0, -4, -14},
        {"the from side less the article's angle", Listed::From, false, 90, 180, 4, -42},
        {"an open end not listed: upright", Listed::Neither, true, 0, 0, -4, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLibraryDatabase();
        CBrenvikCADDoc drawing;
        CLibraryObject& left = AddLibrary(1, 1000, 100);
        CCadObjectConnectionPoint& fromPoint = symbol_fixtures::AddPoint(left, 1, 1000, 50, 90);
        CLibraryObject& right = AddLibrary(2, 1000, 100);
        CCadObjectConnectionPoint& toPoint = symbol_fixtures::AddPoint(right, 1, 0, 50, 270);
        if (c.listed == Listed::From)
            AddAccessory(fromPoint.m_Accessories, 77, true);
        if (c.listed == Listed::To)
            AddAccessory(toPoint.m_Accessories, 77, true);
        Place(drawing, left, 0, 0);
        Place(drawing, right, 1000, 0);
        AddSymbolArticle(77, 10, 20, 4, 6, c.articleAngle);
        CConnectionEntry& entry = AddEntry(drawing, 1000, 50, 1, c.openEnd ? 0 : 2);
        AddAccessory(entry.m_Accessories, 77, true);

        const std::vector<AccessorySymbol> symbols = AccessorySymbols(drawing, entry);
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_DOUBLE_EQ(symbols[0].angle, c.angle);
        const AccessorySymbolPlace at = AccessorySymbolPosition(symbols[0], 1000, 50);
        // The program's pi has ten decimals.
        EXPECT_NEAR(at.x - 1000, c.dx, 1e-7);
        EXPECT_NEAR(at.y - 50, c.dy, 1e-7);
    }
}

} // namespace
