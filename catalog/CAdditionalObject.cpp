/*
 * Loads and stores accessory lines, singly or as a counted list, and fills a line's category texts
 * from the matching line of a library object. A record is read in version order, and each field
 * group is read only from the version that added it. Storing always writes the newest version with
 * every field.
 */
#include "catalog/CAdditionalObject.h"

#include "catalog/CLibraryObject.h"

namespace {

constexpr int32_t kAdditionalObjectVersion = 8;
// The least a record takes: version, two empty texts, count.
constexpr std::size_t kMinimumRecordBytes = 10;

// The quantity slots by the record version that introduced them.
struct QuantityGroup {
    int32_t fromVersion;
    int first;
    int count;
};
// Version 4 reads slots 0 to 14, version 5 adds 15 to 17, and version 6 adds 18 and 19. The groups
// must stay in ascending version order, because reading stops at the first group that is too new.
constexpr QuantityGroup kQuantityGroups[] = {{4, 0, 15}, {5, 15, 3}, {6, 18, 2}};

} // namespace

void CAdditionalObject::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    // Two texts of the first record versions that nothing uses any more.
    archive.SkipString();
    archive.SkipString();
    m_nCount = archive.ReadI32();
    if (version >= 2) {
        m_nArticleId = archive.ReadI32();
        m_bAddAutomatically = archive.ReadI32();
    }
    if (version >= 3) {
        for (int32_t& value : m_nExtra)
            value = archive.ReadI32();
    }
    // A version 5 record reads 18 slots. Slots its version lacks, like the other missing fields,
    // are left as they were.
    for (const QuantityGroup& group : kQuantityGroups) {
        if (version < group.fromVersion)
            break;
        for (int i = 0; i < group.count; ++i)
            m_nQuantities[group.first + i] = archive.ReadI32();
    }
    if (version >= 7)
        m_strRemoveCategories = archive.ReadString();
    if (version >= 8)
        m_strAddCategories = archive.ReadString();
}

void CAdditionalObject::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kAdditionalObjectVersion);
    // Empty placeholders keep the two texts that the reader passes over with SkipString.
    archive.WriteString(std::string());
    archive.WriteString(std::string());
    archive.WriteI32(m_nCount);
    archive.WriteI32(m_nArticleId);
    archive.WriteI32(m_bAddAutomatically);
    for (int32_t value : m_nExtra)
        archive.WriteI32(value);
    for (int32_t quantity : m_nQuantities)
        archive.WriteI32(quantity);
    archive.WriteString(m_strRemoveCategories);
    archive.WriteString(m_strAddCategories);
}

void CAdditionalObject::UpdateTexts(const CLibraryObject* libraryObject)
{
    if (!libraryObject)
        return;
    // There is no break: each match overwrites the texts, so the last matching line wins.
    for (const CAdditionalObject& line : libraryObject->m_Accessories) {
        if (line.m_nCount == m_nCount && line.m_bAddAutomatically == m_bAddAutomatically &&
            line.m_nArticleId == m_nArticleId) {
            m_strRemoveCategories = line.m_strRemoveCategories;
            m_strAddCategories = line.m_strAddCategories;
        }
    }
}

void SerializeAdditionalObjects(ArchiveReader& archive, AdditionalObjectList& accessories)
{
    accessories.clear();
    const int32_t count = archive.ReadI32();
    // The reservation is capped by the bytes left, but the loop still runs the stored count. A
    // damaged count ends in ArchiveError once the bytes run out.
    accessories.reserve(archive.PlausibleCount(count, kMinimumRecordBytes));
    for (int32_t i = 0; i < count; ++i)
        accessories.emplace_back().Serialize(archive);
}

void SerializeAdditionalObjects(ArchiveWriter& archive, const AdditionalObjectList& accessories)
{
    archive.WriteU32(static_cast<uint32_t>(accessories.size()));
    for (const CAdditionalObject& line : accessories)
        line.Serialize(archive);
}
