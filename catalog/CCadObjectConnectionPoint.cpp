/*
 * Reads and writes a connection point record in layout version 5: the type, angle, position, first
 * size range, accessories and, from version 5, the range flags and the second and third ranges.
 * Reading skips the obsolete article-group entries that versions 2 and later carry; writing stores
 * a count of zero for them.
 */
#include "catalog/CCadObjectConnectionPoint.h"

namespace {

constexpr int32_t kConnectionPointVersion = 5;

// An obsolete record that old connection points still hold: read and dropped.
struct CArticlegroupEntry {
    void Serialize(ArchiveReader& archive)
    {
        // The entry's own version, which is not looked at.
        archive.ReadU32();
        m_nFirst = archive.ReadI32();
        m_nSecond = archive.ReadI32();
    }

    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
};

} // namespace

void CCadObjectConnectionPoint::Serialize(ArchiveReader& archive)
{
    const int32_t version = archive.ReadI32();
    // An unused DWORD; writing puts 0 there.
    archive.ReadU32();
    m_nType = archive.ReadI32();
    m_dAngle = archive.ReadDouble();
    m_dX = archive.ReadDouble();
    m_dY = archive.ReadDouble();
    m_dMinSize = archive.ReadDouble();
    if (version >= 2) {
        // The entries are still read one by one so that the fields after them start at the right
        // place.
        const int32_t obsoleteCount = archive.ReadI32();
        for (int32_t i = 0; i < obsoleteCount; ++i)
            CArticlegroupEntry().Serialize(archive);
    }
    // Cleared before the version check, so a record older than version 3 leaves the point with no
    // accessories.
    m_Accessories.clear();
    if (version >= 3)
        SerializeAdditionalObjects(archive, m_Accessories);
    if (version >= 4)
        m_dMaxSize = archive.ReadDouble();
    // Older versions leave these fields as they were, which on a new point are the defaults.
    if (version >= 5) {
        m_bRange1On = archive.ReadI32();
        m_bRange2On = archive.ReadI32();
        m_dMinSize2 = archive.ReadDouble();
        m_dMaxSize2 = archive.ReadDouble();
        m_bRange3On = archive.ReadI32();
        m_dMinSize3 = archive.ReadDouble();
        m_dMaxSize3 = archive.ReadDouble();
    }
}

void CCadObjectConnectionPoint::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(kConnectionPointVersion);
    archive.WriteU32(0);
    archive.WriteI32(m_nType);
    archive.WriteDouble(m_dAngle);
    archive.WriteDouble(m_dX);
    archive.WriteDouble(m_dY);
    archive.WriteDouble(m_dMinSize);
    archive.WriteU32(0);  // no obsolete article-group entries
    SerializeAdditionalObjects(archive, m_Accessories);
    archive.WriteDouble(m_dMaxSize);
    archive.WriteI32(m_bRange1On);
    archive.WriteI32(m_bRange2On);
    archive.WriteDouble(m_dMinSize2);
    archive.WriteDouble(m_dMaxSize2);
    archive.WriteI32(m_bRange3On);
    archive.WriteDouble(m_dMinSize3);
    archive.WriteDouble(m_dMaxSize3);
}
