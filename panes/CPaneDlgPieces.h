#pragma once
// The dialog of the parts pane and of the connection pane: the drawing's rows
// (CPieceEntry) in a list that fills the pane. Hints 0, 1 and 3 rebuild the
// rows and refill the list; every hint makes the list selection follow the
// document's selection while the pane's flag in the document is set. A
// selection the user makes in the list becomes the document's selection
// (an accessory row selects its object or connection), and both lists then
// follow it through hint 4.

#include "panes/CListPieces.h"
#include "panes/CPaneDlgBase.h"
#include "panes/IPaneContent.h"

#include "document/CPieceEntry.h"

class CBrenvikCADDoc;

class CPaneDlgPieces : public CPaneDlgBase, public IPaneContent {
public:
    // `mode`: kPieceModeParts or kPieceModeConnections. A double click on a
    // row sends `doubleClickCommand` up to the pane's parents (the frame runs
    // it on the selection the click made).
    CPaneDlgPieces(CBrenvikCADDoc& doc, int32_t mode, unsigned doubleClickCommand);

    void UpdateContent(platform::DocumentListener* sender, int32_t hint) override;

    const PieceEntryList& Rows() const { return m_rows; }
    CListPieces& List() { return m_list; }

private:
    void OnInitDialog() override;
    // The user's list selection into the document.
    void HighlightSelection();
    // The pane's flag in the document: the list and the drawing share the
    // selection only while it is set.
    bool IsPaneVisible() const;

    CBrenvikCADDoc& m_doc;
    const int32_t m_mode;
    PieceEntryList m_rows;
    CListPieces m_list;
    bool m_listCreated = false;
};

// Template 328.
class CPaneDlgParts final : public CPaneDlgPieces {
public:
    CPaneDlgParts(CBrenvikCADDoc& doc, unsigned doubleClickCommand)
        : CPaneDlgPieces(doc, kPieceModeParts, doubleClickCommand)
    {
    }
};

// Template 329.
class CPaneDlgConnections final : public CPaneDlgPieces {
public:
    CPaneDlgConnections(CBrenvikCADDoc& doc, unsigned doubleClickCommand)
        : CPaneDlgPieces(doc, kPieceModeConnections, doubleClickCommand)
    {
    }
};
