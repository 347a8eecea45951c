#pragma once
// The accessory symbols shown at a connection: one per accessory whose
// article exists and shows a symbol, turned to face the object whose
// connection point lists that article (else the partner). The printed sheet
// and the DXF export place it by AccessorySymbolPosition; the screen keeps a
// formula of its own (see Renderer).

#include <vector>

class CBrenvikCADDoc;
class CConnectionEntry;
class CCadObjectArticle;

struct AccessorySymbol {
    const CCadObjectArticle* article = nullptr;
    double angle = 0;      // degrees; 0 when the object or its point is missing
    double lift = 0;       // symbol height minus the article point's y
    double reach = 0;      // distance from the symbol's lower-left corner to its point
    double direction = 0;  // radians: the point's direction from that corner, turned by `angle`
};

std::vector<AccessorySymbol> AccessorySymbols(const CBrenvikCADDoc& doc, const CConnectionEntry& entry);

struct AccessorySymbolPlace {
    double x = 0;
    double y = 0;
};

// Where the printed sheet and the DXF export put the symbol of a connection
// at (x, y) (drawing units from the drawing's origin): the top-left corner
// the symbol's drawing takes. An upright symbol has the article's point on
// the connection.
AccessorySymbolPlace AccessorySymbolPosition(const AccessorySymbol& symbol, double x, double y);
