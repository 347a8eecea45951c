/*
 * Turns the release of a drag into one document edit: Drop maps the client point into drawing
 * units and runs the step for the first kind of drag that is set, and each step switches dimension
 * mode off before its document call. Only the article and object steps return true, after
 * selecting the item whose properties should open.
 */
#include "view/DropPlacement.h"

#include "view/DragState.h"
#include "view/ObjectWarning.h"
#include "view/SnapEngine.h"
#include "view/ViewHost.h"
#include "view/WarningsStore.h"

#include "catalog/CCadObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "document/CBrenvikCADDoc.h"
#include "document/CTextObject.h"
#include "platform/NumberFormat.h"
#include "support/ProgramOptions.h"
#include "support/UserNumber.h"

#include <memory>
#include <utility>
#include <vector>

using platform::Point;
using platform::SaturatingToInt;

namespace {

// The options are read on first use in a run.
bool AutoOpenProperties()
{
    EnsureOptionsLoaded();
    return g_bAutoOpenProperties;
}

} // namespace

bool DropPlacement::Drop(const DragState& drag, const ViewCoords& coords, Point client)
{
    const Point m = coords.ClientToDrawing(client);
    if (drag.pDragLibraryObject)
        return PlaceArticle(*drag.pDragLibraryObject, drag, m);
    if (!drag.DragObjects.empty())
        return MoveObjects(drag, m);
    if (!drag.DragTexts.empty())
        MoveTexts(drag, m);
    else if (drag.pDragInfoBox)
        MoveInfoBox(drag, coords, client);
    return false;
}

bool DropPlacement::PlaceArticle(CLibraryObject& library, const DragState& drag, Point m)
{
    auto placed = std::make_unique<CCadObject>();
    CCadObject& object = *placed;
    object.m_pLibraryObject = &library;
    if (drag.bSnapped) {
        object.m_dAngle = drag.dSnapAngle;
        object.m_dX = drag.ptSnapDrop.x;
        object.m_dY = drag.ptSnapDrop.y;
    } else {
        // Unsnapped, the article's box is centred on the pointer, with its half sizes made whole
        // first: a 200 by 80 article dropped at (500, 300) gets X 400, Y 260.
        object.m_dX = static_cast<double>(m.x) + SaturatingToInt(library.m_dWidth * -0.5);
        object.m_dY = static_cast<double>(m.y) + SaturatingToInt(library.m_dHeight * -0.5);
    }

    // The dialog offers the article's length, without its fixed part.
    object.m_dWidth = library.m_dWidth;
    if (library.m_bVariableLength) {
        const double fixed = library.m_dFixedPart;
        // Default, minimum and maximum all leave out the fixed part, and the answer adds it back:
        // width 1200 with fixed part 200 offers 1000, and an answer of 1500 gives width 1700. With
        // no answer the article's own width stays.
        if (const auto length = m_host.AskLength(library.m_dWidth - fixed, library.m_dMinWidth - fixed,
                                                 library.m_dMaxWidth - fixed))
            object.m_dWidth = fixed + ParseUserNumber(*length);
        object.m_strComment += "(" + FormatDouble("%.0lf", object.m_dWidth - fixed) + " mm)";
    }

    for (const CAdditionalObject& line : library.m_Accessories) {
        if (line.m_bAddAutomatically)
            object.m_Accessories.push_back(line);
    }

    m_doc.SetDimensionMode(false);
    // Moving the unique_ptr hands the object to the document without moving the object itself, so
    // `object` still names it below.
    m_doc.AddObject(std::move(placed));
    WarningsStore warnings;
    ShowObjectWarning(library.m_strWarning, library.m_strOrderNumber, m_host, warnings);

    if (!AutoOpenProperties())
        return false;
    m_doc.SelectObject(object);
    return true;
}

bool DropPlacement::MoveObjects(const DragState& drag, Point m)
{
    // A snap carries the dragged point exactly onto its partner and turns
    // every object about that point, as the ghost showed them. Both are
    // computed before anything moves: the dragged point's object is one of
    // the objects moved.
    const bool snapped = drag.bSnapped;
    double tx = 0;
    double ty = 0;
    std::vector<std::pair<double, double>> offsets(drag.DragObjects.size());
    if (snapped) {
        double px = 0, py = 0, dx = 0, dy = 0;
        drag.SnapPartner.point->GetWorldPosition(px, py, *drag.SnapPartner.object);
        drag.SnapDragged.point->GetWorldPosition(dx, dy, *drag.SnapDragged.object);
        // The shift that carries the dragged point onto its partner: partner at (1000, 500) and
        // dragged point at (980, 510) give (20, -10).
        tx = px - dx;
        ty = py - dy;
        // Without a turn the offsets stay zero and every object moves by the same shift; with one,
        // GroupTurn writes each object's extra shift for the turn about the dragged point.
        if (drag.dSnapAngle != 0) {
            for (std::size_t i = 0; i < drag.DragObjects.size(); ++i)
                snap::GroupTurn(*drag.DragObjects[i], drag.SnapDragged, drag.dSnapAngle, offsets[i].first,
                                offsets[i].second);
        }
    }

    std::vector<CBrenvikCADDoc::ObjectMove> moves;
    for (std::size_t i = 0; i < drag.DragObjects.size(); ++i) {
        // An unsnapped drop moves every object, unturned, by the pointer's distance from the drag
        // anchor: anchor (300, 200) and drop (350, 260) move each object by (50, 60).
        if (snapped)
            moves.push_back({drag.DragObjects[i], tx + offsets[i].first, ty + offsets[i].second, drag.dSnapAngle});
        else
            moves.push_back({drag.DragObjects[i], static_cast<double>(m.x) - drag.ptDragAnchor.x,
                             static_cast<double>(m.y) - drag.ptDragAnchor.y, 0.0});
    }
    m_doc.SetDimensionMode(false);
    if (drag.bPasteActive)
        m_doc.AddMovedCopies(moves);
    else
        m_doc.MoveObjects(moves);

    if (!snapped || m_doc.NewConnections().size() != 1 || !AutoOpenProperties())
        return false;
    m_doc.SelectConnection(*m_doc.NewConnections().front());
    return true;
}

void DropPlacement::MoveTexts(const DragState& drag, Point m)
{
    m_doc.SetDimensionMode(false);
    m_doc.MoveTexts(drag.DragTexts, static_cast<double>(m.x) - drag.ptDragAnchor.x,
                    static_cast<double>(m.y) - drag.ptDragAnchor.y);
}

void DropPlacement::MoveInfoBox(const DragState& drag, const ViewCoords& coords, Point client)
{
    m_doc.SetDimensionMode(false);
    // Here the anchor is in client pixels, so the distance is divided by the zoom: 40 pixels at
    // zoom 0.5 are 80 units.
    m_doc.MoveInfoBox(*drag.pDragInfoBox->m_pObject,
                      SaturatingToInt((static_cast<double>(client.x) - drag.ptDragAnchor.x) / coords.zoom),
                      SaturatingToInt((static_cast<double>(client.y) - drag.ptDragAnchor.y) / coords.zoom));
}
