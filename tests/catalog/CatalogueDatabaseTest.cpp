/*
 * Tests reading the binary catalogue into the process-wide lists g_LibraryObjects, g_Categories,
 * g_Articles, g_Articlegroups, g_Languages, g_Maingroups and the systems in g_CadSystems. Each
 * test loads from a fixture path or a byte span, sometimes one written by hand with ArchiveWriter,
 * and then inspects those globals. Because the globals are shared, the fixture empties them after
 * every test, and loops that load successfully more than once empty them between loads;
 * FreeLibraryDatabase alone leaves the systems, so RemoveAll follows it. A failed load must leave
 * every list empty, and LoadLibraryDatabase reads the program folder's file only once per process,
 * tracked by g_bLibraryDatabaseLoaded.
 */
#include "catalog/CatalogueDatabase.h"

#include "DamagedFiles.h"
#include "platform/DataFolders.h"
#include "platform/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(CATALOG_FIXTURE_DIR) + "/" + name;
}

// A missing fixture is reported with its name as a non-fatal failure and yields an empty vector,
// which the later checks then trip over.
std::vector<uint8_t> FixtureBytes(const std::string& name)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(platform::ReadFileBytes(Fixture(name), bytes)) << name;
    return bytes;
}

// True only when all seven collections are empty, the state that every failed load must leave.
bool CatalogueIsEmpty()
{
    return g_LibraryObjects.empty() && g_Categories.empty() && g_Articles.empty() && g_Articlegroups.empty() &&
           g_Languages.empty() && g_Maingroups.empty() && g_CadSystems.m_Systems.empty();
}

class CatalogueDatabaseTest : public testing::Test {
protected:
    void TearDown() override { Empty(); }
    // FreeLibraryDatabase leaves g_CadSystems filled, so the systems are removed separately.
    static void Empty()
    {
        FreeLibraryDatabase();
        g_CadSystems.RemoveAll();
    }
};

TEST_F(CatalogueDatabaseTest, ReadsEveryDatabaseVersion)
{
    struct Case {
        int version;
        std::size_t categories, articles, articlegroups, languages, maingroups;
    };
    // Columns: version, then the counts of categories, articles, article groups, languages and
    // main groups. Each kind starts at one version and stays from then on: categories from 2,
    // articles from 3, article groups from 4, a second language from 5, main groups from 6. Every
    // version holds the same two library objects.
    const Case cases[] = {
        {1, 0, 0, 0, 1, 0}, {2, 3, 0, 0, 1, 0}, {3, 3, 2, 0, 1, 0},  {4, 3, 2, 1, 1, 0},
        {5, 3, 2, 1, 2, 0}, {6, 3, 2, 1, 2, 2}, {7, 3, 2, 1, 2, 2},  {8, 3, 2, 1, 2, 2},
        {9, 3, 2, 1, 2, 2}, {10, 3, 2, 1, 2, 2}, {11, 3, 2, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Read before loading, because files before version 10 give their two built-in systems the
        // next ids after it. With a last id of 7, OSKA gets 8, QEL gets 9, and the last id becomes
        // 9.
        const int32_t lastIdBefore = g_CadSystems.m_nLastId;
        ASSERT_TRUE(LoadLibraryDatabaseFrom(Fixture("small_v" + std::to_string(c.version) + ".db")));

        ASSERT_EQ(g_LibraryObjects.size(), 2u);
        EXPECT_EQ(g_LibraryObjects[1]->m_nId, 104);
        EXPECT_EQ(g_Categories.size(), c.categories);
        EXPECT_EQ(g_Articles.size(), c.articles);
        EXPECT_EQ(g_Articlegroups.size(), c.articlegroups);
        ASSERT_EQ(g_Languages.size(), c.languages);
        EXPECT_EQ(g_Languages[0]->m_strCode, "DE");
        EXPECT_EQ(g_Languages[0]->m_strName, "Deutsch");
        EXPECT_EQ(g_Maingroups.size(), c.maingroups);

        const auto& systems = g_CadSystems.m_Systems;
        ASSERT_EQ(systems.size(), 2u);
        if (c.version < 10) {
            // Two built-in systems, numbered on from the last id.
            EXPECT_EQ(systems.at("OSKA")->m_nId, lastIdBefore + 1);
            EXPECT_EQ(systems.at("QEL")->m_nId, lastIdBefore + 2);
            EXPECT_EQ(g_CadSystems.m_nLastId, lastIdBefore + 2);
        } else {
            // From version 10 the file carries its own systems, and the last id is the highest of
            // them, 7.
            EXPECT_EQ(systems.at("PE-System")->m_nId, 3);
            EXPECT_EQ(systems.at("Guss")->m_nId, 7);
            EXPECT_EQ(g_CadSystems.m_nLastId, 7);
        }
        Empty();
    }
}

// The junk file differs from the clean one only in bytes that the reader skips. So every library
// object read from it must re-store to the same bytes as the matching object from the clean file.
TEST_F(CatalogueDatabaseTest, UnreadDwordsMayHoldAnything)
{
    const std::vector<uint8_t> junk = FixtureBytes("small_v11_junk.db");
    const std::vector<uint8_t> clean = FixtureBytes("small_v11.db");
    ASSERT_NE(junk, clean);
    // Equal sizes mean the junk overwrote bytes rather than adding any.
    ASSERT_EQ(junk.size(), clean.size());

    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(junk)));
    std::vector<std::vector<uint8_t>> fromJunk;
    // The stored records are taken here, before Empty frees the objects.
    for (const auto& object : g_LibraryObjects)
        fromJunk.push_back(StoreRecord(*object));
    EXPECT_EQ(g_Maingroups.size(), 2u);
    EXPECT_EQ(g_CadSystems.m_Systems.size(), 2u);
    Empty();

    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(clean)));
    ASSERT_EQ(g_LibraryObjects.size(), fromJunk.size());
    for (std::size_t i = 0; i < fromJunk.size(); ++i)
        EXPECT_EQ(StoreRecord(*g_LibraryObjects[i]), fromJunk[i]);
}

TEST_F(CatalogueDatabaseTest, TruncatedFileLeavesNothing)
{
    const std::vector<uint8_t> bytes = FixtureBytes("small_v11.db");
    // Every proper prefix, from 0 bytes up to one short of the end, must be refused and leave
    // nothing; the length is printed on failure.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_FALSE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes.data(), length))) << length;
        ASSERT_TRUE(CatalogueIsEmpty()) << length;
    }
    // The whole file still loads, so the prefixes failed only because of their length.
    EXPECT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes)));
}

// Zeros, junk, an unknown version or bytes after the last record: the
// catalogue is refused whole, as if it were missing.
TEST_F(CatalogueDatabaseTest, ADamagedCatalogueLeavesNothing)
{
    const std::vector<uint8_t> good = FixtureBytes("small_v11.db");
    // The shared helper produces damaged variants of the good file. Two more are added here: one
    // with a single byte after the last record, and one of 64 KiB of random bytes.
    auto forms = testing_support::DamagedForms(good, 64 * 1024, kNewestDatabaseVersion);
    std::vector<uint8_t> oneMore = good;
    oneMore.push_back(0);
    forms.push_back({"one-byte-after", oneMore});
    forms.push_back({"random-64k", testing_support::RandomBytes(64 * 1024, 5)});
    for (const auto& form : forms) {
        EXPECT_FALSE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(form.bytes))) << form.name;
        EXPECT_TRUE(CatalogueIsEmpty()) << form.name;
        // Emptied even after an expected failure, so a form that wrongly loaded cannot spoil the
        // checks of the next one.
        Empty();
    }
}

TEST_F(CatalogueDatabaseTest, HugeCountRunsIntoTheEndOfTheData)
{
    std::vector<uint8_t> bytes = FixtureBytes("small_v11.db");
    // The library object count follows the version and the unread DWORD.
    bytes[8] = 0xFF;
    bytes[9] = 0xFF;
    bytes[10] = 0xFF;
    bytes[11] = 0x7F;
    EXPECT_FALSE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(bytes)));
    EXPECT_TRUE(CatalogueIsEmpty());
}

TEST_F(CatalogueDatabaseTest, SystemWithoutNameIsDropped)
{
    // Written by hand for version 10: the version; four empty sections, each a U32 and a zero
    // count; empty languages and main groups; then the values 10, 4 and 2 and two system entries,
    // each made of 10, an id and a name.
    ArchiveWriter w;
    w.WriteI32(10);
    for (int section = 0; section < 4; ++section) {
        w.WriteU32(0);
        w.WriteI32(0);
    }
    w.WriteI32(0);  // languages
    w.WriteU32(0);
    w.WriteI32(0);  // main groups
    w.WriteI32(10);
    w.WriteI32(4);
    w.WriteI32(2);
    // The system with an empty name is dropped on load. Only QEL with id 4 stays, and the last id
    // is 4.
    for (const auto& [id, name] : {std::pair{1, ""}, std::pair{4, "QEL"}}) {
        w.WriteI32(10);
        w.WriteI32(id);
        w.WriteString(name);
    }
    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(w.Bytes())));
    ASSERT_EQ(g_CadSystems.m_Systems.size(), 1u);
    EXPECT_EQ(g_CadSystems.m_Systems.at("QEL")->m_nId, 4);
    EXPECT_EQ(g_CadSystems.m_nLastId, 4);
}

TEST_F(CatalogueDatabaseTest, LookupsFindTheFirstRecordWithTheId)
{
    ArchiveWriter w;
    // A version 1 file: the version, an unread U32, an object count of 2, then two objects that
    // share id 5.
    w.WriteI32(1);
    w.WriteU32(0);
    w.WriteI32(2);
    for (const char* orderNumber : {"first", "second"}) {
        CLibraryObject object;
        object.m_nId = 5;
        object.m_strOrderNumber = orderNumber;
        object.Serialize(w);
    }
    ASSERT_TRUE(LoadLibraryDatabaseFrom(std::span<const uint8_t>(w.Bytes())));
    // A lookup returns the first record with the id in file order; an id with no record gives
    // nullptr.
    ASSERT_NE(FindLibraryObject(5), nullptr);
    EXPECT_EQ(FindLibraryObject(5)->m_strOrderNumber, "first");
    EXPECT_EQ(FindLibraryObject(6), nullptr);
    Empty();

    ASSERT_TRUE(LoadLibraryDatabaseFrom(Fixture("small_v11.db")));
    EXPECT_EQ(FindArticle(502)->m_strOrderNumber, "648 900 1002");
    // A category with no main group holds -1.
    EXPECT_EQ(FindCategory(30)->m_nMaingroupId, -1);
    EXPECT_EQ(FindMaingroup(2)->m_Names.at("EN"), "Valves");
    EXPECT_EQ(FindArticle(101), nullptr);
    EXPECT_EQ(FindCategory(1), nullptr);
    EXPECT_EQ(FindMaingroup(10), nullptr);
}

TEST_F(CatalogueDatabaseTest, LoadsFromTheProgramFolderOnce)
{
    // The loader reads at most once per process, so once another test has loaded through it, the
    // steps below cannot be observed.
    if (g_bLibraryDatabaseLoaded)
        GTEST_SKIP() << "the catalogue was read earlier in this process, and is read only once";
    char folderTemplate[] = "/tmp/brenvik-catalogue-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    // Given with a trailing slash, so the file name is appended directly.
    const std::string folder = std::string(folderTemplate) + "/";
    const std::string file = folder + "BrenvikCAD.db";
    platform::SetProgramFolderForTesting(folder);
    const std::vector<uint8_t> bytes = FixtureBytes("small_v11.db");
    // Rewrites the file with its first length bytes.
    auto write = [&](std::size_t length) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
    };

    // The flag stays false after a failed load, so the next call tries again.
    EXPECT_FALSE(LoadLibraryDatabase());  // no file
    EXPECT_FALSE(g_bLibraryDatabaseLoaded);

    write(bytes.size() / 2);
    EXPECT_FALSE(LoadLibraryDatabase());  // damaged: as if missing
    EXPECT_FALSE(g_bLibraryDatabaseLoaded);
    EXPECT_TRUE(CatalogueIsEmpty());

    write(bytes.size());
    EXPECT_TRUE(LoadLibraryDatabase());
    EXPECT_TRUE(g_bLibraryDatabaseLoaded);
    EXPECT_EQ(g_LibraryObjects.size(), 2u);

    // Read once per process: after freeing, a second call reads nothing.
    FreeLibraryDatabase();
    std::filesystem::remove_all(folderTemplate);
    // Returns true without reading, even though the folder is already gone.
    EXPECT_TRUE(LoadLibraryDatabase());
    EXPECT_TRUE(g_LibraryObjects.empty());
    EXPECT_EQ(g_CadSystems.m_Systems.size(), 2u);  // freeing leaves the systems
    // Resets the program folder for later tests.
    platform::SetProgramFolderForTesting("");
}

} // namespace
