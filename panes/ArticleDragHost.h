#pragma once
// What the catalogue's tile list asks of the program around it when the
// user drags an article out of it: the drag is the drawing view's, so the
// list starts it, asks whether it still runs and ends it without a drop
// through here; it never touches the view's drag state. The program passes
// these on to the view's controller; tests record them.

class CLibraryObject;

class ArticleDragHost {
public:
    virtual ~ArticleDragHost() = default;

    // Begins the drag of `article` into the drawing view; false (and no
    // drag) while there is no view to drop it on.
    virtual bool BeginArticleDrag(CLibraryObject& article) = 0;
    // True from the start of a drag (this one or the view's own) to its
    // drop or cancel.
    virtual bool IsDragActive() const = 0;
    // Ends the drag without a drop.
    virtual void CancelDrag() = 0;
};
