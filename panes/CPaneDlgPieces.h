#pragma once
// The dialog of the parts pane and of the connection pane: the drawing's rows
// (CPieceEntry) in a list that fills the pane. Hints 0, 1 and 3 rebuild the
// rows from the document; every hint makes the list selection follow the
// document's selection while the pane's flag in the document is set.

#include "panes/CPaneDlgBase.h"
#include "panes/IPaneContent.h"

#include "document/CPieceEntry.h"

class CBrenvikCADDoc;

class CPaneDlgPieces : public CPaneDlgBase, public IPaneContent {
public:
    // `mode`: kPieceModeParts or kPieceModeConnections.
    CPaneDlgPieces(CBrenvikCADDoc& doc, int32_t mode);

    void UpdateContent(platform::DocumentListener* sender, int32_t hint) override;

    const PieceEntryList& Rows() const { return m_rows; }

private:
    CBrenvikCADDoc& m_doc;
    const int32_t m_mode;
    PieceEntryList m_rows;
};

// Template 328.
class CPaneDlgParts final : public CPaneDlgPieces {
public:
    explicit CPaneDlgParts(CBrenvikCADDoc& doc) : CPaneDlgPieces(doc, kPieceModeParts) {}
};

// Template 329.
class CPaneDlgConnections final : public CPaneDlgPieces {
public:
    explicit CPaneDlgConnections(CBrenvikCADDoc& doc) : CPaneDlgPieces(doc, kPieceModeConnections) {}
};
