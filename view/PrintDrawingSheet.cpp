/*
 * Prints a drawing at a fixed scale. The scale comes from a drawing area, the document's extents
 * and the canvas units per millimetre; a short-lived sheet then maps each drawing coordinate
 * through the scale's origin and factor while it draws the layers in a fixed order. Texts and info
 * boxes come first, and only with all layers, so objects, piece numbers, accessory symbols and
 * dimension lines are drawn over them. Each step that changes the background mode sets it back
 * afterwards.
 */
#include "view/PrintDrawingSheet.h"

#include "view/DrawingItems.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CLibraryObject.h"
#include "catalog/DimensionLine.h"
#include "document/AccessorySymbols.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/Canvas.h"
#include "platform/CanvasScope.h"
#include "platform/NumberFormat.h"
#include "support/CurrentLanguage.h"

#include <cmath>

using platform::BrushScope;
using platform::FontScope;
using platform::Pen;
using platform::PenScope;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::SaturatingToInt;
using platform::SolidBrush;

namespace view {

namespace {

// Light grey for the piece numbers' pen and brush.
constexpr platform::Color kNumberGrey = Rgb(228, 228, 228);
// Piece numbers are sized against a screen of this resolution, so they
// keep their size relative to the drawing on any printer.
constexpr int32_t kScreenPixelsPerInch = 96;

} // namespace

std::optional<int32_t> PrintDrawingSheet::PrintedScale(const CBrenvikCADDoc& doc, const Rect& area,
                                                       double unitsPerMm)
{
    return DrawingScaleDenominator(area, doc.GetDrawingExtents(false), unitsPerMm);
}

std::optional<DrawingScale> PrintDrawingSheet::Draw(platform::Canvas& canvas, const CBrenvikCADDoc& doc,
                                                    double unitsPerMm)
{
    // Prints the document's own drawing area; when no scale can be found there, nothing is drawn.
    const std::optional<int32_t> denominator = PrintedScale(doc, doc.m_DrawingArea, unitsPerMm);
    if (!denominator)
        return std::nullopt;
    return Draw(canvas, doc, doc.m_DrawingArea, unitsPerMm, *denominator, Layers::All);
}

std::optional<DrawingScale> PrintDrawingSheet::Draw(platform::Canvas& canvas, const CBrenvikCADDoc& doc,
                                                    const Rect& area, double unitsPerMm, int32_t denominator,
                                                    Layers layers)
{
    const Rect extents = doc.GetDrawingExtents(false);
    // An empty area or drawing, a denominator of zero or less, or units per millimetre that are
    // not positive (NaN included) draw nothing and give no scale.
    if (area.IsEmpty() || extents.IsEmpty() || denominator <= 0 || !(unitsPerMm > 0))
        return std::nullopt;
    const DrawingScale scale = DrawingScaleAt(area, extents, unitsPerMm, denominator);
    PrintDrawingSheet sheet(canvas, doc, scale);
    if (layers == Layers::All) {
        sheet.DrawTexts();
        sheet.DrawInfoBoxes();
    }
    sheet.DrawObjects();
    sheet.DrawNumbers();
    sheet.DrawAccessories();
    sheet.DrawDimensions();
    return scale;
}

PrintDrawingSheet::PrintDrawingSheet(platform::Canvas& canvas, const CBrenvikCADDoc& doc, const DrawingScale& scale)
    : m_canvas(canvas), m_doc(doc), m_scale(scale), m_language(GetCurrentLanguage())
{
}

// Origin 1000 and factor 0.2 put x 1500 at 100 page units.
double PrintDrawingSheet::PageX(double x) const { return (x - m_scale.originX) * m_scale.unitsPerDrawingUnit; }

double PrintDrawingSheet::PageY(double y) const { return (y - m_scale.originY) * m_scale.unitsPerDrawingUnit; }

Point PrintDrawingSheet::Printed(double x, double y) const
{
    return {SaturatingToInt(PageX(x)), SaturatingToInt(PageY(y))};
}

void PrintDrawingSheet::DrawTexts()
{
    for (const auto& text : m_doc.Texts())
        DrawFreeText(m_canvas, *text, Printed(text->m_dX, text->m_dY), m_scale.unitsPerDrawingUnit);
}

// Info boxes keep the 8-point size of the screen, whatever the scale.
void PrintDrawingSheet::DrawInfoBoxes()
{
    if (!m_doc.m_bShowInfoBoxes)
        return;
    const double s = m_scale.unitsPerDrawingUnit;
    // 80 tenths of a point at the canvas's own vertical resolution, so the printed size stays 8
    // points on any printer.
    const FontScope font(m_canvas, platform::PointFont(80, "Arial", m_canvas.LogPixelsY()));
    const PenScope pen(m_canvas, Pen{1, kDrawingDarkGrey});
    const platform::BkMode oldMode = m_canvas.SetBkMode(platform::BkMode::Transparent);
    for (const auto& object : m_doc.Objects()) {
        const CLibraryObject* library = object->GetLibraryObject();
        if (!object->m_bShowInfoBox || !library)
            continue;
        const ItemCentre q = ObjectCentre(*object);
        const Point c = Printed(q.x, q.y);
        // The leader's end is the box offset scaled: offset (50, -30) at factor 0.2 ends 10 right
        // of and 6 above the centre.
        const Point e{SaturatingToInt(c.x + object->m_dInfoBoxOffsetX * s),
                      SaturatingToInt(c.y + object->m_dInfoBoxOffsetY * s)};
        m_canvas.MoveTo(c.x, c.y);
        m_canvas.LineTo(e.x, e.y);

        std::string text = library->m_strOrderNumber + "\n";
        text += ShortName(library, m_language);
        Rect box{0, 0, 100000, 100000};
        // DT_CALCRECT only measures: the large box is shrunk to the wrapped text's size, and
        // nothing is drawn.
        m_canvas.DrawText(text, box, platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_CENTER);
        // The measured box centred on the leader's end, grown by a sixth of
        // its height on every side.
        const int32_t width = box.Width(), height = box.Height();
        // A box 120 wide and 36 high is centred on the end, then a margin of 6 grows it to 132 by
        // 48.
        box.Offset(e.x - width / 2, e.y - height / 2);
        const int32_t margin = height / 6;
        box.Inflate(margin, margin);
        m_canvas.FillRect(box, SolidBrush(kInfoBoxFill));
        m_canvas.FrameRect(box, SolidBrush(kDrawingDarkGrey));
        // Moving down by the margin puts the text's top back where it was measured, inside the
        // frame.
        box.Offset(0, margin);
        m_canvas.DrawText(text, box, platform::DT_WORDBREAK | platform::DT_CENTER);
    }
    m_canvas.SetBkMode(oldMode);
}

void PrintDrawingSheet::DrawObjects()
{
    // The objects take the origin and the factor and place themselves.
    const Point origin{m_scale.originX, m_scale.originY};
    for (const auto& object : m_doc.Objects())
        object->Draw(m_canvas, m_scale.unitsPerDrawingUnit, &origin);
}

// Numbers are printed whatever the display switches say: the parts list
// refers to them.
void PrintDrawingSheet::DrawNumbers()
{
    // Factor 0.2 gives 80 tenths, an 8-point number at screen resolution; a factor small enough to
    // make the font height zero prints no numbers.
    const int32_t tenths = SaturatingToInt(m_scale.unitsPerDrawingUnit * 400);
    const platform::Font numberFont = platform::PointFont(tenths, "Arial", kScreenPixelsPerInch);
    // Too small to print: a default-sized number would not fit the drawing.
    if (numberFont.height == 0)
        return;
    const FontScope font(m_canvas, numberFont);
    const PenScope pen(m_canvas, Pen{1, kNumberGrey});
    const BrushScope brush(m_canvas, SolidBrush(kNumberGrey));
    const platform::BkMode oldMode = m_canvas.SetBkMode(platform::BkMode::Transparent);
    // The piece number is the object's place in the list plus one, with objects without an article
    // counted too, so skipped objects leave gaps and the numbers keep matching list positions.
    for (std::size_t i = 0; i < m_doc.Objects().size(); ++i) {
        const CCadObject& object = *m_doc.Objects()[i];
        if (!object.GetLibraryObject())
            continue;
        const ItemCentre q = ObjectCentre(object);
        DrawPieceNumber(m_canvas, i + 1, Printed(q.x, q.y));
    }
    m_canvas.SetBkMode(oldMode);
}

void PrintDrawingSheet::DrawAccessories()
{
    const PenScope pen(m_canvas, Pen{1, kDrawingDarkGrey});
    for (const auto& entry : m_doc.Connections()) {
        for (const AccessorySymbol& symbol : AccessorySymbols(m_doc, *entry)) {
            // Each symbol is placed from the connection's position relative to the origin; the
            // article's Draw scales it.
            const AccessorySymbolPlace at =
                AccessorySymbolPosition(symbol, entry->m_dX - m_scale.originX, entry->m_dY - m_scale.originY);
            symbol.article->Draw(m_canvas, m_scale.unitsPerDrawingUnit, at.x, at.y, symbol.angle);
        }
    }
}

void PrintDrawingSheet::DrawDimensions()
{
    for (const auto& dimension : m_doc.Dimensions()) {
        // Only dimensions that EndsOnConnections accepts are printed.
        if (!EndsOnConnections(*dimension, m_doc))
            continue;
        // Positions go in page units, while the two lengths stay unscaled drawing units.
        DrawDimensionLine(m_canvas, PageX(dimension->m_dX1), PageY(dimension->m_dY1), PageX(dimension->m_dX2),
                          PageY(dimension->m_dY2), PageX(dimension->m_dX3), PageY(dimension->m_dY3),
                          std::abs(dimension->m_dX1 - dimension->m_dX2), std::abs(dimension->m_dY1 - dimension->m_dY2));
    }
}

} // namespace view
