#pragma once
// Shape entities of a symbol: lines, arcs, circles and polylines in the
// symbol's own coordinates (drawing units, y pointing up, angles in degrees,
// arcs counter-clockwise from start to end).
//
// Coordinates are floats in memory and doubles in the record, so a value
// written and read back is exactly the float it was. A record holding shapes
// writes each shape's type code in front of the shape's own record, which
// starts with a DWORD version 1 that readers skip.

#include "catalog/Archive.h"
#include "platform/Angle.h"

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

// The one pi of the program and its conversions, for the symbol geometry.
using platform::Degrees;
using platform::kPi;
using platform::Radians;

// Bounds that no line has set yet (2^32 - 1).
inline constexpr double kUnsetShapeBound = 4294967295.0;
// A polyline vertex that was never read or assigned (2^32).
inline constexpr float kUnsetVertex = 4294967296.0f;

// A shape's type code in records; also its alternative in CDxfObject.
enum DxfType : int32_t {
    kDxfLine = 0,
    kDxfArc = 1,
    kDxfCircle = 2,
    kDxfPolyline = 3,
};

class CDxfLine {
public:
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Memory order x1, x2, y1, y2; the record holds x1, y1, x2, y2.
    float m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

class CDxfArc {
public:
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    float m_x = 0, m_y = 0, m_radius = 0, m_startAngle = 0, m_endAngle = 0;
};

class CDxfCircle {
public:
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    float m_x = 0, m_y = 0, m_radius = 0;
};

// One polyline vertex (not a shape of its own).
class CDxfPolylineVertice {
public:
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    float m_x = kUnsetVertex, m_y = kUnsetVertex;
};

class CDxfPolyline {
public:
    // Loading replaces the vertices; a count of 0 or less reads none.
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    std::vector<CDxfPolylineVertice> m_Vertices;
};

// One shape, held by value: a catalogue holds tens of thousands of shapes,
// and a symbol's shapes then sit in one array instead of one allocation each.
// Copies are deep.
using CDxfObject = std::variant<CDxfLine, CDxfArc, CDxfCircle, CDxfPolyline>;
using DxfObjectList = std::vector<CDxfObject>;
// Records store the alternative's index as the type code.
static_assert(std::is_same_v<std::variant_alternative_t<kDxfLine, CDxfObject>, CDxfLine> &&
              std::is_same_v<std::variant_alternative_t<kDxfArc, CDxfObject>, CDxfArc> &&
              std::is_same_v<std::variant_alternative_t<kDxfCircle, CDxfObject>, CDxfCircle> &&
              std::is_same_v<std::variant_alternative_t<kDxfPolyline, CDxfObject>, CDxfPolyline>);

// The shape's type code.
inline DxfType GetDxfType(const CDxfObject& shape)
{
    return static_cast<DxfType>(shape.index());
}

// A shape list as records hold it: DWORD n, then per shape its type code and,
// for codes 0 to 3, its record. Loading empties the list first; an entry with
// another code consumes only its code and adds nothing.
void SerializeDxfObjects(ArchiveReader& archive, DxfObjectList& shapes);
void SerializeDxfObjects(ArchiveWriter& archive, const DxfObjectList& shapes);

// The box of the line shapes only (arcs, circles and polylines do not
// count); every result stays kUnsetShapeBound when there is no line.
void GetShapeBounds(const DxfObjectList& shapes, double& minX, double& minY, double& maxX, double& maxY);

// Mirror one shape in place about the middle of the given bounds: horizontal
// first, then vertical. Arcs swap their angles so they stay counter-clockwise.
// Nothing moves when the bounds are unset (a symbol without lines), which
// would otherwise send coordinates out to about 8.6e9.
void MirrorDxfLine(CDxfLine& line, double minX, double minY, double maxX, double maxY, bool horizontal, bool vertical);
void MirrorDxfArc(CDxfArc& arc, double minX, double minY, double maxX, double maxY, bool horizontal, bool vertical);
void MirrorDxfCircle(CDxfCircle& circle, double minX, double minY, double maxX, double maxY, bool horizontal,
                     bool vertical);
void MirrorDxfPolyline(CDxfPolyline& polyline, double minX, double minY, double maxX, double maxY, bool horizontal,
                       bool vertical);
