/*
 * Reads, writes, measures and mirrors symbol shapes. Each shape record starts with a version that
 * reading skips, and coordinates are narrowed to float as they are read. A shape list is read
 * entry by entry, with each type code picking the shape class to read. The mirror functions
 * reflect about the middle of the bounds they are given, which the line box from GetShapeBounds
 * can supply.
 */
#include "catalog/CDxfObject.h"

namespace {

// Shape records carry a version that no reader looks at.
constexpr uint32_t kShapeRecordVersion = 1;
// The least a vertex record and a shape list entry (its type code) take.
constexpr std::size_t kVertexRecordBytes = 20;
constexpr std::size_t kShapeEntryBytes = 4;

float ReadCoordinate(ArchiveReader& archive)
{
    // The record holds doubles; narrowing here keeps memory at float precision.
    return static_cast<float>(archive.ReadDouble());
}

bool BoundsUnset(double minX, double minY, double maxX, double maxY)
{
    // True when any bound is unset. GetShapeBounds sets all four together, so from there either
    // all four are set or none is.
    return minX == kUnsetShapeBound || minY == kUnsetShapeBound || maxX == kUnsetShapeBound ||
           maxY == kUnsetShapeBound;
}

// c mirrored about mid, computed in double and narrowed back.
float MirrorCoordinate(float c, double mid)
{
    // This is 2 * mid - c: with mid 5, c = 2 gives 8 and c = 8 gives 2.
    return static_cast<float>(mid - c + mid);
}

double Middle(double low, double high)
{
    // The midpoint written as an offset from low: low 2 and high 6 give 4.
    return (high - low) * 0.5 + low;
}

// Reads the shape before adding it, so a record that ends early adds nothing.
template <class Shape>
void AppendShape(ArchiveReader& archive, DxfObjectList& shapes)
{
    Shape shape;
    shape.Serialize(archive);
    shapes.emplace_back(std::move(shape));
}

} // namespace

void CDxfLine::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_x1 = ReadCoordinate(archive);
    m_y1 = ReadCoordinate(archive);
    m_x2 = ReadCoordinate(archive);
    m_y2 = ReadCoordinate(archive);
}

void CDxfLine::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(kShapeRecordVersion);
    archive.WriteDouble(m_x1);
    archive.WriteDouble(m_y1);
    archive.WriteDouble(m_x2);
    archive.WriteDouble(m_y2);
}

void CDxfArc::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_x = ReadCoordinate(archive);
    m_y = ReadCoordinate(archive);
    m_radius = ReadCoordinate(archive);
    m_startAngle = ReadCoordinate(archive);
    m_endAngle = ReadCoordinate(archive);
}

void CDxfArc::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(kShapeRecordVersion);
    archive.WriteDouble(m_x);
    archive.WriteDouble(m_y);
    archive.WriteDouble(m_radius);
    archive.WriteDouble(m_startAngle);
    archive.WriteDouble(m_endAngle);
}

void CDxfCircle::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_x = ReadCoordinate(archive);
    m_y = ReadCoordinate(archive);
    m_radius = ReadCoordinate(archive);
}

void CDxfCircle::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(kShapeRecordVersion);
    archive.WriteDouble(m_x);
    archive.WriteDouble(m_y);
    archive.WriteDouble(m_radius);
}

void CDxfPolylineVertice::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_x = ReadCoordinate(archive);
    m_y = ReadCoordinate(archive);
}

void CDxfPolylineVertice::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(kShapeRecordVersion);
    archive.WriteDouble(m_x);
    archive.WriteDouble(m_y);
}

void CDxfPolyline::Serialize(ArchiveReader& archive)
{
    // Cleared first so that loading replaces the vertices instead of appending to them.
    m_Vertices.clear();
    archive.ReadU32();
    const int32_t count = archive.ReadI32();
    // PlausibleCount limits only the reserve, using the least bytes a vertex takes; the loop still
    // runs count times.
    m_Vertices.reserve(archive.PlausibleCount(count, kVertexRecordBytes));
    for (int32_t i = 0; i < count; ++i)
        m_Vertices.emplace_back().Serialize(archive);
}

void CDxfPolyline::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(kShapeRecordVersion);
    // The count goes out as a DWORD and is read back as int32, which agrees for sizes below 2^31.
    archive.WriteU32(static_cast<uint32_t>(m_Vertices.size()));
    for (const CDxfPolylineVertice& vertex : m_Vertices)
        vertex.Serialize(archive);
}

void SerializeDxfObjects(ArchiveReader& archive, DxfObjectList& shapes)
{
    shapes.clear();
    const int32_t count = archive.ReadI32();
    // Each entry takes at least its type code, hence kShapeEntryBytes for the reserve.
    shapes.reserve(archive.PlausibleCount(count, kShapeEntryBytes));
    for (int32_t i = 0; i < count; ++i) {
        switch (archive.ReadI32()) {
        case kDxfLine:
            AppendShape<CDxfLine>(archive, shapes);
            break;
        case kDxfArc:
            AppendShape<CDxfArc>(archive, shapes);
            break;
        case kDxfCircle:
            AppendShape<CDxfCircle>(archive, shapes);
            break;
        case kDxfPolyline:
            AppendShape<CDxfPolyline>(archive, shapes);
            break;
        // For an unknown code, only the code has been read, and the bytes that follow are taken as
        // the next entry.
        default:
            break;
        }
    }
}

void SerializeDxfObjects(ArchiveWriter& archive, const DxfObjectList& shapes)
{
    archive.WriteU32(static_cast<uint32_t>(shapes.size()));
    for (const CDxfObject& shape : shapes) {
        // The variant index serves as the type code, which the static_assert in the header ties to
        // DxfType.
        archive.WriteI32(GetDxfType(shape));
        // std::visit calls the alternative's own Serialize, which writes the version and the
        // fields.
        std::visit([&archive](const auto& entity) { entity.Serialize(archive); }, shape);
    }
}

void GetShapeBounds(const DxfObjectList& shapes, double& minX, double& minY, double& maxX, double& maxY)
{
    // All four bounds start unset, and the lambdas replace an unset bound with the first value
    // they see.
    minX = minY = maxX = maxY = kUnsetShapeBound;
    auto lower = [](double& bound, double value) {
        if (bound == kUnsetShapeBound || bound > value)
            bound = value;
    };
    auto raise = [](double& bound, double value) {
        if (bound == kUnsetShapeBound || value > bound)
            bound = value;
    };
    // Lines (0,0)-(4,2) and (1,5)-(3,-1) give minX 0, minY -1, maxX 4, maxY 5.
    for (const CDxfObject& shape : shapes) {
        const auto* line = std::get_if<CDxfLine>(&shape);
        // Only lines count here, so arcs and circles can reach past this box.
        if (!line)
            continue;
        lower(minX, line->m_x1);
        lower(minX, line->m_x2);
        lower(minY, line->m_y1);
        lower(minY, line->m_y2);
        raise(maxX, line->m_x1);
        raise(maxX, line->m_x2);
        raise(maxY, line->m_y1);
        raise(maxY, line->m_y2);
    }
}

void MirrorDxfLine(CDxfLine& line, double minX, double minY, double maxX, double maxY, bool horizontal, bool vertical)
{
    if (BoundsUnset(minX, minY, maxX, maxY))
        return;
    // Each axis is mirrored on its own; with both flags set, the result is a half turn about the
    // box's middle.
    if (horizontal) {
        const double midX = Middle(minX, maxX);
        line.m_x1 = MirrorCoordinate(line.m_x1, midX);
        line.m_x2 = MirrorCoordinate(line.m_x2, midX);
    }
    if (vertical) {
        const double midY = Middle(minY, maxY);
        line.m_y1 = MirrorCoordinate(line.m_y1, midY);
        line.m_y2 = MirrorCoordinate(line.m_y2, midY);
    }
}

void MirrorDxfArc(CDxfArc& arc, double minX, double minY, double maxX, double maxY, bool horizontal, bool vertical)
{
    if (BoundsUnset(minX, minY, maxX, maxY))
        return;
    // Mirroring reverses the direction of travel, so the new start comes from the old end; this
    // swap keeps the arc counter-clockwise.
    auto turn = [&arc](double base) {
        const float oldStart = arc.m_startAngle;
        arc.m_startAngle = static_cast<float>(base - arc.m_endAngle);
        arc.m_endAngle = static_cast<float>(base - oldStart);
    };
    if (horizontal) {
        arc.m_x = MirrorCoordinate(arc.m_x, Middle(minX, maxX));
        // Across a vertical axis an angle a becomes 180 - a, so an arc from 0 to 90 becomes 90 to
        // 180.
        turn(180.0);
    }
    if (vertical) {
        arc.m_y = MirrorCoordinate(arc.m_y, Middle(minY, maxY));
        // Across a horizontal axis a becomes 360 - a, so 0 to 90 becomes 270 to 360.
        turn(360.0);
    }
}

void MirrorDxfCircle(CDxfCircle& circle, double minX, double minY, double maxX, double maxY, bool horizontal,
                     bool vertical)
{
    if (BoundsUnset(minX, minY, maxX, maxY))
        return;
    // A circle has no direction, so only its centre moves.
    if (horizontal)
        circle.m_x = MirrorCoordinate(circle.m_x, Middle(minX, maxX));
    if (vertical)
        circle.m_y = MirrorCoordinate(circle.m_y, Middle(minY, maxY));
}

void MirrorDxfPolyline(CDxfPolyline& polyline, double minX, double minY, double maxX, double maxY, bool horizontal,
                       bool vertical)
{
    if (BoundsUnset(minX, minY, maxX, maxY))
        return;
    for (CDxfPolylineVertice& vertex : polyline.m_Vertices) {
        if (horizontal)
            vertex.m_x = MirrorCoordinate(vertex.m_x, Middle(minX, maxX));
        if (vertical)
            vertex.m_y = MirrorCoordinate(vertex.m_y, Middle(minY, maxY));
    }
}
