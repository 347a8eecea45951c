/*
 * Reads, writes, copies and repositions connection entries. Reading and writing share one layout:
 * the version, a placeholder, the four side numbers, then the accessories from version 2 on.
 */
#include "document/CConnectionEntry.h"

namespace {

constexpr int32_t kConnectionEntryVersion = 2;

// Numbers of entries read so far in this run; the derivation renumbers them.
uint32_t g_nEntriesRead = 0;

} // namespace

void CConnectionEntry::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    // The placeholder DWORD is read and discarded; writing always puts 0 there.
    archive.ReadI32();
    m_nFromObject = archive.ReadI32();
    m_nFromPoint = archive.ReadI32();
    m_nToObject = archive.ReadI32();
    m_nToPoint = archive.ReadI32();
    m_Accessories.clear();
    if (version >= 2)
        SerializeAdditionalObjects(archive, m_Accessories);
    // The counter is not reset here, so the entries of a second file read in the same run continue
    // the count of the first.
    m_nNumber = static_cast<int32_t>(g_nEntriesRead++);
}

void CConnectionEntry::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kConnectionEntryVersion);
    archive.WriteI32(0);
    archive.WriteI32(m_nFromObject);
    archive.WriteI32(m_nFromPoint);
    archive.WriteI32(m_nToObject);
    archive.WriteI32(m_nToPoint);
    SerializeAdditionalObjects(archive, m_Accessories);
}

void CConnectionEntry::CopyFrom(const CConnectionEntry& other)
{
    // Guards self-copy so the accessory list is not assigned onto itself.
    if (this == &other)
        return;
    m_nNumber = other.m_nNumber;
    m_nFromObject = other.m_nFromObject;
    m_nFromPoint = other.m_nFromPoint;
    m_nToObject = other.m_nToObject;
    m_nToPoint = other.m_nToPoint;
    m_dX = other.m_dX;
    m_dY = other.m_dY;
    // A base x of 0 counts as unset and falls back to the other's x.
    m_dBaseX = other.m_dBaseX != 0 ? other.m_dBaseX : other.m_dX;
    m_pConnectionPoint = other.m_pConnectionPoint;
    m_Accessories = other.m_Accessories;
}

void CConnectionEntry::AdjustPosition(double threshold, double delta)
{
    // With base x 10, threshold 5 and delta 3, x becomes 13; with base x 4, x stays 4.
    m_dX = m_dBaseX > threshold ? m_dBaseX + delta : m_dBaseX;
}
