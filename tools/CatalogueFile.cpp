/*
 * Writes catalogue content in the byte layout the program's loader reads, then proves the result
 * by loading it back. WriteCatalogueFile writes a version number and then the record sections,
 * skipping the sections the chosen version lacks. For every record it notes a RecordSlice with the
 * record's offset and length in the buffer. VerifyCatalogueFile runs the loader on those bytes,
 * which fills the program's globals. It then stores each loaded record again and compares the
 * result byte for byte with its slice, so the slices are what link the two functions.
 */
#include "CatalogueFile.h"

#include "platform/NumberFormat.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

// One overload per record type lets WriteRecord and the checks label any record in messages
// without knowing its type.
std::string RecordName(const CLibraryObject& r) { return platform::FormatText("library object %d", r.m_nId); }
std::string RecordName(const CCadObjectCategory& r) { return platform::FormatText("category %d", r.m_nId); }
std::string RecordName(const CCadObjectArticle& r) { return platform::FormatText("article %d", r.m_nId); }
std::string RecordName(const CCadObjectArticlegroup& r) { return platform::FormatText("article group %d", r.m_nId); }
std::string RecordName(const CCadObjectMaingroup& r) { return platform::FormatText("main group %d", r.m_nId); }
std::string RecordName(const CCadLanguage& r) { return "language " + r.m_strCode; }
std::string RecordName(const CCADSystemsCol&) { return "systems collection"; }

// All sections go into one ArchiveWriter, so every recorded offset counts from the start of the
// final file and indexes file.bytes directly.
class OuterWriter {
public:
    explicit OuterWriter(const CatalogueFileOptions& options) : m_options(options) {}

    void WriteVersion() { m_archive.WriteI32(m_options.databaseVersion); }
    // The same unusedValue goes before every collection that has this DWORD.
    void WriteUnused() { m_archive.WriteU32(m_options.unusedValue); }

    template <class Record>
    void WriteRecords(const std::vector<std::unique_ptr<Record>>& records, std::vector<RecordSlice>& slices)
    {
        // The u32 count comes before the records; only the records get slices, so a slice never
        // includes the count.
        m_archive.WriteU32(static_cast<uint32_t>(records.size()));
        for (const auto& record : records)
            WriteRecord(*record, slices);
    }

    template <class Record>
    void WriteRecord(const Record& record, std::vector<RecordSlice>& slices)
    {
        // The offset is taken before Serialize and the size is how far the buffer grew. For
        // example, a record that starts at byte 40 and writes 12 bytes gets the slice {40, 12}.
        const std::size_t offset = m_archive.Bytes().size();
        record.Serialize(m_archive);
        slices.push_back({RecordName(record), offset, m_archive.Bytes().size() - offset});
    }

    std::vector<uint8_t> TakeBytes() { return m_archive.TakeBytes(); }

private:
    // This is held by reference, so the options must outlive the writer; inside WriteCatalogueFile
    // they do.
    const CatalogueFileOptions& m_options;
    ArchiveWriter m_archive;
};

template <class Record>
void CheckRecord(const Record& loaded, const RecordSlice& slice, const std::vector<uint8_t>& bytes)
{
    // The four-iterator std::equal also compares lengths, so a record that stores shorter or
    // longer than its slice fails as well.
    const std::vector<uint8_t> stored = StoreRecord(loaded);
    const std::span<const uint8_t> written(bytes.data() + slice.offset, slice.size);
    if (!std::equal(stored.begin(), stored.end(), written.begin(), written.end()))
        throw std::runtime_error(slice.name + " does not store again to the bytes it was read from");
}

template <class Record>
void CheckSection(const std::vector<std::unique_ptr<Record>>& loaded, const std::vector<RecordSlice>& slices,
                  const std::vector<uint8_t>& bytes)
{
    // A section that was never written has no slices, so the loader must then leave the matching
    // global empty. The message names the section's first record, or "the start" when there is
    // none.
    if (loaded.size() != slices.size())
        throw std::runtime_error("the file reads back with a different number of records near " +
                                 (slices.empty() ? std::string("the start") : slices.front().name));
    for (std::size_t i = 0; i < slices.size(); ++i)
        CheckRecord(*loaded[i], slices[i], bytes);
}

} // namespace

CatalogueFile WriteCatalogueFile(const CatalogueContent& content, const CatalogueFileOptions& options)
{
    // Each step of the version adds sections. Version 4 writes library objects, categories,
    // articles and article groups only. Version 5 adds languages, 6 adds main groups and 10 adds
    // the systems collection.
    const int32_t version = options.databaseVersion;
    CatalogueFile file;
    OuterWriter writer(options);
    writer.WriteVersion();
    writer.WriteUnused();
    writer.WriteRecords(content.libraryObjects, file.libraryObjects);
    // Categories, articles, article groups and main groups each get the unused DWORD before their
    // count.
    if (version > 1) {
        writer.WriteUnused();
        writer.WriteRecords(content.categories, file.categories);
    }
    if (version > 2) {
        writer.WriteUnused();
        writer.WriteRecords(content.articles, file.articles);
    }
    if (version > 3) {
        writer.WriteUnused();
        writer.WriteRecords(content.articlegroups, file.articlegroups);
    }
    // Languages come straight after the article groups, with no unused DWORD before them.
    if (version >= 5)
        writer.WriteRecords(content.languages, file.languages);
    if (version >= 6) {
        writer.WriteUnused();
        writer.WriteRecords(content.maingroups, file.maingroups);
    }
    // The systems collection is one record with no count before it, so file.systems holds at most
    // one slice.
    if (version >= 10)
        writer.WriteRecord(content.systems, file.systems);
    // From here on, the offsets in the slices index file.bytes.
    file.bytes = writer.TakeBytes();
    return file;
}

void VerifyCatalogueFile(const CatalogueFile& file)
{
    // The loader fills the program's globals; empty them again afterwards.
    struct Cleanup {
        ~Cleanup()
        {
            FreeLibraryDatabase();
            g_CadSystems.RemoveAll();
        }
    } cleanup;
    if (!LoadLibraryDatabaseFrom(std::span<const uint8_t>(file.bytes)))
        throw std::runtime_error("the program cannot read the file back");
    CheckSection(g_LibraryObjects, file.libraryObjects, file.bytes);
    CheckSection(g_Categories, file.categories, file.bytes);
    CheckSection(g_Articles, file.articles, file.bytes);
    CheckSection(g_Articlegroups, file.articlegroups, file.bytes);
    // Languages are checked only when they were written (version 5 and up). The other sections are
    // always checked, so an unwritten section requires an empty global.
    if (!file.languages.empty())
        CheckSection(g_Languages, file.languages, file.bytes);
    CheckSection(g_Maingroups, file.maingroups, file.bytes);
    // The whole g_CadSystems collection is stored again and compared with the single slice.
    if (!file.systems.empty())
        CheckRecord(g_CadSystems, file.systems.front(), file.bytes);
}
