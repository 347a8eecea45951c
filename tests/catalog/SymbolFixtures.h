#pragma once
// Small hand-made symbols, points and placed objects for the drawing,
// geometry and connection-rule tests, and helpers to read what a recording
// canvas was given.

#include "catalog/CCadObject.h"
#include "catalog/CLibraryObject.h"

#include "platform/RecordingCanvas.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace platform {
// Readable failure messages for device coordinates.
inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
} // namespace platform

namespace symbol_fixtures {

inline void AddLine(DxfObjectList& shapes, float x1, float y1, float x2, float y2)
{
    shapes.push_back(CDxfLine{.m_x1 = x1, .m_x2 = x2, .m_y1 = y1, .m_y2 = y2});
}

inline void AddArc(DxfObjectList& shapes, float x, float y, float radius, float start, float end)
{
    shapes.push_back(CDxfArc{.m_x = x, .m_y = y, .m_radius = radius, .m_startAngle = start, .m_endAngle = end});
}

inline void AddCircle(DxfObjectList& shapes, float x, float y, float radius)
{
    shapes.push_back(CDxfCircle{.m_x = x, .m_y = y, .m_radius = radius});
}

inline void AddPolyline(DxfObjectList& shapes, std::initializer_list<std::pair<float, float>> vertices)
{
    CDxfPolyline polyline;
    for (const auto& [x, y] : vertices)
        polyline.m_Vertices.push_back({x, y});
    shapes.push_back(std::move(polyline));
}

// The outline of a width x height box, as the catalogue draws pipes.
inline void AddBox(DxfObjectList& shapes, float width, float height)
{
    AddLine(shapes, 0, 0, width, 0);
    AddLine(shapes, width, 0, width, height);
    AddLine(shapes, width, height, 0, height);
    AddLine(shapes, 0, height, 0, 0);
}

inline CCadObjectConnectionPoint& AddPoint(CLibraryObject& library, int32_t type, double x, double y, double angle)
{
    CCadObjectConnectionPoint& point = library.m_ConnectionPoints.emplace_back();
    point.m_nType = type;
    point.m_dX = x;
    point.m_dY = y;
    point.m_dAngle = angle;
    return point;
}

// A library object of the given size whose line box fills it.
inline std::unique_ptr<CLibraryObject> BoxSymbol(int32_t id, double width, double height)
{
    auto library = std::make_unique<CLibraryObject>();
    library->m_nId = id;
    library->m_dWidth = width;
    library->m_dHeight = height;
    AddBox(library->m_Shapes, static_cast<float>(width), static_cast<float>(height));
    return library;
}

inline void Place(CCadObject& object, CLibraryObject* library, double x, double y, double angle = 0)
{
    object.m_pLibraryObject = library;
    object.m_nArticleId = library ? library->m_nId : 0;
    object.m_dX = x;
    object.m_dY = y;
    object.m_dAngle = angle;
}

using Record = platform::RecordingCanvas::Record;
using Op = platform::RecordingCanvas::Op;

inline std::vector<Record> RecordsOf(const platform::RecordingCanvas& canvas, Op op)
{
    std::vector<Record> records;
    for (const Record& record : canvas.Records())
        if (record.op == op)
            records.push_back(record);
    return records;
}

// The end points of the lines drawn, in order.
inline std::vector<std::pair<platform::Point, platform::Point>> Lines(const platform::RecordingCanvas& canvas)
{
    std::vector<std::pair<platform::Point, platform::Point>> lines;
    for (const Record& record : RecordsOf(canvas, Op::Line))
        lines.emplace_back(record.points.at(0), record.points.at(1));
    return lines;
}

// The records that `match`, in order.
inline std::vector<Record> Matching(const platform::RecordingCanvas& canvas,
                                    const std::function<bool(const Record&)>& match)
{
    std::vector<Record> records;
    std::copy_if(canvas.Records().begin(), canvas.Records().end(), std::back_inserter(records), match);
    return records;
}

// The text lines drawn with exactly `text`.
inline std::vector<Record> Texts(const platform::RecordingCanvas& canvas, const std::string& text)
{
    return Matching(canvas, [&](const Record& r) { return r.op == Op::Text && r.text.text == text; });
}

} // namespace symbol_fixtures
