/*
 * Moves the ghost of an active drag. Move first repaints the old ghost's area and empties the
 * ghost. It then hands the move to one function per kind of drag: article, objects, texts or info
 * box. Each fills ghost symbols or marks, plus the client area they cover, and stores the last
 * ghost point. The article and object moves match their points against candidate points with
 * snap::Snap. They copy the result into the drag state through ApplySnap. The candidates are
 * cached in the drag state and rebuilt only when the set of left-out objects changes. Move then
 * marks the ghost as drawn and repaints its new area.
 */
#include "view/DragTracker.h"

#include "view/DragState.h"
#include "view/SnapEngine.h"
#include "view/ViewUi.h"

#include "catalog/CCadObject.h"
#include "catalog/CLibraryObject.h"
#include "document/CTextObject.h"
#include "platform/NumberFormat.h"

#include <algorithm>

using platform::Point;
using platform::Rect;
using platform::SaturatingToInt;

namespace drag_tracker {
namespace {

// A drawing-unit rectangle (scroll already taken off) in client pixels,
// grown by the ghost margin.
Rect ToClientArea(const Rect& r, double zoom)
{
    // Each edge is scaled by the zoom with saturation, then grown by kGhostMargin; a left edge of
    // 100 at zoom 0.5 becomes 50, then 27.
    Rect area{SaturatingToInt(r.left * zoom), SaturatingToInt(r.top * zoom), SaturatingToInt(r.right * zoom),
              SaturatingToInt(r.bottom * zoom)};
    area.Inflate(kGhostMargin, kGhostMargin);
    return area;
}

// The free points that attract the dragged items: every placed object's,
// but the moved objects' own (a paste's copies are no placed objects).
const std::vector<CCadMagnetHelper>& SnapCandidates(DragState& drag,
                                                    const std::vector<std::unique_ptr<CCadObject>>& objects)
{
    // A catalogue article and a paste's copies are not placed objects, so no objects are left out
    // for them.
    static const std::vector<CCadObject*> none;
    const std::vector<CCadObject*>& leftOut = drag.pDragLibraryObject || drag.bPasteActive ? none : drag.DragObjects;
    // The cache is rebuilt when it is missing or when the left-out list differs element by
    // element; otherwise the walk over every object is skipped.
    if (!drag.snapCandidates || drag.snapCandidates->leftOut != leftOut)
        drag.snapCandidates = DragState::SnapCandidates{leftOut, snap::Candidates(objects, leftOut)};
    return drag.snapCandidates->points;
}

void ApplySnap(DragState& drag, const snap::SnapResult& snapped)
{
    drag.bSnapped = snapped.snapped;
    drag.SnapPartner = snapped.partner;
    drag.SnapDragged = snapped.dragged;
    drag.dSnapAngle = snapped.angle;
    drag.dSnapOffsetX = snapped.offsetX;
    drag.dSnapOffsetY = snapped.offsetY;
}

void MoveArticle(DragState& drag, const std::vector<std::unique_ptr<CCadObject>>& objects, const ViewCoords& coords,
                 Point client)
{
    CLibraryObject* library = drag.pDragLibraryObject;
    const Point m = coords.ClientToDrawing(client);
    // The article is centred on the pointer: with a width of 40 and a height of 20 at pointer
    // (100, 50), q is (80, 40).
    const Point q{m.x + SaturatingToInt(library->m_dWidth * -0.5), m.y + SaturatingToInt(library->m_dHeight * -0.5)};

    // The article as it would be placed now, unturned.
    CCadObject article;
    article.m_pLibraryObject = library;
    article.m_dX = q.x;
    article.m_dY = q.y;
    const snap::SnapResult snapped =
        snap::Snap(snap::ArticlePoints(article, q), SnapCandidates(drag, objects), coords.zoom);
    ApplySnap(drag, snapped);
    // The article exists for this move only.
    drag.SnapDragged.object = nullptr;

    GhostSymbol symbol;
    symbol.library = library;
    // Ghost positions carry no scroll, so the scroll in drawing units is taken off. Then the
    // snap's shift and turn offset are added.
    symbol.x = q.x - coords.hsp / coords.zoom + snapped.tx + snapped.offsetX;
    symbol.y = q.y - coords.vsp / coords.zoom + snapped.ty + snapped.offsetY;
    symbol.angle = snapped.angle;
    drag.ghost.symbols.push_back(symbol);

    // The temporary article is moved to the ghost position, so its bounding box is already in
    // scroll-free drawing units before it is scaled to client pixels.
    article.m_dX = symbol.x;
    article.m_dY = symbol.y;
    drag.ghost.area.push_back(ToClientArea(article.GetBoundingRect(&snapped.angle), coords.zoom));

    drag.ptLastGhost = q;
    // The drop corner keeps the scroll, unlike the ghost, and its offsets are saturated to whole
    // units.
    drag.ptSnapDrop = {q.x + snapped.tx + SaturatingToInt(snapped.offsetX),
                       q.y + snapped.ty + SaturatingToInt(snapped.offsetY)};
}

void MoveObjects(DragState& drag, const std::vector<std::unique_ptr<CCadObject>>& objects, const ViewCoords& coords,
                 Point client)
{
    const Point m = coords.ClientToDrawing(client);
    const Point scroll = coords.ScrollInDrawing();
    // Snapping works on moved, which still includes the scroll; the ghost uses delta, which has
    // the scroll taken off. With anchor (10, 10), pointer (50, 30) and scroll (20, 0), moved is
    // (40, 20) and delta is (20, 20).
    const Point moved{m.x - drag.ptDragAnchor.x, m.y - drag.ptDragAnchor.y};
    const Point delta{moved.x - scroll.x, moved.y - scroll.y};

    // A paste may snap to every placed object; moved objects never snap to
    // themselves or to each other.
    const snap::SnapResult snapped =
        snap::Snap(snap::ObjectPoints(drag.DragObjects, moved), SnapCandidates(drag, objects), coords.zoom);
    ApplySnap(drag, snapped);

    for (const CCadObject* object : drag.DragObjects) {
        // The symbol and box below use drag's offsets as they stand after GroupTurn, which
        // receives them for this object, rather than the snap result's offsets.
        if (snapped.angle != 0)
            snap::GroupTurn(*object, snapped.dragged, snapped.angle, drag.dSnapOffsetX, drag.dSnapOffsetY);
        GhostSymbol symbol;
        symbol.library = object->GetLibraryObject();
        symbol.x = object->m_dX + delta.x + snapped.tx + drag.dSnapOffsetX;
        symbol.y = object->m_dY + delta.y + snapped.ty + drag.dSnapOffsetY;
        symbol.angle = object->m_dAngle + snapped.angle;
        // The extra width lets the ghost draw objects that have a dynamic width at their current
        // size.
        symbol.extraWidth = object->GetDynamicOffset();
        drag.ghost.symbols.push_back(symbol);

        // The box is taken at the snapped turn, then shifted by the same amounts as the symbol.
        Rect box = object->GetBoundingRect(&snapped.angle);
        box.Offset(delta.x + snapped.tx + SaturatingToInt(drag.dSnapOffsetX),
                   delta.y + snapped.ty + SaturatingToInt(drag.dSnapOffsetY));
        drag.ghost.area.push_back(ToClientArea(box, coords.zoom));
    }
    drag.ptLastGhost = m;
}

void MoveTexts(DragState& drag, const ViewCoords& coords, Point client)
{
    const Point m = coords.ClientToDrawing(client);
    const Point scroll = coords.ScrollInDrawing();
    const Point delta{m.x - drag.ptDragAnchor.x - scroll.x, m.y - drag.ptDragAnchor.y - scroll.y};
    // The anchor disc grows with the zoom but never below a radius of 5 pixels: zoom 0.3 gives 5
    // and zoom 2 gives 20.
    const int32_t radius = std::max(5, SaturatingToInt(coords.zoom * 10.0));
    for (const CTextObject* text : drag.DragTexts) {
        // The disc centre is the text's scroll-free drawing position scaled into client pixels.
        const Point centre{SaturatingToInt(coords.zoom * (text->m_dX + delta.x)),
                           SaturatingToInt(coords.zoom * (text->m_dY + delta.y))};
        drag.ghost.textMarks.push_back({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
        const int32_t x = SaturatingToInt(text->m_dX) + delta.x;
        const int32_t y = SaturatingToInt(text->m_dY) + delta.y;
        // The repaint box reaches 10 drawing units around each text's truncated position before it
        // is scaled and grown.
        drag.ghost.area.push_back(ToClientArea({x - 10, y - 10, x + 10, y + 10}, coords.zoom));
    }
    drag.ptLastGhost = m;
}

void MoveInfoBox(DragState& drag, Point client)
{
    // An info box drag works in client pixels throughout, since its anchor and box are both stored
    // in client pixels.
    Rect frame = drag.pDragInfoBox->m_Box;
    frame.Offset(client.x - drag.ptDragAnchor.x, client.y - drag.ptDragAnchor.y);
    drag.ghost.infoBox = frame;
    // The 2-pixel growth applies only to the repaint area, after the frame to draw has been
    // stored.
    frame.Inflate(2, 2);
    drag.ghost.area.push_back(frame);
    drag.ptLastGhost = client;
}

} // namespace

void InvalidateGhost(const DragState& drag, ViewUi& ui)
{
    if (!drag.bDragGhostDrawn)
        return;
    for (const Rect& area : drag.ghost.area)
        ui.InvalidateRect(area);
}

void Move(DragState& drag, const std::vector<std::unique_ptr<CCadObject>>& objects, const ViewCoords& coords,
          Point client, ViewUi& ui)
{
    if (!drag.bDragActive)
        return;
    InvalidateGhost(drag, ui);
    // Each move rebuilds the ghost from empty lists, so nothing from the last position remains.
    drag.ghost = DragGhost{};
    if (drag.pDragLibraryObject)
        MoveArticle(drag, objects, coords, client);
    else if (!drag.DragObjects.empty())
        MoveObjects(drag, objects, coords, client);
    else if (!drag.DragTexts.empty())
        MoveTexts(drag, coords, client);
    else if (drag.pDragInfoBox)
        MoveInfoBox(drag, client);
    else
        return;
    drag.ghost.snapped = drag.bSnapped;
    drag.bDragGhostDrawn = true;
    // This second pass repaints the area of the new ghost.
    InvalidateGhost(drag, ui);
}

} // namespace drag_tracker
