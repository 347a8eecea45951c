#pragma once
// The drawing's geometry as a text DXF for other CAD programs: an ENTITIES
// section of lines, arcs and circles on the layer "Polygon", made of the
// symbols of the placed objects (only the selected ones when there is a
// selection) and of the accessory symbols at connections (always all).
//
// Coordinates are drawing units from the top-left corner of the content,
// y turned upwards. Numbers are written locale-free with up to ten decimals;
// an entity with a number that is not finite is left out, since "nan" or
// "inf" would make the whole file unreadable.

#include "catalog/CDxfObject.h"

#include "platform/Rect.h"

#include <string>
#include <vector>

class CBrenvikCADDoc;
class CCadObject;
class CCadObjectArticle;
class CLibraryObject;

class DxfExport {
public:
    // Every line of the file, group codes and values alternating.
    static std::vector<std::string> BuildDxfLines(const CBrenvikCADDoc& doc);

    // Writes the file safely, each line ended by CR LF. A failure shows
    // "LID_TXT_SAVEDXF_FAILED" and leaves an older file as it was.
    static bool SaveDxf(const CBrenvikCADDoc& doc, const std::string& path);

    // The line box of an article's own symbol; all four stay
    // kUnsetShapeBound when it has no line.
    static void GetDxfShapeBounds(const CCadObjectArticle& article, double& minX, double& minY, double& maxX,
                                  double& maxY);

private:
    explicit DxfExport(const CBrenvikCADDoc& doc);

    // One placed object, scaled to its library object's size and stretched
    // when the symbol has a variable length.
    void WriteDxfObject(const CCadObject& object, const CLibraryObject& library);
    // An article's own symbol, unscaled, with its box's lower-left corner
    // turned about (x, y).
    void WriteDxfShape(const CCadObjectArticle& article, double x, double y, double angle);
    void WriteAccessories();

    const CBrenvikCADDoc& m_doc;
    platform::Rect m_extents;
    std::vector<std::string> m_lines;
};
