// The connection entry: its record versions, copying and the position shift.

#include "document/CConnectionEntry.h"

#include <gtest/gtest.h>

namespace {

// A connection record of the given version: 2:1 -> 3:0, with the given
// accessory articles from version 2 on.
std::vector<uint8_t> ConnectionRecord(int32_t version, const std::vector<int32_t>& articles)
{
    // Written field by field in store order: the version, the placeholder, from object, from
    // point, to object, to point, then the accessory list when the version is 2 or more.
    ArchiveWriter w;
    w.WriteI32(version);
    w.WriteI32(0x5A5A5A5A);  // the placeholder, whatever it holds
    for (int32_t value : {2, 1, 3, 0})
        w.WriteI32(value);
    if (version >= 2) {
        AdditionalObjectList accessories;
        for (int32_t id : articles) {
            accessories.emplace_back();
            accessories.back().m_nArticleId = id;
        }
        SerializeAdditionalObjects(w, accessories);
    }
    return w.TakeBytes();
}

TEST(CConnectionEntry, ReadsBothRecordVersionsAndReplacesItsAccessories)
{
    struct Case {
        int32_t version;
        std::vector<int32_t> stored;
        std::vector<int32_t> expected;
    };
    // Version 1 records carry no accessory list, so both version 1 and an empty version 2 list
    // read as no accessories.
    const Case cases[] = {{1, {}, {}}, {2, {}, {}}, {2, {1004, 1008}, {1004, 1008}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CConnectionEntry entry;
        // Every case expects only the stored list afterwards, so the read replaces this entry even
        // for version 1.
        entry.m_Accessories.emplace_back();  // replaced by the read
        const std::vector<uint8_t> bytes = ConnectionRecord(c.version, c.stored);
        ArchiveReader reader(bytes);
        entry.Serialize(reader);
        // Nothing left over shows that the read consumed exactly one record, for version 1 too.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(entry.m_nFromObject, 2);
        EXPECT_EQ(entry.m_nFromPoint, 1);
        EXPECT_EQ(entry.m_nToObject, 3);
        EXPECT_EQ(entry.m_nToPoint, 0);
        std::vector<int32_t> ids;
        for (const CAdditionalObject& accessory : entry.m_Accessories)
            ids.push_back(accessory.m_nArticleId);
        EXPECT_EQ(ids, c.expected);
    }
}

TEST(CConnectionEntry, StoresVersion2WithAnEmptyPlaceholderAndNumbersReadsByACounter)
{
    CConnectionEntry entry;
    entry.m_nFromObject = 2;
    entry.m_nFromPoint = 1;
    entry.m_nToObject = 3;
    entry.m_nNumber = 40;  // derived, not stored
    entry.m_dX = 7;
    entry.m_Accessories.emplace_back();
    entry.m_Accessories.back().m_nArticleId = 1004;

    std::vector<uint8_t> expected = ConnectionRecord(2, {1004});
    // Bytes 4 to 7 hold the placeholder, which is stored as zero. The number and X are not stored,
    // so the rest matches the helper's version 2 record.
    std::fill(expected.begin() + 4, expected.begin() + 8, 0);
    const std::vector<uint8_t> bytes = StoreRecord(entry);
    EXPECT_EQ(bytes, expected);

    CConnectionEntry first, second;
    ArchiveReader a(bytes), b(bytes);
    first.Serialize(a);
    second.Serialize(b);
    // Each read takes the next value of a shared counter, so two reads of the same bytes differ by
    // one.
    EXPECT_EQ(second.m_nNumber, first.m_nNumber + 1);
}

TEST(CConnectionEntry, CopyTakesXAsBaseXWhenTheSourceHasNone)
{
    CConnectionEntry source;
    source.m_nNumber = 4;
    source.m_nFromObject = 1;
    source.m_nToObject = 2;
    source.m_nToPoint = 1;
    source.m_dX = 12;
    source.m_dY = 30;
    source.m_Accessories.emplace_back();
    source.m_Accessories.back().m_nQuantities[19] = 3;
    source.m_Accessories.back().m_strAddCategories = "12;15";

    CConnectionEntry copy;
    copy.m_Accessories.emplace_back();
    // The source's base X is 0, so the copy uses its X of 12 as base X. The copy's own accessory
    // is replaced by a separate copy of the source's one.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_nNumber, 4);
    EXPECT_EQ(copy.m_nToPoint, 1);
    EXPECT_EQ(copy.m_dBaseX, 12);
    EXPECT_EQ(copy.m_dY, 30);
    ASSERT_EQ(copy.m_Accessories.size(), 1u);
    EXPECT_NE(&copy.m_Accessories[0], &source.m_Accessories[0]);
    EXPECT_EQ(copy.m_Accessories[0].m_nQuantities[19], 3);
    EXPECT_EQ(copy.m_Accessories[0].m_strAddCategories, "12;15");

    // A non-zero base X is copied unchanged.
    source.m_dBaseX = 10;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_dBaseX, 10);
}

TEST(CConnectionEntry, AdjustPositionShiftsOnlyBeyondTheThreshold)
{
    CConnectionEntry entry;
    entry.m_dX = 99;
    entry.m_dBaseX = 12;
    // Base X 12 is beyond the threshold 10, so X becomes base plus shift, 12 + 5 = 17, whatever X
    // held before.
    entry.AdjustPosition(10, 5);
    EXPECT_EQ(entry.m_dX, 17);
    entry.m_dBaseX = 10;
    // Base X 10 is not beyond 10, so X is reset to the base without the shift.
    entry.AdjustPosition(10, 5);
    EXPECT_EQ(entry.m_dX, 10);
}

} // namespace
