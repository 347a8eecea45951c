#pragma once
// The parts and connection panes of the program without their windows: the
// list models (CListPieces without Create) refilled from the drawing on the
// hints that refill the panes (0, 1 and 3) and their selection following the
// document's while the pane is shown, through the same calls as
// CPaneDlgPieces::UpdateContent. Counts the thread
// CPU time the refills take, so a benchmark can tell their share.

#include "panes/CListPieces.h"
#include "view/PaneSink.h"

#include "document/CBrenvikCADDoc.h"
#include "document/CPieceEntry.h"
#include "document/DocumentHints.h"

#include <cstdint>
#include <ctime>
#include <utility>

namespace bench_program {

// Thread CPU time in nanoseconds.
inline int64_t CpuNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

class PaneListModels final : public PaneSink {
public:
    explicit PaneListModels(const CBrenvikCADDoc& doc)
        : m_doc(doc),
          m_parts(doc, kPieceModeParts),
          m_connections(doc, kPieceModeConnections)
    {
        m_parts.list.InitColumns();
        m_connections.list.InitColumns();
    }

    void UpdateContent(Pane pane, platform::DocumentListener*, int32_t hint) override
    {
        if (pane == Pane::Shapes)
            return;
        const int64_t start = CpuNow();
        Pieces& pieces = pane == Pane::Parts ? m_parts : m_connections;
        CListPieces& list = pieces.list;
        if (hint == kHintEverything || hint == kHintRedraw || hint == kHintGeometry)
            list.Refill(pieces.rows);
        const bool shown = pane == Pane::Parts ? m_doc.m_bPartsPaneVisible : m_doc.m_bConnectionsPaneVisible;
        if (shown)
            list.FollowDocumentSelection();
        m_cpuNanoseconds += CpuNow() - start;
    }

    // The refills' thread CPU time since the last call.
    int64_t TakeCpuNanoseconds() { return std::exchange(m_cpuNanoseconds, 0); }
    int RowCount(Pane pane) const
    {
        return (pane == Pane::Parts ? m_parts : m_connections).list.GetRowCount();
    }

private:
    struct Pieces {
        Pieces(const CBrenvikCADDoc& doc, int32_t listMode) : list(doc, listMode, 0, [] {}) {}
        PieceEntryList rows;
        CListPieces list;
    };

    const CBrenvikCADDoc& m_doc;
    Pieces m_parts;
    Pieces m_connections;
    int64_t m_cpuNanoseconds = 0;
};

} // namespace bench_program
