#pragma once
// The drawing's undo snapshots and the index of the one equal to the
// current state. A snapshot holds the placed objects (with their info
// boxes), the free texts, the dimensions and the connection entries as
// their four sides and accessories: the derivation that follows every
// restore numbers and places the entries again.
//
// There is no depth limit, so a snapshot costs only what changed since the
// current one. Its items are immutable and shared: an item of the drawing
// that equals the one it was taken as or restored from (every field, numbers
// to the bit) keeps that state, only the others are copied; the lists of
// items share their unchanged runs as well (SharedItemList).

#include "document/CConnectionEntry.h"
#include "document/CDimensionEntry.h"
#include "document/CTextObject.h"
#include "document/SharedItemList.h"

#include "catalog/CCadObject.h"

#include <cstddef>
#include <memory>
#include <vector>

class UndoStack {
public:
    // The drawing's items, held as the document holds them.
    struct Items {
        std::vector<std::unique_ptr<CCadObject>>& objects;
        std::vector<std::unique_ptr<CTextObject>>& texts;
        std::vector<std::unique_ptr<CConnectionEntry>>& connections;
        std::vector<std::unique_ptr<CDimensionEntry>>& dimensions;
    };

    std::size_t Count() const { return m_snapshots.size(); }
    // -1 before the first snapshot.
    int Index() const { return m_index; }
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < static_cast<int>(m_snapshots.size()) - 1; }

    void Clear();
    // Drops the snapshots after the current one and appends the state of
    // `items`, which becomes the current one. Out of memory, the stack stays
    // as it was.
    void Push(const Items& items);
    // The previous or next snapshot becomes the current one; Restore then
    // brings it into the drawing. Callers ask CanUndo and CanRedo first.
    void StepBack() { --m_index; }
    void StepForward() { ++m_index; }
    // Makes `items` equal to the current snapshot: an item that already
    // equals the state at its place stays, the others are replaced by
    // copies. Out of memory, the items stay as they were.
    void Restore(const Items& items);
    // Keeps the current snapshot only.
    void KeepCurrentOnly();

    // One item of the drawing and the state it was taken as or restored
    // from in the current snapshot.
    template <class Item>
    struct Taken {
        const Item* item;
        const std::shared_ptr<const Item>* state;
    };

private:
    struct Snapshot {
        SharedItemList<CCadObject> objects;
        SharedItemList<CTextObject> texts;
        SharedItemList<CConnectionEntry> connections;
        SharedItemList<CDimensionEntry> dimensions;
    };
    // What the drawing's items were taken as or restored from: where the
    // next snapshot finds the states of the items that did not change.
    struct Origins {
        std::vector<Taken<CCadObject>> objects;
        std::vector<Taken<CTextObject>> texts;
        std::vector<Taken<CConnectionEntry>> connections;
        std::vector<Taken<CDimensionEntry>> dimensions;
    };

    std::vector<Snapshot> m_snapshots;
    int m_index = -1;  // the snapshot equal to the current state
    Origins m_origins;
};
