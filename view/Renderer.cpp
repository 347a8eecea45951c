/*
 * Paints the drawing view: Paint builds a Renderer over the document, the view state, the
 * coordinate mapping and the canvas, then lays out the overlay items first (info boxes,
 * descriptions, piece numbers, connection markers) into lists held in the view state's paint
 * cache. Each item gets a reach (where its paint can land) and a cover (what it surely hides), so
 * that, when asked, HideCovered can mark items that later layers fully cover before anything is
 * drawn. Then the client area is cleared to white and the layers are painted back to front in a
 * fixed order. Paint also records the info boxes for hit testing and returns the view's centre in
 * drawing units.
 */
#include "view/Renderer.h"

#include "view/DrawingItems.h"
#include "view/CInfoBoxPosition.h"
#include "view/ViewState.h"

#include "catalog/CCadObjectArticle.h"
#include "catalog/CLibraryObject.h"
#include "catalog/CatalogueDatabase.h"
#include "catalog/DimensionLine.h"
#include "document/AccessorySymbols.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/Canvas.h"
#include "platform/CanvasScope.h"
#include "platform/NumberFormat.h"
#include "platform/Angle.h"
#include "support/CurrentLanguage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <cmath>
#include <span>

using platform::BrushScope;
using platform::Canvas;
using platform::FontScope;
using platform::PenScope;
using platform::Color;
using platform::Pen;
using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::SaturatingToInt;
using platform::SolidBrush;

namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kAnchorFill = Rgb(92, 92, 255);
constexpr Color kDescriptionFill = Rgb(255, 255, 128);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kNumberGreen = Rgb(0, 255, 0);
constexpr Color kChosenOrange = Rgb(255, 128, 0);
// Connection markers: connected / open, with / without accessories.
constexpr Color kConnectedWithAccessories = Rgb(0, 255, 0);
constexpr Color kConnectedBare = Rgb(0, 92, 0);
constexpr Color kOpenWithAccessories = Rgb(255, 92, 92);
constexpr Color kOpenBare = Rgb(192, 0, 0);

constexpr Pen kSelectedPen{2, kBlue};
constexpr Pen kBlackPen{1, kBlack};
constexpr int32_t kLabelPointSize = 80;  // tenths of a point

// Counts decimal digits by dividing by ten: 0 gives 1, and 1234 goes 1234, 123, 12 to give 4.
int32_t Digits(std::size_t number)
{
    int32_t digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// The square of half-width `half` around the centre: centre (10, 20) with half 5 gives (5, 15, 15,
// 25); half 0 gives the empty rectangle at the point.
Rect Around(Point centre, int32_t half)
{
    Rect box{centre.x, centre.y, centre.x, centre.y};
    box.Inflate(half, half);
    return box;
}

// `shape`, laid out around the origin, moved to `centre`.
Rect Placed(Rect shape, Point centre)
{
    shape.Offset(centre.x, centre.y);
    return shape;
}

// The smallest bounds holding both (both ends included).
Rect Bounding(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The canvas's allowance around a line or outline drawn with `pen`.
int32_t StrokeMargin(const Pen& pen) { return pen.width / 2 + 2; }

constexpr Pen kLeaderPen{1, kDrawingDarkGrey};
constexpr Pen kNumberPen{1, kNumberGreen};

// The font is made at the canvas's vertical resolution, so labels keep their point size on screen,
// in the preview and on paper.
platform::Font LabelFont(const Canvas& canvas)
{
    return platform::PointFont(kLabelPointSize, "Arial", canvas.LogPixelsY());
}

} // namespace

Point Renderer::Paint(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords, Canvas& canvas,
                      platform::Size client, Covered covered)
{
    Renderer renderer(doc, state, coords, canvas);
    // All four layouts run before HideCovered, because it works on the four finished lists at
    // once.
    renderer.LayOutInfoBoxes();
    renderer.LayOutDescriptions();
    renderer.LayOutNumbers();
    renderer.LayOutMarkers();
    if (covered == Covered::Skip)
        renderer.HideCovered(client);
    // The white fill erases the previous paint; every layer after it draws over it.
    canvas.FillRect({0, 0, client.cx, client.cy}, SolidBrush(kWhite));
    // Back to front: each layer paints over the ones before it, which is the order HideCovered
    // assumes when it hides an item only under later layers.
    renderer.PaintTexts();
    renderer.PaintInfoBoxes();
    renderer.PaintObjects();
    renderer.PaintGraphicItems();
    renderer.PaintDescriptions();
    renderer.PaintNumbers();
    renderer.PaintAccessories();
    renderer.PaintMarkers();
    renderer.PaintDimensions();
    renderer.PaintDimensionPreview();
    renderer.PaintDrag();
    return renderer.ViewCentre(client);
}

Renderer::Renderer(const CBrenvikCADDoc& doc, ViewState& state, const ViewCoords& coords, Canvas& canvas)
    : m_doc(doc),
      m_state(state),
      m_coords(coords),
      m_canvas(canvas),
      m_scroll(coords.ScrollInDrawing()),
      m_language(GetCurrentLanguage()),
      m_centres(state.paint.centres),
      m_infoBoxes(state.paint.infoBoxes),
      m_descriptions(state.paint.descriptions),
      m_numbers(state.paint.numbers),
      m_markers(state.paint.markers)
{
    // Emptying the cache stops this paint's layouts from appending to the lists left by the
    // previous paint.
    state.paint.Clear();
}

Point Renderer::ViewCentre(platform::Size client) const
{
    const double zoom = m_coords.zoom;
    // Half the client size in drawing units plus the scroll offset: client width 800, zoom 2 and
    // hsp 100 give 200 + 50 = 250.
    return {SaturatingToInt(client.cx * 0.5 / zoom + m_coords.hsp / zoom),
            SaturatingToInt(client.cy * 0.5 / zoom + m_coords.vsp / zoom)};
}

// Ten drawing units scaled by the zoom, never below 5 pixels: zoom 0.2 gives 5, zoom 3 gives 30.
int32_t Renderer::MarkRadius() const { return std::max(5, SaturatingToInt(m_coords.zoom * 10.0)); }

void Renderer::PaintTexts()
{
    const double zoom = m_coords.zoom;
    for (const auto& text : m_doc.Texts()) {
        const Point anchor = m_coords.Painted(text->m_dX, text->m_dY);
        DrawFreeText(m_canvas, *text, anchor, zoom);
        // Every text gets its anchor disc after its text; selected texts have the disc outlined
        // with the 2-pixel blue pen.
        const bool selected = m_doc.SelectedTexts().contains(text.get());
        const PenScope pen(m_canvas, selected ? kSelectedPen : kBlackPen);
        const BrushScope brush(m_canvas, SolidBrush(kAnchorFill));
        m_canvas.Ellipse(Around(anchor, MarkRadius()));
    }
}

std::string Renderer::InfoBoxText(const CCadObject& object) const
{
    const CLibraryObject* library = object.GetLibraryObject();
    // The first line is the order number, an empty line when there is no library object.
    std::string text = (library ? library->m_strOrderNumber : std::string()) + "\n";
    text += ShortName(library, m_language);
    if (library && library->m_bVariableLength) {
        // The length shown is the effective width less the fixed part, rounded to whole
        // millimetres: 1250.4 minus 250 prints as "(1000 mm)".
        const std::string length = FormatDouble("%.0lf", object.GetEffectiveWidth() - library->m_dFixedPart);
        text += platform::FormatText(" (%s mm)", length.c_str());
    }
    return text;
}

void Renderer::LayOutInfoBoxes()
{
    if (!m_doc.m_bShowInfoBoxes)
        return;
    const double zoom = m_coords.zoom;
    const FontScope font(m_canvas, LabelFont(m_canvas));
    const std::vector<ItemCentre>& centres = Centres();
    m_infoBoxes.reserve(m_doc.Objects().size());
    for (std::size_t i = 0; i < m_doc.Objects().size(); ++i) {
        const auto& object = m_doc.Objects()[i];
        if (!object->m_bShowInfoBox)
            continue;
        InfoBoxItem item;
        item.object = object.get();
        const ItemCentre q = centres[i];
        item.start = m_coords.Painted(q.x, q.y);
        // Where the box is centred: the offset plus the centre minus the scroll, times the zoom;
        // zoom 2, offset 30, centre 100 and scroll 20 give 60 + 160 = 220.
        item.end = {SaturatingToInt(zoom * object->m_dInfoBoxOffsetX + zoom * (q.x - m_scroll.x)),
                    SaturatingToInt(zoom * object->m_dInfoBoxOffsetY + zoom * (q.y - m_scroll.y))};

        const CLibraryObject* library = object->GetLibraryObject();
        const double length = library && library->m_bVariableLength ? object->GetEffectiveWidth() : 0.0;
        // Measured labels are shared within this paint by library object and exact length bits;
        // fixed-length objects all key on 0.0, so each library object is measured once.
        const auto [label, added] = m_labels.try_emplace({library, std::bit_cast<uint64_t>(length)});
        if (added) {
            label->second.text = InfoBoxText(*object);
            // DT_CALCRECT only measures: it shrinks the 10000 x 10000 box to the wrapped text's
            // size without drawing.
            label->second.box = {0, 0, 10000, 10000};
            m_canvas.DrawText(label->second.text, label->second.box,
                              platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_CENTER);
        }
        item.text = &label->second.text;
        Rect box = label->second.box;
        // The measured box centred on E, then grown by a sixth of its width.
        const int32_t width = box.Width(), height = box.Height();
        // A 120 x 30 text centred at (500, 400) gives (440, 385, 560, 415); k = 20 grows it to
        // (420, 365, 580, 435), and the text box shifted right spans 440 to 600.
        box.Offset(item.end.x, item.end.y);
        box.Offset(-(width / 2), -(height / 2));
        const int32_t k = width / 6;
        box.Inflate(k, k);
        item.box = box;
        item.textBox = box;
        item.textBox.Offset(k, 0);

        // The leader, the box with its frame, and the text, which is clipped
        // to its own box.
        Rect leader{std::min(item.start.x, item.end.x), std::min(item.start.y, item.end.y),
                    std::max(item.start.x, item.end.x), std::max(item.start.y, item.end.y)};
        // The leader's bounding box, grown by the pen's margin so that its stroke width stays
        // inside the reach.
        leader.Inflate(StrokeMargin(kLeaderPen), StrokeMargin(kLeaderPen));
        // The reach uses the larger of the two right edges, since the text box, shifted right by
        // k, overhangs the filled box.
        item.reach = Bounding(leader, {box.left, box.top, std::max(box.right, item.textBox.right), box.bottom});
        // The cover comes from the filled box alone; the leader and any overhanging text hide
        // nothing.
        item.cover = SureFillCover(box);
        m_infoBoxes.push_back(item);
    }
}

void Renderer::PaintInfoBoxes()
{
    // Finish is called on both paths, so with info boxes off nothing stays recorded for hit
    // testing.
    InfoBoxRecorder recorder(m_state.infoBoxes);
    if (!m_doc.m_bShowInfoBoxes) {
        recorder.Finish();
        return;
    }
    const FontScope font(m_canvas, LabelFont(m_canvas));
    const PenScope pen(m_canvas, kLeaderPen);
    const platform::BkMode oldMode = m_canvas.SetBkMode(platform::BkMode::Transparent);
    for (const InfoBoxItem& item : m_infoBoxes) {
        // Every box can be hit, painted or not.
        recorder.Record(item.box, item.object);
        if (item.hidden) {
            // Where the leader would have left the current position.
            m_canvas.MoveTo(item.end.x, item.end.y);
            continue;
        }
        m_canvas.MoveTo(item.start.x, item.start.y);
        m_canvas.LineTo(item.end.x, item.end.y);
        const Rect& box = item.box;
        // The leader is drawn first, so a box outside the painted region still gets its line.
        if (!m_canvas.Touches({box.left, box.top, std::max(box.right, item.textBox.right), box.bottom}))
            continue;
        m_canvas.FillRect(box, SolidBrush(kInfoBoxFill));
        m_canvas.FrameRect(box, SolidBrush(kDrawingDarkGrey));
        Rect textBox = item.textBox;
        m_canvas.DrawText(*item.text, textBox, platform::DT_WORDBREAK | platform::DT_CENTER);
    }
    recorder.Finish();
    // Restores the background mode this function set at its start.
    m_canvas.SetBkMode(oldMode);
}

void Renderer::PaintObjects()
{
    for (const auto& object : m_doc.Objects()) {
        // Objects keep the canvas's current pen unless dimension mode greys them all or, outside
        // it, the object is selected.
        Pen pen = m_canvas.State().pen;
        if (m_doc.m_bDimensionMode)
            pen = Pen{1, kGrey};
        else if (m_doc.SelectedObjects().contains(object.get()))
            pen = kSelectedPen;
        const PenScope scope(m_canvas, pen);
        object->Draw(m_canvas, m_coords.zoom, &m_scroll);
    }
}

void Renderer::PaintGraphicItems()
{
    for (const auto& item : m_doc.GfxObjects())
        item->Draw(m_canvas, m_coords.zoom, &m_scroll);
}

void Renderer::LayOutDescriptions()
{
    if (!m_doc.m_bShowDescriptions)
        return;
    const FontScope font(m_canvas, LabelFont(m_canvas));
    // Objects of one library object share their text: measured once a paint.
    std::unordered_map<const CLibraryObject*, platform::Size> extents;
    const std::vector<ItemCentre>& centres = Centres();
    m_descriptions.reserve(m_doc.Objects().size());
    for (std::size_t i = 0; i < m_doc.Objects().size(); ++i) {
        const CLibraryObject* library = m_doc.Objects()[i]->GetLibraryObject();
        DescriptionItem item;
        item.text = ShortName(library, m_language);
        const auto [measured, added] = extents.try_emplace(library);
        if (added)
            measured->second = m_canvas.GetTextExtent(item.text);
        const platform::Size extent = measured->second;
        const ItemCentre q = centres[i];
        // A 60 x 14 text gives half-sizes 32 and 9 around the painted centre, a 64 x 18 box with 2
        // pixels of padding.
        item.box = Around(m_coords.Painted(q.x, q.y), 0);
        item.box.Inflate(extent.cx / 2 + 2, extent.cy / 2 + 2);
        // The text may reach a cell height past its box, as the canvas
        // allows for glyph overhangs.
        item.reach = item.box;
        // The reach adds one cell height plus 2 pixels on every side of the box.
        item.reach.Inflate(extent.cy + 2, extent.cy + 2);
        item.cover = SureFillCover(item.box);
        m_descriptions.push_back(item);
    }
}

void Renderer::PaintDescriptions()
{
    if (!m_doc.m_bShowDescriptions)
        return;
    const FontScope font(m_canvas, LabelFont(m_canvas));
    for (const DescriptionItem& item : m_descriptions) {
        if (item.hidden || !m_canvas.Touches(item.reach)) {
            // The background colour the frame would have left.
            m_canvas.SetBkColor(kYellow);
            continue;
        }
        // The fill leaves its colour as the text background.
        m_canvas.FillSolidRect(item.box, kDescriptionFill);
        m_canvas.TextOut(item.box.left + 2, item.box.top + 2, item.text);
        // White on the top and left edges, yellow on the bottom and right, drawn over the fill's
        // edge.
        m_canvas.Draw3dRect(item.box, kWhite, kYellow);
    }
}

void Renderer::LayOutNumbers()
{
    if (!m_doc.m_bShowNumbers)
        return;
    const FontScope font(m_canvas, LabelFont(m_canvas));
    const DigitWidths digits = MeasureDigits();
    const std::vector<ItemCentre>& centres = Centres();
    m_numbers.reserve(m_doc.Objects().size());
    // Reach and cover around the centre, the same for numbers of as many
    // digits.
    int32_t shapedFor = 0;
    Rect reach, cover;
    for (std::size_t i = 0; i < m_doc.Objects().size(); ++i) {
        // Piece numbers are 1-based, so object i is shown as i + 1.
        const int32_t count = Digits(i + 1);
        if (count != shapedFor) {
            // The disc is 4 pixels more all round than the number's width
            // or its cell, whichever is more. The number is no wider than
            // its digits at the widest digit's width and no narrower than at
            // the narrowest's, a pixel each for rounding. Its text reaches a
            // cell height around its box, as the canvas allows for
            // overhangs, and the disc the pen's margin around its box.
            const int32_t widest = count * (digits.widest + 1) + 2;
            const int32_t narrowest = count * (digits.narrowest - 1) - 1;
            const int32_t largest = std::max(widest, digits.cell) / 2 + 4 + StrokeMargin(kNumberPen);
            reach = Around({0, 0}, 0);
            reach.Inflate(std::max(widest / 2 + digits.cell + 1, largest),
                          std::max(digits.cell + digits.cell / 2 + 1, largest));
            cover = SureDiscCover({0, 0}, std::max(narrowest, digits.cell) / 2 + 4);
            shapedFor = count;
        }
        NumberItem item;
        const ItemCentre q = centres[i];
        item.centre = m_coords.Painted(q.x, q.y);
        // The shapes were laid out around the origin; only their position changes from one number
        // to the next.
        item.reach = Placed(reach, item.centre);
        item.cover = Placed(cover, item.centre);
        m_numbers.push_back(item);
    }
}

void Renderer::PaintNumbers()
{
    if (!m_doc.m_bShowNumbers)
        return;
    const FontScope font(m_canvas, LabelFont(m_canvas));
    const PenScope pen(m_canvas, kNumberPen);
    const BrushScope brush(m_canvas, SolidBrush(kNumberGreen));
    const platform::BkMode oldMode = m_canvas.SetBkMode(platform::BkMode::Transparent);
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        const NumberItem& item = m_numbers[i];
        if (item.hidden || !m_canvas.Touches(item.reach))
            continue;
        // The index matches the one used in LayOutNumbers, so the number drawn is the one laid
        // out.
        DrawPieceNumber(m_canvas, i + 1, item.centre);
    }
    m_canvas.SetBkMode(oldMode);
}

const std::vector<ItemCentre>& Renderer::Centres()
{
    // Rebuilt whenever its size differs from the object count; every layout indexes it by object
    // position.
    if (m_centres.size() != m_doc.Objects().size()) {
        m_centres.clear();
        m_centres.reserve(m_doc.Objects().size());
        for (const auto& object : m_doc.Objects())
            m_centres.push_back(ObjectCentre(*object));
    }
    return m_centres;
}

Renderer::DigitWidths Renderer::MeasureDigits()
{
    // Narrowest starts at the largest int, so the first digit measured sets it.
    DigitWidths widths{INT32_MAX, 0, 0};
    for (const char digit : std::string_view("0123456789")) {
        const platform::Size extent = m_canvas.GetTextExtent(std::string_view(&digit, 1));
        widths = {std::min(widths.narrowest, extent.cx), std::max(widths.widest, extent.cx),
                  std::max(widths.cell, extent.cy)};
    }
    return widths;
}

void Renderer::PaintAccessories()
{
    const PenScope pen(m_canvas, Pen{1, kDrawingDarkGrey});
    for (const auto& entry : m_doc.Connections())
        PaintAccessoriesOf(*entry);
}

// Each accessory's own symbol sits on the connection, turned to face its
// object. The screen does not use AccessorySymbolPosition: it moves the
// symbol back by the article's point in whole drawing units, where the sheet
// and the DXF export subtract the symbol's lift a second time, so the two
// differ unless the point lies at half the symbol's height on a whole unit.
// Each placement is what users have always seen in its medium (the screen,
// their printouts and exported files), so neither is moved onto the other.
void Renderer::PaintAccessoriesOf(const CConnectionEntry& entry)
{
    for (const AccessorySymbol& symbol : AccessorySymbols(m_doc, entry)) {
        const double xa = symbol.article->m_ConnectionPoint.m_dX;
        const double ya = symbol.article->m_ConnectionPoint.m_dY;
        // Only the whole part of the article's point is taken back: xa = 12.5 at connection x 100,
        // with no reach and no scroll, gives 12.5 + 100 - 12 = 100.5.
        const double x = xa - symbol.reach * std::cos(symbol.direction) + entry.m_dX -
                         (static_cast<double>(m_scroll.x) + SaturatingToInt(xa));
        // Vertically, the lift and the reach's sine move the symbol, then the scroll and the whole
        // part of the point's y are subtracted.
        const double y = entry.m_dY - (symbol.lift - symbol.reach * std::sin(symbol.direction)) -
                         (static_cast<double>(m_scroll.y) + SaturatingToInt(ya));
        symbol.article->Draw(m_canvas, m_coords.zoom, x, y, symbol.angle);
    }
}

void Renderer::LayOutMarkers()
{
    // PaintMarkers checks neither flag; it draws whatever this function puts in the list.
    if (!m_doc.m_bShowConnectionPoints && !m_doc.m_bDimensionMode)
        return;
    const int32_t radius = MarkRadius();
    // The canvas's allowance for the widest outline a marker gets.
    // Saturated: a far zoom makes the radius itself the largest int.
    const int32_t reach =
        SaturatingToInt(static_cast<double>(radius) + std::max(3, m_canvas.State().pen.width) / 2 + 2);
    m_markers.reserve(m_doc.Connections().size());
    const Rect cover = SureDiscCover({0, 0}, radius);
    for (const auto& entry : m_doc.Connections()) {
        MarkerItem item;
        item.entry = entry.get();
        item.centre = m_coords.Marker(entry->m_dX, entry->m_dY);
        item.reach = Around(item.centre, reach);
        item.cover = Placed(cover, item.centre);
        m_markers.push_back(item);
    }
}

void Renderer::PaintMarkers()
{
    const int32_t radius = MarkRadius();
    const DimensionState& dimension = m_state.dimension;
    for (const MarkerItem& item : m_markers) {
        if (item.hidden || !m_canvas.Touches(item.reach))
            continue;
        const CConnectionEntry& entry = *item.entry;
        // A connection counts as connected only when both its from and to objects are set; the
        // fill then shows connected or open, with or without accessories.
        const bool connected = entry.m_nFromObject != 0 && entry.m_nToObject != 0;
        const bool accessories = !entry.m_Accessories.empty();
        const Color fill = connected ? (accessories ? kConnectedWithAccessories : kConnectedBare)
                                     : (accessories ? kOpenWithAccessories : kOpenBare);
        Pen pen = m_canvas.State().pen;
        // In dimension mode only the two chosen ends get the 3-pixel orange pen, and selection is
        // not shown; otherwise selected connections get the blue pen.
        if (m_doc.m_bDimensionMode) {
            if (item.entry == dimension.pDimensionFirst || item.entry == dimension.pDimensionSecond)
                pen = Pen{3, kChosenOrange};
        } else if (m_doc.SelectedConnections().contains(item.entry)) {
            pen = kSelectedPen;
        }
        const PenScope penScope(m_canvas, pen);
        const BrushScope brush(m_canvas, SolidBrush(fill));
        m_canvas.Ellipse(Around(item.centre, radius));
    }
}

void Renderer::HideCovered(platform::Size client)
{
    // Backwards through the paint: an item can only be covered by what is
    // painted after it.
    CoverageMask mask(client);
    // Items not touching the painted region are handled apart from the mask's cover test.
    const auto painted = [this](const Rect& reach) { return m_canvas.Touches(reach); };
    // Markers are painted last, so they go first; each later list is checked against the covers
    // gathered from the lists before it.
    mask.HideCovered(std::span(m_markers), painted);
    mask.HideCovered(std::span(m_numbers), painted);
    mask.HideCovered(std::span(m_descriptions), painted);
    mask.HideCovered(std::span(m_infoBoxes), painted);
}

void Renderer::PaintDimensions()
{
    // Dimensions are black while they are being edited in dimension mode and grey otherwise.
    const Color colour = m_doc.m_bDimensionMode ? kBlack : kGrey;
    const PenScope pen(m_canvas, Pen{1, colour});
    const BrushScope brush(m_canvas, SolidBrush(colour));
    const Color oldText = m_canvas.SetTextColor(colour);
    for (const auto& dimension : m_doc.Dimensions()) {
        // A dimension whose ends left their connection points stays in the
        // document unseen until they return.
        if (!EndsOnConnections(*dimension, m_doc))
            continue;
        const bool selected = dimension.get() == m_doc.SelectedDimension();
        // The selected dimension draws in blue; the scopes and the text colour are undone at the
        // end of each pass of the loop.
        const PenScope selectedPen(m_canvas, selected ? kSelectedPen : m_canvas.State().pen);
        const BrushScope selectedBrush(m_canvas, selected ? SolidBrush(kBlue) : m_canvas.State().brush);
        const Color textBefore = m_canvas.SetTextColor(selected ? kBlue : colour);
        // The lengths passed are the x and y distances between the two ends in drawing units,
        // taken as absolute values.
        DrawDimensionLine(m_canvas, m_coords.ClientX(dimension->m_dX1), m_coords.ClientY(dimension->m_dY1),
                          m_coords.ClientX(dimension->m_dX2), m_coords.ClientY(dimension->m_dY2),
                          m_coords.ClientX(dimension->m_dX3), m_coords.ClientY(dimension->m_dY3),
                          std::abs(dimension->m_dX1 - dimension->m_dX2), std::abs(dimension->m_dY1 - dimension->m_dY2));
        m_canvas.SetTextColor(textBefore);
    }
    m_canvas.SetTextColor(oldText);
}

void Renderer::PaintDimensionPreview()
{
    DimensionState& dimension = m_state.dimension;
    // Both flags are cleared on every paint, so they describe only the preview drawn now.
    dimension.bDimensionHorizontal = false;
    dimension.bDimensionVertical = false;
    if (!m_doc.m_bDimensionMode || !dimension.pDimensionFirst || !dimension.pDimensionSecond)
        return;
    const double x1 = dimension.pDimensionFirst->m_dX, y1 = dimension.pDimensionFirst->m_dY;
    const double x2 = dimension.pDimensionSecond->m_dX, y2 = dimension.pDimensionSecond->m_dY;
    const double mx = dimension.ptDimensionMouse.x, my = dimension.ptDimensionMouse.y;
    // Ends (0, 0) and (100, 50) with the mouse at (40, 80): x lies between the ends and y outside
    // them, so the preview is horizontal: (0, 0), (0, 80), (100, 80), (100, 50).
    const bool xInside = std::min(x1, x2) <= mx && mx <= std::max(x1, x2);
    const bool yInside = std::min(y1, y2) <= my && my <= std::max(y1, y2);
    std::array<std::array<double, 2>, 4> corners{};
    if (xInside && !yInside) {
        corners = {{{x1, y1}, {x1, my}, {x2, my}, {x2, y2}}};
        dimension.bDimensionHorizontal = true;
    } else if (yInside && !xInside) {
        corners = {{{x1, y1}, {mx, y1}, {mx, y2}, {x2, y2}}};
        dimension.bDimensionVertical = true;
    } else {
        // With the mouse inside or outside both spans, no preview is drawn and both flags stay
        // false.
        return;
    }
    std::array<Point, 4> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {SaturatingToInt(m_coords.ClientX(corners[i][0])),
                     SaturatingToInt(m_coords.ClientY(corners[i][1]))};
    const PenScope pen(m_canvas, kBlackPen);
    m_canvas.Polyline(points);
}

void Renderer::PaintDrag()
{
    const DragState& drag = m_state.drag;
    if (drag.bDragGhostDrawn) {
        const DragGhost& ghost = drag.ghost;
        {
            // A snapped ghost draws in black and an unsnapped one in dark grey; symbols without a
            // library object are skipped.
            const PenScope pen(m_canvas, Pen{1, ghost.snapped ? kBlack : kDrawingDarkGrey});
            for (const GhostSymbol& symbol : ghost.symbols) {
                if (symbol.library)
                    symbol.library->Draw(m_canvas, m_coords.zoom, symbol.x, symbol.y, symbol.angle, symbol.extraWidth);
            }
        }
        {
            const PenScope pen(m_canvas, kBlackPen);
            const BrushScope brush(m_canvas, SolidBrush(kAnchorFill));
            for (const Rect& mark : ghost.textMarks)
                m_canvas.Ellipse(mark);
        }
        if (ghost.infoBox)
            m_canvas.DrawFocusRect(*ghost.infoBox);
    }
    // Normalizing makes left ≤ right and top ≤ bottom, however the band was dragged.
    if (drag.rubberBand)
        m_canvas.DrawFocusRect(drag.rubberBand->Normalized());
}
