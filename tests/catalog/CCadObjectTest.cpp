// The placed object: its record, copying, catalogue link, mirrored copies,
// world positions of its points, outline and drawing.

#include "SymbolFixtures.h"

#include "catalog/CatalogueDatabase.h"

#include <gtest/gtest.h>

using namespace symbol_fixtures;
using platform::Point;
using platform::RecordingCanvas;
using platform::Rect;

namespace {

class CCadObjectTest : public testing::Test {
protected:
    // The catalogue is the global g_LibraryObjects, which AddToCatalogue fills, so
    // FreeLibraryDatabase runs after each test.
    void TearDown() override { FreeLibraryDatabase(); }

    // A catalogue record, owned by the catalogue.
    static CLibraryObject* AddToCatalogue(std::unique_ptr<CLibraryObject> library)
    {
        // The catalogue takes ownership. The returned pointer stays valid when the vector grows,
        // as only the unique_ptr moves.
        g_LibraryObjects.push_back(std::move(library));
        return g_LibraryObjects.back().get();
    }
};

// A placed-object record of the given version: id 7 at (10.5, 20.5) turned
// 45, one accessory, mirrored both ways, a comment, a hidden info box at
// (12.5, -7.5), width 1600, as far as the version has them.
std::vector<uint8_t> ObjectRecord(int32_t version, int32_t id = 7)
{
    // The id parameter lets a test write an article id that no catalogue record has.
    ArchiveWriter w;
    w.WriteI32(version);
    w.WriteI32(id);
    w.WriteDouble(10.5);
    w.WriteDouble(20.5);
    w.WriteDouble(45);
    if (version >= 2) {
        AdditionalObjectList accessories;
        accessories.emplace_back();
        accessories.back().m_nArticleId = 1004;
        SerializeAdditionalObjects(w, accessories);
    }
    if (version >= 3) {
        // Version 3 adds both mirror flags, set to 1.
        w.WriteI32(1);
        w.WriteI32(1);
    }
    if (version >= 4)
        w.WriteString("(1500 mm)");
    if (version >= 5) {
        // Version 5 adds the info-box flag, here 0 for hidden, and its offset. Older records load
        // with the box shown at (-200, -200).
        w.WriteI32(0);
        w.WriteDouble(12.5);
        w.WriteDouble(-7.5);
    }
    if (version >= 6)
        w.WriteDouble(1600);
    return w.TakeBytes();
}

void Load(CCadObject& object, const std::vector<uint8_t>& bytes)
{
    ArchiveReader reader(bytes);
    // Each test record must be consumed completely.
    object.Serialize(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST_F(CCadObjectTest, LoadsEveryVersionAndLinksTheFirstCatalogueRecord)
{
    // Two catalogue records share id 7, with widths 1000 and 500. The object links the first,
    // which the effective width of 1000 also confirms.
    CLibraryObject* first = AddToCatalogue(BoxSymbol(7, 1000, 110));
    AddToCatalogue(BoxSymbol(7, 500, 110));

    for (int32_t version = 1; version <= 6; ++version) {
        SCOPED_TRACE(version);
        CCadObject object;
        Load(object, ObjectRecord(version));
        EXPECT_EQ(object.m_nArticleId, 7);
        EXPECT_EQ(object.m_pLibraryObject, first);
        EXPECT_EQ(object.m_dX, 10.5);
        EXPECT_EQ(object.m_dY, 20.5);
        EXPECT_EQ(object.m_dAngle, 45);
        ASSERT_EQ(object.m_Accessories.size(), version >= 2 ? 1u : 0u);
        EXPECT_EQ(object.m_bMirrorHorizontal, version >= 3 ? 1 : 0);
        EXPECT_EQ(object.m_bMirrorVertical, version >= 3 ? 1 : 0);
        EXPECT_EQ(object.m_strComment, version >= 4 ? "(1500 mm)" : "");
        EXPECT_EQ(object.m_bShowInfoBox, version >= 5 ? 0 : 1);
        EXPECT_EQ(object.m_dInfoBoxOffsetX, version >= 5 ? 12.5 : -200.0);
        EXPECT_EQ(object.m_dInfoBoxOffsetY, version >= 5 ? -7.5 : -200.0);
        EXPECT_EQ(object.m_dWidth, version >= 6 ? 1600 : 0);
        // Width 0 (older records) is the library width.
        EXPECT_EQ(object.GetEffectiveWidth(), version >= 6 ? 1600 : 1000);
    }
}

TEST_F(CCadObjectTest, AnUnknownIdLeavesTheLibraryObjectNull)
{
    AddToCatalogue(BoxSymbol(7, 1000, 110));
    CCadObject object;
    // Id 8 belongs to no catalogue record.
    Load(object, ObjectRecord(6, 8));
    EXPECT_EQ(object.m_nArticleId, 8);
    EXPECT_EQ(object.m_pLibraryObject, nullptr);
    EXPECT_EQ(object.GetLibraryObject(), nullptr);
    EXPECT_EQ(object.GetDynamicOffset(), 0);
    // Nothing to draw, and the id survives a store.
    RecordingCanvas canvas;
    object.Draw(canvas, 1.0);
    EXPECT_TRUE(canvas.Records().empty());
    // The store writes m_nArticleId, 8, even though no library object was found.
    EXPECT_EQ(StoreRecord(object), ObjectRecord(6, 8));
}

TEST_F(CCadObjectTest, StoresVersion6WithTheLibraryObjectsId)
{
    AddToCatalogue(BoxSymbol(7, 1000, 110));
    CCadObject object;
    Load(object, ObjectRecord(6));
    EXPECT_EQ(StoreRecord(object), ObjectRecord(6));

    // A version 2 record, stored and reloaded, keeps its accessory and gets the defaults for the
    // fields it never had.
    CCadObject older;
    Load(older, ObjectRecord(2));
    CCadObject again;
    Load(again, StoreRecord(older));
    EXPECT_EQ(again.m_bShowInfoBox, 1);
    EXPECT_EQ(again.m_dInfoBoxOffsetX, -200.0);
    EXPECT_EQ(again.m_dWidth, 0);
    EXPECT_EQ(again.m_Accessories.at(0).m_nArticleId, 1004);
}

TEST_F(CCadObjectTest, CopyFromKeepsTheTargetsInfoBoxAndArticleId)
{
    auto library = BoxSymbol(7, 1000, 110);
    CCadObject source;
    Place(source, library.get(), 10, 20, 90);
    source.m_dWidth = 1600;
    source.m_bMirrorHorizontal = 1;
    source.m_strComment = "(1500 mm)";
    source.m_bShowInfoBox = 0;
    source.m_dInfoBoxOffsetX = 5;
    source.m_Accessories.emplace_back();
    source.m_Accessories.back().m_nCount = 3;

    CCadObject target;
    target.m_nArticleId = 99;
    target.m_Accessories.emplace_back();
    target.m_Accessories.emplace_back();
    // CopyFrom takes the placement, library link, width, mirroring, comment and a separate copy of
    // each accessory. The target keeps its own info-box settings, here the defaults 1 and -200,
    // and its article id 99.
    target.CopyFrom(source);

    EXPECT_EQ(target.m_pLibraryObject, library.get());
    EXPECT_EQ(target.m_dX, 10);
    EXPECT_EQ(target.m_dY, 20);
    EXPECT_EQ(target.m_dAngle, 90);
    EXPECT_EQ(target.m_dWidth, 1600);
    EXPECT_EQ(target.m_bMirrorHorizontal, 1);
    EXPECT_EQ(target.m_strComment, "(1500 mm)");
    ASSERT_EQ(target.m_Accessories.size(), 1u);
    EXPECT_EQ(target.m_Accessories[0].m_nCount, 3);
    EXPECT_NE(&target.m_Accessories[0], &source.m_Accessories[0]);
    EXPECT_EQ(target.m_bShowInfoBox, 1);
    EXPECT_EQ(target.m_dInfoBoxOffsetX, -200.0);
    EXPECT_EQ(target.m_dInfoBoxOffsetY, -200.0);
    EXPECT_EQ(target.m_nArticleId, 99);
}

TEST_F(CCadObjectTest, MirroredCopiesBelongToTheirSourceRecord)
{
    CLibraryObject* catalogue = AddToCatalogue(BoxSymbol(7, 100, 50));
    auto stored = BoxSymbol(7, 100, 50);  // a drawing's stored copy, same id

    // Each call places a new object, so equal pointers show that copies are shared per library
    // record and mirror pair, not made per object.
    const auto copyFor = [](CLibraryObject* library, int32_t h, int32_t v) {
        CCadObject object;
        Place(object, library, 0, 0);
        object.m_bMirrorHorizontal = h;
        object.m_bMirrorVertical = v;
        return object.GetLibraryObject();
    };
    EXPECT_EQ(copyFor(catalogue, 0, 0), catalogue);
    CLibraryObject* h = copyFor(catalogue, 1, 0);
    CLibraryObject* v = copyFor(catalogue, 0, 1);
    CLibraryObject* hv = copyFor(catalogue, 1, 1);
    EXPECT_NE(h, catalogue);
    EXPECT_NE(h, v);
    EXPECT_NE(h, hv);
    EXPECT_NE(v, hv);
    EXPECT_EQ(copyFor(catalogue, 1, 0), h);  // shared by every object of this record and flags
    EXPECT_EQ(copyFor(catalogue, 1, 1), hv);
    EXPECT_NE(copyFor(stored.get(), 1, 0), h);  // never shared across records with one id

    // A record that changes drops its copies; new ones follow its content.
    stored->m_ConnectionPoints.clear();
    AddPoint(*stored, 1, 10, 20, 30);
    // CopyFrom changes the catalogue record, which must drop its mirrored copies. The new
    // horizontal copy shows the point at x 10, mirrored in width 100, as 90.
    catalogue->CopyFrom(*stored);
    CLibraryObject* fresh = copyFor(catalogue, 1, 0);
    ASSERT_EQ(fresh->m_ConnectionPoints.size(), 1u);
    EXPECT_EQ(fresh->m_ConnectionPoints[0].m_dX, 90);
}

TEST_F(CCadObjectTest, MirroringMovesShapesAndPoints)
{
    auto library = BoxSymbol(7, 100, 50);
    AddLine(library->m_Shapes, 10, 10, 20, 40);
    AddCircle(library->m_Shapes, 30, 15, 5);
    AddPoint(*library, 1, 10, 20, 30);

    struct Case {
        bool h, v;
        double x, y, angle;
        float lineX1, lineY1, circleX, circleY;
    };
    // Worked values for the box 100 wide and 50 high. Mirroring horizontally sends x to 100 - x
    // and an angle a to 360 - a, so 10 becomes 90 and 30 becomes 330. Mirroring vertically sends y
    // to 50 - y and a to 180 - a, so 20 becomes 30 and 30 becomes 150. The circle at (30, 15) goes
    // to x 70 or y 35 accordingly.
    const Case cases[] = {
        {true, false, 90, 20, 330, 90, 10, 70, 15},
        {false, true, 10, 30, 150, 10, 40, 30, 35},
        {true, true, 90, 30, -150, 90, 40, 70, 35},  // horizontal first: 180 - (360 - 30)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h * 2 + c.v);
        const CLibraryObject* copy = library->GetMirroredCopy(c.h, c.v);
        const CCadObjectConnectionPoint& point = copy->m_ConnectionPoints.at(0);
        EXPECT_EQ(point.m_dX, c.x);
        EXPECT_EQ(point.m_dY, c.y);
        EXPECT_EQ(point.m_dAngle, c.angle);
        // Index 4 is the added line, after the box's four shapes, and the circle is at index 5.
        const auto& line = std::get<CDxfLine>(copy->m_Shapes.at(4));
        EXPECT_EQ(line.m_x1, c.lineX1);
        EXPECT_EQ(line.m_y1, c.lineY1);
        const auto& circle = std::get<CDxfCircle>(copy->m_Shapes.at(5));
        EXPECT_EQ(circle.m_x, c.circleX);
        EXPECT_EQ(circle.m_y, c.circleY);
    }
    // The source stays as it was.
    EXPECT_EQ(library->m_ConnectionPoints[0].m_dX, 10);
}

TEST_F(CCadObjectTest, DrawsMirroredBothWays)
{
    auto library = BoxSymbol(7, 100, 50);
    AddLine(library->m_Shapes, 10, 10, 20, 40);  // a marker that tells the sides apart

    struct Case {
        int32_t h, v;
        Point from, to;
    };
    // The line from (10, 10) to (20, 40) in symbol space is drawn with y flipped within the height
    // 50, as (10, 40) to (20, 10). With vertical mirroring it comes out unflipped, and horizontal
    // mirroring maps x to 100 - x.
    const Case cases[] = {
        {0, 0, {10, 40}, {20, 10}},
        {1, 0, {90, 40}, {80, 10}},
        {0, 1, {10, 10}, {20, 40}},
        {1, 1, {90, 10}, {80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h * 2 + c.v);
        CCadObject object;
        Place(object, library.get(), 0.25, 0.25);
        object.m_bMirrorHorizontal = c.h;
        object.m_bMirrorVertical = c.v;
        RecordingCanvas canvas;
        object.Draw(canvas, 1.0);
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[4], std::make_pair(c.from, c.to));
    }
}

TEST_F(CCadObjectTest, DrawSubtractsTheScrollAndStretchesByTheEffectiveWidth)
{
    auto library = BoxSymbol(7, 100, 50);
    library->m_bVariableLength = 1;
    struct Case {
        double width;
        int32_t right;
    };
    // Widths 0 and 100 both draw the 100-wide library box, so its edge ends at 110, while width
    // 250 stretches it to 260. The placement (20.25, 30.25) minus the scroll (10, 20) puts the
    // edge at y 30.25 - 20 + 50 = 60.25, drawn at 60, starting at x 10.
    for (const Case& c : {Case{0, 110}, Case{100, 110}, Case{250, 260}}) {
        SCOPED_TRACE(c.width);
        CCadObject object;
        Place(object, library.get(), 20.25, 30.25);
        object.m_dWidth = c.width;
        const Point scroll{10, 20};
        RecordingCanvas canvas;
        object.Draw(canvas, 1.0, &scroll);
        EXPECT_EQ(Lines(canvas).at(0), std::make_pair(Point{10, 60}, Point{c.right, 60}));
    }
}

TEST_F(CCadObjectTest, WorldPositionsOfPoints)
{
    auto library = BoxSymbol(7, 100, 50);
    AddPoint(*library, 1, 100, 25, 90);  // right end
    AddPoint(*library, 1, 0, 50, 270);   // the pivot corner
    auto variable = BoxSymbol(8, 100, 50);
    variable->m_bVariableLength = 1;
    AddPoint(*variable, 1, 0, 25, 270);
    AddPoint(*variable, 1, 100, 25, 90);
    AddPoint(*variable, 1, 50, 0, 0);     // exactly half the width: the fixed side
    AddPoint(*variable, 1, 50.5, 0, 0);  // just past it: the stretched side

    struct Case {
        const char* name;
        CLibraryObject* library;
        double angle, width;
        int32_t mirror;
        std::size_t point;
        double x, y;
    };
    // Placed at (1000, 2000), an unturned point (px, py) lands at (1000 + px, 2000 + py). Turning
    // is about the corner (0, 50): the point (100, 25) lies at (100, -25) from it. At 90 that
    // becomes (25, 100), giving (1025, 2150), and at 180 it becomes (-100, 25), giving (900,
    // 2075). At width 160, a stretched point shifts by 160 - 100 = 60.
    const Case cases[] = {
        {"angle 0", library.get(), 0, 0, 0, 0, 1100, 2025},
        {"angle 90: right of the pivot turns below it", library.get(), 90, 0, 0, 0, 1025, 2150},
        {"the pivot stays", library.get(), 90, 0, 0, 1, 1000, 2050},
        {"angle 180", library.get(), 180, 0, 0, 0, 900, 2075},
        {"stretched end moves", variable.get(), 0, 160, 0, 1, 1160, 2025},
        {"fixed end stays", variable.get(), 0, 160, 0, 0, 1000, 2025},
        {"width 0 is the library width", variable.get(), 0, 0, 0, 1, 1100, 2025},
        {"mirrored: the end now on the right moves", variable.get(), 0, 160, 1, 0, 1160, 2025},
        {"mirrored: the end now on the left stays", variable.get(), 0, 160, 1, 1, 1000, 2025},
        {"a point at half the width stays", variable.get(), 0, 160, 0, 2, 1050, 2000},
        {"a point past half the width moves", variable.get(), 0, 160, 0, 3, 1110.5, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCadObject object;
        Place(object, c.library, 1000, 2000, c.angle);
        object.m_dWidth = c.width;
        object.m_bMirrorHorizontal = c.mirror;
        // When mirrored, GetLibraryObject gives the mirrored copy, so the index picks a point of
        // that copy, whose x has become 100 - x.
        const CCadObjectConnectionPoint& point = object.GetLibraryObject()->m_ConnectionPoints.at(c.point);
        double x = 0, y = 0;
        point.GetWorldPosition(x, y, object);
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(y, c.y, 1e-6);
    }
}

TEST_F(CCadObjectTest, DynamicXLooksAtTheOwnLibraryObject)
{
    auto variable = BoxSymbol(8, 100, 50);
    variable->m_bVariableLength = 1;
    AddPoint(*variable, 1, 0, 25, 270);
    AddPoint(*variable, 1, 100, 25, 90);
    AddPoint(*variable, 1, 50, 0, 0);
    const CCadObjectConnectionPoint& left = variable->m_ConnectionPoints[0];
    const CCadObjectConnectionPoint& right = variable->m_ConnectionPoints[1];
    const CCadObjectConnectionPoint& middle = variable->m_ConnectionPoints[2];
    CCadObject object;
    Place(object, variable.get(), 0, 0);
    object.m_dWidth = 160;
    // On a variable-length symbol, a point past half the library width shifts by the width minus
    // the library width, 160 - 100 = 60. At width 0, or with variable length off, x stays as
    // drawn.
    EXPECT_EQ(right.GetDynamicX(object), 160);
    EXPECT_EQ(left.GetDynamicX(object), 0);
    EXPECT_EQ(middle.GetDynamicX(object), 50) << "half the width counts as the fixed side";
    object.m_dWidth = 0;
    EXPECT_EQ(right.GetDynamicX(object), 100);
    variable->m_bVariableLength = 0;
    object.m_dWidth = 160;
    EXPECT_EQ(right.GetDynamicX(object), 100);
}

TEST_F(CCadObjectTest, RegionAndBoundingRect)
{
    auto library = BoxSymbol(7, 60, 20);
    CCadObject object;
    Place(object, library.get(), 100, 200);

    // Unturned: exactly the pixels [100, 160) x [200, 220).
    Quad region = object.CreateRegion();
    // The box covers [100, 160) x [200, 220): Contains includes the lower edges and excludes the
    // upper ones.
    EXPECT_EQ(object.GetBoundingRect(), (Rect{100, 200, 160, 220}));
    for (const auto& [p, inside] : std::vector<std::pair<Point, bool>>{
             {{100, 200}, true}, {{159, 219}, true}, {{160, 200}, false}, {{100, 220}, false}, {{99, 210}, false}})
        EXPECT_EQ(region.Contains(p), inside) << p.x << "," << p.y;

    // Turned 90 about the lower-left corner (100, 220). The program's pi is
    // a hair short, so the far corner's y comes out at 279.99999... and
    // truncates to 279.
    object.m_dAngle = 90;
    region = object.CreateRegion();
    const std::array<Point, 4> corners = {Point{100, 220}, Point{120, 220}, Point{120, 279}, Point{100, 280}};
    EXPECT_EQ(region.corners, corners);
    // The bounding rect takes 280 from the corner (100, 280), so the truncated 279 does not shrink
    // it.
    EXPECT_EQ(object.GetBoundingRect(), (Rect{100, 220, 120, 280}));
    EXPECT_TRUE(region.Contains({110, 250}));
    EXPECT_FALSE(region.Contains({120, 250}));
    EXPECT_FALSE(region.Contains({110, 210}));

    // An extra angle turns further.
    object.m_dAngle = 0;
    const double quarter = 90;
    // The extra angle adds to m_dAngle, so 0 plus 90 gives the same corners as before.
    EXPECT_EQ(object.CreateRegion(&quarter).corners, corners);
    EXPECT_EQ(object.GetBoundingRect(&quarter), (Rect{100, 220, 120, 280}));

    // Width 0 is the library width; an explicit width counts.
    object.m_dWidth = 300;
    // Width 300 stretches the outline to x 400, although this library is not set to variable
    // length.
    EXPECT_EQ(object.GetBoundingRect(), (Rect{100, 200, 400, 220}));
}

TEST_F(CCadObjectTest, AnOutlineWithoutAreaHasAnEmptyBox)
{
    auto flat = BoxSymbol(7, 60, 0);
    CCadObject object;
    Place(object, flat.get(), 100, 200, 30);
    // A height of 0 gives no area even when turned 30, so the box is an empty Rect and the region
    // does not contain even the placement point.
    EXPECT_EQ(object.GetBoundingRect(), Rect{});
    EXPECT_FALSE(object.CreateRegion().Contains({100, 200}));

    CCadObject orphan;
    orphan.m_dX = 100;
    orphan.m_dY = 200;
    // An object without a library object also has an empty box.
    EXPECT_EQ(orphan.GetBoundingRect(), Rect{});
}

} // namespace
