#pragma once
// The release of an active drag: what was dragged takes its place in the
// drawing. A catalogue article becomes a new placed object, snapped or
// centred under the pointer, with its length asked for when it is
// variable-length, copies of its automatic accessories and its warning;
// moved objects move, pasted ones are appended as copies (the clipboard
// keeps its own, so it can be pasted again); texts move; an info box takes
// its new offset. Every drop switches the dimension mode off and runs the
// edit cycle, so one undo takes it back.

#include "view/ViewCoords.h"

class CBrenvikCADDoc;
class CLibraryObject;
class ViewHost;
struct DragState;

class DropPlacement {
public:
    DropPlacement(CBrenvikCADDoc& doc, ViewHost& host) : m_doc(doc), m_host(host) {}

    // Drops the kind of drag `drag` holds (catalogue article, objects,
    // texts, info box: the first that is set) at a client point; a drag of
    // no kind changes nothing. Returns true when the user's options ask for
    // the properties of what was placed and the drop has selected it alone
    // (the new object, or the one new connection of a snapped move or
    // paste): the caller opens the properties dialog once the drag is over.
    bool Drop(const DragState& drag, const ViewCoords& coords, platform::Point client);

private:
    bool PlaceArticle(CLibraryObject& library, const DragState& drag, platform::Point m);
    bool MoveObjects(const DragState& drag, platform::Point m);
    void MoveTexts(const DragState& drag, platform::Point m);
    void MoveInfoBox(const DragState& drag, const ViewCoords& coords, platform::Point client);

    CBrenvikCADDoc& m_doc;
    ViewHost& m_host;
};
