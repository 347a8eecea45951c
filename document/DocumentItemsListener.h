#pragma once
// Told before the drawing document deletes or replaces its items, so that
// whoever keeps pointers into them lets go first: the view ends a drag or a
// paste without a drop and forgets its chosen and selected dimension and
// its info-box records. Listeners are not owned and remove themselves
// before they die.

class DocumentItemsListener {
public:
    virtual ~DocumentItemsListener() = default;

    // Placed objects, texts, dimensions or connection entries are about to
    // be deleted or replaced (undo, redo, new, open, delete).
    virtual void OnItemsReplacing() = 0;
    // The connection list was derived again: every earlier entry is gone.
    virtual void OnConnectionsReplaced() = 0;
};
