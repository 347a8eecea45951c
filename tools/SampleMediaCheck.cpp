/*
 * Lists the sample drawings in the samples folder in sorted order and loads each one into a
 * document, keeping the records the file stores. It then checks each distinct article id of the
 * document's pieces against the catalogue's library objects. A piece is reported when no library
 * object has its id, or when that object's medium flags do not suit the drawing's medium. A file
 * that cannot be read or parsed gets one line and is skipped. The content is held by reference, so
 * it must outlive the checker.
 */
#include "SampleMediaCheck.h"

#include "catalog/MediumSuitability.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace {

// Used only in messages; any medium code other than 1 to 3 prints as "unknown-medium" instead of
// failing.
const char* MediumName(int32_t medium)
{
    switch (medium) {
    case 1: return "gas";
    case 2: return "water";
    case 3: return "sewage";
    default: return "unknown-medium";
    }
}

std::vector<std::string> SampleNames(const std::string& folder)
{
    std::vector<std::string> names;
    // With the error_code overload, a folder that cannot be opened yields no entries instead of
    // throwing, so the check then reports nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bv2")
            names.push_back(entry.path().filename().string());
    }
    // Sorting makes the order of the report independent of the order the directory lists its files
    // in.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

SampleMediaCheck::SampleMediaCheck(const CatalogueContent& content, std::string samplesFolder)
    : m_content(content), m_samplesFolder(std::move(samplesFolder))
{
}

std::vector<std::string> SampleMediaCheck::FindHiddenPieces() const
{
    std::vector<std::string> lines;
    for (const std::string& name : SampleNames(m_samplesFolder)) {
        std::vector<uint8_t> bytes;
        CBrenvikCADDoc doc;
        try {
            if (!platform::ReadFileBytes(platform::JoinPath(m_samplesFolder, name), bytes))
                throw ArchiveError("cannot be read");
            ArchiveReader archive(bytes);
            // The records the sample carries keep every piece, whatever the
            // catalogue holds; the catalogue's own records are judged below.
            CBrenvikCADDoc::StoredRecords choice = CBrenvikCADDoc::StoredRecords::KeepStored;
            doc.Serialize(archive, choice);
        } catch (const ArchiveError& error) {
            lines.push_back("the sample " + name + " is no drawing: " + error.what());
            continue;
        }
        // Recreated for each sample, so an id used by many pieces is reported once per sample, not
        // once per piece.
        std::set<int32_t> reported;
        for (const auto& piece : doc.Objects()) {
            const int32_t id = piece->m_nArticleId;
            if (!reported.insert(id).second)
                continue;
            const auto& objects = m_content.libraryObjects;
            const auto object = std::find_if(objects.begin(), objects.end(),
                                             [id](const auto& candidate) { return candidate->m_nId == id; });
            // A missing object is reported before its medium is checked, so the dereference below
            // only runs on a found object.
            if (object == objects.end())
                lines.push_back(platform::FormatText("the catalogue lacks library object %d, which the sample %s uses",
                                                     id, name.c_str()));
            else if (!SuitsMedium(MediumFlagsOf(**object), doc.m_nMedium))
                lines.push_back(platform::FormatText(
                    "the catalogue hides library object %d (%s) in %s drawings, yet the sample %s uses it",
                    id, (*object)->m_strOrderNumber.c_str(), MediumName(doc.m_nMedium), name.c_str()));
        }
    }
    return lines;
}
