/*
 * Tests the accessory line record CAdditionalObject: loading each version from 1 to 8, storing as
 * version 8, and UpdateTexts, which takes category texts from a library's accessory lines.
 * AccessoryRecord writes the fields version by version, starting with two leading texts that the
 * loader reads and drops. It ends each record with a sentinel that proves Serialize read exactly
 * the record. The store test rebuilds its expected bytes from such a record.
 */
#include "catalog/CAdditionalObject.h"

#include "catalog/CLibraryObject.h"

#include <gtest/gtest.h>

namespace {

// Written after each record and read back last, so a Serialize that reads too little or too much
// shows up.
constexpr uint32_t kSentinel = 0xC0FFEE;

// An accessory record of an older version; its two leading texts (dropped on
// reading) are not empty, so that skipping them is seen.
std::vector<uint8_t> AccessoryRecord(int32_t version)
{
    // The version indexes slotsByVersion, which has entries for 0 to 8 only.
    ArchiveWriter w;
    w.WriteI32(version);
    w.WriteString("old text one");
    w.WriteString("old text two");
    w.WriteI32(4);
    if (version >= 2) {
        // Version 2 adds article id 77 and an add flag of 0. Older records load with id -1 and
        // flag 1 instead.
        w.WriteI32(77);
        w.WriteI32(0);
    }
    if (version >= 3) {
        for (int32_t value : {1, 2, 3})
            w.WriteI32(value);
    }
    // Quantity slots per version: none before 4, then 15, then 18, and 20 from version 6 on. Each
    // slot holds its position plus one, so a slot read into the wrong place is seen.
    const int slotsByVersion[] = {0, 0, 0, 0, 15, 18, 20, 20, 20};
    for (int slot = 0; slot < slotsByVersion[version]; ++slot)
        w.WriteI32(slot + 1);
    // Version 7 adds the categories to remove, and version 8 the ones to add.
    if (version >= 7)
        w.WriteString("45;46");
    if (version >= 8)
        w.WriteString("12");
    w.WriteU32(kSentinel);
    return w.TakeBytes();
}

TEST(CAdditionalObjectTest, LoadsEveryVersion)
{
    for (int32_t version = 1; version <= 8; ++version) {
        SCOPED_TRACE(version);
        const std::vector<uint8_t> bytes = AccessoryRecord(version);
        CAdditionalObject line;
        ArchiveReader reader(bytes);
        line.Serialize(reader);
        EXPECT_EQ(reader.ReadU32(), kSentinel);
        EXPECT_EQ(reader.Remaining(), 0u);

        EXPECT_EQ(line.m_nCount, 4);
        EXPECT_EQ(line.m_nArticleId, version >= 2 ? 77 : -1);
        EXPECT_EQ(line.m_bAddAutomatically, version >= 2 ? 0 : 1);
        EXPECT_EQ(line.m_nExtra[2], version >= 3 ? 3 : 0);
        const int slots = version >= 6 ? 20 : version == 5 ? 18 : version == 4 ? 15 : 0;
        // Slots the record did not hold must read 0, up to kQuantitySlots.
        for (int slot = 0; slot < CAdditionalObject::kQuantitySlots; ++slot)
            EXPECT_EQ(line.m_nQuantities[slot], slot < slots ? slot + 1 : 0) << "slot " << slot;
        EXPECT_EQ(line.m_strRemoveCategories, version >= 7 ? "45;46" : "");
        EXPECT_EQ(line.m_strAddCategories, version >= 8 ? "12" : "");
    }
}

TEST(CAdditionalObjectTest, StoresVersion8WithEmptyLeadingTexts)
{
    const std::vector<uint8_t> old = AccessoryRecord(8);
    CAdditionalObject line;
    ArchiveReader reader(old);
    line.Serialize(reader);

    // The stored form is the old one without the two texts and the sentinel.
    std::vector<uint8_t> expected(old.begin(), old.begin() + 4);
    // The two texts come back as empty strings, each a single zero length byte.
    expected.insert(expected.end(), {0, 0});
    // Each old text is one length byte plus 12 characters, so the data after them starts at byte 4
    // + 2 * 13 = 30. The last 4 bytes, the sentinel, are not part of the stored record.
    const std::size_t textsEnd = 4 + 2 * (1 + 12);
    expected.insert(expected.end(), old.begin() + textsEnd, old.end() - 4);
    EXPECT_EQ(StoreRecord(line), expected);
}

TEST(CAdditionalObjectTest, UpdateTextsTakesTheLastMatchingLine)
{
    auto line = [](int32_t count, int32_t articleId, int32_t add, const char* remove, const char* addOn) {
        CAdditionalObject result;
        result.m_nCount = count;
        result.m_nArticleId = articleId;
        result.m_bAddAutomatically = add;
        result.m_strRemoveCategories = remove;
        result.m_strAddCategories = addOn;
        return result;
    };
    CLibraryObject library;
    library.m_Accessories.push_back(line(1, 5, 1, "a", "b"));
    library.m_Accessories.push_back(line(1, 5, 1, "c", "d"));
    library.m_Accessories.push_back(line(2, 5, 1, "x", "y"));
    library.m_Accessories.push_back(line(1, 5, 0, "x", "y"));

    struct Case {
        int32_t count, articleId, add;
        const char* remove;
        const char* addOn;
    };
    const Case cases[] = {
        {1, 5, 1, "c", "d"},
        {2, 5, 1, "x", "y"},
        {1, 6, 1, "keep", "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.articleId << "/" << c.add);
        auto placed = line(c.count, c.articleId, c.add, "keep", "keep");
        placed.UpdateTexts(&library);
        EXPECT_EQ(placed.m_strRemoveCategories, c.remove);
        EXPECT_EQ(placed.m_strAddCategories, c.addOn);
    }
}

} // namespace
