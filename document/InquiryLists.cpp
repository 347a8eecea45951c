/*
 * Writes an inquiry's parts and connections as two semicolon-separated files. Write fills one row
 * list with BuildPieceEntries in parts mode, turns it into text with BuildPartsCsv and writes it.
 * It then refills the same list in connections mode for BuildConnectionsCsv. Both builders start
 * from a header converted to 8-bit text and finish with WithCrLf.
 */
#include "document/InquiryLists.h"

#include "document/CBrenvikCADDoc.h"
#include "document/PieceListColumns.h"

#include "catalog/AltDescriptions.h"
#include "platform/CodePage.h"
#include "platform/DataFolders.h"
#include "platform/IUi.h"
#include "platform/SafeFileWriter.h"
#include "support/ccLanguage.h"
#include "support/ccText.h"

#include <filesystem>

namespace {

// Line ends as a text-mode file writes them: every LF, alone or after a CR,
// becomes one CR LF.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    // The extra 64 only saves a few reallocations for the added CRs; the string still grows as
    // needed.
    out.reserve(text.size() + 64);
    // Example: "a\r\nb\nc" becomes "a\r\nb\r\nc". The CR of a CR LF is skipped so that its LF adds
    // it back, and a lone CR is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    return out;
}

// The language text as 8-bit text, which the rows are too.
std::string Header(const char* key)
{
    return platform::DisplayTextToCp1252(ccGetLngText(key));
}

void WriteOrReport(const std::string& path, const std::string& bytes)
{
    // A failed write only shows a message and the caller goes on, so the second file is still
    // tried.
    if (!platform::WriteFileSafely(path, bytes))
        platform::Ui().MessageBox(ccGetLngText("LID_TXT_CREATEPARTSLIST_FAILED"), platform::UiButtons::Ok,
                                  platform::UiIcon::Error);
}

} // namespace

std::string InquiryLists::BuildPartsCsv(const PieceEntryList& rows, std::string_view header)
{
    // No line end is put after the header, so the header text has to bring its own.
    std::string text(header);
    for (const auto& row : rows) {
        text += std::to_string(row->m_nNumber) + ";" + std::to_string(row->m_nCount) + ";" +
                ccCsvField(row->m_strOrderNumber) + ";" + ccCsvField(row->m_strCaption) + ";" +
                ccCsvField(GetAltDescription(row->m_strOrderNumber)) + ";" +
                ccCsvField(CleanPieceComment(row->m_strComment)) + "\n";
    }
    return WithCrLf(text);
}

std::string InquiryLists::BuildConnectionsCsv(const PieceEntryList& rows, std::string_view header)
{
    std::string text(header);
    for (const auto& row : rows) {
        const CConnectionEntry* connection = row->m_pConnection;
        // A row without a connection writes 0 for both ends.
        text += std::to_string(connection ? connection->m_nFromObject : 0) + ";" +
                std::to_string(connection ? connection->m_nToObject : 0) + ";" +
                (row->m_bSubRow ? std::to_string(row->m_nCount) : std::string()) + ";" +
                ccCsvField(row->m_strOrderNumber) + ";" + ccCsvField(row->m_strCaption) + ";" +
                ccCsvField(GetAltDescription(row->m_strOrderNumber)) + "\n";
    }
    return WithCrLf(text);
}

InquiryLists::Files InquiryLists::Write(const CBrenvikCADDoc& doc, const std::string& folder,
                                        const std::string& projectName)
{
    std::error_code ec;
    // The error code keeps a failure here from throwing.
    std::filesystem::create_directories(folder, ec);  // a failure shows when the files are written
    const std::string name = platform::FileNameOfText(projectName);
    const Files files{platform::JoinPath(folder, name + " - Parts.csv"),
                      platform::JoinPath(folder, name + " - Connections.csv")};
    PieceEntryList rows;
    BuildPieceEntries(doc, rows, kPieceModeParts);
    WriteOrReport(files.parts, BuildPartsCsv(rows, Header("LID_TXT_HEADER_PARTS")));
    BuildPieceEntries(doc, rows, kPieceModeConnections);
    WriteOrReport(files.connections, BuildConnectionsCsv(rows, Header("LID_TXT_HEADER_CONN")));
    // The paths are returned even when a write failed.
    return files;
}
