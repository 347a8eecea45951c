/*
 * Gives the helpers that the screen paint and the printed sheet share. These are an object's
 * turned centre, a language's short name, a free text, a piece-number disc, and the test that
 * shows a dimension only while both its ends sit on connection entries.
 */
#include "view/DrawingItems.h"

#include "catalog/CLibraryObject.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/Angle.h"
#include "platform/Canvas.h"
#include "platform/CanvasScope.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>

using platform::Degrees;
using platform::Radians;
using platform::SaturatingToInt;

namespace {

// Dimension ends count as lying on a connection entry this close (drawing
// units): a re-origin shifts both, with rounding that can differ in the
// last bit.
constexpr double kDimensionTolerance = 1e-6;

} // namespace

ItemCentre ObjectCentre(const CCadObject& object)
{
    const CLibraryObject* library = object.GetLibraryObject();
    const double w = object.GetEffectiveWidth();
    const double h = library ? library->m_dHeight : 0.0;
    // The centre is reached by turning the half-diagonal about the point (m_dX, m_dY + h). With w
    // 40, h 20 and angle 0, the result is (m_dX + 20, m_dY + 10); without a library object, h is
    // 0.
    const double r = std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2));
    const double theta = Radians(Degrees(std::atan2(h / 2, w / 2)) - object.m_dAngle);
    return {object.m_dX + r * std::cos(theta), object.m_dY + h - r * std::sin(theta)};
}

std::string_view ShortName(const CLibraryObject* library, const std::string& language)
{
    if (!library)
        return {};
    const auto name = library->m_ShortNames.find(language);
    // The view points into the library object's own map entry, so it is valid only as long as that
    // entry exists.
    return name == library->m_ShortNames.end() ? std::string_view() : name->second;
}

void DrawFreeText(platform::Canvas& canvas, const CTextObject& text, platform::Point anchor, double scale)
{
    platform::Font font = platform::PointFont(80, "Arial", canvas.LogPixelsY());
    // The base font is replaced by the text's own height scaled to the canvas; its angle is
    // multiplied by -10, so 45 gives -450.
    font.height = SaturatingToInt(-(text.m_dHeight * scale));
    font.escapement = SaturatingToInt(text.m_dAngle * -10.0);
    if (font.height == 0)
        return;
    const platform::FontScope fontScope(canvas, font);
    const platform::Color oldColor = canvas.SetTextColor(kDrawingDarkGrey);
    const unsigned oldAlign = canvas.SetTextAlign(platform::TA_BASELINE | platform::TA_CENTER);
    canvas.TextOut(anchor.x, anchor.y, text.m_strText);
    // Alignment and colour are put back in the reverse order of setting them.
    canvas.SetTextAlign(oldAlign);
    canvas.SetTextColor(oldColor);
}

void DrawPieceNumber(platform::Canvas& canvas, std::size_t number, platform::Point centre)
{
    const std::string label = platform::FormatText("%ld", static_cast<long>(number));
    const platform::Size extent = canvas.GetTextExtent(label);
    platform::Rect disc{centre.x, centre.y, centre.x, centre.y};
    // The radius is half the larger text extent plus 4: an extent of 14 by 16 gives 12, a disc 24
    // across.
    const int32_t radius = std::max(extent.cx, extent.cy) / 2 + 4;
    disc.Inflate(radius, radius);
    canvas.Ellipse(disc);
    const unsigned oldAlign = canvas.SetTextAlign(platform::TA_CENTER | platform::TA_TOP);
    // In doubles: a centre saturated at the int edge has no room left.
    canvas.TextOut(centre.x, SaturatingToInt(static_cast<double>(centre.y) - extent.cy / 2), label);
    canvas.SetTextAlign(oldAlign);
}

bool EndsOnConnections(const CDimensionEntry& dimension, const CBrenvikCADDoc& doc)
{
    const auto onEntry = [&doc](double x, double y) {
        return std::any_of(doc.Connections().begin(), doc.Connections().end(), [&](const auto& entry) {
            // Each axis is checked separately against the tolerance, so this is a square window
            // rather than a distance.
            return std::abs(entry->m_dX - x) <= kDimensionTolerance && std::abs(entry->m_dY - y) <= kDimensionTolerance;
        });
    };
    // Both ends may match the same entry; with no connection entries, no dimension is shown.
    return onEntry(dimension.m_dX1, dimension.m_dY1) && onEntry(dimension.m_dX2, dimension.m_dY2);
}
