/*
 * Tests CCADSystemsCol, a collection of named systems. It checks the order of GetSortedNames, the
 * ids CreateSystem hands out from m_nLastId, and the record of version, last id, count and one
 * entry per system. Loading replaces the content and drops entries with an empty name. Storing
 * writes only named systems, in name order, and counts just those it writes, so a stored record
 * reads back and stores again to the same bytes.
 */
#include "catalog/CCADSystem.h"

#include <gtest/gtest.h>

namespace {

// One system entry: its version, its id and its name.
void WriteSystem(ArchiveWriter& w, int32_t version, int32_t id, const std::string& name)
{
    w.WriteI32(version);
    w.WriteI32(id);
    w.WriteString(name);
}

TEST(CCADSystemsColTest, SortedNamesIgnoreCaseAndKeepArrivalOrder)
{
    CCADSystemsCol systems;
    for (const char* name : {"qel", "OSKA", "Abc"})
        systems.CreateSystem(name);
    // Case is ignored: "Abc" comes first even though it went in last.
    EXPECT_EQ(systems.GetSortedNames(), (std::vector<std::string>{"Abc", "OSKA", "qel"}));

    // Windows-1252 letters: e acute (0xE9) upper-cases to 0xC9 and then
    // equals "\xC9TAGE", which came first; both sort before E circumflex.
    CCADSystemsCol more;
    for (const char* name : {"qel", "OSKA", "abd", "Abc", "\xE9tage", "\xCAtre", "\xC9TAGE"})
        more.CreateSystem(name);
    // "abd" went in before "Abc" but sorts after it, since once case is folded c precedes d.
    EXPECT_EQ(more.GetSortedNames(),
              (std::vector<std::string>{"Abc", "abd", "OSKA", "qel", "\xC9TAGE", "\xE9tage", "\xCAtre"}));
}

TEST(CCADSystemsColTest, CreateSystemTakesTheNextId)
{
    CCADSystemsCol systems;
    systems.m_nLastId = 6;
    // Each new system takes m_nLastId + 1 and raises m_nLastId to it: 6 gives 7, then 8.
    EXPECT_EQ(systems.CreateSystem("OSKA")->m_nId, 7);
    EXPECT_EQ(systems.CreateSystem("QEL")->m_nId, 8);
    EXPECT_EQ(systems.m_nLastId, 8);
}

TEST(CCADSystemsColTest, LoadingDropsSystemsWithoutName)
{
    ArchiveWriter w;
    // Header: version 10, last id 5, three entries. The middle entry has version 9 and an empty
    // name.
    w.WriteI32(10);
    w.WriteI32(5);
    w.WriteI32(3);
    WriteSystem(w, 10, 1, "OSKA");
    WriteSystem(w, 9, 2, "");
    WriteSystem(w, 10, 5, "PE-System");
    w.WriteU32(0xC0FFEE);

    CCADSystemsCol systems;
    // This system must be gone after loading.
    systems.CreateSystem("stale");
    ArchiveReader reader(w.Bytes());
    systems.Serialize(reader);
    EXPECT_EQ(reader.ReadU32(), 0xC0FFEEu);
    // m_nLastId takes the header's 5.
    EXPECT_EQ(systems.m_nLastId, 5);
    ASSERT_EQ(systems.m_Systems.size(), 2u);
    EXPECT_EQ(systems.m_Systems.at("PE-System")->m_nId, 5);
    EXPECT_EQ(systems.m_Systems.count(""), 0u);
}

TEST(CCADSystemsColTest, StoredCountEqualsTheSystemsWritten)
{
    CCADSystemsCol systems;
    systems.CreateSystem("QEL");
    // OSKA's version 3 is stored as 10.
    systems.CreateSystem("OSKA")->m_nVersion = 3;
    // The third system keeps its entry in m_Systems but loses its name, so it is not written. The
    // stored last id is still 3, while the count is 2.
    systems.CreateSystem("Nameless")->m_strName.clear();

    const std::vector<uint8_t> stored = StoreRecord(systems);
    ArchiveWriter expected;
    expected.WriteI32(10);
    expected.WriteI32(3);
    expected.WriteI32(2);
    // OSKA, id 2, is written before QEL, id 1: entries follow name order, not id order.
    WriteSystem(expected, 10, 2, "OSKA");
    WriteSystem(expected, 10, 1, "QEL");
    EXPECT_EQ(stored, expected.Bytes());

    CCADSystemsCol reread;
    ArchiveReader reader(stored);
    reread.Serialize(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(StoreRecord(reread), stored);
}

} // namespace
