// Every record of a built catalogue stores again to exactly the bytes it was
// read from: drawings compare their stored records with the catalogue's byte
// for byte.
#include "platform/FileBytes.h"
#include "catalog/CatalogueDatabase.h"

#include <gtest/gtest.h>

namespace {

// Walks the outer layout itself and checks each record against its slice.
class RecordWalker {
public:
    // m_bytes is held by reference, so the vector handed in must outlive the walker; m_archive
    // reads over the same bytes, which lets a record's read positions index straight into m_bytes.
    explicit RecordWalker(const std::vector<uint8_t>& bytes) : m_bytes(bytes), m_archive(bytes) {}

    template <class Record>
    void CheckRecord()
    {
        // The read position before and after Serialize brackets exactly the bytes this record was
        // read from.
        const std::size_t start = m_archive.Position();
        Record record;
        record.Serialize(m_archive);
        const std::vector<uint8_t> slice(m_bytes.begin() + start, m_bytes.begin() + m_archive.Position());
        // Storing the freshly read record must give that slice back byte for byte; the offset in
        // the message points at the record that differs.
        EXPECT_EQ(StoreRecord(record), slice) << "record at offset " << start;
        ++m_records;
    }

    // Most sections start with a dword the walker skips unchecked, then a count; a count of zero
    // or below reads no records.
    template <class Record>
    void CheckSection(bool unusedDword = true)
    {
        if (unusedDword)
            m_archive.ReadU32();
        const int32_t count = m_archive.ReadI32();
        for (int32_t i = 0; i < count; ++i)
            CheckRecord<Record>();
    }

    void CheckFile()
    {
        // Each later section is read only from the version that added it, in file order; for
        // example, a version 4 file holds library objects, categories, articles and article
        // groups, then nothing more.
        const int32_t version = m_archive.ReadI32();
        CheckSection<CLibraryObject>();
        if (version > 1)
            CheckSection<CCadObjectCategory>();
        if (version > 2)
            CheckSection<CCadObjectArticle>();
        if (version > 3)
            CheckSection<CCadObjectArticlegroup>();
        // The language section has no leading dword, hence false.
        if (version >= 5)
            CheckSection<CCadLanguage>(false);
        if (version >= 6)
            CheckSection<CCadObjectMaingroup>();
        // The CAD systems are one record with no count in front.
        if (version >= 10)
            CheckRecord<CCADSystemsCol>();
        // Any bytes left over mean the walk missed part of the layout.
        EXPECT_EQ(m_archive.Remaining(), 0u);
    }

    int Records() const { return m_records; }

private:
    const std::vector<uint8_t>& m_bytes;
    ArchiveReader m_archive;
    int m_records = 0;
};

TEST(CatalogueRoundTripTest, EveryRecordOfTheBuiltCataloguesRoundTrips)
{
    std::vector<std::string> files = {std::string(BRENVIK_PROGRAM_DIR) + "/BrenvikCAD.db",
                                      std::string(CATALOG_FIXTURE_DIR) + "/small_v11_junk.db"};
    // Adds small_v1.db to small_v11.db, so every file version takes its own path through
    // CheckFile.
    for (int version = 1; version <= 11; ++version)
        files.push_back(std::string(CATALOG_FIXTURE_DIR) + "/small_v" + std::to_string(version) + ".db");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(platform::ReadFileBytes(file, bytes));
        RecordWalker walker(bytes);
        walker.CheckFile();
        EXPECT_GT(walker.Records(), 1);
    }
}

TEST(CatalogueRoundTripTest, ProgramCatalogueStartsAsTheLoaderExpects)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::ReadFileBytes(std::string(BRENVIK_PROGRAM_DIR) + "/BrenvikCAD.db", bytes));
    ArchiveReader head(bytes);
    // The header as written: database version, the skipped dword, the library object count, then
    // the first record's own version, id and short name.
    EXPECT_EQ(head.ReadI32(), 10);  // database version
    EXPECT_EQ(head.ReadU32(), 0u);
    EXPECT_GT(head.ReadI32(), 0);   // library objects
    EXPECT_EQ(head.ReadI32(), 13);  // record version
    EXPECT_EQ(head.ReadI32(), 101);
    EXPECT_EQ(head.ReadString(), "PE-110-d110 SDR 11");

    // Loading from the span checks the same bytes through the real loader.
    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes)));
    const CLibraryObject* pipe = FindLibraryObject(101);
    ASSERT_NE(pipe, nullptr);
    // The connection rule reads the single short name, the lists the maps.
    EXPECT_EQ(pipe->m_strShortName, pipe->m_ShortNames.at("DE"));
    EXPECT_EQ(pipe->m_strCaption, pipe->m_Captions.at("DE"));
    // Both are cleared so tests run after this one start from an empty catalogue.
    FreeLibraryDatabase();
    g_CadSystems.RemoveAll();
}

} // namespace
