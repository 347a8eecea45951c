#include "CPaneDlgPieces.h"

#include "document/CBrenvikCADDoc.h"
#include "document/DocumentHints.h"

CPaneDlgPieces::CPaneDlgPieces(CBrenvikCADDoc& doc, int32_t mode)
    : CPaneDlgBase(mode == kPieceModeParts ? "328" : "329"), m_doc(doc), m_mode(mode)
{
}

void CPaneDlgPieces::UpdateContent(platform::DocumentListener*, int32_t hint)
{
    if (hint == kHintEverything || hint == kHintRedraw || hint == kHintGeometry)
        BuildPieceEntries(m_doc, m_rows, m_mode);
}
