#include "catalog/CatalogueDatabase.h"

#include "platform/DataFolders.h"
#include "platform/FileBytes.h"

std::vector<std::unique_ptr<CLibraryObject>> g_LibraryObjects;
std::vector<std::unique_ptr<CCadObjectCategory>> g_Categories;
std::vector<std::unique_ptr<CCadObjectArticle>> g_Articles;
std::vector<std::unique_ptr<CCadObjectArticlegroup>> g_Articlegroups;
std::vector<std::unique_ptr<CCadObjectMaingroup>> g_Maingroups;
std::vector<std::unique_ptr<CCadLanguage>> g_Languages;
CCADSystemsCol g_CadSystems;
bool g_bLibraryDatabaseLoaded = false;

namespace {

// Every catalogue record takes at least this many bytes; with it a damaged
// count reserves no more than the remaining data could fill.
constexpr std::size_t kMinimumRecordBytes = 8;

// Reads a count and that many records, each constructed with its defaults
// first.
template <class Record>
void ReadRecords(ArchiveReader& archive, std::vector<std::unique_ptr<Record>>& records)
{
    const int32_t count = archive.ReadI32();
    records.reserve(records.size() + archive.PlausibleCount(count, kMinimumRecordBytes));
    for (int32_t i = 0; i < count; ++i) {
        records.push_back(std::make_unique<Record>());
        records.back()->Serialize(archive);
    }
}

// The DWORD in front of most collections, which nothing reads.
void SkipUnused(ArchiveReader& archive)
{
    archive.ReadU32();
}

void ReadCatalogue(ArchiveReader& archive)
{
    // A version no catalogue was written with means junk, not a catalogue
    // whose sections could be guessed.
    const int32_t version = archive.ReadI32();
    if (version < 1 || version > kNewestDatabaseVersion)
        throw ArchiveError("unknown catalogue version");
    SkipUnused(archive);
    ReadRecords(archive, g_LibraryObjects);
    if (version > 1) {
        SkipUnused(archive);
        ReadRecords(archive, g_Categories);
    }
    if (version > 2) {
        SkipUnused(archive);
        ReadRecords(archive, g_Articles);
    }
    if (version > 3) {
        SkipUnused(archive);
        ReadRecords(archive, g_Articlegroups);
    }
    if (version >= 5) {
        ReadRecords(archive, g_Languages);
    } else {
        auto german = std::make_unique<CCadLanguage>();
        german->m_strCode = "DE";
        german->m_strName = "Deutsch";
        g_Languages.push_back(std::move(german));
    }
    if (version >= 6) {
        SkipUnused(archive);
        ReadRecords(archive, g_Maingroups);
    }
    if (version >= 10) {
        g_CadSystems.Serialize(archive);
    } else {
        g_CadSystems.CreateSystem("OSKA");
        g_CadSystems.CreateSystem("QEL");
    }
    // The records must end where the file ends: anything else is a damaged
    // or foreign file that merely started like a catalogue.
    if (archive.Remaining() != 0)
        throw ArchiveError("bytes after the catalogue");
}

template <class Record>
Record* FindFirst(const std::vector<std::unique_ptr<Record>>& records, int32_t id)
{
    for (const auto& record : records) {
        if (record->m_nId == id)
            return record.get();
    }
    return nullptr;
}

// Deletes the records and gives the array's memory back too.
template <class Record>
void Release(std::vector<std::unique_ptr<Record>>& records)
{
    std::vector<std::unique_ptr<Record>>().swap(records);
}

} // namespace

bool LoadLibraryDatabase()
{
    if (g_bLibraryDatabaseLoaded)
        return true;
    const std::string folder = GetProgramFolder();
    if (folder.empty() || !LoadLibraryDatabaseFrom(folder + kLibraryDatabaseFileName))
        return false;
    g_bLibraryDatabaseLoaded = true;
    return true;
}

bool LoadLibraryDatabaseFrom(std::span<const uint8_t> bytes)
{
    ArchiveReader archive(bytes);
    try {
        ReadCatalogue(archive);
    } catch (const ArchiveError&) {
        // A damaged catalogue counts as a missing one; keep nothing half-read.
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
        return false;
    }
    return true;
}

bool LoadLibraryDatabaseFrom(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path, bytes))
        return false;
    return LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes));
}

void FreeLibraryDatabase()
{
    Release(g_LibraryObjects);
    Release(g_Categories);
    Release(g_Articles);
    Release(g_Articlegroups);
    Release(g_Languages);
    Release(g_Maingroups);
}

CLibraryObject* FindLibraryObject(int32_t id)
{
    return FindFirst(g_LibraryObjects, id);
}

CCadObjectArticle* FindArticle(int32_t id)
{
    return FindFirst(g_Articles, id);
}

CCadObjectCategory* FindCategory(int32_t id)
{
    return FindFirst(g_Categories, id);
}

CCadObjectMaingroup* FindMaingroup(int32_t id)
{
    return FindFirst(g_Maingroups, id);
}
