/*
 * Tests for the DXF shape records and shape-list helpers. They check the byte layout each shape
 * writes through ArchiveWriter, the float rounding and count handling on reading, and that type
 * codes without a body are skipped when a list is read. They also cover deep copying of lists,
 * which shapes count toward the bounds, and the mirror helpers. Each mirror helper reflects a
 * shape about the middle of a bounding box, and the arc helper swaps the arc's angles.
 */
#include "catalog/CDxfObject.h"

#include <gtest/gtest.h>

namespace {

// Writes the shape, reads the bytes into a fresh default object and expects the reader to end
// exactly at the record's end, so a record that reads more or fewer bytes than it writes fails
// here.
template <class Shape>
std::unique_ptr<Shape> Reload(const Shape& shape)
{
    ArchiveWriter writer;
    shape.Serialize(writer);
    auto copy = std::make_unique<Shape>();
    ArchiveReader reader(writer.Bytes());
    copy->Serialize(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    return copy;
}

// Builds a line from its two end points, as floats.
CDxfLine Line(float x1, float y1, float x2, float y2)
{
    CDxfLine line;
    line.m_x1 = x1;
    line.m_y1 = y1;
    line.m_x2 = x2;
    line.m_y2 = y2;
    return line;
}

// A line record is a U32 1 followed by the four coordinates as doubles in the order x1, y1, x2,
// y2. Reading it back gives the same values as floats.
TEST(CDxfObjectTest, LineRecordOrderDiffersFromMemoryOrder)
{
    const CDxfLine line = Line(1, 2, 3, 4);
    ArchiveWriter writer;
    line.Serialize(writer);

    ArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadU32(), 1u);
    EXPECT_EQ(reader.ReadDouble(), 1.0);  // x1
    EXPECT_EQ(reader.ReadDouble(), 2.0);  // y1
    EXPECT_EQ(reader.ReadDouble(), 3.0);  // x2
    EXPECT_EQ(reader.ReadDouble(), 4.0);  // y2

    const auto copy = Reload(line);
    EXPECT_EQ(copy->m_x1, 1.0f);
    EXPECT_EQ(copy->m_y1, 2.0f);
    EXPECT_EQ(copy->m_x2, 3.0f);
    EXPECT_EQ(copy->m_y2, 4.0f);
}

// Hand-written circle record: the U32 1, then three doubles. After load and store, the first
// double equals 0.1 rounded to float, so coordinates are kept as floats in memory.
TEST(CDxfObjectTest, CoordinatesAreNarrowedToFloat)
{
    ArchiveWriter writer;
    writer.WriteU32(1);
    for (double value : {0.1, 0.2, 0.3})
        writer.WriteDouble(value);
    CDxfCircle circle;
    ArchiveReader reader(writer.Bytes());
    circle.Serialize(reader);

    ArchiveWriter again;
    circle.Serialize(again);
    ArchiveReader stored(again.Bytes());
    stored.ReadU32();
    EXPECT_EQ(stored.ReadDouble(), static_cast<double>(0.1f));
    // Guards the test itself: if 0.1f widened back to 0.1, the check above could not detect any
    // narrowing.
    EXPECT_NE(static_cast<double>(0.1f), 0.1);
}

// A list record is an I32 count, then for each entry an I32 type code and that shape's record.
// Code 7 has no body and yields no entry, yet it still counts toward the 3. The line already in
// the list is dropped, and the trailing U32 shows that reading stopped right after the polyline.
TEST(CDxfObjectTest, ShapeListSkipsUnknownTypeCodes)
{
    ArchiveWriter writer;
    writer.WriteI32(3);
    writer.WriteI32(kDxfArc);
    CDxfArc arc;
    arc.m_radius = 5;
    arc.Serialize(writer);
    writer.WriteI32(7);  // no shape: only its code is in the file
    writer.WriteI32(kDxfPolyline);
    CDxfPolyline polyline;
    polyline.m_Vertices.push_back({8, 9});
    polyline.Serialize(writer);
    writer.WriteU32(0xC0FFEE);

    DxfObjectList shapes;
    shapes.push_back(CDxfLine());
    ArchiveReader reader(writer.Bytes());
    SerializeDxfObjects(reader, shapes);
    EXPECT_EQ(reader.ReadU32(), 0xC0FFEEu);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(GetDxfType(shapes[0]), kDxfArc);
    EXPECT_EQ(std::get<CDxfArc>(shapes[0]).m_radius, 5.0f);
    ASSERT_EQ(GetDxfType(shapes[1]), kDxfPolyline);
    const auto& vertices = std::get<CDxfPolyline>(shapes[1]).m_Vertices;
    ASSERT_EQ(vertices.size(), 1u);
    EXPECT_EQ(vertices[0].m_x, 8.0f);
    EXPECT_EQ(vertices[0].m_y, 9.0f);
}

// A count of -5 reads no vertices and clears the vertex already there. Nothing follows the count,
// so reading must stop right after it.
TEST(CDxfObjectTest, PolylineWithNegativeCountReadsNoVertices)
{
    ArchiveWriter writer;
    writer.WriteU32(1);
    writer.WriteI32(-5);
    CDxfPolyline polyline;
    polyline.m_Vertices.emplace_back();
    ArchiveReader reader(writer.Bytes());
    polyline.Serialize(reader);
    EXPECT_TRUE(polyline.m_Vertices.empty());
    EXPECT_EQ(reader.Remaining(), 0u);
}

// A default vertex has both coordinates set to the same fixed value, not zero.
TEST(CDxfObjectTest, NewVertexIsUnset)
{
    const CDxfPolylineVertice vertex;
    EXPECT_EQ(vertex.m_x, 4294967296.0f);
    EXPECT_EQ(vertex.m_y, 4294967296.0f);
}

// Assigning one list to another replaces the target's arc. It also copies the polyline's vertices,
// so changing the copy leaves the source at 1.
TEST(CDxfObjectTest, CopiesAreDeep)
{
    DxfObjectList source;
    CDxfPolyline polyline;
    polyline.m_Vertices.push_back({1, 0});
    source.push_back(std::move(polyline));
    source.push_back(Line(1, 2, 3, 4));

    DxfObjectList copy;
    copy.push_back(CDxfArc());
    copy = source;
    std::get<CDxfPolyline>(copy[0]).m_Vertices[0].m_x = 99;
    EXPECT_EQ(std::get<CDxfPolyline>(source[0]).m_Vertices[0].m_x, 1.0f);
    ASSERT_EQ(GetDxfType(copy[1]), kDxfLine);
    EXPECT_EQ(std::get<CDxfLine>(copy[1]).m_y2, 4.0f);
}

// Only lines feed the bounds: a circle and an arc alone leave all four outputs at the same fixed
// value.
TEST(CDxfObjectTest, BoundsCountLinesOnly)
{
    DxfObjectList shapes;
    CDxfCircle circle;
    circle.m_x = -50;
    circle.m_radius = 100;
    shapes.push_back(circle);
    shapes.push_back(CDxfArc());

    double minX, minY, maxX, maxY;
    GetShapeBounds(shapes, minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 4294967295.0);
    EXPECT_EQ(minY, 4294967295.0);
    EXPECT_EQ(maxX, 4294967295.0);
    EXPECT_EQ(maxY, 4294967295.0);

    // With lines (10,40)-(0,5) and (3,-2)-(7,1), x ranges over 0..10 and y over -2..40, taken from
    // both ends of each line.
    shapes.push_back(Line(10, 40, 0, 5));
    shapes.push_back(Line(3, -2, 7, 1));
    GetShapeBounds(shapes, minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(minY, -2.0);
    EXPECT_EQ(maxX, 10.0);
    EXPECT_EQ(maxY, 40.0);
}

TEST(CDxfObjectTest, MirroringAboutTheMiddleOfTheBounds)
{
    // Bounds 0..100 x 0..40: middle (50, 20).
    CDxfLine line = Line(10, 5, 30, 15);
    // Each mirrored value is twice the middle minus the value: x1 10 becomes 2*50-10 = 90, and y1
    // 5 becomes 2*20-5 = 35.
    MirrorDxfLine(line, 0, 0, 100, 40, true, true);
    EXPECT_EQ(line.m_x1, 90.0f);
    EXPECT_EQ(line.m_x2, 70.0f);
    EXPECT_EQ(line.m_y1, 35.0f);
    EXPECT_EQ(line.m_y2, 25.0f);

    CDxfCircle circle;
    circle.m_x = 20;
    circle.m_y = 10;
    circle.m_radius = 3;
    // Only the vertical flag is set, so only y moves, to 2*20-10 = 30. The radius never changes.
    MirrorDxfCircle(circle, 0, 0, 100, 40, false, true);
    EXPECT_EQ(circle.m_x, 20.0f);
    EXPECT_EQ(circle.m_y, 30.0f);
    EXPECT_EQ(circle.m_radius, 3.0f);

    CDxfPolyline polyline;
    polyline.m_Vertices.push_back({0, 40});
    // A vertex at (0, 40) mirrors horizontally to 100, and y stays 40 because the vertical flag is
    // off.
    MirrorDxfPolyline(polyline, 0, 0, 100, 40, true, false);
    EXPECT_EQ(polyline.m_Vertices[0].m_x, 100.0f);
    EXPECT_EQ(polyline.m_Vertices[0].m_y, 40.0f);
}

// An arc from 0 to 90 at (20, 10) in bounds 0..100 x 0..40. A horizontal mirror gives start 180-90
// and end 180-0. A vertical mirror gives 360-90 and 360-0. Both together give 180..270. The center
// moves as a point does, x to 80 and y to 30.
TEST(CDxfObjectTest, MirroredArcsStayCounterClockwise)
{
    struct Case {
        bool horizontal, vertical;
        float start, end, x, y;
    };
    const Case cases[] = {
        {true, false, 90, 180, 80, 10},
        {false, true, 270, 360, 20, 30},
        {true, true, 180, 270, 80, 30},
        {false, false, 0, 90, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
        CDxfArc arc;
        arc.m_x = 20;
        arc.m_y = 10;
        arc.m_radius = 4;
        arc.m_startAngle = 0;
        arc.m_endAngle = 90;
        MirrorDxfArc(arc, 0, 0, 100, 40, c.horizontal, c.vertical);
        EXPECT_EQ(arc.m_startAngle, c.start);
        EXPECT_EQ(arc.m_endAngle, c.end);
        EXPECT_EQ(arc.m_x, c.x);
        EXPECT_EQ(arc.m_y, c.y);
        EXPECT_EQ(arc.m_radius, 4.0f);
    }
}

// When every bound is kUnsetShapeBound, lines and arcs stay exactly as they were, even with both
// flags set.
TEST(CDxfObjectTest, UnsetBoundsMirrorNothing)
{
    CDxfLine line = Line(1, 2, 3, 4);
    CDxfArc arc;
    arc.m_x = 5;
    arc.m_endAngle = 90;
    const double unset = kUnsetShapeBound;
    MirrorDxfLine(line, unset, unset, unset, unset, true, true);
    MirrorDxfArc(arc, unset, unset, unset, unset, true, true);
    EXPECT_EQ(line.m_x1, 1.0f);
    EXPECT_EQ(line.m_y2, 4.0f);
    EXPECT_EQ(arc.m_x, 5.0f);
    EXPECT_EQ(arc.m_startAngle, 0.0f);
    EXPECT_EQ(arc.m_endAngle, 90.0f);
}

} // namespace
