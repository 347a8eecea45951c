#include "document/DxfExport.h"

#include "document/AccessorySymbols.h"
#include "document/CBrenvikCADDoc.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/Angle.h"
#include "platform/IUi.h"
#include "platform/SafeFileWriter.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr const char* kLayer = "Polygon";

using platform::Degrees;
using platform::Radians;

// Where a symbol's shapes land: the line box's lower-left corner is the
// pivot, the scale factors apply after the turn, (x0, y0) is the top-left
// corner of the placed box relative to the content.
struct Placement {
    double minX = 0, minY = 0;
    double sx = 1, sy = 1;
    double height = 0;  // the box's height after scaling
    double x0 = 0, y0 = 0;
    double angle = 0;  // degrees

    // A symbol without lines has no box: it counts as starting at 0 with
    // scale 1, and an axis without extent keeps scale 1, so no factor is
    // infinite or undefined.
    Placement(double boxMinX, double boxMinY, double boxMaxX, double boxMaxY, double width, double boxHeight)
    {
        if (boxMinX == kUnsetShapeBound)
            return;
        minX = boxMinX;
        minY = boxMinY;
        const double extentX = boxMaxX - boxMinX;
        const double extentY = boxMaxY - boxMinY;
        if (extentX != 0)
            sx = width / extentX;
        if (extentY != 0)
            sy = boxHeight / extentY;
        height = sy * extentY;
    }

    std::pair<double, double> Map(double x, double y) const
    {
        const double u = x - minX;
        const double v = y - minY;
        const double r = std::sqrt(u * u + v * v);
        const double beta = Radians(Degrees(std::atan2(v, u)) - angle);
        const double c = std::cos(beta) * r;
        const double s = std::sin(beta) * r;
        return {c * sx + x0, -(height - s * sy + y0)};
    }
};

// Appends entity records; one with a value that is not finite is dropped.
class EntityWriter {
public:
    EntityWriter(std::vector<std::string>& lines, const Placement& placement) : m_lines(lines), m_at(placement) {}

    void Line(double x1, double y1, double x2, double y2)
    {
        const auto [ax, ay] = m_at.Map(x1, y1);
        const auto [bx, by] = m_at.Map(x2, y2);
        Add("LINE", {{10, ax}, {20, ay}, {11, bx}, {21, by}});
    }

    void Arc(const CDxfArc& arc)
    {
        const auto [cx, cy] = m_at.Map(arc.m_x, arc.m_y);
        Add("ARC", {{10, cx}, {20, cy}, {40, arc.m_radius * m_at.sy}, {50, arc.m_startAngle - m_at.angle},
                    {51, arc.m_endAngle - m_at.angle}});
    }

    void Circle(const CDxfCircle& circle)
    {
        const auto [cx, cy] = m_at.Map(circle.m_x, circle.m_y);
        Add("CIRCLE", {{10, cx}, {20, cy}, {40, circle.m_radius * m_at.sy}});
    }

    // Every shape of the list; line ends right of `midX` move right by
    // `stretch` (the extra width of a variable-length symbol), kept as
    // floats as the shapes hold them.
    void Shapes(const DxfObjectList& shapes, double midX, double stretch)
    {
        const auto stretched = [&](float x) { return x > midX ? static_cast<float>(x + stretch) : x; };
        for (const auto& shape : shapes) {
            switch (GetDxfType(shape)) {
            case kDxfLine: {
                const auto& line = std::get<CDxfLine>(shape);
                Line(stretched(line.m_x1), line.m_y1, stretched(line.m_x2), line.m_y2);
                break;
            }
            case kDxfPolyline: {
                // Open: one line per pair of consecutive vertices.
                const auto& vertices = std::get<CDxfPolyline>(shape).m_Vertices;
                for (std::size_t i = 1; i < vertices.size(); ++i)
                    Line(vertices[i - 1].m_x, vertices[i - 1].m_y, vertices[i].m_x, vertices[i].m_y);
                break;
            }
            case kDxfArc:
                Arc(std::get<CDxfArc>(shape));
                break;
            case kDxfCircle:
                Circle(std::get<CDxfCircle>(shape));
                break;
            }
        }
    }

private:
    void Add(const char* entity, std::initializer_list<std::pair<int, double>> values)
    {
        if (!std::all_of(values.begin(), values.end(), [](const auto& v) { return std::isfinite(v.second); }))
            return;
        m_lines.insert(m_lines.end(), {"0", entity, "8", kLayer});
        for (const auto& [code, value] : values) {
            m_lines.push_back(std::to_string(code));
            m_lines.push_back(ccDoubleToString(value));
        }
    }

    std::vector<std::string>& m_lines;
    const Placement& m_at;
};

} // namespace

DxfExport::DxfExport(const CBrenvikCADDoc& doc) : m_doc(doc), m_extents(doc.GetDrawingExtents(false)) {}

std::vector<std::string> DxfExport::BuildDxfLines(const CBrenvikCADDoc& doc)
{
    DxfExport dxf(doc);
    dxf.m_lines = {"0", "SECTION", "2", "ENTITIES"};
    // Array order, also for a selection, so the file does not depend on how
    // the selection set happens to iterate.
    const bool selectedOnly = !doc.SelectedObjects().empty();
    for (const auto& object : doc.Objects()) {
        if (selectedOnly && !doc.SelectedObjects().contains(object.get()))
            continue;
        if (const CLibraryObject* library = object->GetLibraryObject())
            dxf.WriteDxfObject(*object, *library);
    }
    dxf.WriteAccessories();
    dxf.m_lines.insert(dxf.m_lines.end(), {"0", "ENDSEC", "0", "EOF"});
    return std::move(dxf.m_lines);
}

bool DxfExport::SaveDxf(const CBrenvikCADDoc& doc, const std::string& path)
{
    std::string bytes;
    for (const std::string& line : BuildDxfLines(doc)) {
        bytes += line;
        bytes += "\r\n";
    }
    if (platform::WriteFileSafely(path, bytes))
        return true;
    platform::Ui().MessageBox(ccGetLngText("LID_TXT_SAVEDXF_FAILED"), platform::UiButtons::Ok,
                              platform::UiIcon::None);
    return false;
}

void DxfExport::GetDxfShapeBounds(const CCadObjectArticle& article, double& minX, double& minY, double& maxX,
                                  double& maxY)
{
    GetShapeBounds(article.m_Shapes, minX, minY, maxX, maxY);
}

void DxfExport::WriteDxfObject(const CCadObject& object, const CLibraryObject& library)
{
    double minX, minY, maxX, maxY;
    library.GetShapeBounds(minX, minY, maxX, maxY);
    Placement at(minX, minY, maxX, maxY, library.m_dWidth, library.m_dHeight);
    at.x0 = object.m_dX - m_extents.left;
    at.y0 = object.m_dY - m_extents.top;
    at.angle = object.m_dAngle;
    const double mid = (maxX - minX) * 0.5 + minX;
    EntityWriter(m_lines, at).Shapes(library.m_Shapes, mid, library.m_bVariableLength ? object.GetDynamicOffset() : 0);
}

void DxfExport::WriteDxfShape(const CCadObjectArticle& article, double x, double y, double angle)
{
    double minX, minY, maxX, maxY;
    GetDxfShapeBounds(article, minX, minY, maxX, maxY);
    // Unscaled: the box's own size gives factors of 1.
    Placement at(minX, minY, maxX, maxY, maxX - minX, maxY - minY);
    at.x0 = x;
    at.y0 = y;
    at.angle = angle;
    EntityWriter(m_lines, at).Shapes(article.m_Shapes, 0, 0);
}

// Each accessory with a symbol sits on its connection.
void DxfExport::WriteAccessories()
{
    for (const auto& entry : m_doc.Connections()) {
        for (const AccessorySymbol& symbol : AccessorySymbols(m_doc, *entry)) {
            const double dx = entry->m_dX - m_extents.left;
            const double dy = entry->m_dY - m_extents.top;
            WriteDxfShape(*symbol.article, dx - std::cos(symbol.direction) * symbol.reach,
                          dy - 2 * symbol.lift + std::sin(symbol.direction) * symbol.reach, symbol.angle);
        }
    }
}
