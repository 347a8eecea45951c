// Categories, main groups and article groups.
#include "catalog/CCadObjectArticlegroup.h"
#include "catalog/CCadObjectCategory.h"
#include "catalog/CCadObjectMaingroup.h"

#include <gtest/gtest.h>

namespace {

// Appended after each record to show that Serialize read exactly the record.
constexpr uint32_t kSentinel = 0xC0FFEE;

template <class Record>
void LoadWithSentinel(Record& record, ArchiveWriter& w)
{
    // Appends to the caller's writer, so callers that compare against a stored record drop the
    // last 4 bytes of w.Bytes().
    w.WriteU32(kSentinel);
    ArchiveReader reader(w.Bytes());
    record.Serialize(reader);
    EXPECT_EQ(reader.ReadU32(), kSentinel);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(CCadObjectCategoryTest, LoadsEveryVersion)
{
    // Version 2 adds a name map and version 3 a main-group id. Version 1 names only "DE", from the
    // plain name, and records before version 3 load the main-group id as -1.
    for (int32_t version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        ArchiveWriter w;
        w.WriteI32(version);
        w.WriteI32(45);
        w.WriteString("Rohre");
        if (version >= 2)
            SerializeStringMap(w, StringMap{{"DE", "Rohre"}, {"EN", "Pipes"}});
        if (version >= 3)
            w.WriteI32(2);
        CCadObjectCategory category;
        LoadWithSentinel(category, w);

        EXPECT_EQ(category.m_nId, 45);
        EXPECT_EQ(category.m_strName, "Rohre");
        EXPECT_EQ(category.m_Names.size(), version >= 2 ? 2u : 1u);
        EXPECT_EQ(category.m_Names.at("DE"), "Rohre");
        EXPECT_EQ(category.m_nMaingroupId, version >= 3 ? 2 : -1);
        if (version == 3) {
            std::vector<uint8_t> expected = w.Bytes();
            expected.resize(expected.size() - 4);
            EXPECT_EQ(StoreRecord(category), expected);
        }
    }
}

TEST(CCadObjectMaingroupTest, IgnoresTheVersionRead)
{
    ArchiveWriter w;
    // The version 77 is not checked: the record loads fully and is stored with version 1.
    w.WriteI32(77);
    w.WriteI32(3);
    SerializeStringMap(w, StringMap{{"DE", "Armaturen"}, {"EN", "Valves"}});
    SerializeStringMap(w, StringMap{{"DE", "Schieber und Klappen"}});
    CCadObjectMaingroup group;
    LoadWithSentinel(group, w);
    EXPECT_EQ(group.m_nId, 3);
    EXPECT_EQ(group.m_Names.at("EN"), "Valves");
    EXPECT_EQ(group.m_SecondTexts.size(), 1u);

    const std::vector<uint8_t> stored = StoreRecord(group);
    EXPECT_EQ(stored[0], 1);
    // Beyond the 4-byte version, the stored bytes equal those read. std::equal runs over the
    // stored range only, so the sentinel is not compared.
    EXPECT_TRUE(std::equal(stored.begin() + 4, stored.end(), w.Bytes().begin() + 4));
}

TEST(CCadObjectArticlegroupTest, LoadsEveryVersion)
{
    for (int32_t version = 1; version <= 2; ++version) {
        SCOPED_TRACE(version);
        ArchiveWriter w;
        w.WriteI32(version);
        w.WriteI32(8);
        w.WriteString("Flanschverbindung");
        w.WriteString("DN 100");
        // One accessory, a bolt with count 8, follows the two texts.
        w.WriteI32(1);
        CAdditionalObject bolt;
        bolt.m_nCount = 8;
        bolt.Serialize(w);
        if (version >= 2) {
            SerializeStringMap(w, StringMap{{"DE", "Flanschverbindung"}, {"EN", "Flange joint"}});
            SerializeStringMap(w, StringMap{{"DE", "DN 100"}, {"EN", "DN 100"}});
        }
        CCadObjectArticlegroup group;
        // Two accessories exist before loading, and only the stored one may remain.
        group.m_Accessories.emplace_back();
        group.m_Accessories.emplace_back();
        LoadWithSentinel(group, w);

        ASSERT_EQ(group.m_Accessories.size(), 1u);
        EXPECT_EQ(group.m_Accessories[0].m_nCount, 8);
        if (version == 1) {
            // Version 1 has no maps, so each of the two texts becomes the "DE" entry of its map.
            EXPECT_EQ(group.m_FirstTexts, (StringMap{{"DE", "Flanschverbindung"}}));
            EXPECT_EQ(group.m_SecondTexts, (StringMap{{"DE", "DN 100"}}));
        } else {
            EXPECT_EQ(group.m_FirstTexts.at("EN"), "Flange joint");
            std::vector<uint8_t> expected = w.Bytes();
            expected.resize(expected.size() - 4);
            EXPECT_EQ(StoreRecord(group), expected);
        }
    }
}

} // namespace
