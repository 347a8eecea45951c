/*
 * Reads and writes a main group record: a version DWORD, the id and two language maps. Writing
 * stores version 1.
 */
#include "catalog/CCadObjectMaingroup.h"

void CCadObjectMaingroup::Serialize(ArchiveReader& archive)
{
    archive.ReadU32();
    m_nId = archive.ReadI32();
    SerializeStringMap(archive, m_Names);
    SerializeStringMap(archive, m_SecondTexts);
}

void CCadObjectMaingroup::Serialize(ArchiveWriter& archive) const
{
    archive.WriteU32(1);
    archive.WriteI32(m_nId);
    SerializeStringMap(archive, m_Names);
    SerializeStringMap(archive, m_SecondTexts);
}
