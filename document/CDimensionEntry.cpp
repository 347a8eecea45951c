/*
 * Reads and writes a dimension line as a version DWORD followed by the three points' six
 * coordinates, in x, y pairs.
 */
#include "document/CDimensionEntry.h"

void CDimensionEntry::Serialize(ArchiveReader& archive)
{
    archive.ReadI32();
    for (double* value : {&m_dX1, &m_dY1, &m_dX2, &m_dY2, &m_dX3, &m_dY3})
        *value = archive.ReadDouble();
}

void CDimensionEntry::Serialize(ArchiveWriter& archive) const
{
    archive.WriteI32(1);
    for (double value : {m_dX1, m_dY1, m_dX2, m_dY2, m_dX3, m_dY3})
        archive.WriteDouble(value);
}
