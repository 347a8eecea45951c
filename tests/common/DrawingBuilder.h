#pragma once
// Sets up drawings that no command of the program makes, for tests, tools
// and benchmarks: items appended without the edit cycle (so a test chooses
// when the derivation, the hints and the snapshot run), connection entries
// and graphic items made by hand, items removed behind the document's back,
// selections that mix kinds, and an undo stack cut to its current snapshot.
//
// It is the one friend of CBrenvikCADDoc: the program itself changes the
// drawing only through the document's methods. Whatever a method of the
// document does as wanted is done through that method, not here.

#include "document/CBrenvikCADDoc.h"

#include <cstddef>
#include <memory>
#include <vector>

class DrawingBuilder {
public:
    // Appends the item as it is; nothing else runs.
    static CCadObject& AppendObject(CBrenvikCADDoc& doc,
                                    std::unique_ptr<CCadObject> object = std::make_unique<CCadObject>())
    {
        return *doc.m_Objects.emplace_back(std::move(object));
    }
    static CTextObject& AppendText(CBrenvikCADDoc& doc,
                                   std::unique_ptr<CTextObject> text = std::make_unique<CTextObject>())
    {
        return *doc.m_Texts.emplace_back(std::move(text));
    }
    static CDimensionEntry& AppendDimension(CBrenvikCADDoc& doc, const CDimensionEntry& dimension)
    {
        return *doc.m_Dimensions.emplace_back(std::make_unique<CDimensionEntry>(dimension));
    }
    static CConnectionEntry& AppendConnection(CBrenvikCADDoc& doc)
    {
        return *doc.m_Connections.emplace_back(std::make_unique<CConnectionEntry>());
    }
    static CGfxObject& AppendGraphicItem(CBrenvikCADDoc& doc, std::unique_ptr<CGfxObject> item)
    {
        return *doc.m_GfxObjects.emplace_back(std::move(item));
    }

    // Deletes items without telling anyone; the selections keep whatever
    // they hold, as a test that removes selected items expects.
    static void RemoveObject(CBrenvikCADDoc& doc, std::size_t index)
    {
        doc.m_Objects.erase(doc.m_Objects.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Keeps the first `count` objects (none by default).
    static void KeepObjects(CBrenvikCADDoc& doc, std::size_t count = 0) { doc.m_Objects.resize(count); }
    static void RemoveTexts(CBrenvikCADDoc& doc) { doc.m_Texts.clear(); }
    static void RemoveDimensions(CBrenvikCADDoc& doc) { doc.m_Dimensions.clear(); }
    static void RemoveConnections(CBrenvikCADDoc& doc) { doc.m_Connections.clear(); }

    // Adds the item to the selection of its kind; the other kinds keep
    // theirs (the document's Select methods drop them).
    static void Select(CBrenvikCADDoc& doc, CCadObject& object) { doc.m_SelectedObjects.insert(&object); }
    static void Select(CBrenvikCADDoc& doc, CTextObject& text) { doc.m_SelectedTexts.insert(&text); }
    static void Select(CBrenvikCADDoc& doc, CConnectionEntry& entry) { doc.m_SelectedConnections.insert(&entry); }
    static void Unselect(CBrenvikCADDoc& doc, CCadObject& object) { doc.m_SelectedObjects.erase(&object); }
    // Empties the selection of one kind only.
    static void UnselectObjects(CBrenvikCADDoc& doc) { doc.m_SelectedObjects.clear(); }
    static void UnselectTexts(CBrenvikCADDoc& doc) { doc.m_SelectedTexts.clear(); }
    static void UnselectConnections(CBrenvikCADDoc& doc) { doc.m_SelectedConnections.clear(); }

    // Whether the drawing counts as loading (as until New or Open has
    // finished): the derivation then runs no connection accessory rules.
    static void SetLoading(CBrenvikCADDoc& doc, bool loading) { doc.m_bLoading = loading; }

    // Keeps only the current undo snapshot: many edits in a benchmark must
    // not pile up undo steps.
    static void KeepCurrentSnapshotOnly(CBrenvikCADDoc& doc) { doc.m_Undo.KeepCurrentOnly(); }
};
