/*
 * Does the per-accessory work once. It picks the connection point the symbol faces and derives the
 * symbol's angle. It also stores the vector from the symbol's corner to its point in polar form
 * (reach, direction). AccessorySymbolPosition then only turns that vector back into coordinates at
 * a given connection. Piece numbers in a connection entry count from 1 into the document's object
 * list.
 */
#include "document/AccessorySymbols.h"

#include "document/CBrenvikCADDoc.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CatalogueDatabase.h"
#include "platform/Angle.h"

#include <algorithm>
#include <cmath>

using platform::Degrees;
using platform::Radians;

namespace {

const CCadObject* ObjectOf(const CBrenvikCADDoc& doc, int32_t piece)
{
    // Piece 0, negative numbers and numbers past the list give null instead of indexing out of
    // range.
    return piece >= 1 && static_cast<std::size_t>(piece) <= doc.Objects().size()
               ? doc.Objects()[static_cast<std::size_t>(piece) - 1].get()
               : nullptr;
}

} // namespace

std::vector<AccessorySymbol> AccessorySymbols(const CBrenvikCADDoc& doc, const CConnectionEntry& entry)
{
    std::vector<AccessorySymbol> symbols;
    for (const auto& accessory : entry.m_Accessories) {
        const CCadObjectArticle* article = FindArticle(accessory.m_nArticleId);
        // Accessories whose article is unknown or has m_nShowSymbol 0 yield no symbol, so the
        // result can be shorter than the accessory list.
        if (!article || article->m_nShowSymbol == 0)
            continue;

        const CCadObject* object = ObjectOf(doc, entry.m_nFromObject);
        const CCadObjectConnectionPoint* point =
            object ? doc.GetConnectionPoint(entry.m_nFromObject, entry.m_nFromPoint) : nullptr;
        // The from side is used only when its point lists the same article id.
        const bool listedHere =
            point && std::any_of(point->m_Accessories.begin(), point->m_Accessories.end(),
                                 [&](const CAdditionalObject& listed) { return listed.m_nArticleId == article->m_nId; });
        // Otherwise the to side is taken, whether or not its point lists the article.
        if (!listedHere) {
            object = ObjectOf(doc, entry.m_nToObject);
            point = doc.GetConnectionPoint(entry.m_nToObject, entry.m_nToPoint);
        }

        AccessorySymbol symbol;
        symbol.article = article;
        if (object && point)
            symbol.angle = FacingDirection(point->m_dAngle + object->m_dAngle) -
                           NormaliseAngle(article->m_ConnectionPoint.m_dAngle);
        const double across = article->m_ConnectionPoint.m_dX;
        symbol.lift = article->m_dSymbolHeight - article->m_ConnectionPoint.m_dY;
        symbol.reach = std::sqrt(across * across + symbol.lift * symbol.lift);
        // Example: across 3 and lift 4 give reach 5 and atan2 of about 53.13 degrees; with angle 0
        // the direction is that angle in radians.
        symbol.direction = Radians(Degrees(std::atan2(symbol.lift, across)) - symbol.angle);
        symbols.push_back(symbol);
    }
    return symbols;
}

AccessorySymbolPlace AccessorySymbolPosition(const AccessorySymbol& symbol, double x, double y)
{
    // Example with angle 0, across 3 and lift 4: cos times reach is 3 and sin times reach is 4, so
    // the corner lands at (x - 3, y - 8 + 4) = (x - 3, y - 4).
    return {x - std::cos(symbol.direction) * symbol.reach,
            y - 2 * symbol.lift + std::sin(symbol.direction) * symbol.reach};
}
