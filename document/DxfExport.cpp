/*
 * Turns the document's placed objects and connection accessories into DXF lines. BuildDxfLines
 * makes a temporary DxfExport that holds the document and its drawing extents. It writes the
 * section header, each chosen object through WriteDxfObject, every accessory through
 * WriteAccessories and WriteDxfShape, and then the closing records. Each symbol goes through an
 * EntityWriter, built over the shared line list and a SymbolMapping that places the symbol, and
 * the writer appends the group-code and value strings. SaveDxf joins those lines and writes the
 * file.
 */
#include "document/DxfExport.h"

#include "document/AccessorySymbols.h"
#include "document/CBrenvikCADDoc.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/SymbolMapping.h"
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

// Appends entity records; one with a value that is not finite is dropped.
class EntityWriter {
public:
    // Keeps references only, so the line list and the mapping must outlive the writer; each use
    // here is a temporary that lasts one statement.
    EntityWriter(std::vector<std::string>& lines, const SymbolMapping& mapping) : m_lines(lines), m_at(mapping) {}

    // The file's y axis points up.
    void Line(double x1, double y1, double x2, double y2)
    {
        const SymbolPoint a = m_at.Map(x1, y1);
        const SymbolPoint b = m_at.Map(x2, y2);
        // Both y values are negated for the file's upward axis. A line becomes twelve strings: 0,
        // LINE, 8, the layer, then four code and value pairs.
        Add("LINE", {{10, a.x}, {20, -a.y}, {11, b.x}, {21, -b.y}});
    }

    void Arc(const CDxfArc& arc)
    {
        const SymbolPoint c = m_at.Map(arc.m_x, arc.m_y);
        // The radius is scaled by the mapping's vertical factor only, and the mapping's angle is
        // subtracted from both arc angles.
        Add("ARC", {{10, c.x}, {20, -c.y}, {40, arc.m_radius * m_at.ScaleY()}, {50, arc.m_startAngle - m_at.Angle()},
                    {51, arc.m_endAngle - m_at.Angle()}});
    }

    void Circle(const CDxfCircle& circle)
    {
        const SymbolPoint c = m_at.Map(circle.m_x, circle.m_y);
        Add("CIRCLE", {{10, c.x}, {20, -c.y}, {40, circle.m_radius * m_at.ScaleY()}});
    }

    // Every shape of the list, line ends stretched by `stretch` right of
    // `midX`.
    void Shapes(const DxfObjectList& shapes, double midX, double stretch)
    {
        for (const auto& shape : shapes) {
            switch (GetDxfType(shape)) {
            case kDxfLine: {
                const auto& line = std::get<CDxfLine>(shape);
                Line(StretchedX(line.m_x1, midX, stretch), line.m_y1, StretchedX(line.m_x2, midX, stretch), line.m_y2);
                break;
            }
            case kDxfPolyline: {
                // Open: one line per pair of consecutive vertices.
                const auto& vertices = std::get<CDxfPolyline>(shape).m_Vertices;
                // A polyline of n vertices gives n - 1 lines; with fewer than two vertices it
                // writes nothing.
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
        // One non-finite value drops the whole entity before anything is appended, so no
        // half-written record is left in the list.
        if (!std::all_of(values.begin(), values.end(), [](const auto& v) { return std::isfinite(v.second); }))
            return;
        m_lines.insert(m_lines.end(), {"0", entity, "8", kLayer});
        for (const auto& [code, value] : values) {
            m_lines.push_back(std::to_string(code));
            m_lines.push_back(ccDoubleToString(value));
        }
    }

    std::vector<std::string>& m_lines;
    const SymbolMapping& m_at;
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
        // An object without a library object has no symbol to write and is skipped.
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
    // Every line gets a CR LF, the last one included, so the file ends with one after EOF.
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
    const SymbolBox box = LineBoxOf(library.m_Shapes);
    // Positions are taken relative to the extents' left and top, so the content's top-left corner
    // becomes the origin: an object at (120, 80) with extents starting at (100, 50) is placed at
    // (20, 30).
    const SymbolMapping at(box, library.m_dWidth, library.m_dHeight, 1.0, object.m_dX - m_extents.left,
                           object.m_dY - m_extents.top, object.m_dAngle);
    EntityWriter(m_lines, at)
        .Shapes(library.m_Shapes, box.MidX(), library.m_bVariableLength ? object.GetDynamicOffset() : 0);
}

void DxfExport::WriteDxfShape(const CCadObjectArticle& article, double x, double y, double angle)
{
    SymbolBox box;
    GetDxfShapeBounds(article, box.minX, box.minY, box.maxX, box.maxY);
    // Unscaled: the box's own size gives factors of 1.
    const SymbolMapping at(box, box.Width(), box.Height(), 1.0, x, y, angle);
    // Midline 0 and stretch 0, so accessory symbols are written without stretching.
    EntityWriter(m_lines, at).Shapes(article.m_Shapes, 0, 0);
}

// Each accessory with a symbol sits on its connection.
void DxfExport::WriteAccessories()
{
    for (const auto& entry : m_doc.Connections()) {
        for (const AccessorySymbol& symbol : AccessorySymbols(m_doc, *entry)) {
            const AccessorySymbolPlace at =
                AccessorySymbolPosition(symbol, entry->m_dX - m_extents.left, entry->m_dY - m_extents.top);
            WriteDxfShape(*symbol.article, at.x, at.y, symbol.angle);
        }
    }
}
