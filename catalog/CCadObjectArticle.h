#pragma once
// An entry of the article table: the articles that accessory lines name
// (gaskets, bolts, ...), optionally with a small symbol of their own that is
// drawn where the article sits at a connection, placed by its connection
// point.

#include "catalog/Archive.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CDxfObject.h"

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
}

class CCadObjectArticle {
public:
    CCadObjectArticle() = default;
    CCadObjectArticle(const CCadObjectArticle& other) { *this = other; }
    // Deep copy: shapes and the point's accessories become copies.
    CCadObjectArticle& operator=(const CCadObjectArticle& other);

    // Stores version 4, loads versions 1 to 4; the shapes are replaced
    // whatever the version (older versions have none).
    void Serialize(ArchiveReader& archive);
    void Serialize(ArchiveWriter& archive) const;

    // Draws the article's own symbol as a fixed-length library object of the
    // symbol's width and height would be drawn (CLibraryObject::Draw).
    void Draw(platform::Canvas& canvas, double scale, double x, double y, double angle) const;

    int32_t m_nId = 0;
    std::string m_strOrderNumber;
    std::string m_strCaption;  // single-language caption of records before version 4
    // Media flags; all three zero: suits every medium.
    int32_t m_nGas = 0;
    int32_t m_nWater = 0;
    int32_t m_nSewage = 0;
    StringMap m_Captions;  // by language code
    int32_t m_nShowSymbol = 0;  // non-zero: the shapes are drawn at connections
    DxfObjectList m_Shapes;
    CCadObjectConnectionPoint m_ConnectionPoint;
    double m_dSymbolWidth = 0;
    double m_dSymbolHeight = 0;
};
