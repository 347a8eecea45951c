#pragma once
// The rows of a printed list, written into the table's columns one at a
// time: the parts list, the connection list, the combined list (all parts
// rows, then all connection rows, as one sequence) and the tender texts
// (each article with a tender or product text once, where it first occurs
// in the parts list).

#include "document/CPieceEntry.h"
#include "view/CPMTable.h"
#include "view/PrintLayout.h"

#include <cstddef>
#include <vector>

namespace view {

class PrintListRows {
public:
    // `parts` and `connections` are the drawing's rows (BuildPieceEntries,
    // BuildConnectionEntries); they must outlive this. With
    // `extendedTenderTexts` parts list rows carry their tender texts.
    PrintListRows(PrintSection section, const PieceEntryList& parts, const PieceEntryList& connections,
                  bool extendedTenderTexts);

    std::size_t Count() const { return m_rows.size(); }
    // Writes row `index`'s cells into the section's columns, in their order
    // (AddListColumns).
    void Fill(std::size_t index, CPMTable& table) const;

private:
    struct Row {
        const CPieceEntry* entry;
        bool connectionRow;
    };

    PrintSection m_section;
    std::vector<Row> m_rows;
    bool m_extendedTenderTexts;
};

} // namespace view
