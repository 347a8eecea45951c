/*
 * Tests CCadObjectConnectionPoint: its record loads in each version from 1 to 5, is stored as
 * version 5, and copy assignment copies its accessories deeply. PointRecord writes the old formats
 * field by field and ends with a sentinel. Those formats include a value the loader ignores and,
 * from version 2 on, obsolete article-group entries. A loaded version 2 record is stored, read
 * back field by field, then reloaded and stored again to the same bytes.
 */
#include "catalog/CCadObjectConnectionPoint.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSentinel = 0xC0FFEE;

// A point record of an older version, as the versions before the current
// one wrote it, followed by a sentinel.
std::vector<uint8_t> PointRecord(int32_t version)
{
    ArchiveWriter w;
    w.WriteI32(version);
    w.WriteU32(0x12345678);  // ignored
    w.WriteI32(5);           // type code
    w.WriteDouble(90);       // angle
    w.WriteDouble(10);       // x
    w.WriteDouble(20);       // y
    w.WriteDouble(110);      // min size
    if (version >= 2) {
        w.WriteI32(2);  // two obsolete article-group entries
        for (int i = 0; i < 2; ++i) {
            // Each obsolete entry is three 4-byte values, and the loader must read past all of
            // them to reach the fields behind.
            w.WriteU32(1);
            w.WriteI32(100 + i);
            w.WriteI32(200 + i);
        }
    }
    if (version >= 3) {
        // From version 3, one accessory with count 3 follows.
        w.WriteI32(1);
        CAdditionalObject accessory;
        accessory.m_nCount = 3;
        accessory.Serialize(w);
    }
    if (version >= 4)
        w.WriteDouble(160);
    // Version 5 adds three ranges: range 1 off, range 2 on from 32 to 40, and range 3 on from 50
    // with a maximum of 0. Older records load with range 1 on and the others off.
    if (version >= 5) {
        w.WriteI32(0);
        w.WriteI32(1);
        w.WriteDouble(32);
        w.WriteDouble(40);
        w.WriteI32(1);
        w.WriteDouble(50);
        w.WriteDouble(0);
    }
    w.WriteU32(kSentinel);
    return w.TakeBytes();
}

TEST(CCadObjectConnectionPointTest, LoadsEveryVersion)
{
    struct Expected {
        int32_t version;
        std::size_t accessories;
        double maxSize;
        int32_t range1, range2, range3;
        double min2, max2, min3;
    };
    // Columns: version, accessory count, max size, the three range flags, then min2, max2 and
    // min3. Max3 is 0 in every row.
    const Expected table[] = {
        {1, 0, 0, 1, 0, 0, 0, 0, 0},      {2, 0, 0, 1, 0, 0, 0, 0, 0},
        {3, 1, 0, 1, 0, 0, 0, 0, 0},      {4, 1, 160, 1, 0, 0, 0, 0, 0},
        {5, 1, 160, 0, 1, 1, 32, 40, 50},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.version);
        const std::vector<uint8_t> bytes = PointRecord(e.version);
        CCadObjectConnectionPoint point;
        // Two accessories exist before loading. Versions 1 and 2 must end with none, so loading
        // replaces the list.
        point.m_Accessories.emplace_back();
        point.m_Accessories.emplace_back();

        ArchiveReader reader(bytes);
        point.Serialize(reader);
        EXPECT_EQ(reader.ReadU32(), kSentinel);
        EXPECT_EQ(reader.Remaining(), 0u);

        EXPECT_EQ(point.m_nType, 5);
        EXPECT_EQ(point.m_dAngle, 90);
        EXPECT_EQ(point.m_dX, 10);
        EXPECT_EQ(point.m_dY, 20);
        EXPECT_EQ(point.m_dMinSize, 110);
        ASSERT_EQ(point.m_Accessories.size(), e.accessories);
        if (e.accessories) {
            EXPECT_EQ(point.m_Accessories[0].m_nCount, 3);
        }
        EXPECT_EQ(point.m_dMaxSize, e.maxSize);
        EXPECT_EQ(point.m_bRange1On, e.range1);
        EXPECT_EQ(point.m_bRange2On, e.range2);
        EXPECT_EQ(point.m_bRange3On, e.range3);
        EXPECT_EQ(point.m_dMinSize2, e.min2);
        EXPECT_EQ(point.m_dMaxSize2, e.max2);
        EXPECT_EQ(point.m_dMinSize3, e.min3);
        EXPECT_EQ(point.m_dMaxSize3, 0);
    }
}

TEST(CCadObjectConnectionPointTest, StoresVersion5WithoutObsoleteEntries)
{
    const std::vector<uint8_t> old = PointRecord(2);
    CCadObjectConnectionPoint point;
    ArchiveReader reader(old);
    point.Serialize(reader);

    const std::vector<uint8_t> stored = StoreRecord(point);
    ArchiveReader check(stored);
    EXPECT_EQ(check.ReadI32(), 5);
    // The ignored value 0x12345678 is stored as 0.
    EXPECT_EQ(check.ReadU32(), 0u);
    EXPECT_EQ(check.ReadI32(), 5);
    for (double expected : {90.0, 10.0, 20.0, 110.0})
        EXPECT_EQ(check.ReadDouble(), expected);
    // The version 2 record had two obsolete entries and no accessories, and both counts are stored
    // as 0.
    EXPECT_EQ(check.ReadI32(), 0);  // obsolete entries
    EXPECT_EQ(check.ReadI32(), 0);  // accessories

    CCadObjectConnectionPoint again;
    ArchiveReader reread(stored);
    again.Serialize(reread);
    EXPECT_EQ(reread.Remaining(), 0u);
    EXPECT_EQ(StoreRecord(again), stored);
}

TEST(CCadObjectConnectionPointTest, AssignmentCopiesAccessoriesDeeply)
{
    CCadObjectConnectionPoint source;
    source.m_nType = 12;
    source.m_bRange3On = 1;
    source.m_dMaxSize3 = 63;
    source.m_Accessories.emplace_back();
    source.m_Accessories[0].m_strAddCategories = "45";

    CCadObjectConnectionPoint copy;
    // The copy's two accessories must give way to the source's one.
    copy.m_Accessories.emplace_back();
    copy.m_Accessories.emplace_back();
    copy = source;
    EXPECT_EQ(StoreRecord(copy), StoreRecord(source));
    ASSERT_EQ(copy.m_Accessories.size(), 1u);
    copy.m_Accessories[0].m_strAddCategories = "46";
    // Changing the copy's text leaves the source's "45".
    EXPECT_EQ(source.m_Accessories[0].m_strAddCategories, "45");
}

} // namespace
