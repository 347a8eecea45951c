#pragma once
// The parts list and the connection list of an inquiry as semicolon-separated
// files: Windows-1252 text with CR LF line ends, the header text of the
// language file first, then one line per row of the lists. Text fields are
// quoted with their quotes doubled, so a comment cannot break a row.

#include "document/CPieceEntry.h"

#include <string>
#include <string_view>

class CBrenvikCADDoc;

class InquiryLists {
public:
    // "number;count;"order";"caption";"alternative";"comment"" per row; the
    // comment's line breaks become blanks and runs of blanks one blank.
    static std::string BuildPartsCsv(const PieceEntryList& rows, std::string_view header);
    // "from;to;count;"order";"caption";"alternative"" per row; the count is
    // empty on a connection's own row, a piece is 0 at an open end.
    static std::string BuildConnectionsCsv(const PieceEntryList& rows, std::string_view header);

    struct Files {
        std::string parts;
        std::string connections;
    };
    // Writes "<name> - Parts.csv" and "<name> - Connections.csv" into
    // `folder` (created when missing) and returns both paths. A file that
    // cannot be written is reported ("LID_TXT_CREATEPARTSLIST_FAILED") and
    // the other is still written.
    static Files Write(const CBrenvikCADDoc& doc, const std::string& folder, const std::string& projectName);
};
