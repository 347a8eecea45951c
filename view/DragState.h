#pragma once
// The state of a drag in the view: what is dragged (a catalogue article,
// placed or pasted objects, texts or an info box), where it started, the
// snap the last mouse move found, and what the paint draws of it. One
// instance lives in the view; the catalogue list and the paste command reach
// it through the view. Items are not owned: the view resets the state before
// the document deletes or replaces them.
//
// Kinds of drag, while bDragActive is set, in this order of precedence:
// catalogue article (pDragLibraryObject), objects (DragObjects; a paste is
// this kind), texts (DragTexts), info box (pDragInfoBox).
//
// The ghost and the rubber band are drawn by the paint, last, from this
// state (never directly on the window): a move stores what to draw and
// invalidates the old and the new place.

#include "view/CInfoBoxPosition.h"

#include "platform/Rect.h"

#include <optional>
#include <vector>

class CCadObject;
class CCadObjectConnectionPoint;
class CLibraryObject;
class CTextObject;

// A snapping candidate or a dragged connection point: the point of an
// object's library object and its position in drawing units.
struct CCadMagnetHelper {
    const CCadObjectConnectionPoint* point = nullptr;
    CCadObject* object = nullptr;
    double x = 0;
    double y = 0;
};

// One symbol of the drag ghost: the arguments of CLibraryObject::Draw, the
// position in drawing units with the scroll position already taken off.
struct GhostSymbol {
    const CLibraryObject* library = nullptr;
    double x = 0;
    double y = 0;
    double angle = 0;
    double extraWidth = 0;
};

// What the paint draws of a drag, as the last mouse move computed it.
struct DragGhost {
    bool snapped = false;                   // symbols black when snapped, grey when not
    std::vector<GhostSymbol> symbols;       // the catalogue article or the dragged objects
    std::vector<platform::Rect> textMarks;  // client pixels: the anchor discs of dragged texts
    std::optional<platform::Rect> infoBox;  // client pixels: the frame of a dragged info box
    // Client pixels the ghost may cover (grown by a margin): what the next
    // move or the end of the drag repaints.
    std::vector<platform::Rect> area;
};

struct DragState {
    bool bDragPending = false;  // a press waits to turn into a drag (timer 100 or a move)
    bool bDragActive = false;
    bool bPasteActive = false;  // DragObjects are the clipboard's: the drop adds copies
    CLibraryObject* pDragLibraryObject = nullptr;
    std::vector<CCadObject*> DragObjects;
    std::vector<CTextObject*> DragTexts;
    // A copy of the pressed box's record: the table is rebuilt by every paint.
    std::optional<CInfoBoxPosition> pDragInfoBox;
    // Drawing units for objects and texts, client pixels for an info box,
    // the middle of the pasted objects for a paste.
    platform::Point ptDragAnchor;

    bool bDragGhostDrawn = false;  // the paint draws `ghost`
    platform::Point ptLastGhost;
    bool bSnapped = false;
    CCadMagnetHelper SnapPartner;  // the free point that attracts
    CCadMagnetHelper SnapDragged;  // the dragged point that is attracted
    double dSnapAngle = 0;         // degrees the snap turns the dragged items
    // Keeps the dragged point in place while its object turns by the angle.
    double dSnapOffsetX = 0;
    double dSnapOffsetY = 0;
    platform::Point ptSnapDrop;  // top-left corner a catalogue article would be dropped at
    // The magnet's free points (without those of the objects left out),
    // found at the drag's first move and kept while the drawing's geometry
    // stays: finding them walks every object.
    struct SnapCandidates {
        std::vector<CCadObject*> leftOut;
        std::vector<CCadMagnetHelper> points;
    };
    std::optional<SnapCandidates> snapCandidates;
    DragGhost ghost;

    // A rubber band being drawn: from the press to the pointer, client
    // pixels, not normalised. Drawn as a dotted frame.
    std::optional<platform::Rect> rubberBand;
};

// Everything back to the idle values; the lists are emptied, their items
// are not deleted.
void ResetDragState(DragState& state);
